#include "graphics/surface_player_resources.h"

#include <algorithm>
#include <array>

#include "platform/colour.h"

namespace graphics {
namespace {

using platform::RgbColour;

// Head-label colours by kind; a kind outside keeps the colour the text
// drawer held.
constexpr std::array<platform::Colour, 7> kLabelColours = {
    RgbColour(255, 255, 255), RgbColour(185, 185, 185), RgbColour(225, 225, 225),
    RgbColour(245, 200, 156), RgbColour(245, 200, 156), RgbColour(255, 240, 165),
    RgbColour(250, 250, 210)};

// The pixel of a hat bitmap whose colour is the hat's transparent colour.
constexpr platform::Point kHatKeyPixel{1, 32};

}  // namespace

SurfacePlayerResources::SurfacePlayerResources(GfxTransfers& transfers, Fonts& fonts)
    : transfers_(transfers),
      fonts_(fonts),
      strips_{platform::Surface(kFrameWidth * kFrameCount, kFrameHeight),
              platform::Surface(kFrameWidth * kFrameCount, kFrameHeight)},
      faces_(kFaceWidth * kFrameCount, kFaceHeight),
      label_(kLabelWidth, kLabelHeight) {}

void SurfacePlayerResources::ClearStrips() {
  if (stripsBlank_) return;
  strips_[kFront].Clear(0);
  strips_[kBack].Clear(0);
  stripsBlank_ = true;
}

platform::Size SurfacePlayerResources::Copy(Strip strip, int frame, int x, int y,
                                            const platform::ResourceModule* module,
                                            std::int64_t bitmap, bool pickedKey) {
  platform::Surface& target = strips_[strip];
  if (!transfers_.LoadBitmap(module, bitmap)) return {-1, -1};
  stripsBlank_ = false;
  if (pickedKey)
    transfers_.PickTransparentColour(kHatKeyPixel.x, kHatKeyPixel.y);
  else
    transfers_.SetTransparentColour(0);
  if (!transfers_.BeginDraw(target)) return {-1, -1};
  transfers_.DrawAt(target, x + kFrameWidth * frame, y);
  transfers_.EndDraw(target);
  return {transfers_.Width(), transfers_.Height()};
}

platform::Size SurfacePlayerResources::CopyPart(Strip strip, int frame, int x, int y,
                                                const platform::ResourceModule* module,
                                                std::int64_t bitmap) {
  return Copy(strip, frame, x, y, module, bitmap, false);
}

platform::Size SurfacePlayerResources::CopyHat(Strip strip, int frame, int x, int y,
                                               const platform::ResourceModule* module,
                                               std::int64_t bitmap) {
  return Copy(strip, frame, x, y, module, bitmap, true);
}

bool SurfacePlayerResources::BlitBody(Strip strip, int frame, int x, int y,
                                      const platform::Surface& sheet, const platform::Rect& cell) {
  stripsBlank_ = false;
  return strips_[strip].BltFast(x + kFrameWidth * frame, y, sheet, cell,
                                platform::BltKey::SourceColourKey);
}

void SurfacePlayerResources::ComposeFaces(const platform::Surface& sheet,
                                          const platform::Rect& row,
                                          const platform::Surface& buffer) {
  faces_.BltFast(0, 0, sheet, row);
  for (int i = 0; i < kFrameCount; ++i)
    faces_.BltFast(kFaceWidth * i, 0, buffer, buffer.Bounds(), platform::BltKey::SourceColourKey);
}

void SurfacePlayerResources::RenderHeadLabel(const std::string& text, std::int32_t colourKind) {
  label_.Clear(0);
  if (!fonts_.BeginTextOn(label_)) return;
  if (colourKind >= 0 && colourKind < static_cast<std::int32_t>(kLabelColours.size()))
    fonts_.SetColour(kLabelColours[static_cast<std::size_t>(colourKind)]);
  fonts_.SetFace(1);
  fonts_.SetSize(8);
  fonts_.DrawText(1, 0, text);
  const int width = std::min(fonts_.TextWidth(text) + 4, kLabelWidth);
  const int height = std::min(fonts_.TextHeight(text) + 1, kLabelHeight);
  labelRect_ = {0, 0, width, height};
  fonts_.EndText();
}

}  // namespace graphics
