#include "graphics/fonts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/current_font_config.h"
#include "support/private_font_config.h"
#include "support/test_pictures.h"

namespace graphics {
namespace {

using platform::Pixel;
using platform::Rect;
using platform::RgbColour;
using platform::Surface;

// The face numbers resolve through fontconfig and the faces' stand-ins; these
// checks compare faces with each other and with their measured cells, so they
// hold for whichever installed files a machine gives.
class FontsTest : public ::testing::Test {
 protected:
  FontsTest() {
    fonts_.SetSize(10);
    fonts_.SetFace(0);
    fonts_.SetColour(RgbColour(255, 0, 0));
  }

  // Rows in which every pixel from x0 to x1 - 1 has the ink.
  static int FullRows(const Surface& s, int x0, int x1, Pixel ink) {
    int rows = 0;
    for (int y = 0; y < s.Height(); ++y) {
      bool full = true;
      for (int x = x0; x < x1; ++x) full = full && s.GetPixel(x, y) == ink;
      rows += full;
    }
    return rows;
  }

  Surface screen_{200, 60};
  Fonts fonts_{true, screen_};
};

TEST_F(FontsTest, TextOnASpriteSurfaceIsSolidInTheTextColourInsideItsCell) {
  Surface label(120, 30);
  ASSERT_TRUE(fonts_.BeginTextOn(label));
  const int w = fonts_.TextWidth("Tolvane 42");
  const int h = fonts_.TextHeight("Tolvane 42");
  EXPECT_EQ(fonts_.DrawText(4, 3, "Tolvane 42"), 1);
  ASSERT_TRUE(fonts_.EndText());
  ASSERT_GT(w, 0);
  std::set<Pixel> values(label.Pixels(), label.Pixels() + 120 * 30);
  // Red is 0x0000FF as a colour and 0xFF0000 as a pixel.
  EXPECT_EQ(values, (std::set<Pixel>{0x000000, 0xFF0000}));
  const Rect inked = testpictures::ChangedBox(label, 0);
  ASSERT_FALSE(inked.IsEmpty());
  EXPECT_TRUE(inked.Within(Rect::FromSize(4, 3, w, h)));
}

TEST_F(FontsTest, TextOnTheOffscreenSurfaceIsSmoothed) {
  screen_.Clear(0x101010);
  ASSERT_TRUE(fonts_.BeginTextOnScreen());
  const int w = fonts_.TextWidth("Smooth");
  const int h = fonts_.TextHeight("Smooth");
  fonts_.DrawText(10, 10, "Smooth");
  fonts_.EndText();
  std::set<Pixel> values(screen_.Pixels(), screen_.Pixels() + 200 * 60);
  EXPECT_GT(values.size(), 3u);
  EXPECT_TRUE(values.count(0xFF0000));
  EXPECT_TRUE(testpictures::ChangedBox(screen_, 0x101010).Within(Rect::FromSize(10, 10, w, h)));
}

// A text thousands of pixels wide (a settings value, a server's message) is
// drawn only as far as it shows: the same pixels as the whole text drawn,
// smoothed and solid, from left of the surface, inside it and near its edge.
TEST_F(FontsTest, ALongTextShowsWhatTheWholeTextShows) {
  std::string text;
  while (text.size() < 2000) text += "Harbour tide, pier and ferry: jolly Wj ";
  platform::FontCache whole;
  for (const int x : {-40, 3, 190}) {
    for (const bool smooth : {true, false}) {
      Surface label(200, 60);
      Surface& drawn = smooth ? screen_ : label;
      drawn.Clear(0);
      ASSERT_TRUE(fonts_.Begin(false, drawn));
      fonts_.SetUnderline(true);
      fonts_.DrawText(x, 20, text);
      fonts_.EndText();
      Surface expected(200, 60);
      whole.DrawText(expected, x, 20, "Arial", 10, true, 0xFF0000, text,
                     smooth ? platform::TextRendering::Blended : platform::TextRendering::Solid);
      EXPECT_TRUE(testpictures::SamePixels(expected, drawn)) << x << (smooth ? " smooth" : "");
    }
  }
}

TEST_F(FontsTest, UnderlineAppliesToOneTextOnly) {
  Surface first(100, 30);
  Surface second(100, 30);
  fonts_.SetUnderline(true);
  ASSERT_TRUE(fonts_.BeginTextOn(first));
  const int w = fonts_.TextWidth("under");
  fonts_.DrawText(0, 0, "under");
  EXPECT_FALSE(fonts_.Underline());
  fonts_.EndText();
  ASSERT_TRUE(fonts_.BeginTextOn(second));
  fonts_.DrawText(0, 0, "under");
  fonts_.EndText();
  EXPECT_GE(FullRows(first, 1, w - 1, 0xFF0000), 1);
  EXPECT_EQ(FullRows(second, 1, w - 1, 0xFF0000), 0);
}

TEST_F(FontsTest, FaceOutsideTheThreeKeepsThePreviousFace) {
  // A desktop that has MS Sans Serif, here DejaVu Sans's file, so that it
  // and Arial's stand-in are faces of different widths.
  using test_support::PrivateFontConfig;
  const PrivateFontConfig files(
      {PrivateFontConfig::kLiberationSans, PrivateFontConfig::kDejaVuSans}, "Liberation Sans",
      PrivateFontConfig::Renamed("DejaVu Sans", "MS Sans Serif"));
  ASSERT_TRUE(files.Available()) << "fonts-liberation2 and fonts-dejavu-core are needed";
  const test_support::CurrentFontConfig current(files);
  Fonts fonts(true, screen_);
  fonts.SetSize(10);
  Surface s(10, 10);
  ASSERT_TRUE(fonts.BeginTextOn(s));
  const char* text = "Measure the face of this text";
  int widths[3];
  for (std::uint8_t face = 0; face < 3; ++face) {
    fonts.SetFace(face);
    widths[face] = fonts.TextWidth(text);
  }
  ASSERT_NE(widths[0], widths[1]);
  for (std::uint8_t face = 0; face < 3; ++face) {
    fonts.SetFace(face);
    fonts.TextWidth(text);
    fonts.SetFace(3);
    EXPECT_EQ(fonts.TextWidth(text), widths[face]) << int{face};
    fonts.SetFace(200);
    EXPECT_EQ(fonts.TextWidth(text), widths[face]) << int{face};
  }
  fonts.EndText();
}

TEST_F(FontsTest, MeasuringNeedsATextPass) {
  EXPECT_EQ(fonts_.TextWidth("abc"), 0);
  EXPECT_EQ(fonts_.TextHeight("abc"), 0);
  ASSERT_TRUE(fonts_.BeginText(false));
  EXPECT_GT(fonts_.TextWidth("abc"), 0);
  EXPECT_GT(fonts_.TextHeight("abc"), 0);
  fonts_.SetSize(20);
  EXPECT_GT(fonts_.TextHeight("abc"), 20);
  ASSERT_TRUE(fonts_.EndText());
  EXPECT_EQ(fonts_.TextWidth("abc"), 0);
}

TEST_F(FontsTest, PassesThatCannotStartOrWereNeverBegun) {
  EXPECT_FALSE(fonts_.EndText());  // nothing to release

  Surface none;
  fonts_.SetUnderline(true);
  EXPECT_FALSE(fonts_.BeginTextOn(none));
  EXPECT_EQ(fonts_.DrawText(0, 0, "x"), 0);
  EXPECT_TRUE(fonts_.Underline());  // kept for the next text that is drawn
  EXPECT_FALSE(fonts_.Canvas().HasSurface());
  EXPECT_FALSE(fonts_.EndText());
}

TEST_F(FontsTest, DisabledTextDrawsOnlyWhenForced) {
  Surface s(60, 20);
  Fonts off(false, s);
  off.SetSize(10);
  off.SetColour(RgbColour(255, 255, 255));

  off.SetUnderline(true);
  EXPECT_TRUE(off.BeginText(false));
  EXPECT_EQ(off.DrawText(0, 0, "hidden"), 1);
  EXPECT_FALSE(off.Underline());
  EXPECT_EQ(off.TextWidth("hidden"), 0);
  EXPECT_TRUE(off.EndText());
  EXPECT_EQ(testpictures::ChangedBox(s, 0), Rect{});

  EXPECT_TRUE(off.BeginText(true));
  EXPECT_GT(off.TextWidth("shown"), 0);
  EXPECT_EQ(off.DrawText(0, 0, "shown"), 1);
  EXPECT_TRUE(off.EndText());
  EXPECT_NE(testpictures::ChangedBox(s, 0), Rect{});
  // EndText cleared forced: the next pass is off again.
  EXPECT_TRUE(off.BeginText(false));
  EXPECT_EQ(off.TextWidth("shown"), 0);
  EXPECT_TRUE(off.EndText());
}

TEST_F(FontsTest, PositionsAreSixteenBit) {
  Surface a(60, 20);
  Surface b(60, 20);
  fonts_.BeginTextOn(a);
  fonts_.DrawText(5, 2, "Wrap");
  fonts_.EndText();
  fonts_.BeginTextOn(b);
  fonts_.DrawText(65536 + 5, 65536 + 2, "Wrap");
  fonts_.EndText();
  EXPECT_EQ(std::vector<Pixel>(a.Pixels(), a.Pixels() + 60 * 20),
            std::vector<Pixel>(b.Pixels(), b.Pixels() + 60 * 20));
}

TEST_F(FontsTest, TheCanvasDrawsOnThePassSurface) {
  Surface s(20, 20);
  EXPECT_FALSE(fonts_.Canvas().HasSurface());
  ASSERT_TRUE(fonts_.BeginTextOn(s));
  platform::Canvas& canvas = fonts_.Canvas();
  EXPECT_EQ(canvas.GetBrush().style, platform::BrushStyle::Clear);
  canvas.SetPen({RgbColour(16, 16, 16), platform::PenStyle::Solid});
  canvas.RoundRect({0, 0, 20, 20}, 10, 10);
  fonts_.EndText();
  EXPECT_FALSE(fonts_.Canvas().HasSurface());
  EXPECT_EQ(s.GetPixel(10, 0), 0x101010u);
  EXPECT_EQ(s.GetPixel(10, 10), 0u);  // a clear brush leaves the inside
}

// A soft hyphen draws nothing, so a server text of them, alone or between
// letters, hands the font library only the letters that can show, drawn in
// a single-line place (the status line's start) or clipped from as far left
// as a position reaches, smoothed and solid; the letters show as they would
// without the hyphens.
TEST(FontsHiddenTextTest, SoftHyphensNeverReachTheFontLibrary) {
  constexpr std::size_t kLength = 63000;
  std::string hyphens(kLength, '\xAD');
  std::string between;
  while (between.size() < kLength) between += "W\xAD";
  std::string letters;
  for (const char c : between)
    if (c != '\xAD') letters += c;
  Surface screen(640, 480);
  Surface sprite(640, 480);
  Fonts fonts(true, screen);
  for (const std::uint8_t face : {0, 1}) {
    fonts.SetFace(face);
    fonts.SetSize(7);
    fonts.BeginTextOn(sprite);
    const int wide = fonts.TextWidth("W");
    fonts.EndText();
    ASSERT_GT(wide, 0);
    // A 'W' shows where its cell meets the surface; a few more are drawn
    // past the edge for glyphs that overhang it.
    const std::size_t showing = static_cast<std::size_t>(640 / wide) + 8;
    for (Surface* surface : {&screen, &sprite}) {
      for (const int x : {99, -32000}) {
        for (const std::string* text : {&hyphens, &between}) {
          const auto draw = [&](const std::string& what) {
            surface->Clear(0);
            fonts.Begin(false, *surface);
            fonts.DrawText(x, 455, what);
            fonts.EndText();
            return std::vector<Pixel>(surface->Pixels(), surface->Pixels() + 640 * 480);
          };
          draw(*text);  // the font's table learns what it needs once
          const std::size_t before = fonts.CharactersHandedOver();
          const std::vector<Pixel> drawn = draw(*text);
          const std::size_t handed = fonts.CharactersHandedOver() - before;
          const bool onlyHyphens = text == &hyphens;
          EXPECT_LE(handed, onlyHyphens ? 0 : showing)
              << int{face} << " at " << x << (onlyHyphens ? " hyphens" : " between");
          if (!onlyHyphens) {
            EXPECT_EQ(drawn, draw(letters)) << int{face} << " at " << x;
          }
        }
      }
    }
  }
}

TEST(FontsColourTest, HalveColour) {
  struct Case {
    platform::Colour colour, halved;
  };
  const Case cases[] = {{0x00FFFFFF, 0x007F7F7F},
                        {0x00010101, 0x00000000},
                        {0x00FF8040, 0x007F4020},
                        {0xFF000000, 0x00000000}};
  Surface s(1, 1);
  Fonts fonts(true, s);
  for (const auto& c : cases) {
    fonts.SetColour(c.colour);
    fonts.HalveColour();
    EXPECT_EQ(fonts.Colour(), c.halved) << std::hex << c.colour;
  }
}

}  // namespace
}  // namespace graphics
