// The bank, the locker and the chest drawn over the sample graphics with the
// fonts pinned: golden pictures of the bank with a hovered row, a locker of
// 21 items scrolled by a row with one amount lit and a hovered cell's
// tooltip, and a chest of seven items. support/goldens.h tells how to renew
// them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "graphics/gfx_controller.h"
#include "sampledata/table_writer.h"
#include "shop_fakes.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "themes/file_themes.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_popups.h"
#include "ui/game_windows.h"
#include "windows/bank_controller.h"
#include "windows/bank_window_graphics.h"
#include "windows/chest_controller.h"
#include "windows/chest_window_graphics.h"
#include "windows/locker_controller.h"
#include "windows/locker_window_graphics.h"
#include "windows/shared_graphics.h"
#include "world/item_values.h"
#include "world/table_fixtures.h"

namespace windows {
namespace {

// The golden file and the picture set that the three windows' goldens are checked under.
constexpr const char* kSums = "tests/windows/golden/store_goldens.txt";
constexpr const char* kPictures = "store_goldens";
constexpr std::int32_t kGold = 1;
// Item ids for gold and the tunic, used in the chest's list.
constexpr std::int32_t kTunic = 13;

// The windows' words, as a language file might give them.
std::string Words(std::int32_t n) {
  // Numbers not in the table come back as their digits. For example, Words(500) gives "500".
  static const std::map<std::int32_t, std::string> words = {
      {126, "Withdraw"}, {127, "Deposit"},       {129, "male"},       {130, "female"},
      {137, "Take"},     {138, "out"},           {139, "Put"},        {140, "in"},
      {146, "locker"},   {432, "Bigger locker"}, {433, "More room"}};
  const auto found = words.find(n);
  return found == words.end() ? std::to_string(n) : found->second;
}

// A window's own holder, made and loaded on opening and kept.
SharedGraphics::Operations Holder(graphics::GfxController& gfx,
                                  void (graphics::GfxController::*create)(),
                                  void (graphics::GfxController::*load)()) {
  // The create and load steps are called through member pointers on gfx. The free slot is left
  // empty, so a window using this holder keeps its graphics after closing.
  return {[&gfx, create] { (gfx.*create)(); }, [&gfx, load] { (gfx.*load)(); }, {}};
}

class StoreDrawingTest : public test_support::SampleDataSuite {
 protected:
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  // Game graphics are made and loaded first. The bank, locker and chest drawings are attached to
  // their own rows.
  StoreDrawingTest() {
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    windows_.Attach(ui::GameWindows::kBank, &bankDrawing_);
    windows_.Attach(ui::GameWindows::kLocker, &lockerDrawing_);
    windows_.Attach(ui::GameWindows::kChest, &chestDrawing_);
  }
  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  // Drawn twice: the first draw asks for the pictures, which load between.
  const platform::Surface& Draw() {
    for (int pass = 0; pass < 2; ++pass) {
      screen_.Clear(0x304050);
      windows_.Draw();
      for (int n = 0; n < 40; ++n) gfx_.Items().LoadNext();
    }
    return screen_;
  }

  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  world::ItemValues items_ = world::fixtures::LoadedFrom<world::ItemValues>(
      {world::fixtures::OnePiece(sampledata::SampleItems(),
                                 static_cast<int>(sampledata::SampleItems().size()))});
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  ui::FontsChatMeasurer measurer_{stack_.fonts};
  // The tooltips get only the items and the measurer; the other sources are null.
  ui::TooltipSources sources_{&items_, nullptr, nullptr, nullptr, &measurer_, {}};
  fixtures::FakeShopInventory inventory_;
  // Only the locker uses the shared shop graphics. The bank and the chest each get their own
  // holder, which is never freed.
  SharedGraphics shared_{{[this] { gfx_.CreateShopGraphics(); },
                          [this] { gfx_.LoadShopGraphics(); },
                          [this] { gfx_.FreeShopGraphics(); }}};
  // Each controller is built from services filled in by a lambda that is called at once.
  BankController bank_{[this] {
    BankServices s;
    s.items = &items_;
    s.graphics = Holder(gfx_, &graphics::GfxController::CreateBankGraphics,
                        &graphics::GfxController::LoadBankGraphics);
    return s;
  }()};
  LockerController locker_{[this] {
    LockerServices s;
    s.take.items = &items_;
    s.tooltipSources = &sources_;
    s.graphics = &shared_;
    return s;
  }()};
  ChestController chest_{[this] {
    ChestServices s;
    s.take.items = &items_;
    s.graphics = Holder(gfx_, &graphics::GfxController::CreateChestGraphics,
                        &graphics::GfxController::LoadChestGraphics);
    return s;
  }()};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  // One set of drawing sources serves all three window drawings: the items, the theme and Words.
  ServiceDrawingSources drawingSources_{&items_, &theme_, Words, {}};
  BankWindowGraphics bankDrawing_{bank_, gfx_, canvas_, drawingSources_};
  LockerWindowGraphics lockerDrawing_{locker_, gfx_, canvas_, drawingSources_};
  ChestWindowGraphics chestDrawing_{chest_, gfx_, canvas_, drawingSources_};
  ui::GameWindows windows_{canvas_};
};

TEST_F(StoreDrawingTest, TheBankWithTheWithdrawRowHoveredAndTheCloseButtonLit) {
  bank_.Open(321, 123456, 2);
  const platform::Point at = bank_.Corner();
  // A move to 100, 100 from the corner lands on row 1. A move to 120, 200 later lights the close
  // button.
  bank_.MouseMove(at.x + 100, at.y + 100);
  ASSERT_EQ(bank_.HoverRow(), 1);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "bank", Draw()));
  bank_.MouseMove(at.x + 120, at.y + 200);
  ASSERT_TRUE(bank_.CloseHover());
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "bank_close_lit", Draw()));
}

