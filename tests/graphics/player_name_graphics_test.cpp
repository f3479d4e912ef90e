// The hover name tag of a name of any length: its pixels are the whole
// tag's wherever the view can show them, and a name far wider than the view
// makes and draws only the columns around its middle.
#include "graphics/player_name_graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/fonts.h"

namespace graphics {
namespace {

using platform::Surface;

TEST(PlayerNameGraphicsTest, ATagShowsTheWholeTagsPixelsAndHoldsOnlyWhatTheViewCanShow) {
  struct Case {
    const char* what;
    std::string name;
  };
  const auto repeated = [](const std::string& piece, std::size_t length) {
    std::string text;
    while (text.size() < length) text += piece;
    return text;
  };
  const std::vector<Case> cases = {
      {"a name", "Aria"},
      {"wider than the view", repeated("Tamsin Wavecrest ", 400)},
      {"as long as a message", repeated("Wavecrest", 63000)},
      {"soft hyphens between letters", repeated("W\xAD", 63000)},
  };
  Surface screen(640, 480);
  Fonts fonts(true, screen);
  for (const Case& c : cases) {
    fonts.SetFace(1);
    fonts.SetSize(8);
    fonts.BeginText(false);
    const int width = fonts.TextWidth(c.name);
    fonts.EndText();
    const std::size_t before = fonts.CharactersHandedOver();
    const PlayerNameGraphics tag(width, 20, 0, 0, c.name, fonts, nullptr);
    const std::size_t handed = fonts.CharactersHandedOver() - before;

    const Surface& held = tag.Surface();
    const int middle = (tag.TextWidth() - 4) / 2;
    EXPECT_LE(tag.HeldFrom(), std::max(0, middle - PlayerNameGraphics::kReach)) << c.what;
    EXPECT_GE(tag.HeldFrom() + held.Width(),
              std::min(tag.TextWidth() + 8, middle + PlayerNameGraphics::kReach))
        << c.what;
    EXPECT_LE(held.Width(), 2 * PlayerNameGraphics::kReach) << c.what;
    // What the font library is handed is what the held columns show, and
    // the glyphs that overhang their edges.
    EXPECT_LE(handed, static_cast<std::size_t>(held.Width()) / 2 + 16) << c.what;

    // The whole tag as far as the held columns, drawn as it was before any
    // column was left out.
    Surface whole(tag.HeldFrom() + held.Width(), 20);
    fonts.BeginTextOn(whole);
    fonts.SetFace(1);
    fonts.SetSize(8);
    fonts.SetColour(platform::RgbColour(255, 255, 255));
    fonts.DrawTextLeavingOut(1, 0, 0, c.name);
    fonts.EndText();
    int differing = 0;
    for (int row = 0; row < 20; ++row)
      for (int column = 0; column < held.Width(); ++column)
        differing += held.GetPixel(column, row) != whole.GetPixel(tag.HeldFrom() + column, row);
    EXPECT_EQ(differing, 0) << c.what;
  }
}

}  // namespace
}  // namespace graphics
