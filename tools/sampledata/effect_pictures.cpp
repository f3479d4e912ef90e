/*
 * Lists and draws the spell effects' layer strips. EffectBitmaps walks the effect table and lists
 * one bitmap for each non-zero layer. EffectPicture turns a resource number back into an effect
 * and a layer, checks the same table again, and draws each frame as a ring that grows frame by
 * frame, labelled with the numbers.
 */
#include "sampledata/effect_pictures.h"

#include <algorithm>
#include <string>

#include "graphics/spell_effect_table.h"
#include "sampledata/pixel_font.h"

namespace sampledata {

namespace {

// This is the resource of effect 0's layer 0; effect e's layer l is kFirstStrip + 3e + l, so
// effect 2's layer 1 is 108.
constexpr std::uint32_t kFirstStrip = 101;

int StripWidth(int effect) {
  return effect == kNarrowStripEffect ? kNarrowStripWidth : kStripWidth;
}

// The layers in three colours: the half-blended first a red, the second a
// yellow, the third a blue.
constexpr platform::Pixel kLayerColours[] = {0xE04030, 0xF0D040, 0x4080F0};

void DrawRing(platform::Surface& picture, const platform::Rect& cell, int radius,
              platform::Pixel colour) {
  const int cx = cell.left + cell.Width() / 2;
  const int cy = cell.top + cell.Height() / 2;
  for (int y = cell.top; y < cell.bottom; ++y)
    for (int x = cell.left; x < cell.right; ++x) {
      const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      // Keeps a ring three pixels thick; with radius 10, squared distances from 49 to 100 are
      // coloured.
      if (d2 <= radius * radius && d2 >= (radius - 3) * (radius - 3))
        picture.SetPixel(x, y, colour);
    }
}

}  // namespace

std::vector<SampleBitmap> EffectBitmaps() {
  std::vector<SampleBitmap> bitmaps;
  for (int effect = 0; effect < kSampleEffects; ++effect) {
    const graphics::SpellEffectRow& row = graphics::SpellEffect(effect);
    for (int layer = 0; layer < 3; ++layer)
      if (row.layers[static_cast<std::size_t>(layer)] != 0)
        bitmaps.push_back({kEffectFile,
                           static_cast<std::uint32_t>(kFirstStrip + 3 * effect + layer),
                           StripWidth(effect), kStripHeight});
  }
  return bitmaps;
}

std::optional<platform::Surface> EffectPicture(int file, std::uint32_t resource) {
  if (file != kEffectFile || resource < kFirstStrip) return std::nullopt;
  const int effect = static_cast<int>(resource - kFirstStrip) / 3;
  const int layer = static_cast<int>(resource - kFirstStrip) % 3;
  if (effect >= kSampleEffects) return std::nullopt;
  const graphics::SpellEffectRow& row = graphics::SpellEffect(effect);
  if (row.layers[static_cast<std::size_t>(layer)] == 0) return std::nullopt;
  const int width = StripWidth(effect);
  platform::Surface picture(width, kStripHeight);
  // A narrow strip is drawn whole: one picture for every frame.
  const int frames = width > kNarrowStripWidth ? row.frames : 1;
  const int frameWidth = width / frames;
  const platform::Pixel colour = kLayerColours[layer];
  for (int frame = 0; frame < frames; ++frame) {
    const platform::Rect cell =
        platform::Rect::FromSize(frame * frameWidth, 0, frameWidth, kStripHeight);
    const int largest = std::min(frameWidth, kStripHeight) / 2 - 1;
    // The radius grows toward the largest that fits the frame. With 40-wide frames the largest is
    // 19, so with 8 frames, frame 0 gets max(4, 2) = 4 and frame 7 gets 19.
    const int radius = std::max(4, largest * (frame + 1) / frames);
    DrawRing(picture, cell, radius, colour);
    const std::string label =
        std::to_string(effect) + (frames > 1 ? "." + std::to_string(frame) : "");
    const int scale = PixelFont::TextWidth(label, 2) <= frameWidth ? 2 : 1;
    // Each layer's label sits 4 × scale pixels lower per layer, so the labels of strips drawn over
    // each other stand apart.
    PixelFont::DrawText(picture, cell.left + (frameWidth - PixelFont::TextWidth(label, scale)) / 2,
                        cell.top + 2 + layer * 8 * scale / 2, label, scale, colour, cell);
  }
  return picture;
}

}  // namespace sampledata
