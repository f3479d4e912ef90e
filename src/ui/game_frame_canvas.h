/*
 * Declares the canvas the client draws each game frame with, overriding every FrameCanvas call. It
 * keeps references to the graphics controller, the off-screen surface, the blender and the fonts,
 * and owns none of them, so each must outlive the canvas.
 */
#pragma once

#include "ui/frame_canvas.h"

namespace graphics {
class ExtBlts;
class Fonts;
class GfxController;
}  // namespace graphics

namespace ui {

// The client's frame canvas: the game screen's blits while they exist, the
// off-screen surface, the blender, the character drawing and the fonts.
class GameFrameCanvas final : public FrameCanvas {
 public:
  // Only binds the four references; no drawing happens here, and the game graphics are looked up
  // later on each call.
  GameFrameCanvas(graphics::GfxController& gfx, platform::Surface& offscreen,
                  graphics::ExtBlts& blender, graphics::Fonts& fonts)
      : gfx_(gfx), offscreen_(offscreen), blender_(blender), fonts_(fonts) {}

  void FillView() override;
  void Blit(int x, int y, const platform::Surface& source, const platform::Rect& rect) override;
  void AlphaBlit(int x, int y, const platform::Surface& source, const platform::Rect& rect,
                 int alpha) override;
  void HalfBlit(int x, int y, const platform::Surface& source, const platform::Rect& rect) override;
  void ScreenBlit(int x, int y, const platform::Surface& source, const platform::Rect& rect,
                  bool keyed) override;
  void ScreenAlphaBlit(int x, int y, const platform::Surface& source, const platform::Rect& rect,
                       int alpha) override;
  void ScreenHalfBlit(int x, int y, const platform::Surface& source,
                      const platform::Rect& rect) override;
  void DrawPlayer(const graphics::CharacterView& character, bool translucent, int shake) override;
  bool BeginText(int size) override;
  int TextWidth(const std::string& text) override;
  void Text(int x, int y, const std::string& text) override;
  bool BeginWindowText() override;
  bool BeginTextOn(platform::Surface& surface) override;
  void SetFont(std::uint8_t face, int size, platform::Colour colour) override;
  void UnderlineNext() override;
  void HalveColour() override;
  void EndText() override;

 private:
  // Asked for the game graphics on every view blit and fill, since those graphics exist only while
  // the game screen does.
  graphics::GfxController& gfx_;
  // The target of the screen blits, the blends and the view fill.
  platform::Surface& offscreen_;
  // Does the alpha and half blends onto the off-screen surface.
  graphics::ExtBlts& blender_;
  // Holds the text state between the Begin calls and EndText.
  graphics::Fonts& fonts_;
};

}  // namespace ui
