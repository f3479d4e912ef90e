#include "platform/sdl/font_cache.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/face_stand_ins.h"
#include "support/current_font_config.h"
#include "support/private_font_config.h"
#include "support/test_pictures.h"

namespace platform {
namespace {

constexpr Pixel kInk = 0x00C08040;
constexpr Pixel kKey = 0;

// Whether fontconfig knows a family by exactly this name (not a substitute).
bool HasFamily(const std::string& family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  const bool found = fonts != nullptr && fonts->nfont > 0;
  if (fonts != nullptr) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

// The tests draw with the installed Liberation and DejaVu faces, so their
// expectations do not move with whatever else a machine has.
class FontCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasFamily("Liberation Sans") || !HasFamily("DejaVu Sans"))
      GTEST_SKIP() << "fonts-liberation2 and fonts-dejavu-core are needed";
    ASSERT_TRUE(cache_.Ready());
  }

  FontCache cache_;
};

TEST_F(FontCacheTest, WindowsFacesResolveToThemselvesElseTheirStandInElseFontconfigsChoice) {
  using test_support::PrivateFontConfig;
  const std::filesystem::path liberation = PrivateFontConfig::kLiberationSans;
  const std::filesystem::path dejaVu = PrivateFontConfig::kDejaVuSans;
  const std::filesystem::path serif = PrivateFontConfig::kDejaVuSerif;
  // DejaVu Sans's file read as if it were the game's own face.
  const std::string dejaVuNamedMsSansSerif =
      PrivateFontConfig::Renamed("DejaVu Sans", "MS Sans Serif");
  struct Desktop {
    const char* what;
    std::vector<std::filesystem::path> files;
    const char* defaultFamily;
    std::string rules;
    // What "Arial", "MS Sans Serif", "Forte" and a face of no row resolve to.
    std::filesystem::path arial, msSansSerif, forte, other;
  };
  const Desktop desktops[] = {
      {"stand-ins, the default a wider face",
       {liberation, dejaVu},
       "DejaVu Sans",
       "",
       liberation,
       liberation,
       liberation,
       dejaVu},
      {"stand-ins, the default a serif face",
       {liberation, dejaVu, serif},
       "DejaVu Serif",
       "",
       liberation,
       liberation,
       liberation,
       serif},
      {"MS Sans Serif installed",
       {liberation, dejaVu},
       "Liberation Sans",
       dejaVuNamedMsSansSerif,
       liberation,
       dejaVu,
       liberation,
       liberation},
      {"no stand-in installed", {dejaVu, serif}, "DejaVu Serif", "", serif, serif, serif, serif},
  };
  for (const Desktop& desktop : desktops) {
    const PrivateFontConfig files(desktop.files, desktop.defaultFamily, desktop.rules);
    ASSERT_TRUE(files.Available()) << "fonts-liberation2 and fonts-dejavu-core are needed";
    const test_support::CurrentFontConfig current(files);
    const auto resolved = [](const char* face) { return FontCache::FindFaceFile(face).filename(); };
    EXPECT_EQ(resolved("Arial"), desktop.arial.filename()) << desktop.what;
    EXPECT_EQ(resolved("MS Sans Serif"), desktop.msSansSerif.filename()) << desktop.what;
    EXPECT_EQ(resolved("ms sansserif"), desktop.msSansSerif.filename()) << desktop.what;
    EXPECT_EQ(resolved("Forte"), desktop.forte.filename()) << desktop.what;
    EXPECT_EQ(resolved("Tahoma"), desktop.other.filename()) << desktop.what;
  }
}

TEST(FaceStandInsTest, EveryNamedFaceHasAStandInMatchedAsFontconfigMatchesNames) {
  for (const char* face : {"Arial", "MS Sans Serif", "Forte", "ms sans serif", "MSSansSerif"})
    EXPECT_EQ(FaceStandIns::For(face), "Liberation Sans") << face;
  for (const char* face : {"", "Tahoma", "MS Sans", "Arial Black"})
    EXPECT_EQ(FaceStandIns::For(face), "") << face;
}

TEST_F(FontCacheTest, SizesArePointsAt96Dpi) {
  // At 72 points and 96 dpi the em is 96 pixels; Liberation Sans's cell is
  // ascent 0.905 plus descent 0.212 em.
  const Size big = cache_.MeasureText("Liberation Sans", 72, "H");
  EXPECT_NEAR(big.height, 107, 2);
  const Size small = cache_.MeasureText("Liberation Sans", 8, "Hello");
  EXPECT_GT(small.width, 0);
  EXPECT_LT(small.height, big.height);
  EXPECT_EQ(cache_.MeasureText("Liberation Sans", 8, "").width, 0);
  EXPECT_EQ(cache_.MeasureText("Liberation Sans", 8, "").height, small.height);
  EXPECT_EQ(cache_.MeasureText("Liberation Sans", 0, "Hello"), (Size{0, 0}));
}

