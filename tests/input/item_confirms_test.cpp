// What confirming the inventory's popups sends, by purpose.
#include "input/item_confirms.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "input/popup_confirms.h"
#include "ui/game_popups.h"
#include "windows/inventory_controller.h"
#include "windows/item_fixtures.h"

namespace input {
namespace {

using namespace windows::fixtures;

// The byte placed between a request and the typed title, and twice after a drop that names no
// target cell.
constexpr char kSeparator = '\xFF';

// The certificate asked about by a use; a box the junk button asks about,
// after which the player, the question still open, lifts the hat (the grid
// takes presses behind the question); and the amount box over a stack of
// plain items.
class ItemConfirmsTest : public ::testing::Test {
 protected:
  // The confirms are registered before the inventory is connected to the popups; the presses then
  // leave the junk question (purpose 26) open about the box while the hat is held.
  ItemConfirmsTest() {
    ItemConfirms({&inventory_, &popups_, &recorder_.requests}).Register(confirms_);
    windows::InventoryInputServices input;
    input.popups = &popups_;
    inventory_.Connect(std::move(input));
    inventory_.SetUseItemId(kCertificate);
    inventory_.AddAmount(kBox, 1);
    inventory_.AddAmount(kHat, 1);
    inventory_.MouseDown(116, 341, false);
    inventory_.MouseDown(570, 430, false);  // the junk button
    // 52 pixels right is the next cell, so this press lifts the hat; the open question still names
    // the box, which is why the junk confirm sends kBox.
    inventory_.MouseDown(116 + 52, 341, false);
    // The amount box is over the plain item, so every amount case expects kPlain in its request.
    popups_.amount.value1 = kPlain;
  }
  // The lines the recorder's sink holds since it was last cleared.
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }

  world::ItemValues items_ = Items();
  windows::InventoryController inventory_{{&items_, nullptr, nullptr, {}, {}}};
  ui::GamePopups popups_;
  test_support::RequestRecorder recorder_;
  PopupConfirms confirms_;
};

// How a message popup is confirmed, and whether its close should reshow the window (only the use
// at 15 does).
struct Message {
  std::int32_t purpose;
  bool reshow;
};
// An input popup's purpose and the text typed into it before confirming.
struct Input {
  std::int32_t purpose;
  std::string typed;
};
// targetX and targetY go into the amount box's target1 and target2; -1 means no cell, which the
// drop request shows as two trailing separators instead of two cell fields.
struct Amount {
  std::int32_t purpose;
  std::int32_t n;
  std::int32_t targetX = -1;
  std::int32_t targetY = -1;
};

TEST_F(ItemConfirmsTest, EachPurposeSendsItsRequest) {
  // Guards the fixture: the junk question is open and the hat, not the box, is held.
  ASSERT_EQ(popups_.message.purpose, 26);
  ASSERT_EQ(inventory_.GetHeld().id, kHat);
  struct Case {
    const char* name;
    std::variant<Message, Input, Amount> popup;
    std::vector<std::string> sent;
  };
  const std::string sep(1, kSeparator);
  const Case cases[] = {
      {"use that asks first", Message{15, true}, {Request(14, 10, {{2, kCertificate}})}},
      {"junk the item asked about", Message{26, false}, {Request(14, 25, {{2, kBox}, {3, 1}})}},
      {"title", Input{12, "Wanderer"}, {Request(14, 21, {{2, kCertificate}}) + sep + "Wanderer"}},
      {"empty title", Input{12, ""}, {}},
      {"drop on a cell",
       Amount{1, 5, 11, 12},
       {Request(14, 24, {{2, kPlain}, {3, 5}, {1, 11}, {1, 12}})}},
      {"drop where the character stands",
       Amount{1, 3},
       {Request(14, 24, {{2, kPlain}, {3, 3}}) + sep + sep}},
      {"drop none", Amount{1, 0, 11, 12}, {}},
      {"junk a stack", Amount{2, 4}, {Request(14, 25, {{2, kPlain}, {3, 4}})}},
      {"junk none", Amount{2, 0}, {}},
  };
  for (const Case& c : cases) {
    // Each case sees only its own requests.
    recorder_.sink.sent.clear();
    if (const auto* message = std::get_if<Message>(&c.popup)) {
      const PopupConfirms::BoxAction* action = confirms_.Message(message->purpose);
      ASSERT_NE(action, nullptr) << c.name;
      // A message action returns how the popup closes; both message cases expect redraw and input
      // back on and no sound.
      const std::optional<PopupClose> close = (*action)();
      ASSERT_TRUE(close) << c.name;
      EXPECT_TRUE(close->redraw) << c.name;
      EXPECT_EQ(close->reshow, message->reshow) << c.name;
      EXPECT_TRUE(close->enableInput) << c.name;
      EXPECT_FALSE(close->sound) << c.name;
    } else if (const auto* input = std::get_if<Input>(&c.popup)) {
      const PopupConfirms::InputAction* action = confirms_.Input(input->purpose);
      ASSERT_NE(action, nullptr) << c.name;
      // The input action reports true for the empty title too, though it sends nothing.
      EXPECT_TRUE((*action)(input->typed)) << c.name;
    } else {
      const Amount& amount = std::get<Amount>(c.popup);
      // Set before the action runs, since the drop reads its cell from the popup.
      popups_.amount.target1 = amount.targetX;
      popups_.amount.target2 = amount.targetY;
      // An amount of 0 sends nothing for both the drop and the junk purposes.
      const PopupConfirms::AmountAction* action = confirms_.Amount(amount.purpose);
      ASSERT_NE(action, nullptr) << c.name;
      (*action)(amount.n, std::to_string(amount.n));
    }
    EXPECT_EQ(Sent(), c.sent) << c.name;
  }
}

}  // namespace
}  // namespace input
