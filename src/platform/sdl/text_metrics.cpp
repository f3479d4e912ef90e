#include "platform/sdl/text_metrics.h"

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <unordered_map>

#include "platform/layout_lookups.h"
#include "platform/text_encoding.h"

namespace platform {

namespace {

// The first byte tried as the separator of pairs shaped together: a control
// character, whose glyph no font kerns.
constexpr unsigned char kSeparatorCandidate = 0x01;
// Fewer new pairs than this are shaped one by one: checking the separator
// shapes every byte, more than a short text's pairs cost.
constexpr std::size_t kPairsShapedTogether = 64;
// The soft hyphen, the one character of the code page that shaping hides: it
// becomes a blank's glyph without an advance (or nothing, in a face without
// a blank), and its neighbours kern as if it were not there.
constexpr unsigned char kSoftHyphen = 0xAD;
constexpr char32_t kBlank = 0x20;

int FloorPixel(std::int64_t sixtyFourths) {
  return static_cast<int>(sixtyFourths >= 0 ? sixtyFourths / 64 : -((-sixtyFourths + 63) / 64));
}

std::int64_t FractionOfPixel(std::int64_t sixtyFourths) {
  return sixtyFourths - 64 * std::int64_t{FloorPixel(sixtyFourths)};
}

// The advances of the glyphs, each asked of the face once: the hinting font
// keeps the last 256 by the low byte of their numbers, which the glyphs of a
// text of many signs and accented letters keep evicting.
struct AdvanceCache {
  hb_font_t* parent;
  std::unordered_map<hb_codepoint_t, hb_position_t> advances;
};

void CachedAdvances(hb_font_t* /*font*/, void* data, unsigned count,
                    const hb_codepoint_t* firstGlyph, unsigned glyphStride,
                    hb_position_t* firstAdvance, unsigned advanceStride, void* /*unused*/) {
  auto& cache = *static_cast<AdvanceCache*>(data);
  for (unsigned i = 0; i < count; ++i) {
    const hb_codepoint_t glyph = *reinterpret_cast<const hb_codepoint_t*>(
        reinterpret_cast<const char*>(firstGlyph) + static_cast<std::size_t>(i) * glyphStride);
    auto [it, added] = cache.advances.try_emplace(glyph, 0);
    if (added) it->second = hb_font_get_glyph_h_advance(cache.parent, glyph);
    *reinterpret_cast<hb_position_t*>(reinterpret_cast<char*>(firstAdvance) +
                                      static_cast<std::size_t>(i) * advanceStride) = it->second;
  }
}

void DestroyAdvanceCache(void* data) {
  delete static_cast<AdvanceCache*>(data);
}

struct BlobCloser {
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};

}  // namespace

TextMetrics::TextMetrics(FT_Library library, std::string_view file, int faceIndex, int points,
                         unsigned dotsPerInch, TTF_Font* font)
    : font_(font), ascent_(TTF_FontAscent(font)), height_(TTF_FontHeight(font)) {
  if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()),
                         static_cast<FT_Long>(file.size()), faceIndex, &face_) != 0) {
    face_ = nullptr;
    return;
  }
  // As the font library sizes and hints its face.
  FT_Set_Char_Size(face_, 0, points * 64, dotsPerInch, dotsPerInch);
  hb_font_t* hinted = hb_ft_font_create_referenced(face_);
  hb_ft_font_set_load_flags(hinted, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL);
  hbFont_ = hb_font_create_sub_font(hinted);
  hb_font_funcs_t* funcs = hb_font_funcs_create();
  hb_font_funcs_set_glyph_h_advances_func(funcs, CachedAdvances, nullptr, nullptr);
  hb_font_funcs_make_immutable(funcs);
  hb_font_set_funcs(hbFont_, funcs, new AdvanceCache{hinted, {}}, DestroyAdvanceCache);
  hb_font_funcs_destroy(funcs);
  hb_font_destroy(hinted);  // the sub-font holds it
  buffer_ = hb_buffer_create();
  tableProven_ = LookupsStayWithinPairs();
}

