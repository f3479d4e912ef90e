#pragma once

#include <cstdint>
#include <string>

#include "graphics/character_view.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace ui {

// What the game view frame and the map-loading screen draw with: the game
// screen's blits onto the view (view coordinates, clipped to the view), fast
// blits and blends onto the whole off-screen surface, the character drawing
// the white texts of the loading screen and the windows' text blocks. The client's canvas is the game
// screen's graphics; the tests record the calls.
class FrameCanvas {
 public:
  virtual ~FrameCanvas() = default;
  // The view rectangle in the game screen's dark fill colour.
  virtual void FillView() = 0;
  virtual void Blit(int x, int y, const platform::Surface& source, const platform::Rect& rect) = 0;
  virtual void AlphaBlit(int x, int y, const platform::Surface& source, const platform::Rect& rect,
                         int alpha) = 0;
  virtual void HalfBlit(int x, int y, const platform::Surface& source,
                        const platform::Rect& rect) = 0;
  // Onto the off-screen surface, all or nothing; keyed leaves black out.
  virtual void ScreenBlit(int x, int y, const platform::Surface& source, const platform::Rect& rect,
                          bool keyed) = 0;
  virtual void ScreenAlphaBlit(int x, int y, const platform::Surface& source,
                               const platform::Rect& rect, int alpha) = 0;
  // A half mix of source and screen, onto the off-screen surface.
  virtual void ScreenHalfBlit(int x, int y, const platform::Surface& source,
                              const platform::Rect& rect) = 0;
  virtual void DrawPlayer(const graphics::CharacterView& character, bool translucent,
                          int shake) = 0;
  // White text of face 0 in a size; false when text cannot be drawn now.
  virtual bool BeginText(int size) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  virtual void Text(int x, int y, const std::string& text) = 0;
  // A text block of the windows and panels, which choose their own fonts.
  virtual bool BeginWindowText() = 0;
  // The same onto a surface of its own (a text painted once and blended
  // every frame).
  virtual bool BeginTextOn(platform::Surface& surface) = 0;
  // The face, size and colour of the texts that follow in a block.
  virtual void SetFont(std::uint8_t face, int size, platform::Colour colour) = 0;
  // The next text is underlined (the link texts of the windows).
  virtual void UnderlineNext() {}
  // Halves the colour of the texts that follow, until a font sets it again
  // (a window's texts dimmed under its tooltip).
  virtual void HalveColour() {}
  virtual void EndText() = 0;

  // Texts between the begin and the end of a window text block; a failing
  // text is dropped and the block still ended. False when no block could begin.
  template <typename Texts>
  bool WindowTextBlock(Texts texts) {
    if (!BeginWindowText()) return false;
    try {
      texts();
    } catch (...) {
      // A failed text leaves the rest of the screen to be drawn.
    }
    EndText();
    return true;
  }
};

}  // namespace ui
