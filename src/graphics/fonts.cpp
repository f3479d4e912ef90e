/*
 * Holds the text state and hands drawing and measuring to the font cache. A begin call records the
 * surface and attaches the canvas; drawing and measuring act only while text is active (enabled,
 * or forced by that call) and a surface is held, and EndText detaches and clears the forcing. Long
 * texts are cut through TextReach with Measure as its width, so cutting also adds to the measured
 * count.
 */
#include "graphics/fonts.h"

#include <algorithm>

#include "graphics/text_reach.h"

namespace graphics {

Fonts::Fonts(bool enabled, platform::Surface& offscreen)
    : enabled_(enabled), offscreen_(offscreen) {
  canvas_.SetPen({platform::RgbColour(0, 0, 0), platform::PenStyle::Solid});
  canvas_.SetBrush({platform::RgbColour(255, 255, 255), platform::BrushStyle::Clear});
}

bool Fonts::Begin(bool forced, platform::Surface& surface) {
  forced_ = forced;
  // forced_ is set before this test, so a non-forced call while text is off also ends an earlier
  // forcing.
  if (!Active()) return true;
  // A surface with no pixels has nothing to draw into: the pass cannot start.
  if (surface.IsEmpty()) {
    surface_ = nullptr;
    canvas_.Detach();
    return false;
  }
  surface_ = &surface;
  canvas_.Attach(surface);
  return true;
}

void Fonts::TakeFace() {
  // A face number of 3 or more leaves canvasFace_ as the previous text left it.
  if (face_ < kFaceNames.size()) canvasFace_ = kFaceNames[face_];
}

std::string_view Fonts::ShownPart(int left, std::string_view text) {
  if (text.size() <= kLongText) return text;
  TextReach reach(text, [this](std::string_view piece) { return Measure(piece).width; });
  // The room is the surface width right of left, never below 0; for example FirstWider giving 40
  // keeps 44 characters, or fewer if the text is shorter.
  const std::size_t beyond = reach.FirstWider(0, std::max(surface_->Width() - left, 0));
  if (beyond == TextReach::kNever) return text;
  return text.substr(0, std::min(text.size(), beyond + kPastTheEdge));
}

int Fonts::DrawText(int x, int y, std::string_view text) {
  return DrawTextLeavingOut(x, y, 0, text);
}

int Fonts::DrawTextLeavingOut(int x, int y, int leftOut, std::string_view text) {
  if (Active()) {
    if (surface_ == nullptr) return 0;
    TakeFace();
    // The position is a 16-bit screen coordinate.
    const int left = static_cast<std::int16_t>(x) - leftOut;
    const int top = static_cast<std::int16_t>(y);
    fontCache_.DrawText(*surface_, left, top, canvasFace_, size_, underline_,
                        platform::ColourToPixel(colour_), ShownPart(left, text),
                        surface_ == &offscreen_ ? platform::TextRendering::Blended
                                                : platform::TextRendering::Solid);
  }
  // Also reached when text is inactive, so the underline request is dropped then too.
  underline_ = false;
  return 1;
}

platform::Size Fonts::Measure(std::string_view text) {
  if (!Active() || surface_ == nullptr) return {};
  TakeFace();
  measuredCharacters_ += text.size();
  return fontCache_.MeasureText(canvasFace_, size_, text);
}

int Fonts::TextWidth(std::string_view text) {
  return Measure(text).width;
}

int Fonts::TextHeight(std::string_view text) {
  return Measure(text).height;
}

bool Fonts::EndText() {
  if (!Active()) return true;
  canvas_.Detach();
  forced_ = false;
  if (surface_ == nullptr) return false;
  surface_ = nullptr;
  return true;
}

}  // namespace graphics
