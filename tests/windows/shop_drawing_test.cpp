// The shop and the crafter drawn over the sample graphics with the fonts
// pinned: golden pictures of the shop's menu page, its buy page scrolled
// with a hovered row's tooltip, and the crafter of one, three and four
// ingredients. support/goldens.h tells how to renew them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "graphics/gfx_controller.h"
#include "sampledata/table_writer.h"
#include "shop_fakes.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "support/words_left_clear.h"
#include "themes/file_themes.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_popups.h"
#include "ui/game_windows.h"
#include "windows/crafter_controller.h"
#include "windows/crafter_window_graphics.h"
#include "windows/shared_graphics.h"
#include "windows/shop_controller.h"
#include "windows/shop_window_graphics.h"
#include "world/item_values.h"
#include "world/table_fixtures.h"

namespace windows {
namespace {

// The file of expected sums and the name the golden pictures are kept under, both handed to
// Goldens::Matches.
constexpr const char* kSums = "tests/windows/golden/shop_goldens.txt";
constexpr const char* kPictures = "shop_goldens";

// The window's words, as a language file might give them.
std::string Words(std::int32_t n) {
  static const std::map<std::int32_t, std::string> words = {
      {123, "Buy"},           {124, "Sell"},
      {125, "Craft"},         {128, "Price"},
      {129, "male"},          {130, "female"},
      {135, "offers"},        {136, "items"},
      {158, "Ingredients"},   {159, "Missing ingredients"},
      {160, "Ready to craft"}};
  // A number with no entry draws as its digits.
  const auto found = words.find(n);
  return found == words.end() ? std::to_string(n) : found->second;
}

// Members are initialised in declaration order. So stack_ comes first, and the controllers exist
// before the drawings built on them and attached in the constructor.
class ShopDrawingTest : public test_support::SampleDataSuite {
 protected:
  // Fonts are pinned before the sample data suite sets up, so every picture uses the same font
  // files.
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  // The common game graphics are created and loaded here. The shop's own surfaces come later,
  // through shared_, when the shop opens.
  ShopDrawingTest() {
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    windows_.Attach(ui::GameWindows::kShop, &shopDrawing_);
    windows_.Attach(ui::GameWindows::kCrafter, &crafterDrawing_);
  }
  // A missing font file fails the test here instead of producing a picture that cannot match.
  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  // Drawn twice: the first draw asks for the pictures, which load between.
  const platform::Surface& Draw() {
    // Item pictures requested during the first pass are loaded, at most 40 of them, before the
    // second pass draws them. The screen is cleared to the same colour on each pass.
    for (int pass = 0; pass < 2; ++pass) {
      screen_.Clear(0x304050);
      windows_.Draw();
      for (int n = 0; n < 40; ++n) gfx_.Items().LoadNext();
    }
    return screen_;
  }
  // Seven buy offers, ids 20 to 26 at 3 times the id, give the buy page more rows than it shows.
  // One sell offer of item 4 and one recipe of two ingredients fill the other menu rows.
  void OpenShop() {
    shop_.Open("Grocer Ansel", 77);
    for (std::int32_t id = 20; id <= 26; ++id) shop_.SetTradeList(1, id, 3 * id, 1);
    shop_.SetTradeList(2, 4, 2, 5);
    shop_.SetCraftList({26, {23, 4}, {1, 2}});
  }
  // The crafter's texts, boxes and buttons leave the words of its body's
  // picture (the tall one, or the short one with its bottom strip) to be read.
  ::testing::AssertionResult CrafterWordsLeftClear() {
    using graphics::CrafterGraphics;
    const platform::Surface& sheet = gfx_.Crafter()->Sheet();
    const platform::Point at = crafter_.Corner();
    // Compares one part of the sheet, placed at partAt, with the screen, using the part rectangles
    // from kParts and the controller's crafter sheet id.
    const auto clear = [&](CrafterGraphics::Part part, platform::Point partAt) {
      return test_support::WordsLeftClear(screen_, sheet, CrafterGraphics::kParts[part], partAt, 2,
                                          graphics::GfxController::kCrafterSheet);
    };
    if (crafter_.Tall()) return clear(CrafterGraphics::kTallBody, at);
    const ::testing::AssertionResult body = clear(CrafterGraphics::kShortBody, at);
    // The bottom strip, 161 below the corner, is checked only when the short body passed;
    // otherwise the body's failure is returned.
    return body ? clear(CrafterGraphics::kShortBottom, {at.x, at.y + 161}) : body;
  }
  // Reopens the crafter for product 26 at NPC 77, adds each ingredient under its name from the
  // loaded item values, and only then lays out the rows.
  void Craft(const std::vector<std::pair<std::int32_t, std::int32_t>>& ingredients) {
    crafter_.Open("Herbal salve", 26, 77);
    for (const auto& [id, needed] : ingredients)
      crafter_.AddIngredient(items_.GetName(id), id, needed);
    crafter_.LayoutIngredients();
  }

  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  world::ItemValues items_ =
      world::fixtures::LoadedFrom<world::ItemValues>({world::fixtures::OnePiece(
          sampledata::SampleItems(), static_cast<int>(sampledata::SampleItems().size()))});
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  ui::FontsChatMeasurer measurer_{stack_.fonts};
  ui::TooltipSources sources_{&items_, nullptr, nullptr, nullptr, &measurer_, {}};
  fixtures::FakeShopInventory inventory_;
  ui::GamePopups popups_;
  SharedGraphics shared_{{[this] { gfx_.CreateShopGraphics(); },
                          [this] { gfx_.LoadShopGraphics(); },
                          [this] { gfx_.FreeShopGraphics(); }}};
  // The crafter loads its own sheet through loadGraphics, while the shop's surfaces go through
  // shared_.
  CrafterController crafter_{[this] {
    CrafterServices s;
    s.inventory = &inventory_;
    s.tooltipSources = &sources_;
    s.loadGraphics = [this] {
      gfx_.CreateCrafterGraphics();
      gfx_.LoadCrafterGraphics();
    };
    return s;
  }()};
  ShopController shop_{[this] {
    ShopServices s;
    s.items = &items_;
    s.inventory = &inventory_;
    s.purse = &inventory_;
    s.popups = &popups_;
    s.tooltipSources = &sources_;
    s.graphics = &shared_;
    s.crafter = &crafter_;
    return s;
  }()};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  // Words supplies the window texts.
  ServiceDrawingSources drawingSources_{&items_, &theme_, Words, {}};
  ShopWindowGraphics shopDrawing_{shop_, gfx_, canvas_, drawingSources_};
  CrafterWindowGraphics crafterDrawing_{crafter_, gfx_, canvas_, drawingSources_};
  ui::GameWindows windows_{canvas_};
};

TEST_F(ShopDrawingTest, TheMenuPage) {
  // Holding 3 of item 4 makes the one sell offer count as sellable.
  inventory_.held = {{4, 3}};
  OpenShop();
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "shop_menu", Draw()));
}

