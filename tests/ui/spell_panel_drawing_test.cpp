// The spell book tab drawn over the sample graphics with the fonts pinned:
// a golden picture with a selection and a tooltip, and the cut name; the
// skills tab drawn by the same code.
// support/goldens.h tells how to renew it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/gfx_controller.h"
#include "sampledata/table_writer.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "support/words_left_clear.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_frame_canvas.h"
#include "ui/icon_drag_image.h"
#include "ui/skill_controller.h"
#include "ui/skill_panel_graphics.h"
#include "ui/spell_controller.h"
#include "ui/spell_panel_graphics.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace ui {
namespace {

class SpellPanelDrawingTest : public test_support::SampleDataSuite {
 protected:
  // Fonts are pinned before the shared sample data is set up, so each drawing in the suite
  // measures text the same way.
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  // Graphics and the panel are loaded before any drawing; seven spells are added with 15 times the
  // id as second argument, then laid out.
  SpellPanelDrawingTest() {
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    gfx_.LoadPanel162();
    tooltipSources_.skills = &skills_;
    tooltipSources_.measurer = &measurer_;
    for (std::int32_t id = 1; id <= 7; ++id) spells_.AddSpell(id, 15 * id);
    spells_.SetSpellList();
  }
  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  // Drawn twice: the first draw asks for the icons, which load between.
  const platform::Surface& Draw() { return DrawOf(drawing_); }
  const platform::Surface& DrawOf(PanelTabView& drawing) {
    // Each pass clears to the same colour and blits the panel at (102, 330) before the tab draws
    // over it, so the second pass shows icons loaded after the first.
    for (int pass = 0; pass < 2; ++pass) {
      screen_.Clear(0x304050);
      const graphics::InterfaceGraphics& ui = *gfx_.Interface();
      canvas_.ScreenBlit(102, 330, ui.Surface(graphics::InterfaceGraphics::kPanel),
                         graphics::InterfaceGraphics::kPanelRect, false);
      drawing.DrawPanel();
      drawing.DrawButtons();
      for (int n = 0; n < 20; ++n) gfx_.Icons().LoadPending();
    }
    return screen_;
  }
  // The page leaves its picture's words to be read.
  ::testing::AssertionResult WordsLeftClear() {
    return test_support::WordsLeftClear(
        screen_, gfx_.Interface()->Surface(graphics::InterfaceGraphics::kPanel),
        graphics::InterfaceGraphics::kPanelRect, {102, 330}, 2,
        graphics::GfxController::kSpellsPanel);
  }

  // The stack owns the graphics, screen, fonts and blender; later members refer into it, so it is
  // declared first.
  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  world::SkillValues skills_ =
      world::fixtures::LoadedFrom<world::SkillValues>({world::fixtures::OnePiece(
          sampledata::SampleSkills(), static_cast<int>(sampledata::SampleSkills().size()))});
  FontsChatMeasurer measurer_{stack_.fonts};
  TooltipSources tooltipSources_;
  // The controller gets only skills and tooltip sources; the other services keep their defaults
  // here.
  SpellController spells_{[this] {
    SpellControllerServices s;
    s.skills = &skills_;
    s.tooltipSources = &tooltipSources_;
    return s;
  }()};
  GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  std::int32_t skillPoints_ = 3;
  // Both tab drawings get the same skills, colour and skill-point source, so the skills tab can be
  // compared pixel for pixel with the spell book.
  SpellPanelGraphics drawing_{
      spells_, gfx_, canvas_, {&skills_, 0xE0E0E0, [this] { return skillPoints_; }}};
  SkillController skillTab_{[this] {
    SkillControllerServices s;
    s.skills = &skills_;
    return s;
  }()};
  SkillPanelGraphics skillDrawing_{
      skillTab_, gfx_, canvas_, {&skills_, 0xE0E0E0, [this] { return skillPoints_; }}};
};

// Masks each pixel of the 640 by 480 screen to its low 24 bits, so only colour counts in
// comparisons.
std::vector<platform::Pixel> Pixels(const platform::Surface& surface) {
  std::vector<platform::Pixel> pixels;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) pixels.push_back(surface.GetPixel(x, y) & 0xFFFFFF);
  return pixels;
}

TEST_F(SpellPanelDrawingTest, ASelectionAndAHoveredSpellWithItsTooltip) {
  // The grid starts at (201, 339) with 45-pixel columns, so these points fall in columns 1 and 5
  // of the top row.
  spells_.MouseDown(201 + 45 * 1 + 20, 339 + 20, false);  // selects Spark
  spells_.MouseMove(201 + 45 * 5 + 20, 339 + 20);         // hovers Squall
  EXPECT_TRUE(test_support::Goldens::Matches("tests/ui/golden/spell_goldens.txt", "spell_goldens",
                                             "spell_tab_selection_and_tooltip", Draw()));
  EXPECT_TRUE(WordsLeftClear());
}

TEST_F(SpellPanelDrawingTest, WithoutASelectionTheLevelReadsZero) {
  spells_.PageDown();
  EXPECT_TRUE(test_support::Goldens::Matches("tests/ui/golden/spell_goldens.txt", "spell_goldens",
                                             "spell_tab_page_one_no_selection", Draw()));
  EXPECT_TRUE(WordsLeftClear());
}

