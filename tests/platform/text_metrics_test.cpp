// The measure from the table of bytes and pairs against the font library's
// own measure of the same texts, and the start of a text drawn far left.
#include "platform/sdl/text_metrics.h"

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/font_cache.h"
#include "platform/text_encoding.h"

namespace platform {

void PrintTo(const Size& size, std::ostream* os) {
  *os << size.width << "x" << size.height;
}

namespace {

// Bytes of the kind in a fixed pseudo-random order: any byte but 0, letters
// and blanks, or bytes above 127 (the soft hyphen among them) and blanks.
enum class Kind { AnyByte, Letters, HighBytes };

std::string RandomText(std::mt19937& random, Kind kind, std::size_t length) {
  std::string text;
  while (text.size() < length) {
    const unsigned pick = random();
    switch (kind) {
      case Kind::AnyByte:
        text += static_cast<char>(1 + pick % 255);
        break;
      case Kind::Letters:
        text += pick % 6 == 0 ? ' ' : static_cast<char>((pick & 64 ? 'A' : 'a') + pick % 26);
        break;
      case Kind::HighBytes:
        text += pick % 6 == 0 ? ' ' : static_cast<char>(128 + pick % 128);
        break;
    }
  }
  return text;
}

// The font library's face and measure beside the table of the same file.
class Measured {
 public:
  Measured(const std::string& face, int points) {
    const std::filesystem::path path = FontCache::FindFaceFile(face);
    std::ifstream in(path, std::ios::binary);
    file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    font_ = TTF_OpenFontDPI(path.c_str(), points, 96, 96);
    if (font_ != nullptr && FT_Init_FreeType(&library_) == 0)
      metrics_ = std::make_unique<TextMetrics>(library_, file_, 0, points, 96, font_);
  }
  ~Measured() {
    metrics_.reset();
    if (library_ != nullptr) FT_Done_FreeType(library_);
    if (font_ != nullptr) TTF_CloseFont(font_);
  }
  bool Ready() const { return metrics_ != nullptr; }
  Size Library(std::string_view text) const {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font_, Cp1252ToUtf8(text).c_str(), &w, &h);
    return {w, h};
  }
  // The table's measure of the text as it is shown.
  std::optional<Size> Table(std::string_view text) {
    std::string kept;
    return metrics_->Measure(metrics_->Shown(text, kept));
  }
  TextMetrics& Metrics() { return *metrics_; }
  TTF_Font* Font() const { return font_; }

 private:
  std::string file_;
  TTF_Font* font_ = nullptr;
  FT_Library library_ = nullptr;
  std::unique_ptr<TextMetrics> metrics_;
};

class TextMetricsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
  static void TearDownTestSuite() { TTF_Quit(); }
};

std::string Hex(const std::string& text) {
  std::string out;
  char byte[4];
  for (const unsigned char c : text.substr(0, 40)) {
    std::snprintf(byte, sizeof byte, "%02x ", c);
    out += byte;
  }
  return out;
}

// Every text of the table, in both faces the tests pin and at the sizes the
// client draws, measures what the font library gives it, kerning, overhangs
// at both ends, blanks at the end, the hidden soft hyphen (left out of what
// is shown) and the zero byte that ends a text included; and the table
// stands for every one of them.
TEST_F(TextMetricsTest, TextsMeasureWhatTheFontLibraryGivesThem) {
  struct Case {
    const char* what;
    std::string text;
  };
  std::vector<Case> cases = {
      {"kerned capitals", "AVATAR WAVE LTA Ty Yo P. F, r. y. v, W: T\x92"},
      {"overhangs at both ends", "j fj \x83 _j[j] f"},
      {"tall and deep letters", "\xC5\xC9\xDD\xFF gjpqy"},
      {"blanks around", "  a  "},
      {"blanks only", "   "},
      {"soft hyphens between kerned letters",
       "y\xAD. W\xAD\xAD: \xAD"
       "AV\xAD"},
      {"a soft hyphen alone", "\xAD"},
      {"ligature letters", "ffi office flow"},
      {"a zero byte ends the text", std::string("Wo\0rld", 6)},
      {"a zero byte first", std::string("\0Wo", 3)},
      {"controls", "\x01\x02\x1F a \x7F \x81\x8D\x8F\x90\x9D"},
      {"every byte above 127",
       [] {
         std::string all;
         for (int c = 128; c < 256; ++c) all += static_cast<char>(c);
         return all;
       }()},
  };
  std::mt19937 random(11);
  for (const Kind kind : {Kind::AnyByte, Kind::Letters, Kind::HighBytes}) {
    for (int n = 0; n < 60; ++n) cases.push_back({"random", RandomText(random, kind, 1 + n * 5)});
    cases.push_back({"long", RandomText(random, kind, 4000)});
  }
  for (const char* face : {"Liberation Sans", "DejaVu Sans"}) {
    for (const int points : {6, 8, 10, 14, 24}) {
      Measured measured(face, points);
      ASSERT_TRUE(measured.Ready()) << face;
      for (const Case& c : cases) {
        const std::optional<Size> size = measured.Table(c.text);
        ASSERT_TRUE(size.has_value()) << face << " " << points << " " << c.what;
        EXPECT_EQ(*size, measured.Library(c.text))
            << face << " " << points << " " << c.what << ": " << Hex(c.text);
      }
    }
  }
}

