// The measure from the table of bytes and pairs against the font library's
// own measure of the same texts, and the start of a text drawn far left.
#include "platform/sdl/text_metrics.h"

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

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
  Size Library(const std::string& text) const {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font_, Cp1252ToUtf8(text).c_str(), &w, &h);
    return {w, h};
  }
  TextMetrics& Table() { return *metrics_; }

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
// at both ends, blanks at the end, the hidden soft hyphen and the zero byte
// that ends a text included; and the table stands for every one of them.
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
        const std::optional<Size> size = measured.Table().Measure(c.text);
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
        const std::optional<Size> size = measured.Table().Measure(pair);
        if (!size || *size != measured.Library(pair)) {
          if (++differing < 5) ADD_FAILURE() << face << ": " << Hex(pair);
        }
      }
    }
    EXPECT_EQ(differing, 0) << face;
  }
}

}  // namespace
}  // namespace platform
