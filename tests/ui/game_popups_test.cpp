/*
 * Checks the game's popups (form, amount box, input box, message box and question) against an edit
 * list that holds one chat line box. The fixture connects the popups to that list, to a redraw
 * counter, to a fixed box colour and to a player-menu counter. Each test opens popups and drives
 * them with presses, moves, releases, ticks and scroll calls. It then reads the popups' public
 * fields and the boxes they placed in the list. The form tests show the state the two share: the
 * form's fields hold the values, while at most five boxes show one page of them and are refilled
 * on each scroll.
 */
#include "ui/game_popups.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "ui/edits.h"

namespace ui {
namespace {

class GamePopupsTest : public ::testing::Test {
 protected:
  GamePopupsTest() {
    // The chat line box is where focus goes back once a form closes, as the first test checks.
    edits_.Add(kChatLineBox, 1, 10, 400, 400, 20);
    // The colour callback's 0x123456 is the colour every form box is expected to carry; the two
    // counters let tests see redraw requests and player-menu closes.
    popups_.Connect({&edits_, [this] { ++redraws_; }, [] { return platform::Colour{0x123456}; },
                     [this] { ++playerMenuCloses_; }});
  }

  // Walks the list from its first entry and copies out the box with the given id; nullopt means
  // the popups have not placed that box, or have removed it.
  std::optional<Edit> Box(std::int32_t id) {
    for (edits_.First(); !edits_.AtEnd(); edits_.Next())
      if (edits_.CopyCurrent().id == id) return edits_.CopyCurrent();
    return std::nullopt;
  }
  // Press, move and release.
  void Drag(platform::Point from, platform::Point to) {
    popups_.MouseDown(from.x, from.y);
    popups_.MouseMove(to.x, to.y);
    popups_.MouseUp();
  }