TEST_F(StoreDrawingTest, ALockerOf21ItemsScrolledWithOneAmountLitAndAHoveredCell) {
  // Items 2 to 22 make 21 entries. Item 10 holds 1500, multiples of 3 hold 1, and every other item
  // holds its own id; for example, item 7 holds 7.
  locker_.Open("Ansel's locker", 2, 10);
  // Amounts of 1 (no number), single digits (2 px right), 1500 (drawn 999).
  for (std::int32_t id = 2; id <= 22; ++id)
    locker_.AddItem(id, id == 10 ? 1500 : id % 3 == 0 ? 1 : id);
  locker_.ScrollDown();
  ASSERT_EQ(locker_.GetScrollTop(), 1);
  locker_.UnmarkAll();
  // The loop reads a copy of the list, so changes SetItem makes to the controller's list cannot
  // disturb it. Item 14 is given 17 instead of 14, and every other item keeps its amount.
  for (const StoredItem& item : std::vector<StoredItem>(locker_.Items()))
    locker_.SetItem(item.itemId, item.itemId == 14 ? 17 : item.amount);
  locker_.DropUnmarked();
  const platform::Point at = locker_.Corner();
  // The point is corner plus 151, 97, which is taken to be cell 10 with the list scrolled down by
  // one row.
  locker_.MouseMove(at.x + 17 + 57 * 2 + 20, at.y + 50 + 37 + 10);
  ASSERT_EQ(locker_.HoverCell(), 10);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "locker_scrolled_lit", Draw()));
}

TEST_F(StoreDrawingTest, AChestOfSevenItemsDrawsFiveRows) {
  chest_.Open(3, 3);
  const std::pair<std::int32_t, std::int32_t> held[] = {
      {kGold, 500}, {kTunic, 1}, {4, 12}, {20, 1}, {23, 300}, {26, 2}, {27, 9}};
  for (const auto& [id, amount] : held) chest_.AddItem(id, amount);
  const platform::Point at = chest_.Corner();
  // y 18 + 2 × 37 + 10 = 102 falls on row 2, as the assertion on the next line checks.
  chest_.MouseMove(at.x + 100, at.y + 18 + 37 * 2 + 10);
  ASSERT_EQ(chest_.HoverRow(), 2);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "chest_seven", Draw()));
}

}  // namespace
}  // namespace windows
