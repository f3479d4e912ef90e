// The trade window drawn over the sample graphics with the fonts pinned:
// golden pictures of both lists filled, the partner's scrolled by one and an
// own row hovered, and of a partner picture's tooltip over the dimmed rows.
// support/goldens.h tells how to renew them. Also the gold pile an amount
// is drawn as.
#include "windows/trade_window_graphics.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "graphics/gfx_controller.h"
#include "item_fixtures.h"
#include "sampledata/table_writer.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "themes/file_themes.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_windows.h"
#include "windows/shared_graphics.h"
#include "windows/trade_controller.h"
#include "world/item_values.h"
#include "world/table_fixtures.h"

namespace windows {
namespace {

// The sums file and the picture set name that Goldens::Matches takes along with each picture's own
// name.
constexpr const char* kSums = "tests/windows/golden/trade_goldens.txt";
constexpr const char* kPictures = "trade_goldens";

// Sample items by their number in the sample table.
constexpr std::int32_t kCoins = 1;
constexpr std::int32_t kTonic = 4;
constexpr std::int32_t kTunic = 13;  // clothing for men
constexpr std::int32_t kCap = 14;
constexpr std::int32_t kRing = 20;
constexpr std::int32_t kSalve = 26;
constexpr std::int32_t kDress = 33;  // clothing for women

// Texts 105, 106, 129 and 130 get words; any other number is drawn as its digits, so the pictures
// also show the text numbers the window asks for.
std::string Words(std::int32_t n) {
  static const std::map<std::int32_t, std::string> words = {
      {105, "agreed"}, {106, "not agreed"}, {129, "male"}, {130, "female"}};
  const auto found = words.find(n);
  return found == words.end() ? std::to_string(n) : found->second;
}

// Gold's picture depends on the amount: 0 and 1 give 134, 2 to 99 give 135, 100 to 9999 give 136,
// 10000 to 99999 give 137 and 100000 gives 138. For another item the amount is ignored and the
// picture is its graphic minus one; without item values the result is -1.
TEST(TradeDrawingTest, GoldIsDrawnAsThePileOfItsAmount) {
  using fixtures::kGold;
  using fixtures::kHat;
  const world::ItemValues items = fixtures::Items();
  const struct {
    std::int32_t item;
    std::int32_t amount;
    int picture;
  } cases[] = {
      {kGold, 0, 134},      {kGold, 1, 134},      {kGold, 2, 135},     {kGold, 99, 135},
      {kGold, 100, 136},    {kGold, 150, 136},    {kGold, 9999, 136},  {kGold, 10000, 137},
      {kGold, 99999, 137},  {kGold, 100000, 138}, {kHat, 150, items.GetGraphic(kHat) - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(TradeWindowGraphics::PictureOf(&items, c.item, c.amount), c.picture);
  }
  EXPECT_EQ(TradeWindowGraphics::PictureOf(nullptr, kHat, 1), -1);
}

class TradePictureTest : public test_support::SampleDataSuite {
 protected:
  // The fonts are pinned before the sample data suite is set up.
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  // Game graphics are created and loaded first; the trade's own graphics are created and loaded
  // through shared_ when the trade opens.
  TradePictureTest() {
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    shared_.AddUser(trade_);
    windows_.Attach(ui::GameWindows::kTrade, &drawing_);
  }
  // Without the pinned font files the pictures could not match, so the test stops here with a
  // reason.
  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  // Drawn twice: the first draw asks for the pictures, which load between.
  const platform::Surface& Draw() {
    for (int pass = 0; pass < 2; ++pass) {
      screen_.Clear(0x304050);
      windows_.Draw();
      // Between passes, up to 40 queued item pictures load, so the second pass draws them.
      for (int n = 0; n < 40; ++n) gfx_.Items().LoadNext();
    }
    return screen_;
  }
  // Six offers of the partner's, three own; the partner has agreed.
  void OpenFilled() {
    // The partner list holds two gold amounts, 250 and 100000, so two different piles are drawn.
    trade_.Open("mira", "bo", 7, 9);
    for (const auto& [item, amount] : {std::pair{kCoins, 250}, {kRing, 1}, {kTunic, 1},
                                       {kDress, 1}, {kTonic, 12}, {kCoins, 100000}})
      trade_.AddOffer(TradeController::kPartnerList, item, amount);
    for (const auto& [item, amount] : {std::pair{kCap, 1}, {kSalve, 3}, {kCoins, 40}})
      trade_.AddOffer(TradeController::kOwnListKind, item, amount);
    trade_.SetPartnerAgreeText(Words(TradeController::kAgreedText));
  }

  // gfx_ and screen_ are references into stack_, and later members take pointers to earlier ones,
  // so this declaration order has to stay.
  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  world::ItemValues items_ = world::fixtures::LoadedFrom<world::ItemValues>(
      {world::fixtures::OnePiece(sampledata::SampleItems(),
                                 static_cast<int>(sampledata::SampleItems().size()))});
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  ui::FontsChatMeasurer measurer_{stack_.fonts};
  ui::TooltipSources sources_{&items_, nullptr, nullptr, nullptr, &measurer_, {}};
  SharedGraphics shared_{{[this] { gfx_.CreateTradeGraphics(); },
                          [this] { gfx_.LoadTradeGraphics(); },
                          [this] { gfx_.FreeTradeGraphics(); }}};
  // Only items, tooltip sources, graphics and text are given; the controller gets no inventory,
  // popups or request sink here.
  TradeController trade_{[this] {
    TradeServices s;
    s.items = &items_;
    s.tooltipSources = &sources_;
    s.graphics = &shared_;
    s.text = Words;
    return s;
  }()};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  TradeWindowGraphics drawing_{trade_, gfx_, canvas_, {&items_, &theme_, Words, {}}};
  ui::GameWindows windows_{canvas_};
};

// The pointer sits 400 across and one row (37) down from the corner, which marks own row 1.
TEST_F(TradePictureTest, BothListsThePartnersScrolledByOneAndAnOwnRowHovered) {
  OpenFilled();
  trade_.ScrollDown();
  const platform::Point at = trade_.Corner();
  trade_.MouseMove(at.x + 400, at.y + 60 + 37);
  ASSERT_EQ(trade_.GetScrollTop(), 1);
  ASSERT_EQ(trade_.OwnHoverRow(), 1);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "trade_lists", Draw()));
}

// The pointer is on the partner's picture column at row 2, where a tooltip appears.
TEST_F(TradePictureTest, APartnerPicturesTooltipOverTheDimmedRows) {
  OpenFilled();
  const platform::Point at = trade_.Corner();
  trade_.MouseMove(at.x + 40, at.y + 60 + 37 * 2);
  ASSERT_TRUE(trade_.GetTooltip().IsVisible());
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "trade_tooltip", Draw()));
}

}  // namespace
}  // namespace windows
