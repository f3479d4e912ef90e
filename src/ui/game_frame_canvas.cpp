/*
 * Implements the frame canvas by forwarding each call. The view blits go to the game graphics
 * object and are dropped while the graphics controller has none. The screen blits write straight
 * onto the off-screen surface, either directly or through the blender. The text calls drive the
 * shared fonts object, with BeginText resetting the face, colour and size each time it succeeds.
 */
#include "ui/game_frame_canvas.h"

#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/game_graphics.h"
#include "graphics/gfx_controller.h"
#include "platform/colour.h"

namespace ui {

namespace {
// The colour BeginText resets to, so a colour chosen by an earlier SetFont does not carry into a
// new run of screen text.
constexpr platform::Colour kWhite = 0xFFFFFF;
}

// Fills the view's placement on the off-screen surface with the game graphics' view fill; it does
// nothing while the game graphics are absent.
void GameFrameCanvas::FillView() {
  if (graphics::GameGraphics* game = gfx_.Game())
    offscreen_.Fill(graphics::GameGraphics::kViewPlacement, game->ViewFill());
}

// The game graphics object places this blit. Without that object the blit is skipped silently
// rather than falling back to the screen.
void GameFrameCanvas::Blit(int x, int y, const platform::Surface& source,
                           const platform::Rect& rect) {
  if (graphics::GameGraphics* game = gfx_.Game()) game->Blit(x, y, source, rect);
}

void GameFrameCanvas::AlphaBlit(int x, int y, const platform::Surface& source,
                                const platform::Rect& rect, int alpha) {
  if (graphics::GameGraphics* game = gfx_.Game()) game->AlphaBlit(x, y, source, rect, alpha);
}

void GameFrameCanvas::HalfBlit(int x, int y, const platform::Surface& source,
                               const platform::Rect& rect) {
  if (graphics::GameGraphics* game = gfx_.Game()) game->HalfBlit(x, y, source, rect);
}

// Ignores the view and draws at screen coordinates on the off-screen surface; with keyed set, the
// source's colour-key pixels are left out.
void GameFrameCanvas::ScreenBlit(int x, int y, const platform::Surface& source,
                                 const platform::Rect& rect, bool keyed) {
  offscreen_.BltFast(x, y, source, rect,
                     keyed ? platform::BltKey::SourceColourKey : platform::BltKey::None);
}

// The blender writes into the off-screen surface as its destination, so this blend also bypasses
// the view placement.
void GameFrameCanvas::ScreenAlphaBlit(int x, int y, const platform::Surface& source,
                                      const platform::Rect& rect, int alpha) {
  blender_.AlphaBlt(x, y, offscreen_, source, rect, alpha);
}

void GameFrameCanvas::ScreenHalfBlit(int x, int y, const platform::Surface& source,
                                     const platform::Rect& rect) {
  blender_.HalfBlend(x, y, offscreen_, source, rect);
}

void GameFrameCanvas::DrawPlayer(const graphics::CharacterView& character, bool translucent,
                                 int shake) {
  gfx_.Sprites().DrawPlayer(character, translucent, shake);
}

// Returns false and leaves the font settings alone when screen text cannot start. On success it
// sets face 0, white and the given size, overwriting any earlier SetFont.
bool GameFrameCanvas::BeginText(int size) {
  if (!fonts_.BeginTextOnScreen()) return false;
  fonts_.SetFace(0);
  fonts_.SetColour(kWhite);
  fonts_.SetSize(static_cast<std::int16_t>(size));
  return true;
}

int GameFrameCanvas::TextWidth(const std::string& text) {
  return fonts_.TextWidth(text);
}

void GameFrameCanvas::Text(int x, int y, const std::string& text) {
  fonts_.DrawText(x, y, text);
}

bool GameFrameCanvas::BeginWindowText() {
  return fonts_.BeginText(false);
}

bool GameFrameCanvas::BeginTextOn(platform::Surface& surface) {
  return fonts_.BeginTextOn(surface);
}

// The size is narrowed to 16 bits before it reaches the fonts object.
void GameFrameCanvas::SetFont(std::uint8_t face, int size, platform::Colour colour) {
  fonts_.SetFace(face);
  fonts_.SetSize(static_cast<std::int16_t>(size));
  fonts_.SetColour(colour);
}

void GameFrameCanvas::UnderlineNext() { fonts_.SetUnderline(true); }

void GameFrameCanvas::HalveColour() { fonts_.HalveColour(); }

void GameFrameCanvas::EndText() {
  fonts_.EndText();
}

}  // namespace ui