TEST_F(TextMetricsTest, EveryPairOfBytesMeasuresWhatTheFontLibraryGivesIt) {
  for (const char* face : {"Liberation Sans", "DejaVu Sans"}) {
    Measured measured(face, 8);
    ASSERT_TRUE(measured.Ready()) << face;
    int differing = 0;
    for (int a = 1; a < 256; ++a) {
      for (int b = 1; b < 256; ++b) {
        const std::string pair{static_cast<char>(a), static_cast<char>(b)};
        const std::optional<Size> size = measured.Table(pair);
        if (!size || *size != measured.Library(pair)) {
          if (++differing < 5) ADD_FAILURE() << face << ": " << Hex(pair);
        }
      }
    }
    EXPECT_EQ(differing, 0) << face;
  }
}

struct SurfaceCloser {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceCloser>;

// Whether two of the font library's drawings have the same size and pixels.
bool SameDrawing(const SDL_Surface* a, const SDL_Surface* b) {
  if (a == nullptr || b == nullptr) return a == b;
  if (a->w != b->w || a->h != b->h || a->format->BytesPerPixel != b->format->BytesPerPixel)
    return false;
  const std::size_t row = static_cast<std::size_t>(a->w) * a->format->BytesPerPixel;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const char*>(a->pixels) + static_cast<std::ptrdiff_t>(y) * a->pitch,
                    static_cast<const char*>(b->pixels) + static_cast<std::ptrdiff_t>(y) * b->pitch,
                    row) != 0)
      return false;
  return true;
}

// The soft hyphen draws nothing and is kerned across, so a text without its
// soft hyphens is drawn to the same pixels by the font library as the whole
// text, solid and smoothed, underlined or not, in both faces: the client
// hands the library only what shows.
TEST_F(TextMetricsTest, ATextWithoutItsSoftHyphensIsDrawnAsTheWholeText) {
  const std::vector<std::string> texts = {
      "\xAD"
      "AVAT",
      "AVAT\xAD",
      "A\xAD"
      "V\xAD"
      "A\xAD"
      "T",
      "\xAD\xAD"
      "Wj\xAD\xAD",
      "y\xAD. W\xAD\xAD: T\xAD"
      "o",
      "f\xAD"
      "f\xAD"
      "i j\xAD"
      "f",
      "\xC5\xAD\xC9\xAD\xDD",
      " \xAD ",
      "\xAD"
      "_j[j]\xAD",
  };
  for (const char* face : {"Liberation Sans", "DejaVu Sans"}) {
    for (const int points : {8, 10, 24}) {
      Measured measured(face, points);
      ASSERT_TRUE(measured.Ready()) << face;
      for (const std::string& text : texts) {
        std::string kept;
        const std::string_view shown = measured.Metrics().Shown(text, kept);
        EXPECT_EQ(shown.find('\xAD'), std::string_view::npos) << face << ": " << Hex(text);
        for (const int style : {TTF_STYLE_NORMAL, TTF_STYLE_UNDERLINE}) {
          TTF_SetFontStyle(measured.Font(), style);
          const SDL_Color ink{200, 120, 40, 255};
          const std::string whole = Cp1252ToUtf8(text);
          const std::string part = Cp1252ToUtf8(shown);
          EXPECT_TRUE(SameDrawing(
              SurfacePtr(TTF_RenderUTF8_Solid(measured.Font(), whole.c_str(), ink)).get(),
              SurfacePtr(TTF_RenderUTF8_Solid(measured.Font(), part.c_str(), ink)).get()))
              << face << " " << points << " solid: " << Hex(text);
          EXPECT_TRUE(SameDrawing(
              SurfacePtr(TTF_RenderUTF8_Blended(measured.Font(), whole.c_str(), ink)).get(),
              SurfacePtr(TTF_RenderUTF8_Blended(measured.Font(), part.c_str(), ink)).get()))
              << face << " " << points << " smoothed: " << Hex(text);
        }
        TTF_SetFontStyle(measured.Font(), TTF_STYLE_NORMAL);
      }
    }
  }
}

}  // namespace
}  // namespace platform