bool TextMetrics::LookupsStayWithinPairs() const {
  hb_face_t* face = hb_font_get_face(hbFont_);
  std::vector<std::unique_ptr<hb_blob_t, BlobCloser>> held;
  const auto table = [&](hb_tag_t tag) {
    held.emplace_back(hb_face_reference_table(face, tag));
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(held.back().get(), &length);
    return std::string_view(bytes == nullptr ? "" : bytes, bytes == nullptr ? 0 : length);
  };
  LayoutTables tables;
  tables.gsub = table(HB_TAG('G', 'S', 'U', 'B'));
  tables.gpos = table(HB_TAG('G', 'P', 'O', 'S'));
  tables.kern = table(HB_TAG('k', 'e', 'r', 'n'));
  tables.gdef = table(HB_TAG('G', 'D', 'E', 'F'));
  tables.aat = !table(HB_TAG('m', 'o', 'r', 'x')).empty() ||
               !table(HB_TAG('m', 'o', 'r', 't')).empty() ||
               !table(HB_TAG('k', 'e', 'r', 'x')).empty();
  std::vector<std::uint32_t> glyphs;
  for (int byte = 1; byte < 256; ++byte)
    glyphs.push_back(FT_Get_Char_Index(face_, Cp1252CodePoint(static_cast<unsigned char>(byte))));
  std::ranges::sort(glyphs);
  glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
  return LayoutLookups::StayWithinPairs(tables, glyphs);
}

TextMetrics::~TextMetrics() {
  hb_buffer_destroy(buffer_);
  hb_font_destroy(hbFont_);
  if (face_ != nullptr) FT_Done_Face(face_);
}

unsigned TextMetrics::Shape(std::string_view bytes) {
  shaped_ += bytes.size();
  const std::string utf8 = Cp1252ToUtf8(bytes);
  hb_buffer_clear_contents(buffer_);
  hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer_, HB_SCRIPT_UNKNOWN);
  hb_buffer_add_utf8(buffer_, utf8.data(), static_cast<int>(utf8.size()), 0,
                     static_cast<int>(utf8.size()));
  const hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START,
                             HB_FEATURE_GLOBAL_END};
  hb_shape(hbFont_, buffer_, &kerning, 1);
  return hb_buffer_get_length(buffer_);
}

const TextMetrics::Glyph& TextMetrics::GlyphOf(unsigned char byte) {
  Glyph& glyph = glyphs_[byte];
  if (glyph.known != Known::Not) return glyph;
  glyph.known = Known::Otherwise;
  if (hbFont_ == nullptr) return glyph;
  const unsigned glyphs = Shape(std::string_view(reinterpret_cast<const char*>(&byte), 1));
  // A face without a blank loses the hidden soft hyphen altogether.
  if (byte == kSoftHyphen && glyphs == 0) {
    glyph.known = Known::Hidden;
    return glyph;
  }
  if (glyphs != 1) return glyph;
  const hb_glyph_info_t& info = hb_buffer_get_glyph_infos(buffer_, nullptr)[0];
  const hb_glyph_position_t& position = hb_buffer_get_glyph_positions(buffer_, nullptr)[0];
  const bool hidden = byte == kSoftHyphen && position.x_advance == 0;
  // The font gives the box of a glyph by a character that has it.
  const char32_t codePoint = hidden ? kBlank : Cp1252CodePoint(byte);
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  int advance = 0;
  if (position.x_offset != 0 || position.y_offset != 0 || position.y_advance != 0 ||
      info.codepoint != static_cast<std::uint32_t>(TTF_GlyphIsProvided32(font_, codePoint)) ||
      TTF_GlyphMetrics32(font_, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
    return glyph;
  if (hidden) {
    // Left out only while its blank has no box either, which would widen a
    // cell it stood at the edge of.
    if (minX == 0 && maxX == 0 && minY == 0 && maxY == 0) glyph.known = Known::Hidden;
    return glyph;
  }
  glyph = {Known::Alone, info.codepoint, position.x_advance, minX, maxX - minX, maxY, maxY - minY};
  return glyph;
}

std::string_view TextMetrics::Shown(std::string_view text, std::string& kept) {
  text = text.substr(0, text.find('\0'));
  constexpr char kHidden = static_cast<char>(kSoftHyphen);
  if (text.find(kHidden) == std::string_view::npos || GlyphOf(kSoftHyphen).known != Known::Hidden)
    return text;
  kept.clear();
  kept.reserve(text.size());
  std::remove_copy(text.begin(), text.end(), std::back_inserter(kept), kHidden);
  return kept;
}

std::optional<unsigned char> TextMetrics::Separator() {
  if (separatorTried_) return separator_;
  separatorTried_ = true;
  const Glyph& separator = GlyphOf(kSeparatorCandidate);
  if (separator.known != Known::Alone) return separator_;
  // The separator between every byte that stands alone, each glyph where it
  // would be without kerning.
  std::string text(1, static_cast<char>(kSeparatorCandidate));
  std::vector<unsigned char> between;
  for (int byte = 1; byte < 256; ++byte) {
    if (GlyphOf(static_cast<unsigned char>(byte)).known != Known::Alone) continue;
    between.push_back(static_cast<unsigned char>(byte));
    text += static_cast<char>(byte);
    text += static_cast<char>(kSeparatorCandidate);
  }
  if (Shape(text) != text.size()) return separator_;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, nullptr);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, nullptr);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& expected = i % 2 == 0 ? separator : glyphs_[between[i / 2]];
    if (infos[i].codepoint != expected.id || positions[i].x_advance != expected.advance ||
        positions[i].x_offset != 0 || positions[i].y_offset != 0)
      return separator_;
  }
  separator_ = kSeparatorCandidate;
  return separator_;
}