TEST_F(SpellPanelDrawingTest, TheDragImageIsClippedToTheScreenAndUndone) {
  spells_.MouseDown(201 + 20, 339 + 20, false);
  spells_.MouseDown(201 + 20, 339 + 20, false);
  ASSERT_TRUE(spells_.IsDragging());
  // The pointer at (5, 100) centres a 50-pixel square that would start at x -20; clipping keeps x
  // 0 to 30 and y 75 to 125, which Saved reports.
  spells_.MouseMove(5, 100);
  IconDragImage image(spells_.Grid(), gfx_, screen_, stack_.blender);
  image.Draw();
  for (int n = 0; n < 5; ++n) gfx_.Icons().LoadPending();
  // The first draw asked for the icon; once it loads, the screen is reset so the second draw lands
  // on a plain background.
  screen_.Clear(0x204060);
  const std::string before = screen_.BmpBytes();
  image.Draw();
  EXPECT_EQ(image.Saved(), (platform::Rect{0, 75, 30, 125}));
  // Only the icon's lit picture from 11 pixels in shows, at x 0.
  const graphics::IconResource* icon = gfx_.Icons().Use(1);
  ASSERT_NE(icon, nullptr);
  const platform::Pixel lit = icon->Surface().GetPixel(34 + 11 + 3, 3) & 0xFFFFFF;
  const platform::Pixel shown = screen_.GetPixel(3, 84 + 3) & 0xFFFFFF;
  ASSERT_NE(lit, 0u);  // not the colour key
  // Each channel is halved before adding, and the 0x7F7F7F mask keeps a bit from spilling into the
  // next channel, so the expected pixel is an even blend of icon and background.
  EXPECT_EQ(shown, ((lit >> 1) & 0x7F7F7F) + ((0x204060 >> 1) & 0x7F7F7F));
  // Row 83 lies inside the saved area but above the icon's picture, so it keeps the background.
  EXPECT_EQ(screen_.GetPixel(0, 83) & 0xFFFFFF, 0x204060u);
  image.Undo();
  // Undo puts back exactly the bytes saved before the second draw.
  EXPECT_EQ(screen_.BmpBytes(), before);
}

TEST_F(SpellPanelDrawingTest, TheSkillsTabDrawsAsTheSpellBookWithoutATooltip) {
  // Copying the book into the skill grid gives both tabs the same entries and cells.
  skillTab_.Grid().Entries() = spells_.Book();
  spells_.MouseDown(201 + 45 * 1 + 20, 339 + 20, false);    // selects Spark
  skillTab_.MouseDown(201 + 45 * 1 + 20, 339 + 20, false);  // takes Spark in hand, selected
  // EndDrag lets go of the skill, leaving it selected like Spark in the spell tab.
  skillTab_.EndDrag();
  spells_.PageDown();
  skillTab_.PageDown();
  const std::vector<platform::Pixel> spellBook = Pixels(Draw());
  // Both tabs paged down with the same selection must give identical pixels.
  EXPECT_TRUE(Pixels(DrawOf(skillDrawing_)) == spellBook);
  // A hovered skill lights its cell and nothing else: no tooltip.
  skillTab_.PageUp();
  const std::vector<platform::Pixel> plain = Pixels(DrawOf(skillDrawing_));
  skillTab_.MouseMove(201 + 45 * 5 + 20, 339 + 20);
  ASSERT_TRUE(skillTab_.Grid().HoverOn());
  const std::vector<platform::Pixel> hovered = Pixels(DrawOf(skillDrawing_));
  // The hovered cell is column 5 of row 0, 45 by 52 pixels; any changed pixel outside it would
  // mean a tooltip or other drawing.
  const platform::Rect cell = platform::Rect::FromSize(201 + 45 * 5, 339, 45, 52);
  int changedInCell = 0;
  int changedElsewhere = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (hovered[y * 640 + x] == plain[y * 640 + x]) continue;
      const bool inCell = x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom;
      ++(inCell ? changedInCell : changedElsewhere);
    }
  }
  EXPECT_GT(changedInCell, 0);
  EXPECT_EQ(changedElsewhere, 0);
}

TEST(SpellPanelNameTest, NamesWiderThanTheCellAreCut) {
  const auto tenEach = [](const std::string& text) { return 10 * static_cast<int>(text.size()); };
  // At ten pixels a character the six-letter Squall stays whole, while Sea shanty, measuring 100,
  // is cut to six characters and two dots.
  EXPECT_EQ(IconGridGraphics::ShortName("Squall", tenEach), "Squall");
  EXPECT_EQ(IconGridGraphics::ShortName("Sea shanty", tenEach), "Sea sh..");
  // A name measuring 68 is kept whole, so 68 is within the allowed width.
  const auto exact = [](const std::string& text) { return text == "Exactly" ? 68 : 100; };
  EXPECT_EQ(IconGridGraphics::ShortName("Exactly", exact), "Exactly");
}

}  // namespace
}  // namespace ui
