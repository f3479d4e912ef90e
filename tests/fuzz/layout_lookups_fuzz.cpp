// The check of a face's layout lookups over outside bytes: the first byte
// picks the table they stand for (GSUB, GPOS, kern or GDEF); the glyph set is a
// face's first glyphs, which a small table's coverages and classes reach.
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "platform/layout_lookups.h"

namespace {

const std::array<std::uint32_t, 64>& Glyphs() {
  static const std::array<std::uint32_t, 64> glyphs = [] {
    std::array<std::uint32_t, 64> ids{};
    std::iota(ids.begin(), ids.end(), 0u);
    return ids;
  }();
  return glyphs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  platform::LayoutTables tables;
  switch (data[0] % 4) {
    case 0:
      tables.gsub = bytes;
      break;
    case 1:
      tables.gpos = bytes;
      break;
    case 2:
      tables.kern = bytes;
      break;
    default:
      tables.gdef = bytes;
      break;
  }
  (void)platform::LayoutLookups::StayWithinPairs(tables, Glyphs());
  return 0;
}
