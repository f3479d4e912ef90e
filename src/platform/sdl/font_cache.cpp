#include "platform/sdl/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/face_stand_ins.h"
#include "platform/file_lookup.h"
#include "platform/text_encoding.h"

namespace platform {

namespace {

constexpr unsigned kDotsPerInch = 96;

struct SdlSurfaceCloser {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceCloser>;

struct PatternCloser {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternCloser>;

// d + (c - d) * a / 255, rounded, on each channel.
Pixel Cover(Pixel d, Pixel c, std::uint32_t a) {
  Pixel out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t dc = d >> shift & 0xFF;
    const std::uint32_t cc = c >> shift & 0xFF;
    out |= ((cc * a + dc * (255 - a) + 127) / 255) << shift;
  }
  return out;
}

// Reading fontconfig's configuration and caches takes tens of milliseconds.
// The first font cache starts it on a thread of its own, so that it overlaps
// the rest of the start-up instead of delaying the first text. The first
// look-up waits for that thread to end, so that everything it made is seen
// whole (fontconfig hands its configuration over by atomics of its own).
class FontconfigPreparation {
 public:
  void Wait() {
    std::call_once(joined_, [this] { thread_.join(); });
  }
  ~FontconfigPreparation() { Wait(); }

 private:
  std::thread thread_{[] { FcInit(); }};
  std::once_flag joined_;
};

FontconfigPreparation& Fontconfig() {
  static FontconfigPreparation preparation;
  return preparation;
}

// A face file found for a family name: with Installed, a face of that
// family itself, found without the desktop's rules (which may put another
// family first), or nothing; with Chosen, whatever fontconfig's rules and
// defaults choose for the name.
enum class FaceMatch { Installed, Chosen };

struct MatchedFile {
  std::filesystem::path path;
  int index = 0;
};

MatchedFile MatchFamily(const std::string& family, FaceMatch kind) {
  MatchedFile found;
  PatternPtr pattern(FcPatternCreate());
  if (!pattern) return found;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  if (kind == FaceMatch::Chosen && !FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
    return found;
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match || result != FcResultMatch) return found;
  if (kind == FaceMatch::Installed) {
    bool same = false;
    FcChar8* matched = nullptr;
    for (int i = 0;
         !same && FcPatternGetString(match.get(), FC_FAMILY, i, &matched) == FcResultMatch; ++i)
      same = FaceStandIns::SameFace(reinterpret_cast<const char*>(matched), family);
    if (!same) return found;
  }
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || file == nullptr)
    return found;
  found.path = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) found.index = index;
  return found;
}

// The measure's table and the soft hyphens left out follow what HarfBuzz
// makes of a text. A font library built without HarfBuzz (its version then
// reads 0.0.0) draws by rules of its own, and measures every text itself.
bool LibraryShapesWithHarfBuzz() {
  int major = 0;
  int minor = 0;
  int patch = 0;
  TTF_GetHarfBuzzVersion(&major, &minor, &patch);
  return major != 0 || minor != 0 || patch != 0;
}

}  // namespace

// fontconfig loses a few hundred bytes once while it parses the system's font
// configuration; the leak checker of sanitized builds is told to expect it.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARVEL_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QUARVEL_ADDRESS_SANITIZER)
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif

void FontCache::FontCloser::operator()(TTF_Font* font) const {
  TTF_CloseFont(font);
}

void FontCache::FreeTypeCloser::operator()(FT_Library library) const {
  FT_Done_FreeType(library);
}

FontCache::FontCache() : ready_(TTF_Init() == 0) {
  Fontconfig();
  FT_Library library = nullptr;
  if (ready_ && FT_Init_FreeType(&library) == 0) freeType_.reset(library);
}

FontCache::~FontCache() {
  fonts_.clear();
  if (ready_) TTF_Quit();
}

FontCache::FaceFile FontCache::FindFace(const std::string& face) {
  Fontconfig().Wait();
  MatchedFile matched = MatchFamily(face, FaceMatch::Installed);
  if (matched.path.empty())
    if (const std::string_view standIn = FaceStandIns::For(face); !standIn.empty())
      matched = MatchFamily(std::string(standIn), FaceMatch::Installed);
  if (matched.path.empty()) matched = MatchFamily(face, FaceMatch::Chosen);
  FaceFile found;
  found.path = std::move(matched.path);
  found.index = matched.index;
  return found;
}

std::filesystem::path FontCache::FindFaceFile(const std::string& face) {
  return FindFace(face).path;
}

