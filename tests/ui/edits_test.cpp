/*
 * Exercises Edits, the list of text boxes, through its public calls: adding and removing boxes by
 * id, moving the focus, typing through the filter, blank, length, case and numeric rules, keeping
 * a password in one buffer and wiping it, change flags that a Take call reads once, the slow tick
 * that blinks the caret, counts down and ends the chat lock, multi-line scroll limits, and the
 * static checks for password strength, simplicity and e-mail shape. The helpers walk the list with
 * First, AtEnd and Next and read copies through CopyCurrent; most tests build a fresh Edits per
 * case so nothing carries over between cases.
 */
#include "ui/edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ui {
namespace {

// The colour handed to each Edits under test.
constexpr platform::Colour kColour = 0x123456;

// The focused box's id, or 0 when none has the focus.
std::int32_t FocusedId(Edits& edits) {
  // Moves the list's cursor, so code that uses Current afterwards must call First again.
  for (edits.First(); !edits.AtEnd(); edits.Next())
    if (edits.CopyCurrent().focused) return edits.CopyCurrent().id;
  return 0;
}

// Returns a copy, which for a password holds the mask rather than the text; a missing id fails the
// test and gives an empty box.
Edit Box(Edits& edits, std::int32_t id) {
  for (edits.First(); !edits.AtEnd(); edits.Next())
    if (edits.CopyCurrent().id == id) return edits.CopyCurrent();
  ADD_FAILURE() << "no box " << id;
  return {};
}

// Boxes as a screen makes them: one box 1 that takes what is typed.
class EditsTest : public ::testing::Test {
 protected:
  // Box 1 is the only box and so holds the focus that typing needs.
  EditsTest() { edits_.Add(1, kGroupMenu, 10, 20, 100, 20); }
  // Types every character of text one at a time, as the keyboard does.
  void Type(std::string_view text) {
    // One TypeText call per character, so rules that run after each typed text see every step.
    for (const char c : text) edits_.TypeText(std::string(1, c));
  }
  Edits edits_{kColour};
};

// Levels nest, each admitting a subset of the one below, from everything at 0 to letters only at
// 6: '7' passes up to level 4, '#', '@' and '!' up to 3, '.' up to 2, '~' and ',' up to 1, and
// 0xE9 and carriage return only at 0.
TEST(EditsFilterTest, EachLevelAdmitsItsRowAndTheRowsAbove) {
  struct Case {
    unsigned char c;
    // Admitted at levels 0 to 6.
    bool admitted[7];
  };
  const Case cases[] = {
      {'a', {true, true, true, true, true, true, false}},
      {'Z', {true, true, true, true, true, true, false}},
      {'7', {true, true, true, true, true, false, false}},
      {'#', {true, true, true, true, false, false, false}},
      {'@', {true, true, true, true, false, false, false}},
      {'.', {true, true, true, false, false, false, false}},
      {'~', {true, true, false, false, false, false, false}},
      {',', {true, true, false, false, false, false, false}},
      {'!', {true, true, true, true, false, false, false}},
      {0xE9, {true, false, false, false, false, false, false}},
      {13, {true, false, false, false, false, false, false}},
  };
  for (const Case& row : cases)
    for (int level = 0; level <= 6; ++level)
      EXPECT_EQ(Edits::FilterAdmits(level, row.c), row.admitted[level])
          << "character " << int(row.c) << " at level " << level;
}

TEST_F(EditsTest, TypedTextPassesTheFilterAndTheBlankRules) {
  struct Case {
    const char* name;
    std::function<void(Edits&)> setUp;
    std::string typed;
    std::string expected;
  };
  // Level 5 keeps letters and blanks, level 4 adds digits; with no filter only 0xFE and 0xFF are
  // dropped, while 0xE9 and a carriage return are kept.
  const Case cases[] = {
      {"letters only", [](Edits& e) { e.SetFilter(1, 5); }, "ab 1c.d", "ab cd"},
      {"with digits", [](Edits& e) { e.SetFilter(1, 4); }, "a1#b", "a1b"},
      {"no blanks", [](Edits& e) { e.SetAllowSpace(1, false); }, "a b", "ab"},
      {"no leading blank", [](Edits& e) { e.SetNoLeadingSpace(1); }, "  a b", "a b"},
      {"no double blank", [](Edits& e) { e.SetNoDoubleSpace(1); }, "a  b ", "a b "},
      {"length", [](Edits& e) { e.SetMaxLength(1, 3); }, "abcdef", "abc"},
      {"no filter takes everything but the number code's bytes", [](Edits&) {}, "a\xE9\xFE\xFF~\r",
       "a\xE9~\r"},
  };
  for (const Case& row : cases) {
    Edits edits(kColour);
    edits.Add(1, kGroupMenu, 0, 0, 100, 20);
    row.setUp(edits);
    for (const char c : row.typed) edits.TypeText(std::string(1, c));
    EXPECT_EQ(edits.GetText(1), row.expected) << row.name;
  }
}

TEST_F(EditsTest, CaseRulesApplyToTheWholeTextAfterEachTypedText) {
  struct Case {
    std::int32_t rule;
    std::string typed;
    std::string expected;
  };
  // The rule runs over the whole text after each typed character, so results such as "AnNa" from
  // "ANNA" come from applying it to every intermediate text.
  const Case cases[] = {
      {kCaseNone, "aBc", "aBc"},       {kCaseUpper, "ab1c", "AB1C"},
      {kCaseUpperCode, "x7y", "X7Y"},  {kCaseLower, "AbC", "abc"},
      {kCaseFirstUpper, "aBc", "ABc"}, {kCaseName, "ANNA", "AnNa"},
      {kCaseName, "ABC", "AbC"},       {kCaseName, "tavORIN", "TavOrin"},
      {kCaseName, "aB", "Ab"},         {kCaseName, "1ABC", "1AbC"},
  };
  for (const Case& row : cases) {
    Edits edits(kColour);
    edits.Add(1, kGroupMenu, 0, 0, 100, 20);
    edits.SetCaseRule(1, row.rule);
    for (const char c : row.typed) edits.TypeText(std::string(1, c));
    EXPECT_EQ(edits.GetText(1), row.expected) << "rule " << row.rule << " on " << row.typed;
  }
}

// The paste is cut first, "Ab" plus "CDEFGHIJ" to "AbCDEF", and the name rule then gives "AbCdef".
TEST_F(EditsTest, APasteIsCutAtTheMaximumLengthAndThenTakesTheCaseRule) {
  edits_.SetMaxLength(1, 6);
  edits_.SetCaseRule(1, kCaseName);
  Type("ab");
  edits_.TypeText("CDEFGHIJ");
  EXPECT_EQ(edits_.GetText(1), "AbCdef");
}

// At the maximum of 2 the third letter and Enter's break are refused, while Backspace removes one
// character and Escape empties the box and returns true.
TEST_F(EditsTest, AFullBoxIgnoresTypingAndEnterButNotBackspaceOrEscape) {
  edits_.SetMaxLength(1, 2);
  edits_.SetMultiLine(1, true);
  Type("abc");
  edits_.PressEnter();
  EXPECT_EQ(edits_.GetText(1), "ab");
  edits_.PressBackspace();
  EXPECT_EQ(edits_.GetText(1), "a");
  EXPECT_TRUE(edits_.PressEscape());
  EXPECT_EQ(edits_.GetText(1), "");
}

// The mark left by the setup calls is taken first. Digits fail filter 5, so nothing is added: no
// counter and no TextChanged, yet box 1 is still marked to be drawn again.
TEST_F(EditsTest, ATextWhollyDroppedMarksTheBoxChangedAndNothingElse) {
  edits_.SetFilter(1, 5);
  edits_.SetNotifyChange(1);
  edits_.SetCaseRule(1, kCaseUpper);
  ASSERT_TRUE(edits_.TakeBoxChanged(1));
  edits_.TypeText("12");
  EXPECT_EQ(edits_.GetText(1), "");
  EXPECT_EQ(Box(edits_, 1).counterCountdown, 0);
  EXPECT_FALSE(edits_.TakeChanged());
  EXPECT_TRUE(edits_.TakeBoxChanged(1));

  // A blank where blanks are not allowed is dropped but still marks the box.
  edits_.SetAllowSpace(1, false);
  edits_.TypeText(" ");
  EXPECT_TRUE(edits_.TakeBoxChanged(1));
  // A leading blank is dropped before the box is marked.
  edits_.SetNoLeadingSpace(1);
  edits_.TypeText(" ");
  EXPECT_FALSE(edits_.TakeBoxChanged(1));
}

// A real typed change starts the countdown at 2 and notifies; "b" into the full box adds nothing
// and notifies nothing.
TEST_F(EditsTest, TypingStartsTheLengthCounterAndNotifiesOnlyARealChange) {
  edits_.SetNotifyChange(1);
  edits_.SetMaxLength(1, 1);
  edits_.TypeText("a");
  EXPECT_EQ(Box(edits_, 1).counterCountdown, 2);
  EXPECT_TRUE(edits_.TakeChanged());
  edits_.TypeText("b");  // full: nothing happens
  EXPECT_FALSE(edits_.TakeChanged());
}

TEST_F(EditsTest, NumericBoxesKeepTheirValueWithinTheirBounds) {
  struct Case {
    std::int32_t maximum;
    std::string typed;
    std::string expected;
  };
  // Typing past the maximum keeps the value within it: "999" against 500 becomes "500"; a leading
  // zero as in "05" is kept and letters are dropped.
  const Case cases[] = {
      {9, "37", "7"},    {500, "99", "99"},  {500, "999", "500"},
      {500, "05", "05"}, {500, "4a2", "42"}, {20000000, "123456789", "10000000"},
  };
  for (const Case& row : cases) {
    Edits edits(kColour);
    edits.Add(13, kGroupPanel, 0, 0, 72, 20);
    edits.SetNumeric(13, 1, row.maximum);
    edits.SetMaxLength(13, 9);
    for (const char c : row.typed) edits.TypeText(std::string(1, c));
    EXPECT_EQ(edits.GetText(13), row.expected) << row.maximum << " " << row.typed;
  }
}

// Reading raises "0" to the minimum 1 in the box itself. Escape returns false and changes nothing
// while the text already is "1"; after another digit it resets to "1" and returns true.
TEST_F(EditsTest, ANumericBoxIsRaisedToItsMinimumWhenReadAndResetByEscape) {
  edits_.SetNumeric(1, 1, 500);
  EXPECT_EQ(edits_.GetText(1), "");
  Type("0");
  EXPECT_EQ(edits_.GetText(1), "1");
  EXPECT_EQ(Box(edits_, 1).text, "1");
  EXPECT_FALSE(edits_.PressEscape());
  EXPECT_EQ(edits_.GetText(1), "1");
  Type("7");
  EXPECT_TRUE(edits_.PressEscape());
  EXPECT_EQ(edits_.GetText(1), "1");
}

TEST_F(EditsTest, FocusMoves) {
  struct Case {
    const char* name;
    std::function<void(Edits&)> steps;
    std::int32_t focused;
  };
  // Every case starts from boxes 1, 2 and 3 added in this order.
  const Case cases[] = {
      {"the last added box", [](Edits&) {}, 3},
      {"from the last to the first", [](Edits& e) { e.FocusNext(); }, 1},
      {"to the next",
       [](Edits& e) {
         e.Focus(1);
         e.FocusNext();
       },
       2},
      {"a missing id focuses none", [](Edits& e) { e.Focus(9); }, 0},
      {"nothing follows no focus",
       [](Edits& e) {
         e.Focus(9);
         e.FocusNext();
       },
       0},
      {"removing the focused box leaves none", [](Edits& e) { e.Remove(3); }, 0},
      {"removing another keeps it", [](Edits& e) { e.Remove(1); }, 3},
      {"a click on the edge",
       [](Edits& e) {
         // 110,40 is box 1's right and bottom edge (10 + 100, 20 + 20), which still counts as a
         // hit; 111,41 lies past every box, so the focus stays on 3.
         e.FocusClicked(platform::Point{110, 40});
       },
       1},
      {"a click outside every box",
       [](Edits& e) {
         e.FocusClicked(platform::Point{111, 41});
       },
       3},
      {"no click while input is off",
       [](Edits& e) {
         e.SetInputEnabled(false);
         e.FocusClicked(platform::Point{10, 20});
       },
       3},
      {"an added box takes it",
       [](Edits& e) {
         e.Focus(1);
         // The box added last takes the focus, even from one focused explicitly.
         e.Add(7, 2, 0, 0, 5, 5);
       },
       7},
  };
  for (const Case& row : cases) {
    Edits edits(kColour);
    edits.Add(1, kGroupMenu, 10, 20, 100, 20);
    edits.Add(2, kGroupMenu, 10, 60, 100, 20);
    edits.Add(3, kGroupMenu, 200, 300, 100, 20);
    row.steps(edits);
    EXPECT_EQ(FocusedId(edits), row.focused) << row.name;
    // HasFocus(0) is false, so the case with no focused box expects false.
    EXPECT_EQ(edits.HasFocus(row.focused), row.focused != 0) << row.name;
  }
}

// The box the focus leaves is marked to be drawn again, without its caret;
// the others are not.
TEST_F(EditsTest, TheBoxTheFocusLeavesIsDrawnAgain) {
  const std::function<void(Edits&)> moves[] = {
      [](Edits& e) { e.Focus(2); },
      [](Edits& e) { e.Focus(9); },
      [](Edits& e) { e.FocusNext(); },
      [](Edits& e) {
        e.FocusClicked(platform::Point{10, 60});
      },
      [](Edits& e) { e.Add(3, kGroupMenu, 200, 300, 100, 20); },
  };
  int move = 0;
  for (const auto& moveFocus : moves) {
    Edits edits(kColour);
    edits.Add(1, kGroupMenu, 10, 20, 100, 20);
    edits.Add(2, kGroupMenu, 10, 60, 100, 20);
    edits.Focus(1);
    // Drains the marks left by adding and focusing, so the checks see only what the move marks;
    // the loop ends once neither box has a mark.
    while (edits.TakeBoxChanged(1) || edits.TakeBoxChanged(2)) {
    }
    moveFocus(edits);
    EXPECT_TRUE(edits.TakeBoxChanged(1)) << "move " << move;
    EXPECT_FALSE(edits.TakeBoxChanged(2)) << "move " << move;
    ++move;
  }
}

// Box 2 took the focus when added, so removing it leaves no box focused and every key goes nowhere
// until Focus(1).
TEST_F(EditsTest, WithoutAFocusedBoxTypingReachesNone) {
  edits_.Add(2, kGroupMenu, 0, 0, 10, 10);
  edits_.Remove(2);
  edits_.TypeText("abc");
  edits_.PressBackspace();
  EXPECT_FALSE(edits_.PressEscape());
  EXPECT_EQ(edits_.GetText(1), "");
  edits_.Focus(1);
  edits_.TypeText("abc");
  EXPECT_EQ(edits_.GetText(1), "abc");
}

// Disabled box 1 keeps "ab" against typing, Backspace and Escape, and Escape reports false.
TEST_F(EditsTest, ADisabledBoxTakesNoKeys) {
  Type("ab");
  edits_.SetEnabled(1, false);
  edits_.TypeText("c");
  edits_.PressBackspace();
  EXPECT_FALSE(edits_.PressEscape());
  EXPECT_EQ(edits_.GetText(1), "ab");
}

// Two boxes share id 1; SetText and SetMaxLength change the earlier menu box and Remove takes that
// one out, leaving the panel box with empty text and a maximum of 64. A missing id reads as empty
// text of length 0.
TEST_F(EditsTest, OperationsByIdActOnTheEarlierOfTwoBoxes) {
  edits_.Add(1, kGroupPanel, 0, 0, 10, 10);
  edits_.SetText(1, "first");
  edits_.SetMaxLength(1, 3);
  edits_.Remove(1);
  ASSERT_EQ(edits_.Count(), 1);
  const Edit left = Box(edits_, 1);
  EXPECT_EQ(left.group, "3");
  EXPECT_EQ(left.text, "");
  EXPECT_EQ(left.maxLength, 64);
  // Nothing by a missing id.
  edits_.SetText(5, "x");
  EXPECT_EQ(edits_.GetText(5), "");
  EXPECT_EQ(edits_.GetLength(5), 0);
}

// 0xFE and 0xFF are dropped from set text as from typed text, and the notice can be taken only
// once.
TEST_F(EditsTest, SetTextKeepsOutTheNumberCodesBytesAndNotifies) {
  edits_.SetText(1,
                 "a\xFE"
                 "b\xFF");
  EXPECT_EQ(edits_.GetText(1), "ab");
  EXPECT_TRUE(edits_.TakeChanged());
  EXPECT_FALSE(edits_.TakeChanged());
}

// True when the first count bytes at buffer are 0.
bool Wiped(const char* buffer, std::size_t count) {
  return std::all_of(buffer, buffer + count, [](char c) { return c == 0; });
}

// The test keeps a pointer into box 1's text buffer and watches those bytes through each later
// step.
TEST_F(EditsTest, APasswordStaysInItsOneBufferAndIsWipedWhenEmptiedOrReplaced) {
  edits_.SetPassword(1, true);
  Type("Secret42");
  // Copies, as screens and the menu's drawing take them, hold the mask.
  EXPECT_EQ(Box(edits_, 1).text, "********");
  EXPECT_EQ(edits_.GetText(1), "Secret42");
  edits_.First();
  const char* buffer = edits_.Current().text.data();
  // Boxes added after it move it, never its text.
  for (std::int32_t id = 2; id < 40; ++id) edits_.Add(id, kGroupMenu, 0, 0, 10, 10);
  edits_.First();
  ASSERT_EQ(edits_.Current().text.data(), buffer);
  edits_.Focus(1);
  edits_.PressBackspace();
  // A string_view with an explicit length of 8 compares the embedded 0 too: Backspace zeroed the
  // eighth byte in place.
  EXPECT_EQ(std::string_view(buffer, 8), std::string_view("Secret4\0", 8));
  edits_.PressEscape();
  EXPECT_TRUE(Wiped(buffer, 8));
  Type("Another1");
  edits_.SetText(1, "ab");
  EXPECT_EQ(edits_.GetText(1), "ab");
  // After "Another1", SetText to "ab" zeroes the 7 bytes from index 2 through 8, the old tail and
  // its terminator, in the same buffer.
  EXPECT_TRUE(Wiped(buffer + 2, 7));
  EXPECT_EQ(edits_.Current().text.data(), buffer);
}

// Removing box 1 raises nothing; removing box 2 raises TextChanged only because it was made a
// notify box.
TEST_F(EditsTest, RemovingANotifyBoxRaisesTextChanged) {
  edits_.Add(2, kGroupMenu, 0, 0, 10, 10);
  edits_.Remove(1);
  EXPECT_FALSE(edits_.TakeChanged());
  edits_.SetNotifyChange(2);
  edits_.Remove(2);
  EXPECT_TRUE(edits_.TakeChanged());
  edits_.RemoveAll();
  EXPECT_EQ(edits_.Count(), 0);
  edits_.First();
  EXPECT_TRUE(edits_.AtEnd());
}

// Without multi-line Enter adds nothing; with it Enter appends a carriage return.
TEST_F(EditsTest, EnterBreaksTheLineOfAMultiLineBoxOnly) {
  Type("a");
  edits_.PressEnter();
  EXPECT_EQ(edits_.GetText(1), "a");
  edits_.SetMultiLine(1, true);
  edits_.PressEnter();
  EXPECT_EQ(edits_.GetText(1), "a\r");
}

// The mark from typing is taken first, so the later mark comes from the tick. The countdown runs
// 2, 1, 0 and stays at 0 on the third tick.
TEST_F(EditsTest, TheSlowTickBlinksMarksAndCountsDown) {
  Type("a");
  ASSERT_TRUE(edits_.TakeBoxChanged(1));
  const bool phase = edits_.CaretPhase();
  edits_.Tick();
  EXPECT_NE(edits_.CaretPhase(), phase);
  EXPECT_TRUE(edits_.TakeRedraw());
  EXPECT_FALSE(edits_.TakeRedraw());
  EXPECT_TRUE(edits_.TakeBoxChanged(1));
  EXPECT_EQ(Box(edits_, 1).counterCountdown, 1);
  edits_.Tick();
  edits_.Tick();
  EXPECT_EQ(Box(edits_, 1).counterCountdown, 0);
  // A notify box tells the game renderer on every tick while input is on.
  edits_.SetNotifyChange(1);
  edits_.SetInputEnabled(false);
  edits_.Tick();
  EXPECT_FALSE(edits_.TakeChanged());
  edits_.SetInputEnabled(true);
  edits_.Tick();
  EXPECT_TRUE(edits_.TakeChanged());
}

// The lock hides and disables the chat line; it reappears enabled on tick kChatLockTicks, yet
// ChatLockActive stays true until one tick later. With otherFocused, kEditInput is added after
// locking and takes the focus, and the chat line still comes back.
TEST(EditsChatLockTest, TheChatLineComesBackWhenTheLockEndsWhicheverBoxHasTheFocus) {
  for (const bool otherFocused : {false, true}) {
    Edits edits(kColour);
    edits.Add(kEditChatLine, kGroupPanel, 120, 309, 470, 20);
    edits.LockChatInput();
    const Edit locked = Box(edits, kEditChatLine);
    EXPECT_FALSE(locked.visible);
    EXPECT_FALSE(locked.enabled);
    if (otherFocused) edits.Add(kEditInput, kGroupPanel, 0, 0, 178, 20);
    for (int i = 0; i < Edits::kChatLockTicks - 1; ++i) edits.Tick();
    EXPECT_FALSE(Box(edits, kEditChatLine).visible);
    EXPECT_TRUE(edits.ChatLockActive());
    edits.Tick();
    EXPECT_TRUE(Box(edits, kEditChatLine).visible) << otherFocused;
    EXPECT_TRUE(Box(edits, kEditChatLine).enabled) << otherFocused;
    edits.Tick();
    EXPECT_FALSE(edits.ChatLockActive());
  }
}

// SetText puts the scroll at 10000. With 12 lines and 9 set visible, GetVisibleLines reports 10
// and the scroll is held to 12 - 9 = 3: ScrollDown from 10000 gives 9999 unclamped, ScrollUp then
// clamps to 3, and a negative value becomes 0.
TEST(EditsScrollTest, MultiLineScrollStaysWithinTheWrappedLines) {
  Edits edits(kColour);
  edits.Add(kEditBoardText, kGroupBoard, 0, 0, 431, 170);
  edits.SetMultiLine(kEditBoardText, true);
  edits.SetText(kEditBoardText, "long text");
  EXPECT_EQ(edits.GetScroll(kEditBoardText), 10000);
  // What the drawing found: 12 lines, 9 counted as visible.
  edits.SetLineCount(kEditBoardText, 12);
  edits.SetVisibleLines(kEditBoardText, 9);
  EXPECT_EQ(edits.GetVisibleLines(kEditBoardText), 10);
  edits.ScrollDown(kEditBoardText);
  EXPECT_EQ(edits.GetScroll(kEditBoardText), 9999);
  edits.ScrollUp(kEditBoardText);
  EXPECT_EQ(edits.GetScroll(kEditBoardText), 3);
  edits.SetScroll(kEditBoardText, -4);
  EXPECT_EQ(edits.GetScroll(kEditBoardText), 0);
  edits.ScrollDown(kEditBoardText);
  EXPECT_EQ(edits.GetScroll(kEditBoardText), 0);
  edits.SetScroll(kEditBoardText, 50);
  EXPECT_EQ(edits.GetScroll(kEditBoardText), 3);

  // A pending scroll waits for the next drawing and is held to its lines.
  edits.SetPendingScroll(kEditBoardText, 10000);
  // SetScroll(1) does not cancel the pending 10000; the next SetVisibleLines applies it, held to
  // 20 - 9 = 11, and a repeat call leaves 11.
  edits.SetScroll(kEditBoardText, 1);
  edits.SetLineCount(kEditBoardText, 20);
  edits.SetVisibleLines(kEditBoardText, 9);
  EXPECT_EQ(edits.GetScroll(kEditBoardText), 11);
  edits.SetVisibleLines(kEditBoardText, 9);
  EXPECT_EQ(edits.GetScroll(kEditBoardText), 11);

  // Typing returns to the end of the text.
  edits.TypeText("x");
  EXPECT_EQ(edits.GetScroll(kEditBoardText), 0);

  // A single-line box has no scroll.
  edits.Add(kEditBoardSubject, kGroupBoard, 0, 0, 302, 20);
  edits.SetScroll(kEditBoardSubject, 2);
  EXPECT_EQ(edits.GetScroll(kEditBoardSubject), 0);
  EXPECT_EQ(edits.GetVisibleLines(kEditBoardSubject), 0);
}

// Length alone moves the score: 16 'a' give 5, 15 'a' and a digit 7, 14 'a' and a digit 6; "\x7F"
// scores 1 like "abc".
TEST(EditsChecksTest, PasswordStrength) {
  struct Case {
    std::string text;
    std::int32_t strength;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 1},
      {"abcdefgh", 3},
      {"Abcdefg1", 5},
      {"Abcdefg1#", 6},
      {"Abcdefg1+", 8},
      {std::string(16, 'a'), 5},
      {std::string(15, 'a') + "1", 7},
      {std::string(14, 'a') + "1", 6},
      {"Aa1!" + std::string(20, 'b'), 10},
      {"\x7F", 1},
  };
  for (const Case& row : cases)
    EXPECT_EQ(Edits::PasswordStrength(row.text), row.strength) << row.text;
}

