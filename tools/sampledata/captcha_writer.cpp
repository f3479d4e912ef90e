/*
 * Builds the captcha data file from two pictures drawn in greys: a speckled background and a strip
 * of the letters A to Z. Each picture is reduced to one byte per pixel, and CaptchaData::Store
 * combines the background and then the glyphs into the stored bytes.
 */
#include "sampledata/captcha_writer.h"

#include <cstdint>
#include <vector>

#include "graphics/captcha_data.h"
#include "platform/surface.h"
#include "sampledata/pixel_font.h"

namespace sampledata {

namespace {

using graphics::CaptchaData;

constexpr int kLetterScale = 4;
constexpr platform::Pixel kLetterGrey = 0xDCDCDC;
constexpr int kCellPitch = 34;
constexpr int kCellWidth = 33;

// One grey byte per pixel, row by row (the blue byte of a grey pixel).
std::vector<std::uint8_t> GreyBytes(const platform::Surface& picture) {
  // Both pictures are drawn only in greys or black, so the low byte equals the grey level.
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      bytes.push_back(static_cast<std::uint8_t>(picture.GetPixel(x, y) & 0xFF));
  return bytes;
}

platform::Surface Specks() {
  const platform::Size size = CaptchaData::kBackgroundSize;
  platform::Surface picture(size.width, size.height);
  // A fixed sequence, so the file is the same on every run.
  std::uint32_t state = 12345;
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x) {
      // The state advances once per pixel in row order, so the same speck pattern comes out each
      // time.
      state = state * 1'103'515'245u + 12'345u;
      // About one pixel in nine gets a speck; the rest stay black.
      if ((state >> 16) % 9 == 0) {
        // Grey levels run from 90 to 209.
        const platform::Pixel grey = 90 + (state >> 8) % 120;
        picture.SetPixel(x, y, grey << 16 | grey << 8 | grey);
      }
    }
  return picture;
}

platform::Surface Letters() {
  const platform::Size size = CaptchaData::kGlyphsSize;
  platform::Surface picture(size.width, size.height);
  // Every letter is centred by the width of W, so all letters share one left offset inside their
  // cells.
  const int width = PixelFont::TextWidth("W", kLetterScale);
  // Seven of the font's eight rows hold a capital.
  const int top = (size.height - 7 * kLetterScale) / 2;
  for (int n = 0; n < 26; ++n) {
    // Cells start 34 pixels apart but are 33 wide, leaving a one-pixel column between letters.
    const int left = kCellPitch * n;
    const char letter[] = {static_cast<char>('A' + n), '\0'};
    // Clipping to the cell keeps a letter's pixels out of its neighbours' cells.
    PixelFont::DrawText(picture, left + (kCellWidth - width) / 2, top, letter, kLetterScale,
                        kLetterGrey, platform::Rect{left, 0, left + kCellWidth, size.height});
  }
  return picture;
}

}  // namespace

std::string CaptchaDataFile() {
  const std::vector<std::uint8_t> background = GreyBytes(Specks());
  const std::vector<std::uint8_t> glyphs = GreyBytes(Letters());
  return CaptchaData::Store(background, glyphs);
}

}  // namespace sampledata