std::optional<TextMetrics::Pair> TextMetrics::PairFrom(const hb_glyph_info_t* infos,
                                                       const hb_glyph_position_t* positions,
                                                       const Glyph& first, const Glyph& second) {
  if (infos[0].codepoint != first.id || infos[1].codepoint != second.id ||
      positions[0].x_offset != 0 || positions[0].y_offset != 0 || positions[1].y_offset != 0)
    return std::nullopt;
  const std::int32_t adjustments[3] = {positions[0].x_advance - first.advance,
                                       positions[1].x_advance - second.advance,
                                       positions[1].x_offset};
  for (const std::int32_t adjustment : adjustments)
    if (adjustment < INT16_MIN || adjustment > INT16_MAX) return std::nullopt;
  return Pair{Known::Alone, static_cast<std::int16_t>(adjustments[0]),
              static_cast<std::int16_t>(adjustments[1]), static_cast<std::int16_t>(adjustments[2])};
}

bool TextMetrics::LearnPairsBetweenSeparators(
    const std::vector<std::array<unsigned char, 2>>& pairs) {
  const std::optional<unsigned char> separator = Separator();
  if (!separator) return false;
  std::string text;
  text.reserve(pairs.size() * 3);
  for (const auto& pair : pairs) {
    text += static_cast<char>(pair[0]);
    text += static_cast<char>(pair[1]);
    text += static_cast<char>(*separator);
  }
  if (Shape(text) != text.size()) return false;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, nullptr);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, nullptr);
  const Glyph& gap = glyphs_[*separator];
  std::vector<Pair> learnt;
  learnt.reserve(pairs.size());
  for (std::size_t i = 0; i < text.size(); i += 3) {
    const std::optional<Pair> pair =
        PairFrom(infos + i, positions + i, GlyphOf(text[i]), GlyphOf(text[i + 1]));
    if (!pair || infos[i + 2].codepoint != gap.id || positions[i + 2].x_advance != gap.advance ||
        positions[i + 2].x_offset != 0 || positions[i + 2].y_offset != 0)
      return false;
    learnt.push_back(*pair);
  }
  for (std::size_t k = 0; k < pairs.size(); ++k) PairOf(pairs[k][0], pairs[k][1]) = learnt[k];
  return true;
}

void TextMetrics::LearnPairs(const std::vector<std::array<unsigned char, 2>>& pairs) {
  if (pairs.size() >= kPairsShapedTogether && LearnPairsBetweenSeparators(pairs)) return;
  for (const auto& pair : pairs) {
    const std::string_view text(reinterpret_cast<const char*>(pair.data()), 2);
    std::optional<Pair> learnt;
    if (Shape(text) == 2)
      learnt = PairFrom(hb_buffer_get_glyph_infos(buffer_, nullptr),
                        hb_buffer_get_glyph_positions(buffer_, nullptr), glyphs_[pair[0]],
                        glyphs_[pair[1]]);
    PairOf(pair[0], pair[1]) = learnt.value_or(Pair{Known::Otherwise});
  }
}

