// Confirming the trade's popups: another player's request is accepted while
// the own load allows it, the agreement box agrees, and the amount box offers
// the number typed.
#include "input/trade_confirms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "input/popup_confirms.h"
#include "protocol/number_code.h"
#include "support/request_recorder.h"
#include "ui/game_popups.h"
#include "windows/trade_controller.h"

namespace input {
namespace {

using protocol::NumberCode;

class TradeConfirmsTest : public ::testing::Test {
 protected:
  TradeConfirmsTest() {
    TradeConfirmServices s;
    s.trade = &trade_;
    s.requests = &recorder_.requests;
    s.popups = &popups_;
    // The waiting requester is always 77, and the accept request carries it.
    s.pendingRequester = [] { return 77; };
    // The load check reads light_, so a test can turn the trade down by setting it false.
    s.belowMaxWeight = [this] { return light_; };
    s.statusMessage = [this](std::int32_t kind, const std::string& text) {
      log_.push_back("status " + std::to_string(kind) + " " + text);
    };
    // Maps a text id to "T" plus its number, so text 109 appears as "T109".
    s.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    s.disableTyping = [this] { log_.push_back("typing off"); };
    TradeConfirms::Register(confirms_, std::move(s));
  }
  // Fails the test when the purpose has no row, and returns nullopt instead of calling through a
  // null action.
  std::optional<PopupClose> Confirm(std::int32_t purpose) {
    const PopupConfirms::BoxAction* action = confirms_.Message(purpose);
    EXPECT_NE(action, nullptr);
    return action ? (*action)() : std::nullopt;
  }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }

  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  windows::TradeController trade_{[this] {
    windows::TradeServices s;
    s.requests = &recorder_.requests;
    return s;
  }()};
  PopupConfirms confirms_;
  std::vector<std::string> log_;
  bool light_ = true;
};

TEST_F(TradeConfirmsTest, AcceptingARequestAnswersTheWaitingRequesterWhileTheLoadAllows) {
  // Purpose 7 accepts the request: it sends 32/2 with 0 and 77, and closes without a redraw but
  // with the boxes shown again.
  const std::optional<PopupClose> close = Confirm(7);
  ASSERT_TRUE(close.has_value());
  EXPECT_FALSE(close->redraw);
  EXPECT_TRUE(close->reshow);
  EXPECT_EQ(Sent(), std::vector<std::string>{"32/2 " + NumberCode::EncodeNumber(0, 1) +
                                             NumberCode::EncodeNumber(77, 2)});

  // Too heavy: a notice replaces the box and nothing is sent.
  light_ = false;
  // When too heavy, no close is returned. Text 109 goes to the status line with kind 3, typing is
  // turned off, and a message box shows the same text.
  EXPECT_FALSE(Confirm(7).has_value());
  EXPECT_EQ(log_, (std::vector<std::string>{"status 3 T109", "typing off"}));
  EXPECT_TRUE(popups_.MessageBoxOpen());
  EXPECT_EQ(popups_.message.text, "T109");
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(TradeConfirmsTest, TheAgreementBoxAgreesAndClosesWithoutGivingTheBoxesBack) {
  trade_.Open("Me", "Bo", 7, 9);
  // With nothing offered the box only closes.
  std::optional<PopupClose> close = Confirm(8);
  ASSERT_TRUE(close.has_value());
  EXPECT_FALSE(close->reshow);
  EXPECT_TRUE(Sent().empty());
  // Once two offers exist, the confirm agrees and sends 32/5 with a 1.
  trade_.AddOffer(2, 5, 1);
  trade_.AddOffer(1, 6, 1);
  close = Confirm(8);
  ASSERT_TRUE(close.has_value());
  EXPECT_FALSE(close->reshow);
  EXPECT_TRUE(trade_.OwnAgreed());
  EXPECT_EQ(Sent(), std::vector<std::string>{"32/5 " + NumberCode::EncodeNumber(1, 1)});
}

TEST_F(TradeConfirmsTest, TheAmountBoxOffersAPositiveNumberOfTheDroppedItem) {
  trade_.Open("Me", "Bo", 7, 9);
  // The amount box is opened with purpose 4 for item 12.
  popups_.OpenAmountBox(4, 30, 12, 0);
  const PopupConfirms::AmountAction* action = confirms_.Amount(4);
  ASSERT_NE(action, nullptr);
  (*action)(0, "0");
  (*action)(25, "25");
  EXPECT_EQ(Sent(), std::vector<std::string>{"32/7 " + NumberCode::EncodeNumber(12, 2) +
                                             NumberCode::EncodeNumber(25, 4)});
}

}  // namespace
}  // namespace input