FontCache::OpenFont* FontCache::Open(const std::string& face, int points) {
  if (!ready_ || points < 1) return nullptr;
  const auto key = std::make_pair(face, points);
  if (const auto it = fonts_.find(key); it != fonts_.end())
    return it->second.font ? &it->second : nullptr;
  auto file = faceFiles_.find(face);
  if (file == faceFiles_.end()) {
    FaceFile found = FindFace(face);
    if (!found.path.empty()) {
      std::optional<MappedFile> mapped = MapWholeFile(found.path);
      if (mapped && mapped->Bytes().size() <= static_cast<std::size_t>(SDL_MAX_SINT32))
        found.file = std::move(*mapped);
    }
    file = faceFiles_.emplace(face, std::move(found)).first;
  }
  const std::string_view bytes = file->second.file.Bytes();
  TTF_Font* font = nullptr;
  if (SDL_RWops* source = bytes.empty()
                              ? nullptr
                              : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())))
    font =
        TTF_OpenFontIndexDPIRW(source, 1, points, file->second.index, kDotsPerInch, kDotsPerInch);
  OpenFont& open = fonts_[key];
  if (font == nullptr) return nullptr;
  open.font.reset(font);
  if (freeType_ && LibraryShapesWithHarfBuzz())
    open.metrics = std::make_unique<TextMetrics>(freeType_.get(), bytes, file->second.index, points,
                                                 kDotsPerInch, font);
  return &open;
}

std::size_t FontCache::CharactersHandedOver() const {
  std::size_t characters = handedOver_;
  for (const auto& [key, open] : fonts_)
    if (open.metrics) characters += open.metrics->ShapedCharacters();
  return characters;
}

Size FontCache::MeasureText(const std::string& face, int points, std::string_view text) {
  OpenFont* open = Open(face, points);
  if (open == nullptr) return {};
  std::string kept;
  if (open->metrics) {
    text = open->metrics->Shown(text, kept);
    if (const std::optional<Size> size = open->metrics->Measure(text)) return *size;
  }
  if (text.empty()) return {0, TTF_FontHeight(open->font.get())};
  handedOver_ += text.size();
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(open->font.get(), Cp1252ToUtf8(text).c_str(), &w, &h) != 0) return {};
  return {w, h};
}

void FontCache::DrawText(Surface& surface, int x, int y, const std::string& face, int points,
                         bool underline, Pixel colour, std::string_view text,
                         TextRendering rendering) {
  OpenFont* open = Open(face, points);
  if (open == nullptr || surface.IsEmpty()) return;
  std::string kept;
  if (open->metrics) {
    text = open->metrics->Shown(text, kept);
    const TextMetrics::Start start = open->metrics->ShownStart(text, x);
    text.remove_prefix(start.first);
    x += start.shift.x;
    y += start.shift.y;
  }
  if (text.empty()) return;
  handedOver_ += text.size();
  TTF_Font* font = open->font.get();
  const std::string utf8 = Cp1252ToUtf8(text);
  const SDL_Color fore{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8),
                       static_cast<Uint8>(colour), 255};
  TTF_SetFontStyle(font, underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
  SdlSurfacePtr glyphs(rendering == TextRendering::Solid
                           ? TTF_RenderUTF8_Solid(font, utf8.c_str(), fore)
                           : TTF_RenderUTF8_Blended(font, utf8.c_str(), fore));
  TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
  if (!glyphs) return;

  const Pixel ink = colour & 0xFFFFFFu;
  const int firstRow = std::max(0, -y);
  const int lastRow = std::min(glyphs->h, surface.Height() - y);
  const int firstColumn = std::max(0, -x);
  const int lastColumn = std::min(glyphs->w, surface.Width() - x);
  const auto* bytes = static_cast<const Uint8*>(glyphs->pixels);
  for (int row = firstRow; row < lastRow; ++row) {
    const Uint8* line = bytes + static_cast<std::ptrdiff_t>(row) * glyphs->pitch;
    Pixel* to = surface.Row(y + row) + x;
    if (rendering == TextRendering::Solid) {
      // One byte per pixel: 0 the background, anything else the text.
      for (int column = firstColumn; column < lastColumn; ++column)
        if (line[column] != 0) to[column] = ink;
    } else {
      // ARGB words whose alpha is the glyph coverage. A stem one pixel wide
      // that falls across two columns covers each in part, one of them by
      // half at least: counted twice, the stem reaches the full colour (as
      // GDI's small text does) and a thin letter reads as well as a thick
      // one, where coverage alone left the stems of small text at 40 to 70 %
      // of the colour. The edges stay smooth.
      const auto* words = reinterpret_cast<const Uint32*>(line);
      for (int column = firstColumn; column < lastColumn; ++column) {
        const std::uint32_t a = std::min<std::uint32_t>(2 * (words[column] >> 24), 255);
        if (a == 255)
          to[column] = ink;
        else if (a != 0)
          to[column] = Cover(to[column], ink, a);
      }
    }
  }
}

}  // namespace platform
