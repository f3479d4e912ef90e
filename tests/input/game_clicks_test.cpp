/*
 * Tests GameClicks' handling of a mouse press over the game popups (message box, question, input
 * box, form, amount box) and two fixture windows attached to a window set. Services turns every
 * callback into a log entry, so each test checks the exact order of calls, and Press clears the
 * log first. Every logged sequence starts with "idle" and ends with "panel": the idle reset comes
 * before anything else, and the bottom panel is offered the press last, whatever took it. Popup
 * presses are written as the popup's origin plus an offset into it.
 */
#include "input/game_clicks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "input/popup_confirms.h"
#include "ui/edits.h"
#include "ui/game_popups.h"
#include "windows/fixture_window.h"
#include "windows/game_window_set.h"

namespace input {
namespace {

using windows::kQuest;
using windows::kTrade;

// The press handling over the popups and two fixture windows, writing down
// every call it makes.
class GameClicksTest : public ::testing::Test {
 protected:
  // The chat line box is added so a closing popup can hand focus back to it, and both fixture
  // windows are attached so presses can reach them.
  GameClicksTest() {
    edits_.Add(ui::kChatLineBox, 1, 10, 400, 400, 20);
    popups_.Connect({&edits_, {}, {}, {}});
    set_.Attach(kTrade, &trade_);
    set_.Attach(kQuest, &quest_);
  }

  // spellHeld is always false and itemHeld reads itemHeld_, so tests choose whether an item is
  // being carried; clicks_ is declared last so everything these services point at already exists.
  GameClickServices Services() {
    GameClickServices s;
    s.popups = &popups_;
    s.edits = &edits_;
    s.windows = &set_;
    s.resetIdle = [this] { log_.push_back("idle"); };
    s.playSound = [this](std::int32_t n) { log_.push_back("sound " + std::to_string(n)); };
    s.raiseViewportRedraw = [this] { log_.push_back("redraw"); };
    s.leaveGame = [this] { log_.push_back("leave"); };
    s.itemHeld = [this] { return itemHeld_; };
    s.spellHeld = [] { return false; };
    s.amountBoxClosed = [this] { log_.push_back("inventory"); };
    s.nothingOpen = [this](std::int32_t x, std::int32_t y, bool) {
      log_.push_back("map " + std::to_string(x) + "," + std::to_string(y));
    };
    s.bottomPanel = [this](std::int32_t, std::int32_t, bool) { log_.push_back("panel"); };
    s.confirms = &confirms_;
    return s;
  }
  void Press(platform::Point at, bool otherButton = false) {
    log_.clear();
    clicks_.MouseDown(at.x, at.y, at, otherButton);
  }
  std::vector<std::string> Calls() const { return log_; }

