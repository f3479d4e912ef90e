// The hotkey bar drawn over the sample graphics with the fonts pinned: a
// golden picture of the bar with a small and a large item and a hovered
// spell with its tooltip. support/goldens.h tells how to renew it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/gfx_controller.h"
#include "sampledata/table_writer.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_windows.h"
#include "windows/hotkey_bar_graphics.h"
#include "windows/hotkeys_controller.h"
#include "windows/shared_graphics.h"
#include "world/item_values.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace windows {
namespace {

// Item numbers follow the order in TwoItems, with the tonic first. kSpark is a number in the
// sample skills table, so its value equal to kBlade refers to a different table.
constexpr std::int32_t kTonic = 1;  // 1x2: stands on its slot
constexpr std::int32_t kBlade = 2;  // 1x4: on the slot frame
constexpr std::int32_t kSpark = 2;

// The two records differ in size, which gives the golden both placements named beside kTonic and
// kBlade. The piece count 2 matches the two records.
world::ItemValues TwoItems() {
  world::ItemValue tonic;
  tonic.name = "Red tonic";
  tonic.type = 3;
  tonic.graphic = 4;
  tonic.size = 1;
  world::ItemValue blade;
  blade.name = "Short blade";
  blade.type = 10;
  blade.graphic = 11;
  blade.size = 3;
  return world::fixtures::LoadedFrom<world::ItemValues>({world::fixtures::OnePiece(
      world::fixtures::Numbered(std::vector<world::ItemValue>{tonic, blade}), 2)});
}

class HotkeyBarDrawingTest : public test_support::SampleDataSuite {
 protected:
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  // The tooltip sources must point at the tables and the measurer before the first hover. The
  // bar's own services are filled when the members are built.
  HotkeyBarDrawingTest() {
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    sources_.items = &items_;
    sources_.skills = &skills_;
    sources_.measurer = &measurer_;
    windows_.Attach(ui::GameWindows::kHotkeys, &drawing_);
  }
  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  // Drawn twice: the first draw asks for the pictures, which load between.
  const platform::Surface& Draw() {
    // Each pass clears the screen, draws, then lets the item and icon loaders run twenty rounds.
    // Only the second pass's picture is returned, drawn after the first pass's requests had those
    // rounds to load.
    for (int pass = 0; pass < 2; ++pass) {
      screen_.Clear(0x304050);
      windows_.Draw();
      for (int n = 0; n < 20; ++n) {
        gfx_.Items().LoadNext();
        gfx_.Icons().LoadPending();
      }
    }
    return screen_;
  }

  // Declaration order matters: bar_ and drawing_ further down take items_, skills_, measurer_ and
  // sources_ by address, and gfx_ and screen_ refer into stack_.
  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  world::ItemValues items_ = TwoItems();
  // Every sample skill is loaded, with the count taken from the sample list's size.
  world::SkillValues skills_ = world::fixtures::LoadedFrom<world::SkillValues>(
      {world::fixtures::OnePiece(sampledata::SampleSkills(),
                                 static_cast<int>(sampledata::SampleSkills().size()))});
  ui::FontsChatMeasurer measurer_{stack_.fonts};
  ui::TooltipSources sources_;
  SharedGraphics shop_{{[this] { gfx_.CreateShopGraphics(); },
                        [this] { gfx_.LoadShopGraphics(); },
                        [this] { gfx_.FreeShopGraphics(); }}};
  HotkeysController bar_{[this] {
    HotkeysServices s;
    s.items = &items_;
    s.skills = &skills_;
    s.tooltipSources = &sources_;
    s.shopGraphics = &shop_;
    return s;
  }()};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  HotkeyBarGraphics drawing_{bar_, gfx_, canvas_, {&items_, &skills_, {}, {}, {}}};
  ui::GameWindows windows_{canvas_};
};

TEST_F(HotkeyBarDrawingTest, SmallAndLargeItemsAndAHoveredSpellWithItsTooltip) {
  bar_.Open();
  // A point 20 pixels inside a slot's origin is used for both the drops and the hover.
  auto at = [this](std::int32_t column, std::int32_t row) {
    const platform::Point origin = bar_.SlotOrigin(column, row);
    return platform::Point{origin.x + 20, origin.y + 20};
  };
  // Slot (5, 0) lies in the right-hand group of columns and (2, 1) in the lower row, so the golden
  // covers different parts of the bar.
  bar_.DropItem(kTonic, at(0, 0));
  bar_.DropItem(kBlade, at(5, 0));
  bar_.DropSpell(kSpark, at(2, 1));
  bar_.MouseMove(at(2, 1).x, at(2, 1).y);
  // The tooltip must already be shown before drawing, so that the golden includes it.
  EXPECT_TRUE(bar_.GetTooltip().IsVisible());
  EXPECT_TRUE(test_support::Goldens::Matches("tests/windows/golden/hotkey_goldens.txt",
                                             "hotkey_goldens", "bar_items_and_hovered_spell",
                                             Draw()));
}

TEST_F(HotkeyBarDrawingTest, AnEmptyBarShowsItsBackgroundLabelsAndCloseButton) {
  // Nothing is dropped, so only the bar's own parts are drawn, as the test name lists.
  bar_.Open();
  EXPECT_TRUE(test_support::Goldens::Matches("tests/windows/golden/hotkey_goldens.txt",
                                             "hotkey_goldens", "bar_empty", Draw()));
}

}  // namespace
}  // namespace windows