  Edits edits_{0xFFFFFF};
  GamePopups popups_;
  int redraws_ = 0;
  int playerMenuCloses_ = 0;
};

TEST_F(GamePopupsTest, AFormShowsAtLeastTwoFieldsAndRoomForItsScrollBarFromSix) {
  struct Case {
    std::int32_t count;
    std::int32_t fields;
    std::int32_t boxes;
    std::int32_t width;
  };
  // Fewer than two fields still open two. From six fields on, a box narrows from 170 to 145
  // pixels. At most 25 fields and five boxes are kept, so asking for 40 gives 25 fields and five
  // boxes.
  for (const Case& c : {Case{0, 2, 2, 170}, Case{1, 2, 2, 170}, Case{5, 5, 5, 170},
                        Case{6, 6, 5, 145}, Case{40, 25, 5, 145}}) {
    popups_.OpenForm(1, c.count, 3, 12, "Caption", "Text");
    EXPECT_EQ(popups_.form.count, c.fields) << c.count;
    for (std::int32_t id = kFirstFormEdit; id <= kLastFormEdit; ++id) {
      const std::optional<Edit> box = Box(id);
      ASSERT_EQ(box.has_value(), id < kFirstFormEdit + c.boxes) << c.count << " box " << id;
      if (!box) continue;
      EXPECT_EQ(box->width, c.width);
      // Boxes stand 23 pixels apart, starting 70 below the form's top, so the fifth sits at form.y
      // + 162.
      EXPECT_EQ(box->y, popups_.form.y + 70 + 23 * (id - kFirstFormEdit));
      EXPECT_EQ(box->colour, 0x123456u);
      EXPECT_EQ(box->maxLength, 12);
    }
    EXPECT_TRUE(edits_.HasFocus(kFirstFormEdit));
    // Closing removes the form's boxes and hands focus back to the chat line.
    popups_.CloseForm();
    EXPECT_FALSE(Box(kFirstFormEdit).has_value());
    EXPECT_TRUE(edits_.HasFocus(kChatLineBox));
  }
}

TEST_F(GamePopupsTest, AFormDraggedLowComesUpToItsOwnLimitBeforeItsBoxesArePlaced) {
  popups_.OpenForm(1, 2, 0, 12, "", "");
  // The pointer grabs the form 100 pixels in from its left, so the move to x 400 leaves form.x at
  // 300, while y 470 is pulled back up to the form's limit.
  Drag({popups_.form.x + 100, popups_.form.y + 10}, {400, 470});
  EXPECT_EQ(popups_.form.x, 300);
  // A form's lowest top falls 23 pixels per field from 184: 184 - 2 * 23 = 138 for two fields, and
  // 184 - 5 * 23 = 69 for five.
  EXPECT_EQ(popups_.form.y, 184 - 46);
  // The boxes follow the clamped position, not the pointer: the second one sits at 138 + 70 + 23 =
  // 231.
  EXPECT_EQ(Box(kFirstFormEdit + 1)->y, 138 + 93);
  popups_.CloseForm();
  popups_.OpenForm(1, 5, 0, 12, "", "");
  // Five fields open right at their limit, so the drag below cannot lower the form.
  EXPECT_EQ(popups_.form.y, 69);
  EXPECT_EQ(Box(kLastFormEdit)->y, 69 + 162);
  Drag({popups_.form.x + 100, popups_.form.y + 10}, {400, 470});
  EXPECT_EQ(popups_.form.y, 69);
}

TEST_F(GamePopupsTest, FieldsFillTheFirstFreeLabelAndATwentySixthIsDropped) {
  popups_.OpenForm(3, 9, 3, 16, "", "");
  popups_.AddFormField("Rank 1", "Lord", 3, 16, 0, false);
  EXPECT_EQ(edits_.GetText(kFirstFormEdit), "Lord");
  // An empty label leaves its field free for the next one.
  popups_.AddFormField("", "lost", 3, 16, 0, false);
  // The empty label left slot 1 free, so Rank 2 lands in fields[1] and its box shows Knight.
  popups_.AddFormField("Rank 2", "Knight", 3, 2, 0, true);
  EXPECT_EQ(popups_.form.fields[1].label, "Rank 2");
  EXPECT_EQ(edits_.GetText(kFirstFormEdit + 1), "Knight");
  // A short field forbids blanks in its box; a password field masks it.
  EXPECT_FALSE(Box(kFirstFormEdit + 1)->blanksAllowed);
  EXPECT_TRUE(Box(kFirstFormEdit + 1)->password);
  // Fields 2 to 24 fill the rest of the 25 slots, leaving no room for the next field.
  for (int i = 2; i < 25; ++i) popups_.AddFormField("L", "v" + std::to_string(i), 3, 16, 0, false);
  popups_.AddFormField("Twenty-sixth", "x", 3, 16, 0, false);
  EXPECT_EQ(popups_.form.fields[24].value, "v24");
  for (const GamePopups::FormField& field : popups_.form.fields)
    EXPECT_NE(field.label, "Twenty-sixth");
}

TEST_F(GamePopupsTest, ScrollingKeepsWhatThePlayerTypedInTheFields) {
  // Nine fields over five boxes give pages 0 to 4, and the scroll bar moves 15 per page.
  popups_.OpenForm(3, 9, 3, 16, "", "");
  for (int i = 0; i < 9; ++i) popups_.AddFormField("L", "", 3, 16, 0, false);
  edits_.SetText(kFirstFormEdit, "typed first");
  edits_.SetText(kLastFormEdit, "typed fifth");
  // The text typed in the fifth box moves up to the fourth box, so the scroll kept it with its
  // field and showed the page one field further down.
  popups_.FormScrollDown();
  EXPECT_EQ(popups_.GetFormPage(), 1);
  EXPECT_EQ(popups_.GetFormScrollBar(), 15);
  EXPECT_EQ(edits_.GetText(kLastFormEdit - 1), "typed fifth");
  // On page 1 the last box shows field 5, so this text ends up in fields[5].
  edits_.SetText(kLastFormEdit, "typed sixth");
  // Down stops at page 9 - 5 = 4, with the bar at 4 * 15 = 60, even though five more presses were
  // made.
  for (int i = 0; i < 5; ++i) popups_.FormScrollDown();
  EXPECT_EQ(popups_.GetFormPage(), 4);
  EXPECT_EQ(popups_.GetFormScrollBar(), 60);
  // Five ups from page 4 reach page 0, where the first box shows its saved text again.
  for (int i = 0; i < 5; ++i) popups_.FormScrollUp();
  EXPECT_EQ(popups_.GetFormPage(), 0);
  EXPECT_EQ(edits_.GetText(kFirstFormEdit), "typed first");
  EXPECT_EQ(popups_.form.fields[5].value, "typed sixth");
}

TEST_F(GamePopupsTest, TheThumbMovesOverSixtyPixelsAndAHeldArrowRepeatsFromTheFifthTick) {
  popups_.OpenForm(3, 9, 3, 16, "", "");
  const std::int32_t x = popups_.form.x;
  const std::int32_t y = popups_.form.y;
  // The thumb's top row, then dragged to the track's end.
  popups_.MouseDown(x + 290, y + 85);
  // A press on the thumb starts a drag of the bar, not of the form.
  ASSERT_EQ(popups_.form.thumbDragging, 1);
  EXPECT_EQ(popups_.form.dragging, 0);
  // A move of 65 pixels overshoots the 60-pixel track, so the bar stops at 60 and page 4; moving
  // back to +115 gives 30 and page 30 / 15 = 2.
  popups_.MouseMove(x + 290, y + 150);
  EXPECT_EQ(popups_.GetFormScrollBar(), 60);
  EXPECT_EQ(popups_.GetFormPage(), 4);
  popups_.MouseMove(x + 290, y + 115);
  EXPECT_EQ(popups_.GetFormScrollBar(), 30);
  EXPECT_EQ(popups_.GetFormPage(), 2);
  popups_.MouseUp();
  // An arrow press scrolls once and also starts a drag of the form.
  popups_.MouseDown(x + 290, y + 75);
  EXPECT_EQ(popups_.GetFormPage(), 1);
  EXPECT_EQ(popups_.form.dragging, 1);
  // The held up arrow repeats on the fifth tick, taking page 1 to page 0.
  for (int tick = 1; tick <= 5; ++tick) popups_.Tick();
  EXPECT_EQ(popups_.GetFormPage(), 0);
  popups_.MouseUp();
  EXPECT_EQ(popups_.form.upHeld, 0);
}

TEST_F(GamePopupsTest, TheKnobGivesOneAtItsLeftEndAndTheMaximumAtItsRight) {
  struct Case {
    std::int32_t maximum;
    std::int32_t pointerX;
    std::int32_t knob;
    const char* amount;
  };
  // The knob runs from 0 to 107 pixels. A pointer 600 pixels right clamps it to 107, which gives
  // the maximum. A maximum of 0 or 1 keeps the knob at 0 and the amount at 1.
  for (const Case& c : {Case{50, 0, 0, "1"}, Case{50, 600, 107, "50"}, Case{1, 600, 0, "1"},
                        // 1/107 in extended precision lies below the exact value.
                        Case{108, 1, 1, "1"}, Case{108, 3, 3, "4"}, Case{0, 600, 0, "1"}}) {
    popups_.OpenAmountBox(6, c.maximum, 1, 0);
    EXPECT_EQ(edits_.GetText(kAmountBoxEdit), "1");
    const std::int32_t ax = popups_.amount.x;
    // The press 25 pixels in and 100 down lands on the knob at its left end.
    popups_.MouseDown(ax + 25, popups_.amount.y + 100);
    ASSERT_EQ(popups_.amount.knobDragging, 1);
    // The move's y of 0 lies far from the box, yet while dragging the knob still follows x.
    popups_.MouseMove(ax + 25 + c.pointerX, 0);
    EXPECT_EQ(popups_.amount.knob, c.knob) << c.maximum << " " << c.pointerX;
    EXPECT_EQ(edits_.GetText(kAmountBoxEdit), c.amount) << c.maximum << " " << c.pointerX;
    popups_.MouseUp();
    popups_.CloseAmountBox();
    edits_.Remove(kAmountBoxEdit);
  }
}

TEST_F(GamePopupsTest, ANameBoxTakesLettersOnlyWithoutBlanks) {
  // Type 6 asks for a name: letters only, no blanks, and the box sits 43 pixels right of the input
  // box's x of 175.
  popups_.OpenInputBox(6, "Name?", 2, 14);
  EXPECT_EQ(Box(kInputBoxEdit)->filterLevel, kFilterLetters);
  EXPECT_FALSE(Box(kInputBoxEdit)->blanksAllowed);
  EXPECT_EQ(Box(kInputBoxEdit)->x, 175 + 43);
  popups_.CloseInputBox();
  // Type 10 switches to the filter that allows periods, and blanks are allowed.
  popups_.OpenInputBox(10, "Text?", 2, 12);
  EXPECT_EQ(Box(kInputBoxEdit)->filterLevel, kFilterWithPeriod);
  EXPECT_TRUE(Box(kInputBoxEdit)->blanksAllowed);
}

TEST_F(GamePopupsTest, DragsStopAtTheirPopupsLimits) {
  popups_.ShowMessage(1, 0, "Caption", "Text");
  // Grabbed and thrown far off, the message box stops at 340, 184; thrown the other way, it stops
  // at 10, 8.
  Drag({200, 110}, {900, 900});
  EXPECT_EQ(popups_.message.x, 340);
  EXPECT_EQ(popups_.message.y, 184);
  Drag({350, 190}, {-50, -50});
  EXPECT_EQ(popups_.message.x, 10);
  EXPECT_EQ(popups_.message.y, 8);
  popups_.CloseMessageBox();
  // The input box stops at 365, 161, and its edit box moves with it, 43 pixels right and 73 down.
  popups_.OpenInputBox(2, "Name?", 2, 12);
  Drag({180, 100}, {900, 900});
  EXPECT_EQ(popups_.input.x, 365);
  EXPECT_EQ(popups_.input.y, 161);
  EXPECT_EQ(Box(kInputBoxEdit)->x, 365 + 43);
  EXPECT_EQ(Box(kInputBoxEdit)->y, 161 + 73);
  // The amount box opens while the input box is still open; once the input box closes, the amount
  // box takes the drag and stops at 365, 139, with its edit box 158 pixels to the right.
  popups_.OpenAmountBox(1, 20, 3, 0);
  popups_.CloseInputBox();
  Drag({195, 72}, {900, 900});
  EXPECT_EQ(popups_.amount.x, 365);
  EXPECT_EQ(popups_.amount.y, 139);
  EXPECT_EQ(Box(kAmountBoxEdit)->x, 365 + 158);
}

TEST_F(GamePopupsTest, AnOpenMessageBoxTakesEveryPressAndHidesThePopupBoxes) {
  popups_.OpenAmountBox(1, 20, 3, 0);
  popups_.ShowMessage(1, 0, "Caption", "Text");
  // While a message box is open, the amount box's edit is hidden, and the press below, made on the
  // amount box, starts a drag on neither popup.
  EXPECT_FALSE(Box(kAmountBoxEdit)->visible);
  popups_.MouseDown(popups_.amount.x + 5, popups_.amount.y + 5);
  EXPECT_EQ(popups_.amount.dragging, 0);
  EXPECT_EQ(popups_.message.dragging, 0);
  popups_.CloseMessageBox();
  // Once the message closes, the amount box's edit shows again.
  EXPECT_TRUE(Box(kAmountBoxEdit)->visible);
  // A question and a message box replace each other.
  popups_.OpenQuestion(3, 2, "Caption", "Question");
  EXPECT_EQ(popups_.message.open, 0);
  popups_.ShowMessage(1, 0, "Caption", "Text");
  EXPECT_EQ(popups_.question.open, 0);
  // Each ClosePlayerMenu reaches the connected callback once.
  popups_.ClosePlayerMenu();
  EXPECT_EQ(playerMenuCloses_, 1);
}

TEST_F(GamePopupsTest, LeavingTheGamePutsFourInTheirPlacesAndTheFormStays) {
  // Every corner is moved to 300 first, so each value after the reset must come from
  // ResetPositions.
  for (std::int32_t* corner :
       {&popups_.message.x, &popups_.message.y, &popups_.question.x, &popups_.question.y,
        &popups_.input.x, &popups_.input.y, &popups_.amount.x, &popups_.amount.y, &popups_.form.x,
        &popups_.form.y})
    *corner = 300;
  // The form keeps its 300, 300, while the other four popups go back to fixed corners.
  popups_.ResetPositions();
  // The message box and the question stand 20 pixels left of where they
  // first opened.
  EXPECT_EQ((std::array{popups_.message.x, popups_.message.y, popups_.question.x,
                        popups_.question.y, popups_.input.x, popups_.input.y, popups_.amount.x,
                        popups_.amount.y, popups_.form.x, popups_.form.y}),
            (std::array{170, 100, 170, 68, 175, 95, 190, 70, 300, 300}));
}

}  // namespace
}  // namespace ui
