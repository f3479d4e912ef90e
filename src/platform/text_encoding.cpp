/*
 * Converts text between Windows-1252 bytes and UTF-8. Bytes below 0x80 and from 0xA0 up stand for
 * the code point of the same value, and the 32 bytes in between go through kHighControls. ByteOf
 * searches that table in reverse for the other direction. When decoding UTF-8, each malformed lead
 * byte and each code point with no byte becomes '?'.
 */
#include "platform/text_encoding.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

// Code points of bytes 0x80 to 0x9F; 0 where Windows-1252 leaves a byte unused.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Encodes by range; e.g. U+00E9 is below 0x800 and gives the two bytes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char ByteOf(char32_t cp) {
  // Code points below 0x80 return early, so the table's 0 entries can never match; any other code
  // point found in neither range nor table becomes '?'.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

char32_t Cp1252CodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) {
    // A 0 entry marks a byte the code page leaves unused, and that byte then maps to itself.
    const char32_t mapped = kHighControls[byte - 0x80];
    return mapped != 0 ? mapped : byte;
  }
  return byte;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) AppendUtf8(out, Cp1252CodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of continuation bytes; -1 marks a stray
    // continuation byte or an invalid lead.
    const int extra = lead < 0x80             ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : -1;
    // The whole sequence must fit in the text; e.g. a lone 0xC3 as the last byte fails here.
    bool valid = extra >= 0 && i + extra < text.size();
    // The mask keeps the lead's payload bits: 0x1F for two-byte, 0x0F for three-byte and 0x07 for
    // four-byte sequences.
    char32_t cp = extra > 0 ? lead & (0x3F >> extra) : lead;
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      out += '?';
      // On failure only the lead byte is consumed, so the following bytes are examined again as
      // sequences of their own.
      ++i;
      continue;
    }
    out += ByteOf(cp);
    i += extra + 1;
  }
  return out;
}

}  // namespace platform
