// Confirming another player's party request: each purpose answers its kind
// for the player whose request waits, and the box closes without a redraw.
#include "input/party_request_confirms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "input/popup_confirms.h"
#include "protocol/number_code.h"
#include "support/request_recorder.h"
#include "ui/group_controller.h"

namespace input {
namespace {

TEST(PartyRequestConfirmsTest, EachPurposeAnswersItsKindForTheWaitingRequester) {
  const struct {
    std::int32_t purpose;
    std::uint32_t kind;
  } cases[] = {{3, 0}, {4, 1}};
  for (const auto& c : cases) {
    test_support::RequestRecorder recorder;
    ui::GroupController group;
    PopupConfirms confirms;
    PartyRequestConfirms party(group, recorder.requests);
    party.Register(confirms);
    // The list was emptied after the request came; the requester stays.
    group.SetPendingRequester(77);
    group.Clear();
    const PopupConfirms::BoxAction* action = confirms.Message(c.purpose);
    ASSERT_NE(action, nullptr) << c.purpose;
    const std::optional<PopupClose> close = (*action)();
    ASSERT_TRUE(close.has_value()) << c.purpose;
    EXPECT_FALSE(close->redraw);
    EXPECT_TRUE(close->reshow);
    EXPECT_TRUE(close->enableInput);
    EXPECT_FALSE(close->sound);
    EXPECT_EQ(recorder.sink.Lines(),
              std::vector<std::string>{"24/2 " + protocol::NumberCode::EncodeNumber(c.kind, 1) +
                                       protocol::NumberCode::EncodeNumber(77, 2)})
        << c.purpose;
  }
  PopupConfirms confirms;
  test_support::RequestRecorder recorder;
  ui::GroupController group;
  PartyRequestConfirms(group, recorder.requests).Register(confirms);
  EXPECT_EQ(confirms.Message(2), nullptr);
  EXPECT_EQ(confirms.Message(5), nullptr);
}

}  // namespace
}  // namespace input
