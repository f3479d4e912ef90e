/*
 * Encodes a platform surface as a device-independent bitmap in the layout a DibFormat asks for.
 * Encode first rejects format combinations it cannot write and returns an empty result for them.
 * For colour-table formats it then builds a palette of the surface's colours in first-appearance
 * order. It turns each row, bottom-up unless topDown, into packed indices, run-length code,
 * blue-green-red bytes or mask-packed words, and then writes the header, any masks, the colour
 * table and the bits. EncodeBmpFile adds the file header in front, using the offset of the bits
 * that Encode records.
 */
#include "modulekit/dib_writer.h"

#include <algorithm>
#include <bit>

namespace modulekit {

namespace {

using platform::Pixel;

// Writes the low byte first: value 0x1234 with two bytes gives 0x34 then 0x12.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint8_t Red(Pixel p) {
  return static_cast<std::uint8_t>(p >> 16);
}
std::uint8_t Green(Pixel p) {
  return static_cast<std::uint8_t>(p >> 8);
}
std::uint8_t Blue(Pixel p) {
  return static_cast<std::uint8_t>(p);
}

// An 8-bit channel value into the bits of a mask, rounded to the nearest.
std::uint32_t Pack(std::uint8_t value, std::uint32_t mask) {
  // A channel with no mask bits contributes nothing to the pixel.
  if (mask == 0) return 0;
  // shift is where the mask's lowest set bit sits and bits is the width of the field; mask 0x03E0
  // gives shift 5 and bits 5.
  const int shift = std::countr_zero(mask);
  const int bits = std::bit_width(mask >> shift);
  std::uint32_t v;
  // Fields of 8 or more bits take the value shifted up, so 255 in a 10-bit field becomes 1020.
  if (bits >= 8) {
    v = std::uint32_t{value} << (bits - 8);
  } else {
    const std::uint32_t max = (1u << bits) - 1;
    // Narrower fields scale by max/255 with rounding: value 200 in 5 bits gives (200*31+127)/255 =
    // 24.
    v = (value * max + 127) / 255;
  }
  return (v << shift) & mask;
}

std::uint32_t PackPixel(Pixel p, const std::array<std::uint32_t, 3>& masks) {
  return Pack(Red(p), masks[0]) | Pack(Green(p), masks[1]) | Pack(Blue(p), masks[2]);
}

// One row of colour indices as run-length code, ending with end-of-line.
void EncodeRunLengthRow(const std::vector<std::uint8_t>& row, bool fourBit,
                        std::vector<std::uint8_t>& out) {
  const std::size_t n = row.size();
  // Counts equal indices from x, capped at 255 because the count must fit one byte.
  auto runAt = [&](std::size_t x) {
    std::size_t r = 1;
    while (x + r < n && row[x + r] == row[x] && r < 255) ++r;
    return r;
  };
  std::size_t x = 0;
  while (x < n) {
    const std::size_t run = runAt(x);
    // A repeat becomes a count byte and a value byte; at 4 bits both nibbles hold the index, so
    // every decoded pixel takes the same index.
    if (run >= 2) {
      out.push_back(static_cast<std::uint8_t>(run));
      out.push_back(fourBit ? static_cast<std::uint8_t>(row[x] << 4 | row[x]) : row[x]);
      x += run;
      continue;
    }
    // Gathers pixels up to where a repeat of 2 or more begins, capped at 255.
    std::size_t literal = 1;
    while (x + literal < n && literal < 255 && runAt(x + literal) < 2) ++literal;
    if (literal < 3) {  // literal runs are at least 3 long; shorter ones are runs of 1
      for (std::size_t i = 0; i < literal; ++i) {
        // At 4 bits only the high nibble is used, because the count of 1 decodes just that nibble.
        out.push_back(1);
        out.push_back(fourBit ? static_cast<std::uint8_t>(row[x + i] << 4) : row[x + i]);
      }
    } else {
      // Absolute mode is a 0 byte, the count, then the indices, packed two to a byte at 4 bits.
      out.push_back(0);
      out.push_back(static_cast<std::uint8_t>(literal));
      std::vector<std::uint8_t> bytes;
      for (std::size_t i = 0; i < literal; ++i) {
        if (!fourBit)
          bytes.push_back(row[x + i]);
        else if (i % 2 == 0)
          bytes.push_back(static_cast<std::uint8_t>(row[x + i] << 4));
        else
          bytes.back() |= row[x + i];
      }
      // Absolute data is padded to an even byte count; for example, three 8-bit indices take 3
      // bytes plus one zero.
      if (bytes.size() % 2) bytes.push_back(0);
      out.insert(out.end(), bytes.begin(), bytes.end());
    }
    x += literal;
  }
  // Every row, including a row with no pixels, ends with the two-byte end-of-line code.
  out.push_back(0);
  out.push_back(0);
}

// The bits offset lets EncodeBmpFile point its file header at the pixel data inside dib.
struct Encoded {
  std::vector<std::uint8_t> dib;
  std::uint32_t bitsOffset = 0;
};

Encoded Encode(const platform::Surface& surface, const DibFormat& f) {
  const int width = surface.Width();
  const int height = surface.Height();
  const bool indexed = f.bitCount <= 8;
  const bool core = f.headerSize == 12;
  // Only the 12-, 40- and 124-byte headers are written; anything else yields an empty bitmap.
  if (f.headerSize != 12 && f.headerSize != 40 && f.headerSize != 124) return {};
  if (f.coding == DibCoding::RunLength && (f.bitCount != 4 && f.bitCount != 8)) return {};
  if (f.coding == DibCoding::Bitfields && (f.bitCount != 16 && f.bitCount != 32)) return {};
  // The core header has no compression or mask fields and no signed height, so it allows only
  // plain bottom-up rows of 1 to 24 bits.
  if (core && (f.coding != DibCoding::Rgb || f.topDown || f.bitCount == 16 || f.bitCount == 32))
    return {};
  if (f.coding == DibCoding::RunLength && f.topDown) return {};  // run-length rows are bottom-up

  std::vector<Pixel> palette;
  if (indexed) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // Dropping the top byte makes colours that differ only there share one palette entry.
        const Pixel p = surface.GetPixel(x, y) & 0xFFFFFF;
        if (std::find(palette.begin(), palette.end(), p) == palette.end()) palette.push_back(p);
      }
    // More distinct colours than 2^bitCount fail, for example a 17th colour at 4 bits.
    if (palette.size() > (1u << f.bitCount)) return {};
    if (core) palette.resize(1u << f.bitCount, 0);  // the core header has no colour count
  }
  std::array<std::uint32_t, 3> masks = f.masks;
  // Plain 16-bit uses five bits per channel and plain 32-bit uses eight; Bitfields keeps the
  // caller's masks.
  if (f.coding == DibCoding::Rgb && f.bitCount == 16) masks = {0x7C00, 0x03E0, 0x001F};
  if (f.coding == DibCoding::Rgb && f.bitCount == 32) masks = {0xFF0000, 0x00FF00, 0x0000FF};

  std::vector<std::uint8_t> bits;
  // Each masked colour was added to the palette above, so find always succeeds, and the position
  // fits a byte because the palette holds at most 256 entries.
  auto indexOf = [&](int x, int y) {
    const Pixel p = surface.GetPixel(x, y) & 0xFFFFFF;
    return static_cast<std::uint8_t>(std::find(palette.begin(), palette.end(), p) -
                                     palette.begin());
  };
  for (int i = 0; i < height; ++i) {
    // Bottom-up storage writes the last surface row first.
    const int y = f.topDown ? i : height - 1 - i;
    if (f.coding == DibCoding::RunLength) {
      std::vector<std::uint8_t> row;
      for (int x = 0; x < width; ++x) row.push_back(indexOf(x, y));
      EncodeRunLengthRow(row, f.bitCount == 4, bits);
      continue;
    }
    std::vector<std::uint8_t> row;
    std::uint32_t acc = 0;
    int accBits = 0;
    for (int x = 0; x < width; ++x) {
      const Pixel p = surface.GetPixel(x, y);
      if (indexed) {
        acc = (acc << f.bitCount) | indexOf(x, y);
        accBits += f.bitCount;
        if (accBits == 8) {
          row.push_back(static_cast<std::uint8_t>(acc));
          acc = 0;
          accBits = 0;
        }
      } else if (f.bitCount == 24) {
        // 24-bit pixels are stored blue, green, red.
        row.insert(row.end(), {Blue(p), Green(p), Red(p)});
      } else {
        const std::uint32_t v = PackPixel(p, masks);
        // Each packed pixel is written low byte first, in 2 or 4 bytes.
        for (int b = 0; b < f.bitCount / 8; ++b)
          row.push_back(static_cast<std::uint8_t>(v >> 8 * b));
      }
    }
    if (accBits > 0) row.push_back(static_cast<std::uint8_t>(acc << (8 - accBits)));
    // Every row is padded to a multiple of four bytes; a 3-pixel 24-bit row grows from 9 bytes to
    // 12.
    row.resize((row.size() + 3) / 4 * 4, 0);
    bits.insert(bits.end(), row.begin(), row.end());
  }
  if (f.coding == DibCoding::RunLength) {
    // With no rows there is no end-of-line to reuse, so a lone 0,0 is made to become 0,1.
    if (bits.empty()) bits = {0, 0};
    bits.back() = 1;  // the last end-of-line becomes end-of-bitmap
  }

  std::uint32_t compression = 0;
  // The header compression field is 1 for 8-bit run-length, 2 for 4-bit run-length and 3 for
  // masks.
  if (f.coding == DibCoding::RunLength) compression = f.bitCount == 8 ? 1 : 2;
  if (f.coding == DibCoding::Bitfields) compression = 3;

  Encoded e;
  std::vector<std::uint8_t>& out = e.dib;
  Put(out, static_cast<std::uint32_t>(f.headerSize), 4);
  if (core) {
    // The core header holds 16-bit width, height, planes and bit count, 12 bytes in all.
    Put(out, static_cast<std::uint32_t>(width), 2);
    Put(out, static_cast<std::uint32_t>(height), 2);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(f.bitCount), 2);
  } else {
    Put(out, static_cast<std::uint32_t>(width), 4);
    // A negative height marks top-down rows.
    Put(out, static_cast<std::uint32_t>(f.topDown ? -height : height), 4);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(f.bitCount), 2);
    Put(out, compression, 4);
    Put(out, static_cast<std::uint32_t>(bits.size()), 4);
    Put(out, 3780, 4);  // 96 dpi
    Put(out, 3780, 4);
    // The colour count is the palette size, which is 0 for formats without a colour table.
    Put(out, static_cast<std::uint32_t>(palette.size()), 4);
    Put(out, 0, 4);
    if (f.headerSize == 124) {
      for (std::uint32_t m : masks) Put(out, m, 4);
      Put(out, 0, 4);           // alpha mask
      Put(out, 0x73524742, 4);  // "sRGB"
      out.resize(124, 0);       // end points, gamma, intent and profile unused
    } else if (f.coding == DibCoding::Bitfields) {
      for (std::uint32_t m : masks) Put(out, m, 4);
    }
  }
  // Core colour-table entries are three bytes; the other headers add a zero fourth byte.
  for (Pixel p : palette) {
    out.insert(out.end(), {Blue(p), Green(p), Red(p)});
    if (!core) out.push_back(0);
  }
  e.bitsOffset = static_cast<std::uint32_t>(out.size());
  out.insert(out.end(), bits.begin(), bits.end());
  return e;
}

}  // namespace

std::vector<std::uint8_t> EncodeDib(const platform::Surface& surface, const DibFormat& format) {
  return Encode(surface, format).dib;
}

std::vector<std::uint8_t> EncodeBmpFile(const platform::Surface& surface, const DibFormat& format) {
  const Encoded e = Encode(surface, format);
  // A rejected format gives an empty file rather than a header with no bitmap.
  if (e.dib.empty()) return {};
  std::vector<std::uint8_t> out{'B', 'M'};
  // File size is the 14-byte file header plus the packed bitmap.
  Put(out, static_cast<std::uint32_t>(14 + e.dib.size()), 4);
  Put(out, 0, 4);
  // The bits offset is counted from the start of the file, so it moves by the 14 header bytes.
  Put(out, 14 + e.bitsOffset, 4);
  out.insert(out.end(), e.dib.begin(), e.dib.end());
  return out;
}

}  // namespace modulekit
