#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// The layout tables of a face as raw bytes, each empty when the face has none.
struct LayoutTables {
  std::string_view gsub = {};
  std::string_view gpos = {};
  std::string_view kern = {};
  // The face has morx, mort or kerx: shaping then runs their state machines.
  bool aat = false;
  // The glyph definitions, whose classes tell which glyphs a lookup passes over.
  std::string_view gdef = {};
};

// A text measured from what shaping makes of each glyph alone and of each
// pair of neighbours is measured as the font draws it only while shaping never
// looks further than two neighbouring glyphs. This reads a face's layout
// tables to prove that of the lookups shaping applies by default to
// horizontal left-to-right text, in each script and language the face names,
// and of the lookups their context rules call; data it cannot read or does
// not know counts as looking further.
class LayoutLookups {
 public:
  // True when no such lookup can look beyond a pair in a text made only of
  // glyphs (sorted, unique glyph ids: the glyphs of the code page's
  // characters, none of which is a mark).
  static bool StayWithinPairs(const LayoutTables& tables, std::span<const std::uint32_t> glyphs);
};

}  // namespace platform