bool TextMetrics::Learn(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (glyphs_[byte].known == Known::Not) GlyphOf(byte);
    if (glyphs_[byte].known != Known::Alone) return false;
  }
  std::vector<std::array<unsigned char, 2>> unknown;
  bool allAlone = true;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const auto first = static_cast<unsigned char>(text[i - 1]);
    const auto second = static_cast<unsigned char>(text[i]);
    Pair& pair = PairOf(first, second);
    if (pair.known == Known::Alone) continue;
    allAlone = false;
    if (pair.known != Known::Not) continue;
    // Marked so that a pair met twice is shaped once; learnt below.
    pair.known = Known::Otherwise;
    unknown.push_back({first, second});
  }
  // A text of pairs all learnt before is known at once.
  if (unknown.empty()) return allAlone;
  LearnPairs(unknown);
  for (std::size_t i = 1; i < text.size(); ++i)
    if (PairOf(static_cast<unsigned char>(text[i - 1]), static_cast<unsigned char>(text[i]))
            .known != Known::Alone)
      return false;
  return true;
}

template <class Visit>
TextMetrics::Walk TextMetrics::WalkText(std::string_view text, Visit visit) {
  Walk walk;
  walk.maxY = height_;
  // The pair of the glyph with the one before, and with the one after.
  const Pair* before = nullptr;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const Glyph& glyph = glyphs_[byte];
    const Pair* after =
        i + 1 < text.size() ? &PairOf(byte, static_cast<unsigned char>(text[i + 1])) : nullptr;
    std::int64_t advance = glyph.advance;
    int offset = 0;
    if (after != nullptr) advance += after->firstAdvance;
    if (before != nullptr) {
      advance += before->secondAdvance;
      offset = before->secondOffset;
    }
    before = after;
    const int column = FloorPixel(walk.pen + offset) + glyph.left;
    const int row = ascent_ - glyph.top;
    visit(i, walk.pen, walk.pen + offset, column + glyph.width);
    walk.minX = std::min(walk.minX, column);
    walk.maxX = std::max(walk.maxX, column + glyph.width);
    walk.minY = std::min(walk.minY, row);
    walk.maxY = std::max(walk.maxY, row + glyph.rows);
    walk.pen += advance;
  }
  // The pen past the last glyph widens the cell of a text that ends in blanks.
  walk.maxX = std::max(walk.maxX, FloorPixel(walk.pen));
  return walk;
}

std::optional<Size> TextMetrics::Measure(std::string_view text) {
  if (!tableProven_ || !Learn(text)) return std::nullopt;
  const Walk walk = WalkText(text, [](std::size_t, std::int64_t, std::int64_t, int) {});
  return Size{walk.maxX - walk.minX, walk.maxY - walk.minY};
}

TextMetrics::Start TextMetrics::ShownStart(std::string_view text, int x) {
  if (!tableProven_ || x >= 0 || text.empty() || !Learn(text)) return {};
  // The glyphs' columns on the surface are x - minX + column: found once the
  // whole text's cell is known, so the walk keeps each glyph's place.
  struct Place {
    std::int64_t pen;
    std::int64_t placed;  // the pen moved by the glyph's offset
    int right;
  };
  std::vector<Place> places(text.size());
  const Walk whole =
      WalkText(text, [&places](std::size_t i, std::int64_t pen, std::int64_t placed, int right) {
        places[i] = {pen, placed, right};
      });
  // The rest is drawn from a pen at 0, so each of its glyphs lands in the
  // column it has in the whole text only while its place's fraction of a
  // pixel is no smaller than that of the rest's first pen.
  std::vector<std::int64_t> leastFraction(text.size() + 1, 64);
  for (std::size_t i = text.size(); i-- > 0;)
    leastFraction[i] = std::min(leastFraction[i + 1], FractionOfPixel(places[i].placed));
  const int origin = x - whole.minX;
  std::size_t first = 0;
  int rightSoFar = origin + places[0].right;
  for (std::size_t i = 1; i < text.size() && rightSoFar <= 0; ++i) {
    const std::int64_t pen = places[i].pen;
    if (origin + FloorPixel(pen) > 0) break;
    // Drawn alone, the rest loses what its first glyph's pair with the one
    // before gave it.
    if (FractionOfPixel(pen) <= leastFraction[i]) {
      const Pair& before =
          PairOf(static_cast<unsigned char>(text[i - 1]), static_cast<unsigned char>(text[i]));
      if (before.secondAdvance == 0 && before.secondOffset == 0) first = i;
    }
    rightSoFar = std::max(rightSoFar, origin + places[i].right);
  }
  if (first == 0) return {};
  const Walk rest =
      WalkText(text.substr(first), [](std::size_t, std::int64_t, std::int64_t, int) {});
  return {first, {origin + rest.minX + FloorPixel(places[first].pen) - x, rest.minY - whole.minY}};
}

}  // namespace platform
