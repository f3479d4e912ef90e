#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

typedef struct _TTF_Font TTF_Font;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;
typedef struct hb_buffer_t hb_buffer_t;
typedef struct hb_glyph_info_t hb_glyph_info_t;
typedef struct hb_glyph_position_t hb_glyph_position_t;

namespace platform {

// The font library's measure of Windows-1252 texts in one opened font, the
// same to the pixel, found from what the library makes of each byte and of
// each pair of bytes, each asked for once. The library itself shapes the
// whole text at every measure, and its glyph caches hold 256 glyphs by the
// low byte of their numbers: the glyphs of bytes above 127 collide there with
// each other and with the letters, and are loaded and hinted again at nearly
// every character. A text of these bytes stands glyph for byte, each glyph
// moved only by its neighbours (kerning), so its pens and cell follow from
// the table. A byte that shaping turns into another glyph and a pair it
// turns into other than its two glyphs (a ligature) are left to the library,
// with every text that holds them.
class TextMetrics {
 public:
  // The face of the file at the size the font was opened with; the font
  // gives the glyphs' boxes as it keeps them.
  TextMetrics(FT_Library library, std::string_view file, int faceIndex, int points,
              unsigned dotsPerInch, TTF_Font* font);
  ~TextMetrics();
  TextMetrics(const TextMetrics&) = delete;
  TextMetrics& operator=(const TextMetrics&) = delete;

  // The text as the font library shows it: up to a zero byte, where the
  // library stops reading, and without the soft hyphens where shaping hides
  // them. A hidden soft hyphen draws nothing, takes no room and is kerned
  // across, so the rest draws and measures to the same pixels without it,
  // while a long run of them handed to the library costs its shaping the
  // square of the run. `kept` holds the text when some had to be left out.
  std::string_view Shown(std::string_view text, std::string& kept);

  // The cell of a shown text as the font library measures it; nothing when
  // the table cannot stand for it, and for every text of a face whose
  // layout lookups may look beyond a pair of neighbouring glyphs.
  std::optional<Size> Measure(std::string_view text);

  // Where a shown text whose cell starts at x is drawn from when what lies left of
  // x 0 is left out: the first byte drawn and how far the cell of the rest
  // moves, so that every pixel that shows is the same. The rest starts after
  // glyphs that all end left of x 0, at a pen left of it (so that its
  // underline still spans what shows), where no glyph of it falls into
  // another column.
  struct Start {
    std::size_t first = 0;
    Point shift;
  };
  Start ShownStart(std::string_view text, int x);

  // Characters shaped for the table.
  std::size_t ShapedCharacters() const { return shaped_; }

 private:
  // Not yet asked; a glyph of its own, or a pair of them; hidden (the soft
  // hyphen, left out of shown texts); left to the library.
  enum class Known : std::uint8_t { Not, Alone, Hidden, Otherwise };
  // A byte's glyph as the library places it: its advance (1/64 pixel) and
  // its box from the pen (pixels).
  struct Glyph {
    Known known = Known::Not;
    std::uint32_t id = 0;
    std::int32_t advance = 0;
    std::int32_t left = 0;
    std::int32_t width = 0;
    std::int32_t top = 0;
    std::int32_t rows = 0;
  };
  // What a pair's kerning adds to the first glyph's advance and to the
  // second's advance and offset (1/64 pixel). Kerning apart, a pair's glyphs
  // stand where the bytes alone put them.
  struct Pair {
    Known known = Known::Not;
    std::int16_t firstAdvance = 0;
    std::int16_t secondAdvance = 0;
    std::int16_t secondOffset = 0;
  };
  using PairRow = std::array<Pair, 256>;
  // The pens and the cell of a text that the table stands for.
  struct Walk {
    std::int64_t pen = 0;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
  };

  // Whether the face's layout lookups, read once, never look beyond a pair
  // of the code page's glyphs: only then does the table stand for a text.
  bool LookupsStayWithinPairs() const;
  // Shapes the bytes as the library does; the glyphs are in the buffer.
  unsigned Shape(std::string_view bytes);
  const Glyph& GlyphOf(unsigned char byte);
  const Glyph& GlyphOf(char byte) { return GlyphOf(static_cast<unsigned char>(byte)); }
  // The pair of two shaped glyphs: nothing unless they are the bytes' own
  // glyphs, unmoved up and down, each adjustment within what a pair keeps.
  static std::optional<Pair> PairFrom(const hb_glyph_info_t* infos,
                                      const hb_glyph_position_t* positions, const Glyph& first,
                                      const Glyph& second);
  Pair& PairOf(unsigned char first, unsigned char second) {
    std::unique_ptr<PairRow>& row = pairs_[first];
    if (!row) row = std::make_unique<PairRow>();
    return (*row)[second];
  }
  // Learns every glyph and pair of the text; false when one is left to the
  // library.
  bool Learn(std::string_view text);
  void LearnPairs(const std::vector<std::array<unsigned char, 2>>& pairs);
  bool LearnPairsBetweenSeparators(const std::vector<std::array<unsigned char, 2>>& pairs);
  // A byte whose glyph kerns with none, to shape many pairs in one text.
  std::optional<unsigned char> Separator();
  // Walks a learnt text, calling visit(i, pen, pen moved by the offset,
  // right edge) for each glyph.
  template <class Visit>
  Walk WalkText(std::string_view text, Visit visit);

  FT_Face face_ = nullptr;
  hb_font_t* hbFont_ = nullptr;
  hb_buffer_t* buffer_ = nullptr;
  TTF_Font* font_;
  int ascent_;
  int height_;
  std::array<Glyph, 256> glyphs_{};
  std::array<std::unique_ptr<PairRow>, 256> pairs_{};
  bool tableProven_ = false;
  bool separatorTried_ = false;
  std::optional<unsigned char> separator_;
  std::size_t shaped_ = 0;
};

}  // namespace platform
