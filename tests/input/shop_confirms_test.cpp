/*
 * Tests the confirms that ShopConfirms registers for the shop and crafter windows. Amount actions
 * for purposes 8 and 9 store the chosen amount and open a question message in the shared popups.
 * Message actions for 9, 10 and 27 send a trade or craft request and tell how the box closes. The
 * fixture wires both controllers to one fake inventory, recorder and popups. Before any test runs,
 * it opens the shop with one trade row, presses through to that row's amount box and opens the
 * crafter.
 */
#include "input/shop_confirms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../windows/item_fixtures.h"
#include "../windows/shop_fakes.h"
#include "input/popup_confirms.h"
#include "windows/crafter_controller.h"
#include "windows/shop_controller.h"

namespace input {
namespace {

using namespace windows::fixtures;

// The npc both windows are opened with; every expected request ends with it as four bytes.
constexpr std::int32_t kNpc = 77;

// The shop with one buy row of item 8 at 20 gold, the crafter of sword 5,
// and the registry with their confirms.
class ShopConfirmsTest : public ::testing::Test {
 protected:
  ShopConfirmsTest() {
    ShopConfirms::Register(confirms_, shop_, crafter_);
    shop_.Open("Grocer", kNpc);
    shop_.SetTradeList(1, kHat, 20, 9);
    // The buy page, then its row: the amount box of the hat.
    for (int press = 0; press < 2; ++press) shop_.MouseDown(49 + 120, 13 + 60, false);
    crafter_.Open("Sword", kSword, kNpc);
  }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }

  // Item data read by the shop. It is declared before the controllers whose lambdas take its
  // address.
  world::ItemValues items_ = Items();
  FakeShopInventory inventory_;
  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  windows::ShopController shop_{[this] {
    windows::ShopServices s;
    s.items = &items_;
    s.inventory = &inventory_;
    s.purse = &inventory_;
    s.requests = &recorder_.requests;
    s.popups = &popups_;
    s.text = Text;
    return s;
  }()};
  windows::CrafterController crafter_{[this] {
    windows::CrafterServices s;
    s.inventory = &inventory_;
    s.requests = &recorder_.requests;
    s.popups = &popups_;
    return s;
  }()};
  PopupConfirms confirms_;
};

// The question shows the amount as it was typed; the number counts.
TEST_F(ShopConfirmsTest, TheAmountBoxesAskTheQuestionOfTheirPurpose) {
  struct Case {
    std::int32_t purpose;
    std::int32_t question;
    std::string caption;
    std::string asks;
  };
  for (const Case& c : {Case{8, 9, "T123", "T141 05 "}, Case{9, 10, "T124", "T142 05 "}}) {
    const PopupConfirms::AmountAction* action = confirms_.Amount(c.purpose);
    ASSERT_NE(action, nullptr);
    (*action)(5, "05");
    EXPECT_EQ(shop_.ChosenAmount(), 5);
    EXPECT_EQ(popups_.message.purpose, c.question);
    EXPECT_EQ(popups_.message.caption, c.caption);
    EXPECT_TRUE(popups_.message.text.starts_with(c.asks)) << popups_.message.text;
    // Each question also holds " T143 100 " after the typed amount.
    EXPECT_NE(popups_.message.text.find(" T143 100 "), std::string::npos) << popups_.message.text;
  }
}

TEST_F(ShopConfirmsTest, TheQuestionsSendAndCloseAsTheirPurposeSays) {
  struct Case {
    std::int32_t purpose;
    bool broke;  // the buy's checks fail again
    std::optional<PopupClose> close;
    std::string sent;
  };
  // Amount 2 is chosen before the cases, so the trade requests carry 2 as four bytes.
  shop_.AmountChosen(true, 2, "2");
  const std::vector<Case> cases = {
      {9, true, std::nullopt, ""},
      {9, false, PopupClose{}, Request(13, 11, {{2, kHat}, {4, 2}, {4, kNpc}})},
      {10, false, PopupClose{}, Request(13, 12, {{2, kHat}, {4, 2}, {4, kNpc}})},
      {27, false, PopupClose{true, false, false, false}, Request(13, 6, {{2, kSword}, {4, kNpc}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.purpose);
    recorder_.sink.sent.clear();
    // A weight of 99 makes the checks fail again. The action then returns nullopt, so the box
    // stays, and nothing is sent; a weight of 10 lets the action through.
    inventory_.weight = c.broke ? 99 : 10;
    const PopupConfirms::BoxAction* action = confirms_.Message(c.purpose);
    ASSERT_NE(action, nullptr);
    const std::optional<PopupClose> close = (*action)();
    ASSERT_EQ(close.has_value(), c.close.has_value());
    if (close) {
      EXPECT_EQ(close->redraw, c.close->redraw);
      EXPECT_EQ(close->reshow, c.close->reshow);
      EXPECT_EQ(close->enableInput, c.close->enableInput);
    }
    EXPECT_EQ(Sent(), c.sent.empty() ? std::vector<std::string>{} : std::vector{c.sent});
  }
}

}  // namespace
}  // namespace input
