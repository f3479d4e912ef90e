#include "platform/dib.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <vector>

#include "platform/byte_view.h"

namespace platform {

namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;

// The header sizes in use: the old core header, the info header and its
// later versions (the two unofficial ones with masks, 4 and 5).
bool IsKnownHeaderSize(std::uint32_t size) {
  return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

Pixel Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (Pixel{r} << 16) | (Pixel{g} << 8) | b;
}

// One colour channel of a masked pixel format, scaled to 8 bits.
class Channel {
 public:
  explicit Channel(std::uint32_t mask)
      : mask_(mask),
        shift_(mask ? std::countr_zero(mask) : 0),
        bits_(mask ? std::bit_width(mask >> shift_) : 0) {}

  std::uint8_t Of(std::uint32_t value) const {
    if (bits_ == 0) return 0;
    const std::uint32_t v = (value & mask_) >> shift_;
    if (bits_ >= 8) return static_cast<std::uint8_t>(v >> (bits_ - 8));
    const std::uint32_t max = (1u << bits_) - 1;
    return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
  }

 private:
  std::uint32_t mask_;
  int shift_;
  int bits_;
};

struct Header {
  std::uint32_t size = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative: rows stored top-down
  int bitCount = 0;
  std::uint32_t compression = kBiRgb;
  std::uint32_t sizeImage = 0;
  std::uint64_t colourCount = 0;  // entries in the colour table
  int colourEntryBytes = 4;
  std::array<std::uint32_t, 3> masks{};
  std::uint64_t masksBytes = 0;  // masks stored after an info header
};

std::optional<Header> ReadHeader(ByteView& view) {
  Header h;
  h.size = view.U32(0);
  if (!view.Ok() || !IsKnownHeaderSize(h.size) || !view.Has(0, h.size)) return std::nullopt;
  if (h.size == 12) {
    h.width = view.U16(4);
    h.height = view.U16(6);
    h.bitCount = view.U16(10);
    h.colourEntryBytes = 3;
    if (h.bitCount <= 8) h.colourCount = std::uint64_t{1} << h.bitCount;
    return h;
  }
  h.width = view.I32(4);
  h.height = view.I32(8);
  h.bitCount = view.U16(14);
  h.compression = view.U32(16);
  h.sizeImage = view.U32(20);
  h.colourCount = view.U32(32);
  if (h.colourCount == 0 && h.bitCount <= 8) h.colourCount = std::uint64_t{1} << h.bitCount;
  if (h.compression == kBiBitfields) {
    if (h.size == 40) h.masksBytes = 12;
    for (int i = 0; i < 3; ++i) h.masks[i] = view.U32(40 + 4 * i);
  } else if (h.bitCount == 16) {
    h.masks = {0x7C00, 0x03E0, 0x001F};
  } else if (h.bitCount == 32) {
    h.masks = {0xFF0000, 0x00FF00, 0x0000FF};
  }
  if (!view.Ok()) return std::nullopt;
  return h;
}

bool IsValidFormat(const Header& h) {
  switch (h.compression) {
    case kBiRgb:
      return h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 16 ||
             h.bitCount == 24 || h.bitCount == 32;
    case kBiRle8:
      return h.bitCount == 8 && h.height > 0;  // run-length bitmaps are bottom-up only
    case kBiRle4:
      return h.bitCount == 4 && h.height > 0;
    case kBiBitfields:
      return (h.bitCount == 16 || h.bitCount == 32) && h.size != 12;
    default:
      return false;
  }
}

// Writes rows in file order into the right surface rows.
class RowTarget {
 public:
  RowTarget(Surface& surface, bool topDown) : surface_(surface), topDown_(topDown) {}
  Pixel* Row(int fileRow) {
    return surface_.Row(topDown_ ? fileRow : surface_.Height() - 1 - fileRow);
  }

 private:
  Surface& surface_;
  bool topDown_;
};

void DecodeUncompressed(const Header& h, std::span<const std::uint8_t> bits,
                        std::span<const Pixel> palette, std::size_t stride, Surface& out) {
  RowTarget target(out, h.height < 0);
  const int width = out.Width();
  const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]);
  auto colour = [&](unsigned index) { return index < palette.size() ? palette[index] : Pixel{0}; };
  for (int row = 0; row < out.Height(); ++row) {
    const std::uint8_t* src = bits.data() + static_cast<std::size_t>(row) * stride;
    Pixel* dst = target.Row(row);
    switch (h.bitCount) {
      case 1:
        for (int x = 0; x < width; ++x) dst[x] = colour((src[x >> 3] >> (7 - (x & 7))) & 1);
        break;
      case 4:
        for (int x = 0; x < width; ++x) dst[x] = colour((src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15);
        break;
      case 8:
        for (int x = 0; x < width; ++x) dst[x] = colour(src[x]);
        break;
      case 16:
        for (int x = 0; x < width; ++x) {
          const std::uint32_t v = src[2 * x] | (src[2 * x + 1] << 8);
          dst[x] = Rgb(red.Of(v), green.Of(v), blue.Of(v));
        }
        break;
      case 24:
        for (int x = 0; x < width; ++x) dst[x] = Rgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        break;
      case 32:
        for (int x = 0; x < width; ++x) {
          const std::uint32_t v = src[4 * x] | (src[4 * x + 1] << 8) | (src[4 * x + 2] << 16) |
                                  (std::uint32_t{src[4 * x + 3]} << 24);
          dst[x] = Rgb(red.Of(v), green.Of(v), blue.Of(v));
        }
        break;
    }
  }
}