TEST_F(ShopDrawingTest, ABuyPageOfSevenRowsScrolledByTwoWithAHoveredRowsTooltip) {
  OpenShop();
  const platform::Point at = shop_.Corner();
  // A press on the first menu row enters the buy page.
  shop_.MouseDown(at.x + 120, at.y + 60, false);
  ASSERT_EQ(shop_.GetMode(), ShopController::kBuy);
  shop_.ScrollDown();
  shop_.ScrollDown();
  // x + 40 lies in the picture column, so the tooltip shows. Row 1 after two scrolls holds the
  // fourth offer, id 23.
  shop_.MouseMove(at.x + 40, at.y + 60 + 37);
  EXPECT_EQ(shop_.HoverRow(), 1);
  EXPECT_TRUE(shop_.GetTooltip().IsVisible());
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "shop_buy_scrolled", Draw()));
}

TEST_F(ShopDrawingTest, TheCrafterOfOneThreeAndFourIngredients) {
  // The held amounts decide each ingredient's state. 4 of item 23 cover the 2 needed, while item
  // 22 is not held, which leaves the three-ingredient layout short.
  inventory_.held = {{23, 4}, {4, 9}, {20, 1}, {21, 500}};
  Craft({{23, 2}});
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "crafter_one", Draw()));
  EXPECT_TRUE(CrafterWordsLeftClear());
  // One short: no craft button, the mark blinks.
  Craft({{23, 1}, {4, 2}, {22, 1}});
  EXPECT_FALSE(crafter_.CanCraft());
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "crafter_three_short", Draw()));
  EXPECT_TRUE(CrafterWordsLeftClear());
  // All four are covered: 1 of 4 held for item 23, 2 of 9 for item 4, 1 of 1 for item 20 and 3 of
  // 500 for item 21.
  Craft({{23, 1}, {4, 2}, {20, 1}, {21, 3}});
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "crafter_four", Draw()));
  EXPECT_TRUE(CrafterWordsLeftClear());
}

}  // namespace
}  // namespace windows
