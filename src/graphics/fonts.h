#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/sdl/font_cache.h"
#include "platform/surface.h"

namespace graphics {

// Draws and measures all text of the client. Callers set size, face, colour
// and the one-shot underline, then draw between a begin call and EndText (a
// text pass, which holds the surface). Measuring too needs a text pass:
// outside one it gives 0. Text on the off-screen surface is anti-aliased;
// text on any other surface is solid, as those surfaces are colour-keyed
// sprites on which a half-dark edge pixel would show.
class Fonts {
 public:
  static constexpr std::array<const char*, 3> kFaceNames = {"Arial", "MS Sans Serif", "Forte"};

  Fonts(bool enabled, platform::Surface& offscreen);

  std::int16_t Size() const { return size_; }
  void SetSize(std::int16_t points) { size_ = points; }
  // 0 "Arial", 1 "MS Sans Serif", 2 "Forte"; any other number keeps the face
  // of the previous text.
  std::uint8_t Face() const { return face_; }
  void SetFace(std::uint8_t face) { face_ = face; }
  platform::Colour Colour() const { return colour_; }
  void SetColour(platform::Colour colour) { colour_ = colour; }
  // The next DrawText is underlined; it clears the request.
  bool Underline() const { return underline_; }
  void SetUnderline(bool underline) { underline_ = underline; }
  bool Enabled() const { return enabled_; }

  // Starts a text pass on a surface; forced draws even when text is off.
  // True without taking the surface when text is off and not forced; false
  // when the surface cannot be drawn on.
  bool Begin(bool forced, platform::Surface& surface);
  bool BeginTextOnScreen() { return Begin(false, offscreen_); }
  bool BeginTextOn(platform::Surface& surface) { return Begin(false, surface); }
  bool BeginText(bool forced) { return Begin(forced, offscreen_); }
  // 1, or 0 when no text pass holds a surface (the underline request then stays).
  int DrawText(int x, int y, std::string_view text);
  // DrawText on a surface that holds the columns of a wider one from
  // leftOut on: each pixel lands where it would on the wider surface.
  int DrawTextLeavingOut(int x, int y, int leftOut, std::string_view text);
  int TextWidth(std::string_view text);
  int TextHeight(std::string_view text);
  // Ends the pass; false when none held a surface.
  bool EndText();
  // The canvas of the pass, for callers that draw shapes on it.
  platform::Canvas& Canvas() { return canvas_; }
  // Halves red, green and blue of the colour, for a text's shadow.
  void HalveColour() { colour_ = colour_ >> 1 & 0x7F7F7Fu; }
  // The characters handed to the font library to measure so far: what a
  // layout or a drawing cost, whatever the machine's speed.
  std::size_t MeasuredCharacters() const { return measuredCharacters_; }
  // The characters handed to the font library so far, to measure and to
  // draw: what the texts that reach it cost.
  std::size_t CharactersHandedOver() const { return fontCache_.CharactersHandedOver(); }

 private:
  // A text longer than this is drawn only as far as it can show: a glyph
  // that begins past the surface's right edge shows nothing, and a text as
  // long as a settings value or a server message may be thousands of
  // surfaces wide.
  static constexpr std::size_t kLongText = 256;
  // Characters drawn past the first piece wider than the room, for glyphs
  // that overhang the place where they begin.
  static constexpr std::size_t kPastTheEdge = 4;

  bool Active() const { return enabled_ || forced_; }
  // What of a text drawn from left on can reach the surface of the pass.
  std::string_view ShownPart(int left, std::string_view text);
  // The face the canvas font takes from the face number.
  void TakeFace();
  platform::Size Measure(std::string_view text);

  std::int16_t size_ = 0;
  std::uint8_t face_ = 0;
  platform::Colour colour_ = 0;
  bool underline_ = false;
  bool enabled_;
  bool forced_ = false;
  platform::Surface& offscreen_;
  platform::Surface* surface_ = nullptr;  // the surface of the pass, when one is held
  platform::Canvas canvas_;
  // A new canvas font's face, until a face number 0 to 2 chooses one.
  std::string canvasFace_ = "MS Sans Serif";
  platform::FontCache fontCache_;
  std::size_t measuredCharacters_ = 0;
};

}  // namespace graphics