// Five characters are too short and six pass the length check; "aaaaaa" is reported too simple
// though it also lacks a capital. kEditEmail has no box here, giving kPasswordNoBox.
TEST(EditsChecksTest, CheckPasswordLooksAtTheBoxText) {
  struct Case {
    std::string text;
    std::int32_t result;
  };
  const Case cases[] = {
      {"", kPasswordTooShort},
      {"Ab1#x", kPasswordTooShort},
      {"aaaaaa", kPasswordTooSimple},
      {"ababab", kPasswordTooSimple},
      {"abcdef", kPasswordNoUpper},
      {"ABCDEF", kPasswordNoLower},
      {"ABCdef", kPasswordNoDigitOrToken},
      {"ABCde#", kPasswordAcceptable},
      {"ABCde$", kPasswordAcceptable},
      {"ABCde9", kPasswordAcceptable},
  };
  for (const Case& row : cases) {
    Edits edits(kColour);
    edits.Add(kEditNewPassword, kGroupMenu, 0, 0, 242, 20);
    edits.SetText(kEditNewPassword, row.text);
    EXPECT_EQ(edits.CheckPassword(kEditNewPassword), row.result) << row.text;
    EXPECT_EQ(edits.CheckPassword(kEditEmail), kPasswordNoBox);
  }
}

// IsTooSimple holds for "" and "abba" but not "abc". For addresses, "a@.bc" passes but "a@.b"
// fails, and a dot only before '@', as in "a.b@c", is not enough.
TEST(EditsChecksTest, SimpleTextsAndEmailAddresses) {
  EXPECT_TRUE(Edits::IsTooSimple(""));
  EXPECT_TRUE(Edits::IsTooSimple("abba"));
  EXPECT_FALSE(Edits::IsTooSimple("abc"));
  struct Case {
    std::string text;
    bool looksLikeEmail;
  };
  const Case cases[] = {
      {"a@b.c", true}, {"@ab.c", false}, {"ab@cd", false}, {"a.b@c", false}, {"a@.bc", true},
      {"ab@c.", true}, {"a@.b", false},  {"a@b", false},   {"", false},
  };
  for (const Case& row : cases)
    EXPECT_EQ(Edits::LooksLikeEmail(row.text), row.looksLikeEmail) << row.text;
}

}  // namespace
}  // namespace ui
