/*
 * Holds a 0xRRGGBB pixel grid with clipped drawing and writes it as an uncompressed 24-bit bitmap.
 * FillRect and Frame draw through SetPixel, so every drawing call gets the same bounds check.
 */
#include "sampledata/bitmap.h"

#include "sampledata/byte_writer.h"

namespace sampledata {

// Every one of width times height pixels starts as fill; the product is taken in size_t so large
// sizes do not overflow int.
Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

std::uint32_t Bitmap::GetPixel(int x, int y) const {
  // Reads outside the picture return 0, which is black.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Bitmap::SetPixel(int x, int y, std::uint32_t colour) {
  // Writes outside the picture are ignored, so FillRect and Frame clip for free.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void Bitmap::FillRect(int x, int y, int width, int height, std::uint32_t colour) {
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; ++column) SetPixel(column, row, colour);
}

// Four one-pixel strips; where the strips overlap, the same pixels are simply drawn twice.
void Bitmap::Frame(int x, int y, int width, int height, std::uint32_t colour) {
  FillRect(x, y, width, 1, colour);
  FillRect(x, y + height - 1, width, 1, colour);
  FillRect(x, y, 1, height, colour);
  FillRect(x + width - 1, y, 1, height, colour);
}

std::string Bitmap::ToDib() const {
  // Rows round up to four bytes: width 5 needs 15 bytes and takes 16.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width_) * 3 + 3) & ~3u;
  ByteWriter dib;
  dib.U32(40);  // header size
  dib.U32(static_cast<std::uint32_t>(width_));
  dib.U32(static_cast<std::uint32_t>(height_));  // positive: bottom row first
  dib.U16(1);                                    // planes
  dib.U16(24);                                   // bits per pixel
  dib.U32(0);                                    // uncompressed
  dib.U32(rowBytes * static_cast<std::uint32_t>(height_));
  dib.U32(2835);  // 72 dpi
  dib.U32(2835);
  dib.U32(0);  // colours used
  dib.U32(0);  // colours important
  // Rows go bottom to top, matching the positive height.
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t colour = GetPixel(x, y);
      dib.U8(colour);        // blue
      dib.U8(colour >> 8);   // green
      dib.U8(colour >> 16);  // red
    }
    // Padding the whole buffer aligns each row because the 40-byte header already ends on a
    // four-byte boundary.
    dib.PadTo(4);
  }
  return dib.Bytes();
}

}  // namespace sampledata
