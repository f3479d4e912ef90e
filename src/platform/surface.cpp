/*
 * Keeps a 32-bit picture in plain zero-initialised memory and draws into it. Sizes are clamped on
 * construction, and blits and fills go through bounds checks, so nothing outside the buffer is
 * touched. Assignment, Reshape and each writable Row call advance the write generation. BmpBytes
 * turns the pixels into a bottom-up BMP image, and SaveBmp writes that image to disk.
 */
#include "platform/surface.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/keyed_copy.h"
#include "platform/keyed_row.h"

namespace platform {

namespace {

// Appends the low `bytes` bytes of value, least significant first, as BMP headers need; e.g. value
// 54 with bytes 4 appends 36 00 00 00.
void PutLE(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

Surface::Surface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_) {
  // Negative sizes clamp to 0, and a zero on either side zeroes both, so a 5x0 request reports 0x0
  // and Width and Height agree with IsEmpty.
  if (pixels_.empty()) width_ = height_ = 0;
}

Surface& Surface::operator=(const Surface& other) {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
    // The generation moves past both surfaces' counts, so anyone who remembered either old value
    // sees a change; e.g. 3 and 7 give 8.
    generation_ = std::max(generation_, other.generation_) + 1;
  }
  return *this;
}

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this != &other) {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    // Clearing the moved-from vector leaves the source empty to match its zeroed width and height.
    other.pixels_.clear();
    generation_ = std::max(generation_, other.generation_) + 1;
  }
  return *this;
}

void Surface::Reshape(int width, int height) {
  const std::size_t count = static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0);
  // Only when the capacity cannot hold the new count is a fresh surface built and move-assigned,
  // which also advances the generation.
  if (count > pixels_.capacity()) {
    *this = Surface(width, height);
    return;
  }
  // The allocator leaves grown elements unwritten, so every pixel is cleared.
  pixels_.resize(count);
  std::fill(pixels_.begin(), pixels_.end(), Pixel{0});
  // As in the constructor, a zero count zeroes both sides; a nonzero count means both inputs were
  // positive, so they are kept as given.
  width_ = count == 0 ? 0 : width;
  height_ = count == 0 ? 0 : height;
  ++generation_;
}

Pixel Surface::GetPixel(int x, int y) const {
  if (!Bounds().Contains({x, y})) return 0;
  return Row(y)[x];
}

void Surface::SetPixel(int x, int y, Pixel colour) {
  // The writable Row is reached only after the check, so a write outside the surface leaves the
  // generation unchanged.
  if (Bounds().Contains({x, y})) Row(y)[x] = colour;
}

bool Surface::CanCopy(int x, int y, const Surface& source, const Rect& sourceRect) const {
  // The source rectangle must lie in the source, and the same-sized rectangle at (x, y) must lie
  // in this surface, so the blits below index rows without clipping.
  if (IsEmpty() || source.IsEmpty() || sourceRect.IsEmpty()) return false;
  if (!sourceRect.Within(source.Bounds())) return false;
  return Rect::FromSize(x, y, sourceRect.Width(), sourceRect.Height()).Within(Bounds());
}

bool Surface::BltFast(int x, int y, const Surface& source, const Rect& sourceRect, BltKey key) {
  if (!CanCopy(x, y, source, sourceRect)) return false;
  const int w = sourceRect.Width();
  const Pixel* from = source.Row(sourceRect.top) + sourceRect.left;
  Pixel* to = Row(y) + x;
  // A keyed copy hands CopyKeyed both row strides, the width and the row count; an unkeyed copy
  // moves each row with copy_n.
  if (key == BltKey::SourceColourKey) {
    CopyKeyed({from, source.Width(), to, width_, w, sourceRect.Height()});
    return true;
  }
  for (int row = 0; row < sourceRect.Height(); ++row)
    std::copy_n(from + std::ptrdiff_t{row} * source.Width(), w, to + std::ptrdiff_t{row} * width_);
  return true;
}

bool Surface::BltMirrored(int x, int y, const Surface& source, const Rect& sourceRect,
                          BltKey key) {
  if (!CanCopy(x, y, source, sourceRect)) return false;
  const int w = sourceRect.Width();
  for (int row = 0; row < sourceRect.Height(); ++row) {
    const Pixel* from = source.Row(sourceRect.top + row) + sourceRect.left;
    Pixel* to = Row(y + row) + x;
    for (int i = 0; i < w; ++i) {
      // Destination column i takes source column w-1-i; e.g. with w = 3, columns 0, 1, 2 read 2,
      // 1, 0. With SourceColourKey, a pixel for which IsColourKey holds leaves the destination
      // unchanged.
      const Pixel p = from[w - 1 - i];
      if (key == BltKey::None || !IsColourKey(p)) to[i] = p;
    }
  }
  return true;
}

bool Surface::Fill(const Rect& rect, Pixel colour) {
  // Fill is all-or-nothing like the blits: a rectangle that reaches outside the surface fills
  // nothing and returns false.
  if (IsEmpty() || rect.IsEmpty() || !rect.Within(Bounds())) return false;
  for (int y = rect.top; y < rect.bottom; ++y)
    std::fill(Row(y) + rect.left, Row(y) + rect.right, colour);
  return true;
}

std::string Surface::BmpBytes() const {
  if (IsEmpty()) return {};
  // At four bytes per pixel every row is already a multiple of four bytes, so BMP row padding is
  // never needed.
  const std::uint32_t imageBytes = static_cast<std::uint32_t>(pixels_.size() * 4);
  std::vector<char> out;
  out.reserve(54 + imageBytes);
  out.push_back('B');
  out.push_back('M');
  PutLE(out, 54 + imageBytes, 4);
  PutLE(out, 0, 4);
  PutLE(out, 54, 4);
  PutLE(out, 40, 4);  // BITMAPINFOHEADER
  PutLE(out, static_cast<std::uint32_t>(width_), 4);
  PutLE(out, static_cast<std::uint32_t>(height_), 4);  // positive: bottom-up rows
  PutLE(out, 1, 2);
  PutLE(out, 32, 2);
  PutLE(out, 0, 4);  // BI_RGB
  PutLE(out, imageBytes, 4);
  PutLE(out, 3780, 4);  // 96 dpi
  PutLE(out, 3780, 4);
  PutLE(out, 0, 4);
  PutLE(out, 0, 4);
  // Rows are emitted bottom row first to match the positive height, and the top byte of each pixel
  // is masked, so the unused byte is always written as 0.
  for (int y = height_ - 1; y >= 0; --y)
    for (int x = 0; x < width_; ++x) PutLE(out, Row(y)[x] & 0xFFFFFFu, 4);
  return {out.begin(), out.end()};
}

bool Surface::SaveBmp(const std::filesystem::path& path) const {
  const std::string bytes = BmpBytes();
  // An empty surface yields no bytes and fails without touching the file.
  return !bytes.empty() && WriteFileAtomically(path, bytes);
}

}  // namespace platform