  ui::Edits edits_{0xFFFFFF};
  ui::GamePopups popups_;
  windows::GameWindowSet set_{popups_};
  windows::FixtureWindow trade_, quest_;
  std::vector<std::string> log_;
  bool itemHeld_ = false;
  PopupConfirms confirms_;
  GameClicks clicks_{Services()};
};

using Log = std::vector<std::string>;

TEST_F(GameClicksTest, WithNothingOpenThePressGoesToTheMapAndThenThePanel) {
  Press({300, 200});
  EXPECT_EQ(Calls(), (Log{"idle", "map 300,200", "panel"}));
}

// The trade window is open but gets no press while the message box is up, and the box stays open.
TEST_F(GameClicksTest, AnOpenMessageBoxTakesEveryPressButThePanelIsStillOffered) {
  trade_.frame.open = 1;
  popups_.ShowMessage(1, 0, "Notice", "Text");
  Press({600, 450});
  EXPECT_EQ(Calls(), (Log{"idle", "panel"}));
  EXPECT_EQ(trade_.presses, 0);
  EXPECT_TRUE(popups_.MessageBoxOpen());
}

// The right button at offset 184,109 closes the notice with sound 3 and a redraw, turns input back
// on and shows every edit again, while the amount box below it keeps its state.
TEST_F(GameClicksTest, ANoticeClosesOnItsRightButtonAndGivesTheBoxesBack) {
  popups_.OpenAmountBox(6, 20, 1, 0);
  popups_.ShowMessage(1, 0, "Notice", "Text");
  edits_.SetInputEnabled(false);
  // The left zone of a notice does nothing.
  Press({190 + 100, 100 + 90});
  EXPECT_TRUE(popups_.MessageBoxOpen());
  Press({190 + 184, 100 + 109});
  EXPECT_EQ(Calls(), (Log{"idle", "sound 3", "redraw", "panel"}));
  EXPECT_FALSE(popups_.MessageBoxOpen());
  EXPECT_TRUE(edits_.InputEnabled());
  for (edits_.First(); !edits_.AtEnd(); edits_.Next())
    EXPECT_TRUE(edits_.CopyCurrent().visible) << edits_.CopyCurrent().id;
  // The amount box, next in the chain, was not offered the press.
  EXPECT_TRUE(popups_.AmountBoxOpen());
}

// The left button at x offset 178 does nothing here; only the one at 272 calls leaveGame.
TEST_F(GameClicksTest, TheLostConnectionLeavesTheGameOnlyThroughItsRightButton) {
  popups_.ShowMessage(1, 1, "Lost", "Connection lost");
  Press({190 + 178, 100 + 83});
  EXPECT_EQ(Calls(), (Log{"idle", "panel"}));
  Press({190 + 272, 100 + 83});
  EXPECT_EQ(Calls(), (Log{"idle", "sound 3", "redraw", "leave", "panel"}));
}

// The fields of the PopupClose the action returns decide the closing: redraw false with sound true
// plays sound 3 without a redraw, enableInput false leaves input off, and no value leaves the box
// open with no redraw.
TEST_F(GameClicksTest, AnyButtonConfirmsAMessageByItsPurposeAndClosesAsTheActionSays) {
  struct Case {
    const char* name;
    std::optional<PopupClose> close;
    Log calls;
    bool open;
    bool inputEnabled;
  };
  const Case cases[] = {
      {"quit", PopupClose{.redraw = false, .sound = true},
       {"idle", "confirm", "sound 3", "panel"}, false, true},
      {"plain", PopupClose{}, {"idle", "confirm", "redraw", "panel"}, false, true},
      {"input untouched", PopupClose{.enableInput = false},
       {"idle", "confirm", "redraw", "panel"}, false, false},
      {"replaced by a notice", std::nullopt, {"idle", "confirm", "panel"}, true, false},
  };
  for (const Case& c : cases) {
    confirms_.OnMessage(2, [this, &c] {
      log_.push_back("confirm");
      return c.close;
    });
    popups_.ShowMessage(3, 2, "Quit", "Leave?");
    edits_.SetInputEnabled(false);
    Press({190 + 90, 100 + 83}, true);
    EXPECT_EQ(Calls(), c.calls) << c.name;
    EXPECT_EQ(popups_.MessageBoxOpen(), c.open) << c.name;
    EXPECT_EQ(edits_.InputEnabled(), c.inputEnabled) << c.name;
  }
}

// No OnMessage action is set for purpose 9, so the press changes nothing beyond the idle reset and
// the panel.
TEST_F(GameClicksTest, APurposeWithoutARowLeavesTheMessageBoxOpen) {
  popups_.ShowMessage(3, 9, "Buy", "Buy it?");
  Press({190 + 120, 100 + 100});
  EXPECT_TRUE(popups_.MessageBoxOpen());
  EXPECT_EQ(Calls(), (Log{"idle", "panel"}));
}

// The left button needs an action for the purpose; the right one at x offset 200 always closes the
// question with sound 3.
TEST_F(GameClicksTest, TheQuestionConfirmsByItsPurposeAndClosesOnItsRightButton) {
  popups_.OpenQuestion(3, 2, "Guild", "Join?");
  // No action for the purpose: the question stays.
  Press({190 + 120, 68 + 150});
  EXPECT_TRUE(popups_.QuestionOpen());
  confirms_.OnQuestion(2, [this] {
    log_.push_back("join");
    return PopupClose{};
  });
  Press({190 + 178, 68 + 173});
  EXPECT_FALSE(popups_.QuestionOpen());
  EXPECT_EQ(Calls(), (Log{"idle", "join", "redraw", "panel"}));
  popups_.OpenQuestion(3, 2, "Guild", "Join?");
  Press({190 + 200, 68 + 150});
  EXPECT_FALSE(popups_.QuestionOpen());
  EXPECT_EQ(Calls(), (Log{"idle", "sound 3", "redraw", "panel"}));
}

// Both buttons, at x offsets 41 and 222, close the box with sound 3 and give focus back to the
// chat line box.
TEST_F(GameClicksTest, TheInputBoxClosesOnEitherButton) {
  for (const int buttonX : {41, 222}) {
    popups_.OpenInputBox(3, "Name?", 2, 12);
    Press({175 + buttonX, 95 + 110});
    EXPECT_FALSE(popups_.InputBoxOpen()) << buttonX;
    EXPECT_TRUE(edits_.HasFocus(ui::kChatLineBox));
    EXPECT_EQ(Calls(), (Log{"idle", "sound 3", "panel"}));
  }
}

// The action gets the typed text and decides: false keeps the box open, true closes it with sound
// 3.
TEST_F(GameClicksTest, TheInputBoxsActionGetsTheTextAndDecidesWhetherItCloses) {
  bool closes = false;
  confirms_.OnInput(3, [this, &closes](const std::string& typed) {
    log_.push_back("typed " + typed);
    return closes;
  });
  popups_.OpenInputBox(3, "Name?", 2, 12);
  edits_.SetText(ui::kInputBoxEdit, "Quill");
  Press({175 + 41, 95 + 103});
  EXPECT_TRUE(popups_.InputBoxOpen());
  EXPECT_EQ(Calls(), (Log{"idle", "typed Quill", "panel"}));
  closes = true;
  Press({175 + 129, 95 + 129});
  EXPECT_FALSE(popups_.InputBoxOpen());
  EXPECT_EQ(Calls(), (Log{"idle", "typed Quill", "sound 3", "panel"}));
}

// The confirm button at x offset 100 leaves the form open and keeps the typed field; the one at
// 200 cancels it.
TEST_F(GameClicksTest, TheFormCancelsAndItsConfirmKeepsWhatWasTyped) {
  popups_.OpenForm(4, 3, 3, 12, "Rank", "");
  edits_.SetText(ui::kFirstFormEdit, "Quill");
  // Three fields: the buttons lie 46 pixels higher.
  Press({155 + 100, 32 + 194 - 46});
  EXPECT_TRUE(popups_.FormOpen());
  EXPECT_EQ(popups_.form.fields[0].value, "Quill");
  Press({155 + 200, 32 + 220 - 46});
  EXPECT_FALSE(popups_.FormOpen());
  EXPECT_EQ(Calls(), (Log{"idle", "sound 3", "redraw", "panel"}));
}

// Every field comes through in order, the untouched third one as an empty string.
TEST_F(GameClicksTest, TheFormsActionGetsEveryFieldTyped) {
  std::vector<std::string> got;
  confirms_.OnForm(4, [&got](const std::vector<std::string>& fields) { got = fields; });
  popups_.OpenForm(4, 3, 3, 12, "Rank", "");
  edits_.SetText(ui::kFirstFormEdit, "Quill");
  edits_.SetText(ui::kFirstFormEdit + 1, "9");
  Press({155 + 73, 32 + 194 - 46});
  EXPECT_EQ(got, (std::vector<std::string>{"Quill", "9", ""}));
  // The action closes the form where it should; this one did not.
  EXPECT_TRUE(popups_.FormOpen());
}

// Empty text and "99999999999", which is larger than an int32 holds, are both refused, so the box
// stays open and no action runs.
TEST_F(GameClicksTest, TheAmountBoxConfirmsOnlyATypedWholeNumber) {
  confirms_.OnTypedAmount(6, [this](std::int32_t n, const std::string& typed) {
    log_.push_back("amount " + std::to_string(n) + " " + typed);
  });
  popups_.OpenAmountBox(6, 20, 1, 0);
  for (const std::string typed : {"", "99999999999"}) {
    edits_.SetText(ui::kAmountBoxEdit, typed);
    Press({190 + 60, 70 + 125});
    EXPECT_TRUE(popups_.AmountBoxOpen()) << typed;
    EXPECT_EQ(Calls(), (Log{"idle", "panel"})) << typed;
  }
  // The action has the number and the text as it was typed.
  edits_.SetText(ui::kAmountBoxEdit, "07");
  Press({190 + 148, 70 + 151});
  EXPECT_FALSE(popups_.AmountBoxOpen());
  // "07" reaches the action as the number 7 together with the text as typed, and closing calls
  // amountBoxClosed before the redraw.
  EXPECT_EQ(Calls(), (Log{"idle", "amount 7 07", "inventory", "redraw", "panel"}));
  popups_.OpenAmountBox(6, 20, 1, 0);
  Press({190 + 153, 70 + 125});
  EXPECT_EQ(Calls(), (Log{"idle", "sound 3", "inventory", "redraw", "panel"}));
  EXPECT_TRUE(edits_.HasFocus(ui::kChatLineBox));
}

// With only the trade window open, a carried item's press goes to the map; once the quest window
// is open too, the trade window takes the press with the other-button flag set and the quest
// window gets none.
TEST_F(GameClicksTest, ACarriedItemDropsPastADropWindowButNotPastAnotherWindow) {
  itemHeld_ = true;
  trade_.frame.open = 1;
  Press({300, 200});
  EXPECT_EQ(Calls(), (Log{"idle", "map 300,200", "panel"}));
  quest_.frame.open = 1;
  Press({300, 200}, true);
  EXPECT_EQ(trade_.presses, 1);
  EXPECT_TRUE(trade_.lastOtherButton);
  EXPECT_EQ(quest_.presses, 0);
}

// The press at offset 185,10 reaches the quest window, which closes itself and plays sound 3
// without a redraw.
TEST_F(GameClicksTest, AWindowsCloseButtonClosesItWithTheClickSound) {
  quest_.frame.open = 1;
  Press({100 + 185, 100 + 10});
  EXPECT_EQ(quest_.presses, 1);
  EXPECT_FALSE(quest_.IsOpen());
  EXPECT_EQ(Calls(), (Log{"idle", "sound 3", "panel"}));
}

}  // namespace
}  // namespace input
