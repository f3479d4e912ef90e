/*
 * Tests StoreConfirms, which registers the confirms of the bank, the locker and the chest. Each
 * amount purpose turns the typed number into that store's request, and the upgrade question buys
 * the locker. The fixture registers first, then opens the bank for NPC 12, the locker "t" at (2,
 * 10), the chest at (3, 3), and an amount box for the hat. All three controllers send through one
 * recorder, so a test compares only the lines a confirm adds.
 */
#include "input/store_confirms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../windows/item_fixtures.h"
#include "../windows/shop_fakes.h"
#include "input/popup_confirms.h"
#include "windows/bank_controller.h"
#include "windows/chest_controller.h"
#include "windows/locker_controller.h"

namespace input {
namespace {

using namespace windows::fixtures;

// The NPC the bank is opened for; the bank's requests carry it last.
constexpr std::int32_t kNpc = 12;

// The bank, the locker at (2, 10) and the chest at (3, 3), open, with the
// registry of their confirms; the amount box names the hat.
class StoreConfirmsTest : public ::testing::Test {
 protected:
  StoreConfirmsTest() {
    StoreConfirms::Register(confirms_, popups_, bank_, locker_, chest_);
    bank_.Open(kNpc, 0, 0);
    locker_.Open("t", 2, 10);
    chest_.Open(3, 3);
    popups_.OpenAmountBox(5, 9, kHat, 0);
  }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }

  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  windows::BankController bank_{[this] {
    windows::BankServices s;
    s.requests = &recorder_.requests;
    return s;
  }()};
  windows::LockerController locker_{[this] {
    windows::LockerServices s;
    s.requests = &recorder_.requests;
    return s;
  }()};
  windows::ChestController chest_{[this] {
    windows::ChestServices s;
    s.requests = &recorder_.requests;
    return s;
  }()};
  PopupConfirms confirms_;
};

TEST_F(StoreConfirmsTest, EachAmountSendsItsRequestForTheNumberTyped) {
  struct Case {
    std::int32_t purpose;
    std::int32_t n;
    std::vector<std::string> sent;
  };
  // Purpose 5 sends 33/7 with the chest's 3, 3, the hat and the count. Purposes 6 and 7 send 36/7
  // and 36/9 with the amount and NPC 12. Purpose 10 sends 37/7 with the locker's 2, 10. Zero sends
  // nothing.
  const std::vector<Case> cases = {
      {5, 4, {Request(33, 7, {{1, 3}, {1, 3}, {2, kHat}, {3, 4}})}},
      {5, 0, {}},
      {6, 40, {Request(36, 7, {{4, 40}, {3, kNpc}})}},
      {7, 25, {Request(36, 9, {{4, 25}, {3, kNpc}})}},
      {10, 3, {Request(37, 7, {{1, 2}, {1, 10}, {2, kHat}, {3, 3}})}},
      {10, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.purpose);
    // Lines from earlier cases stay in the recorder, so only the lines after this count are
    // compared.
    const std::size_t before = Sent().size();
    const PopupConfirms::AmountAction* action = confirms_.Amount(c.purpose);
    ASSERT_NE(action, nullptr);
    (*action)(c.n, std::to_string(c.n));
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end()),
              c.sent);
  }
}

TEST_F(StoreConfirmsTest, TheUpgradeQuestionBuysTheLockerAndClosesWithoutGivingTheBoxesBack) {
  const PopupConfirms::BoxAction* action = confirms_.Message(25);
  ASSERT_NE(action, nullptr);
  const std::optional<PopupClose> close = (*action)();
  ASSERT_TRUE(close.has_value());
  EXPECT_TRUE(close->redraw);
  // The boxes are not shown again after the upgrade.
  EXPECT_FALSE(close->reshow);
  EXPECT_TRUE(close->enableInput);
  // The purchase is 37/11 with a single value of 1.
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(37, 11, {{1, 1}})}));
}

}  // namespace
}  // namespace input
