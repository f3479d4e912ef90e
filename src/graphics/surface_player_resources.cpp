/*
 * Composes a character's two body strips, its face strip and its head label on surfaces. A strip
 * keeps its frames one under another, while parts and cells are placed in coordinates where the
 * frames stand side by side. EachFrameAcross finds the frames that a column range reaches, and
 * each piece is drawn into its frame's row. Every draw marks the strips not blank, so ClearStrips
 * can skip untouched ones.
 */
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

// For each frame that the columns [left, right) of the frames side by side
// reach into, calls draw(frame, first, end) with the columns inside it.
template <typename Draw>
void EachFrameAcross(int left, int right, Draw draw) {
  // Example with a frame width W of 14 or more: columns [W - 4, W + 14) give frame 0 the columns
  // [W - 4, W) and frame 1 the columns [W, W + 14); frames the range misses are skipped.
  for (int n = 0; n < PlayerResources::kFrameCount; ++n) {
    const int first = std::max(left, PlayerResources::kFrameWidth * n);
    const int end = std::min(right, PlayerResources::kFrameWidth * (n + 1));
    if (first < end) draw(n, first, end);
  }
}

}  // namespace

SurfacePlayerResources::SurfacePlayerResources(GfxTransfers& transfers, Fonts& fonts)
    : transfers_(transfers),
      fonts_(fonts),
      strips_{platform::Surface(kStripSize.width, kStripSize.height),
              platform::Surface(kStripSize.width, kStripSize.height)},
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
  // A missing bitmap returns -1, -1 with the strips untouched.
  if (!transfers_.LoadBitmap(module, bitmap)) return {-1, -1};
  stripsBlank_ = false;
  // Hats take their transparent colour from their own pixel (1, 32); other parts key black.
  if (pickedKey)
    transfers_.PickTransparentColour(kHatKeyPixel.x, kHatKeyPixel.y);
  else
    transfers_.SetTransparentColour(0);
  if (!transfers_.BeginDraw(target)) return {-1, -1};
  const int left = x + kFrameWidth * frame;
  EachFrameAcross(left, left + transfers_.Width(), [&](int n, int, int) {
    // The whole bitmap is drawn once per frame it reaches, shifted left n frame widths and down n
    // frame heights, with StripFrameRect(n) as its rectangle argument; the column range only
    // selects which frames are drawn.
    transfers_.DrawAt(target, left - kFrameWidth * n, y + kFrameHeight * n, StripFrameRect(n));
  });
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
  const platform::Rect across =
      platform::Rect::FromSize(x + kFrameWidth * frame, y, cell.Width(), cell.Height());
  constexpr platform::Rect kSideBySide{0, 0, kFrameWidth * kFrameCount, kFrameHeight};
  // All-or-nothing: an empty cell, a cell outside the sheet, or a placement past the frames side
  // by side draws nothing and returns false.
  if (cell.IsEmpty() || !cell.Within(sheet.Bounds()) || !across.Within(kSideBySide)) return false;
  EachFrameAcross(across.left, across.right, [&](int n, int first, int end) {
    // Sheet columns move by the same amount as strip columns: an 18-wide cell at sheet x 36 placed
    // at W - 4 sends columns 36 to 40 to the end of frame 0, and columns 40 to 54 to x 0 of frame
    // 1.
    const platform::Rect piece{cell.left + first - across.left, cell.top,
                               cell.left + end - across.left, cell.bottom};
    strips_[strip].BltFast(first - kFrameWidth * n, y + kFrameHeight * n, sheet, piece,
                           platform::BltKey::SourceColourKey);
  });
  return true;
}

void SurfacePlayerResources::ComposeFaces(const platform::Surface& sheet,
                                          const platform::Rect& row,
                                          const platform::Surface& buffer) {
  // The row is copied unkeyed as the background of all faces, then the same buffer is keyed over
  // each face slot.
  faces_.BltFast(0, 0, sheet, row);
  for (int i = 0; i < kFrameCount; ++i)
    faces_.BltFast(kFaceWidth * i, 0, buffer, buffer.Bounds(), platform::BltKey::SourceColourKey);
}

void SurfacePlayerResources::RenderHeadLabel(const std::string& text, std::int32_t colourKind) {
  // Cleared first, so a failed BeginTextOn leaves a blank label while labelRect_ keeps its
  // previous size.
  label_.Clear(0);
  if (!fonts_.BeginTextOn(label_)) return;
  if (colourKind >= 0 && colourKind < static_cast<std::int32_t>(kLabelColours.size()))
    fonts_.SetColour(kLabelColours[static_cast<std::size_t>(colourKind)]);
  fonts_.SetFace(1);
  fonts_.SetSize(8);
  fonts_.DrawText(1, 0, text);
  // Text is drawn from x 1, so the width gets 4 columns and the height 1 row of margin, both
  // capped to the label surface.
  const int width = std::min(fonts_.TextWidth(text) + 4, kLabelWidth);
  const int height = std::min(fonts_.TextHeight(text) + 1, kLabelHeight);
  labelRect_ = {0, 0, width, height};
  fonts_.EndText();
}

}  // namespace graphics