TEST_F(FontCacheTest, TextIsWindows1252) {
  // e-acute (0xE9) has the advance of its base letter; the euro sign (0x80)
  // exists only once the byte is read as Windows-1252.
  EXPECT_EQ(cache_.MeasureText("Liberation Sans", 12, "\xE9").width,
            cache_.MeasureText("Liberation Sans", 12, "e").width);
  EXPECT_GT(cache_.MeasureText("Liberation Sans", 12, "\x80").width, 0);
  Surface s(40, 30);
  cache_.DrawText(s, 2, 2, "Liberation Sans", 12, false, kInk, "\x80", TextRendering::Solid);
  EXPECT_NE(testpictures::ChangedBox(s, kKey), Rect{});
}

TEST_F(FontCacheTest, SolidTextHasOnlyTheInkAndStaysInItsCell) {
  Surface s(120, 40);
  const Size cell = cache_.MeasureText("Liberation Sans", 10, "Quarvel jig");
  cache_.DrawText(s, 5, 7, "Liberation Sans", 10, false, kInk, "Quarvel jig", TextRendering::Solid);
  std::set<Pixel> values;
  for (int i = 0; i < s.Width() * s.Height(); ++i) values.insert(s.Pixels()[i]);
  EXPECT_EQ(values, (std::set<Pixel>{kKey, kInk}));
  const Rect inked = testpictures::ChangedBox(s, kKey);
  ASSERT_FALSE(inked.IsEmpty());
  EXPECT_TRUE(inked.Within(Rect::FromSize(5, 7, cell.width, cell.height)));
}

TEST_F(FontCacheTest, BlendedTextIsSmoothAndStaysInItsCell) {
  const Pixel ground = 0x202020;
  Surface s(120, 40);
  s.Clear(ground);
  const Size cell = cache_.MeasureText("DejaVu Sans", 10, "Quarvel");
  cache_.DrawText(s, 3, 4, "DejaVu Sans", 10, false, kInk, "Quarvel", TextRendering::Blended);
  std::set<Pixel> values;
  for (int i = 0; i < s.Width() * s.Height(); ++i) values.insert(s.Pixels()[i]);
  EXPECT_GT(values.size(), 3u);  // edge pixels between ground and ink
  EXPECT_TRUE(values.count(kInk));
  EXPECT_TRUE(
      testpictures::ChangedBox(s, ground).Within(Rect::FromSize(3, 4, cell.width, cell.height)));
}

// In the small sizes the client writes in, each letter's brightest pixel
// carries 70 % of the ink at least (most the whole ink): thin letters ("i",
// "l", "!", "'") read as well as thick ones, where the coverage alone left
// them at 40 %.
TEST_F(FontCacheTest, EachLetterOfSmallBlendedTextComesNearItsFullInk) {
  constexpr Pixel kWhite = 0xFFFFFF;
  const std::string letters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!\"'()+,-./:;?[]_|";
  const struct {
    const char* face;
    int points;
  } sizes[] = {{"Liberation Sans", 6},  {"Liberation Sans", 7}, {"Liberation Sans", 8},
               {"Liberation Sans", 10}, {"DejaVu Sans", 8},     {"DejaVu Sans", 10}};
  for (const auto& size : sizes)
    for (const char letter : letters) {
      Surface s(40, 40);
      cache_.DrawText(s, 10, 10, size.face, size.points, false, kWhite, std::string(1, letter),
                      TextRendering::Blended);
      Pixel brightest = 0;
      for (int i = 0; i < s.Width() * s.Height(); ++i)
        brightest = std::max(brightest, s.Pixels()[i] & 0xFF);
      EXPECT_GE(brightest, 0xB3u) << size.face << " " << size.points << " '" << letter << "'";
    }
}

