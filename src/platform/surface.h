#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixel_format.h"
#include "platform/zeroed_allocator.h"

namespace platform {

// A pixel is 0x00RRGGBB, so the bytes in memory are B, G, R, X.
using Pixel = std::uint32_t;

// The colour key of every sprite surface: black source pixels are not drawn.
inline constexpr Pixel kColourKey = 0x000000;

enum class BltKey { None, SourceColourKey };

// A 32-bit drawing surface in plain memory, standing in for a DirectDraw
// surface. Blits are all-or-nothing like DirectDraw's: a rectangle that does
// not lie wholly inside its surface draws nothing and returns false. A new
// surface is black.
//
// Its write generation changes whenever its pixels may have been written
// (each writable access counts), so that presentation can tell a picture
// that nobody drew into since it was last shown.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height);
  Surface(const Surface&) = default;
  Surface(Surface&&) noexcept = default;
  // A surface given new pixels counts as written.
  Surface& operator=(const Surface& other);
  Surface& operator=(Surface&& other) noexcept;

  // Makes the surface width x height and all black, in the memory it has when
  // that is large enough: a loader that decodes picture after picture into
  // one surface touches fresh pages only for the largest.
  void Reshape(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  static constexpr PixelFormat Format() { return {32, 0xFF0000, 0x00FF00, 0x0000FF}; }
  bool IsEmpty() const { return pixels_.empty(); }
  std::uint64_t Generation() const { return generation_; }

  Pixel* Row(int y) {
    ++generation_;
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  Pixel* Pixels() {
    ++generation_;
    return pixels_.data();
  }
  const Pixel* Pixels() const { return pixels_.data(); }
  // Pixel access outside the surface reads 0 and writes nothing.
  Pixel GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Pixel colour);

  // Copies sourceRect of source to (x, y).
  bool BltFast(int x, int y, const Surface& source, const Rect& sourceRect,
               BltKey key = BltKey::None);
  // Like BltFast, with the rows of the source read right to left.
  bool BltMirrored(int x, int y, const Surface& source, const Rect& sourceRect,
                   BltKey key = BltKey::None);
  bool Fill(const Rect& rect, Pixel colour);
  void Clear(Pixel colour = 0) { Fill(Bounds(), colour); }

  // Writes a 32-bit bottom-up BMP file; false when it cannot be written.
  bool SaveBmp(const std::filesystem::path& path) const;
  // The bytes of that file; empty for an empty surface.
  std::string BmpBytes() const;

 private:
  bool CanCopy(int x, int y, const Surface& source, const Rect& sourceRect) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel, ZeroedAllocator<Pixel>> pixels_;
  std::uint64_t generation_ = 0;
};

}  // namespace platform