// Run-length coded bits (always bottom-up), into a surface that is all black
// (pixels the code skips stay so, as in a freshly made bitmap). Running out
// of bytes before the last row is reached means a cut bitmap.
bool DecodeRunLength(bool fourBit, std::span<const std::uint8_t> code,
                     std::span<const Pixel> palette, Surface& out) {
  RowTarget target(out, false);
  const int width = out.Width();
  const int height = out.Height();
  auto colour = [&](unsigned index) { return index < palette.size() ? palette[index] : Pixel{0}; };
  // Inside the loop y < height and x <= width hold: runs stop at the right
  // edge and a move right is held to it.
  std::size_t at = 0;
  int x = 0;
  int y = 0;
  while (y < height) {
    if (code.size() - at < 2) return false;
    const unsigned count = code[at];
    const unsigned value = code[at + 1];
    at += 2;
    Pixel* row = target.Row(y);
    if (count > 0) {
      // An encoded run: count pixels of one index, or of two alternating nibbles.
      const int run = std::min(static_cast<int>(count), width - x);
      if (!fourBit) {
        std::fill_n(row + x, run, colour(value));
      } else {
        const Pixel pair[2] = {colour(value >> 4), colour(value & 15)};
        for (int i = 0; i < run; ++i) row[x + i] = pair[i & 1];
      }
      x += run;
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        ++y;
        break;
      case 1:  // end of bitmap
        return true;
      case 2: {  // move right and up
        if (code.size() - at < 2) return false;
        x = std::min(x + code[at], width);
        y += code[at + 1];
        at += 2;
        break;
      }
      default: {  // a literal run, padded to a whole 16-bit word
        const std::size_t bytes = fourBit ? (value + 1) / 2 : value;
        const std::size_t padded = (bytes + 1) & ~std::size_t{1};
        if (code.size() - at < padded) return false;
        const int run = std::min(static_cast<int>(value), width - x);
        const std::uint8_t* literal = code.data() + at;
        if (!fourBit) {
          for (int i = 0; i < run; ++i) row[x + i] = colour(literal[i]);
        } else {
          for (int i = 0; i < run; ++i) {
            const std::uint8_t b = literal[i / 2];
            row[x + i] = colour((i & 1) ? b & 15 : b >> 4);
          }
        }
        x += run;
        at += padded;
        break;
      }
    }
  }
  return true;
}

bool Decode(std::span<const std::uint8_t> dib, Surface& out) {
  ByteView view(dib);
  const std::optional<Header> read = ReadHeader(view);
  if (!read) return false;
  const Header& h = *read;
  if (!IsValidFormat(h)) return false;
  const std::int64_t rows = std::abs(h.height);
  if (h.width < 0 || h.width > kMaxDibSide || rows > kMaxDibSide || h.width * rows > kMaxDibPixels)
    return false;

  // The colour table follows the header and the masks; beyond 8 bits a table
  // may still be present (a hint for palette devices) and is skipped.
  const std::uint64_t tableAt = h.size + h.masksBytes;
  const std::uint64_t tableBytes = h.colourCount * h.colourEntryBytes;
  if (!view.Has(tableAt, tableBytes)) return false;
  std::vector<Pixel> palette;
  if (h.bitCount <= 8) {
    const std::uint64_t used = std::min<std::uint64_t>(h.colourCount, 1u << h.bitCount);
    for (std::uint64_t i = 0; i < used; ++i) {
      const std::uint64_t at = tableAt + i * h.colourEntryBytes;
      palette.push_back(Rgb(view.U8(at + 2), view.U8(at + 1), view.U8(at)));
    }
  }
  const std::uint64_t bitsAt = tableAt + tableBytes;
  std::span<const std::uint8_t> bits = view.Bytes(bitsAt, view.Size() - bitsAt);

  out.Reshape(static_cast<int>(h.width), static_cast<int>(rows));
  if (h.width == 0 || rows == 0) return true;

  if (h.compression == kBiRle8 || h.compression == kBiRle4) {
    if (h.sizeImage != 0) {
      if (h.sizeImage > bits.size()) return false;
      bits = bits.first(h.sizeImage);
    }
    return DecodeRunLength(h.compression == kBiRle4, bits, palette, out);
  }
  const std::uint64_t stride = ((static_cast<std::uint64_t>(h.width) * h.bitCount + 31) / 32) * 4;
  if (stride * rows > bits.size()) return false;
  DecodeUncompressed(h, bits, palette, static_cast<std::size_t>(stride), out);
  return true;
}

}  // namespace

bool DecodeDibInto(std::span<const std::uint8_t> dib, Surface& out) {
  if (Decode(dib, out)) return true;
  out = Surface();
  return false;
}

std::optional<Surface> DecodeDib(std::span<const std::uint8_t> dib) {
  Surface out;
  if (!DecodeDibInto(dib, out)) return std::nullopt;
  return out;
}

}  // namespace platform