TEST_F(FontCacheTest, UnderlineDrawsOneFullRowInTheCell) {
  const auto fullRows = [](const Surface& s, int from, int to) {
    int rows = 0;
    for (int y = 0; y < s.Height(); ++y) {
      bool full = true;
      for (int x = from; x < to; ++x) full = full && s.GetPixel(x, y) == kInk;
      rows += full;
    }
    return rows;
  };
  const Size cell = cache_.MeasureText("Liberation Sans", 10, "under");
  Surface plain(80, 30);
  cache_.DrawText(plain, 0, 0, "Liberation Sans", 10, false, kInk, "under", TextRendering::Solid);
  Surface underlined(80, 30);
  cache_.DrawText(underlined, 0, 0, "Liberation Sans", 10, true, kInk, "under",
                  TextRendering::Solid);
  EXPECT_EQ(fullRows(plain, 1, cell.width - 1), 0);
  EXPECT_GE(fullRows(underlined, 1, cell.width - 1), 1);
  EXPECT_TRUE(testpictures::ChangedBox(underlined, kKey)
                  .Within(Rect::FromSize(0, 0, cell.width, cell.height)));
  // The style does not stick to the cached font.
  Surface after(80, 30);
  cache_.DrawText(after, 0, 0, "Liberation Sans", 10, false, kInk, "under", TextRendering::Solid);
  EXPECT_EQ(fullRows(after, 1, cell.width - 1), 0);
}

TEST_F(FontCacheTest, TextIsClippedToTheSurface) {
  Surface s(10, 6);
  for (const Point at : {Point{-20, -5}, Point{6, 3}, Point{-3000, 0}, Point{0, 3000}})
    cache_.DrawText(s, at.x, at.y, "Liberation Sans", 14, true, kInk, "Wide text here",
                    TextRendering::Blended);
  cache_.DrawText(s, -4, -2, "Liberation Sans", 14, false, kInk, "Wq", TextRendering::Solid);
  EXPECT_NE(testpictures::ChangedBox(s, kKey), Rect{});
}

// Bytes above 127 (the soft hyphen among them) and blanks, in a fixed
// pseudo-random order.
std::string HighBytes(std::size_t length) {
  std::mt19937 random(3);
  std::string text;
  while (text.size() < length) {
    const unsigned pick = random();
    text += pick % 6 == 0 ? ' ' : static_cast<char>(128 + pick % 128);
  }
  return text;
}

// A window wraps a text by measuring pieces about a line long from each
// line's start: once the text has been measured, each byte and pair has been
// shaped once, and its pieces hand the font library nothing more.
TEST_F(FontCacheTest, MeasuringPiecesOfAMeasuredTextHandsNothingOver) {
  const std::string text = HighBytes(3000);
  const Size whole = cache_.MeasureText("DejaVu Sans", 8, text);
  EXPECT_GT(whole.width, 3000);
  const std::size_t first = cache_.CharactersHandedOver();
  // Each byte alone, the separator's check and three bytes per pair.
  EXPECT_LE(first, 3 * text.size() + 3 * 256);
  for (std::size_t from = 0; from + 30 <= text.size(); from += 7)
    cache_.MeasureText("DejaVu Sans", 8, text.substr(from, 30));
  EXPECT_EQ(cache_.CharactersHandedOver(), first);
}

// A text that starts far left of the surface is drawn from the glyphs that
// can show, with the pixels of the whole text drawn: kerned, overhanging,
// tall and hidden glyphs, underlined or not, smoothed and solid.
TEST_F(FontCacheTest, ATextFarLeftOfTheSurfaceIsDrawnFromWhatShows) {
  std::string kerned;
  while (kerned.size() < 600) kerned += "AVAWAT Ty. Wo, jfj \xC5ngstr\xF6m y\xAD. ";
  const Pixel ground = 0x203040;
  for (const char* face : {"Liberation Sans", "DejaVu Sans"}) {
    for (const std::string& text : {kerned, HighBytes(600)}) {
      const int width = cache_.MeasureText(face, 10, text).width;
      for (const bool underline : {false, true}) {
        for (const TextRendering rendering : {TextRendering::Solid, TextRendering::Blended}) {
          Surface whole(width + 400, 40);
          whole.Clear(ground);
          cache_.DrawText(whole, 0, 6, face, 10, underline, kInk, text, rendering);
          for (const int x : {-1, -37, -width / 2, -(width - 150), -(width - 3)}) {
            Surface drawn(200, 40);
            drawn.Clear(ground);
            const std::size_t before = cache_.CharactersHandedOver();
            cache_.DrawText(drawn, x, 6, face, 10, underline, kInk, text, rendering);
            if (x == -(width - 150)) {
              EXPECT_LT(cache_.CharactersHandedOver() - before, text.size() / 4);
            }
            int differing = 0;
            for (int row = 0; row < 40; ++row)
              for (int column = 0; column < 200; ++column)
                differing += drawn.GetPixel(column, row) != whole.GetPixel(column - x, row);
            EXPECT_EQ(differing, 0) << face << " x " << x << (underline ? " underlined" : "")
                                    << (rendering == TextRendering::Solid ? " solid" : "");
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform
