#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

// A picture drawn for the sample graphics, colours as 0xRRGGBB (black is the
// client's colour key). Drawing outside the picture is clipped.
class Bitmap {
 public:
  Bitmap(int width, int height, std::uint32_t fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t GetPixel(int x, int y) const;
  void SetPixel(int x, int y, std::uint32_t colour);
  void FillRect(int x, int y, int width, int height, std::uint32_t colour);
  // A one-pixel outline just inside the rectangle.
  void Frame(int x, int y, int width, int height, std::uint32_t colour);

  // The picture as a bitmap resource holds it: an info header and 24-bit rows,
  // bottom row first, each padded to four bytes.
  std::string ToDib() const;

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace sampledata
