// The replies on the client's real text boxes.
#include <gtest/gtest.h>

#include "dispatch/edits_adapter.h"
#include "dispatch_fixture.h"
#include "ui/edits.h"

namespace dispatch::test {
namespace {

// Family numbers of the character and login replies, as passed to the fixture's Dispatch.
constexpr std::uint8_t kCharacter = 3, kLogin = 4;

struct RealEdits : DispatchFixture, ::testing::Test {
  // The base fixture's constructor has already run, so this replaces its FakeEdits with the
  // adapter over the real boxes; the log then records no box calls.
  RealEdits() { services.edits = &adapter; }
  // Scans the box list and returns a copy; a missing id adds a test failure and returns a default
  // Edit.
  ui::Edit Box(std::int32_t id) {
    for (boxes.First(); !boxes.AtEnd(); boxes.Next())
      if (boxes.CopyCurrent().id == id) return boxes.CopyCurrent();
    ADD_FAILURE() << "no box " << id;
    return {};
  }
  ui::Edits boxes{0x123456};
  EditsAdapter adapter{boxes};
};

TEST_F(RealEdits, TheCreatePromptLeavesOneNameBoxSetUpForTyping) {
  boxes.Add(1, 2, 0, 0, 10, 20);
  boxes.SetInputEnabled(false);
  hub.SetNameLengthLimit(13);
  // The box added beforehand is removed, the new one takes its length limit of 13 from the hub,
  // and typing is turned back on.
  Dispatch(kCharacter, 3, Num(12, 2));
  ASSERT_EQ(boxes.Count(), 1);
  const ui::Edit box = Box(12);
  EXPECT_TRUE(boxes.HasFocus(12));
  EXPECT_TRUE(boxes.InputEnabled());
  EXPECT_EQ(box.x, 213);
  EXPECT_EQ(box.y, 88);
  EXPECT_EQ(box.maxLength, 13);
  EXPECT_EQ(box.filterLevel, 5);
  EXPECT_EQ(box.caseRule, 5);
  EXPECT_FALSE(box.blanksAllowed);
  EXPECT_FALSE(box.multiLine);
  EXPECT_FALSE(box.drawBackground);
}

TEST_F(RealEdits, AFoundRecoverAccountKeepsWhatThePlayerTyped) {
  boxes.Add(1, 2, 0, 0, 10, 20);
  boxes.SetText(1, "mira");
  // Unlike FakeMenu, the real recover screen must keep box 1's text.
  Dispatch(kLogin, 9, Num(1, 2));
  EXPECT_EQ(boxes.GetText(1), "mira");
}

TEST_F(RealEdits, ARefusedLoginEmptiesThePasswordAndFocusesIt) {
  boxes.Add(1, 2, 0, 0, 10, 20);
  boxes.Add(2, 2, 0, 30, 10, 20);
  boxes.SetText(1, "mira");
  boxes.SetText(2, "secret");
  boxes.Focus(1);
  // Only the password box is emptied and focused, and typing is turned off.
  Dispatch(kLogin, 3, Num(2, 2));
  EXPECT_EQ(boxes.GetText(1), "mira");
  EXPECT_EQ(boxes.GetText(2), "");
  EXPECT_TRUE(boxes.HasFocus(2));
  EXPECT_FALSE(boxes.InputEnabled());
}

}  // namespace
}  // namespace dispatch::test
