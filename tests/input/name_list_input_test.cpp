// The input box's confirm for the friends and ignore lists' add buttons.
#include "input/name_list_input.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "input/popup_confirms.h"
#include "ui/edits.h"
#include "ui/game_popups.h"
#include "windows/social_controller.h"

namespace input {
namespace {

class NameListInputTest : public ::testing::Test {
 protected:
  // The popups use edits_ for their boxes, and input_ puts its actions into confirms_, which
  // Confirm looks up by purpose.
  NameListInputTest() {
    popups_.Connect({&edits_, {}, [] { return platform::Colour{0}; }, {}});
    input_.Register(confirms_);
  }

  // Whether the box closes; nothing for a purpose the lists leave alone.
  std::optional<bool> Confirm(std::int32_t purpose, const std::string& typed) {
    // A null pointer means no action is registered for that purpose.
    const PopupConfirms::InputAction* action = confirms_.Input(purpose);
    if (!action) return std::nullopt;
    return (*action)(typed);
  }

  std::vector<std::string> status_;
  ui::Edits edits_{0};
  ui::GamePopups popups_;
  windows::SocialController social_;
  // The status callback records "kind text"; texts come back as T plus the number, and message
  // captions as C plus the number, or M when the second flag is set.
  NameListInput input_{
      {&social_, &popups_,
       [this](std::int32_t kind, const std::string& text) {
         status_.push_back(std::to_string(kind) + " " + text);
       },
       [](std::int32_t n) { return "T" + std::to_string(n); },
       [](std::int32_t n, bool second) { return (second ? "M" : "C") + std::to_string(n); }}};
  PopupConfirms confirms_;
};

TEST_F(NameListInputTest, ANameGoesOnItsListAndTheStatusLineSaysSo) {
  // Purpose 0 adds to the friends list and purpose 1 to the ignore list; the name is stored
  // capitalised, and ignoring a friend takes the name off the friends list. Both status lines use
  // kind 2.
  EXPECT_EQ(Confirm(0, "zelda"), std::optional<bool>(true));
  EXPECT_TRUE(social_.IsFriend("Zelda"));
  EXPECT_EQ(Confirm(1, "zelda"), std::optional<bool>(true));
  EXPECT_TRUE(social_.IsIgnored("zelda"));
  EXPECT_FALSE(social_.IsFriend("zelda"));
  EXPECT_EQ(status_, (std::vector<std::string>{"2 Zelda T155", "2 Zelda T20"}));
  EXPECT_FALSE(popups_.MessageBoxOpen());
}

TEST_F(NameListInputTest, OtherTextsShowTheNoticeAndKeepTheBox) {
  // Three letters, an empty text, thirteen letters and a leading '#' are all refused: the box
  // stays open with caption C2 and no status line is written. Purpose 2 has no action at all.
  for (const std::string typed : {"abc", "", "abcdefghijklm", "#abcd"}) {
    popups_.CloseMessageBox();
    EXPECT_EQ(Confirm(0, typed), std::optional<bool>(false)) << typed;
    EXPECT_TRUE(popups_.MessageBoxOpen()) << typed;
    EXPECT_EQ(popups_.message.caption, "C2");
  }
  EXPECT_TRUE(status_.empty());
  EXPECT_EQ(Confirm(2, "zelda"), std::nullopt);
  EXPECT_FALSE(social_.IsFriend("zelda"));
}

}  // namespace
}  // namespace input
