#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/geometry.h"
#include "platform/mapped_file.h"
#include "platform/sdl/text_metrics.h"
#include "platform/surface.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Solid text has no anti-aliasing, so no half-dark pixel ends up on a
// colour-keyed surface; blended text is anti-aliased, its coverage counted
// twice so that every stem a pixel wide reaches the full colour.
enum class TextRendering { Solid, Blended };

// Text output in place of GDI fonts: faces chosen by name through fontconfig
// (a Windows face that is not installed by its stand-in, FaceStandIns), sizes in
// points at 96 dpi, opened once per face and size and kept. Texts come in as
// Windows-1252 bytes and are converted to UTF-8 only here. Soft hyphens that
// shaping hides never reach the font library. Texts are measured from each
// opened font's table of its bytes and pairs (TextMetrics), the same as the
// font library measures them, where the face's lookups are proven to look no
// further than a pair, and drawn from the first glyph that can show.
class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // False when the font library could not start: nothing is then measured or drawn.
  bool Ready() const { return ready_; }

  // The font file of a face name: the face itself where it is installed, else
  // its stand-in where that is, else fontconfig's choice; empty when none.
  static std::filesystem::path FindFaceFile(const std::string& face);

  // Width and height of the text's cell; 0, 0 when the face cannot be opened
  // or the size is below 1 point.
  Size MeasureText(const std::string& face, int points, std::string_view text);
  // Draws the text with its cell's top-left corner at x, y, clipped to the
  // surface, without a background.
  void DrawText(Surface& surface, int x, int y, const std::string& face, int points, bool underline,
                Pixel colour, std::string_view text, TextRendering rendering);

  // Characters handed to the font library, to shape for the tables, to
  // measure the texts they cannot stand for and to draw.
  std::size_t CharactersHandedOver() const;

 private:
  struct FontCloser {
    void operator()(TTF_Font* font) const;
  };
  struct FreeTypeCloser {
    void operator()(FT_Library library) const;
  };
  struct OpenFont {
    std::unique_ptr<TTF_Font, FontCloser> font;
    std::unique_ptr<TextMetrics> metrics;
  };
  struct FaceFile {
    std::filesystem::path path;
    int index = 0;
    // The file, mapped once and kept while any size of the face is open (the
    // font library reads glyphs from it as it needs them): only the pages
    // read take memory, and no font file stays open as a descriptor.
    MappedFile file;
  };
  static FaceFile FindFace(const std::string& face);
  // Null when the face cannot be opened at that size.
  OpenFont* Open(const std::string& face, int points);

  bool ready_ = false;
  std::unique_ptr<FT_LibraryRec_, FreeTypeCloser> freeType_;
  std::map<std::string, FaceFile> faceFiles_;
  // Failed opens stay as entries without a font, so a missing face is looked
  // up once.
  std::map<std::pair<std::string, int>, OpenFont> fonts_;
  std::size_t handedOver_ = 0;
};

}  // namespace platform
