// Leaving the game with the NPC dialog and the quest book open: both hidden
// without their close (the pictures stay), the dialog back where it starts,
// and the other windows' steps passed on.
#include "app/quest_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

class RecordingWindows final : public ui::LeftWindowsService {
 public:
  void ClearEquipment() override { log.push_back("equipment"); }
  void HideAll() override { log.push_back("hide"); }
  void ResetPositions() override { log.push_back("positions"); }
  void SaveSocialLists() override { log.push_back("lists"); }
  std::vector<std::string> log;
};

TEST(QuestWindowsTest, LeavingTheGameHidesBothAndPutsTheDialogBack) {
  std::vector<std::string> log;
  windows::DialogServices talk;
  talk.freeGraphics = [&log] { log.push_back("dialog freed"); };
  windows::DialogController dialog(talk);
  windows::QuestServices pages;
  pages.freeGraphics = [&log] { log.push_back("book freed"); };
  windows::QuestController book(pages);
  RecordingWindows others;
  QuestWindows quests(dialog, book, &others);

  dialog.SetEntries({"Lost net"}, {5});
  quests.Open("Lost net");
  quests.Open();
  dialog.MouseDown(60, 120, false);
  dialog.MouseMove(160, 60);
  dialog.MouseUp();
  ASSERT_NE(dialog.Corner(), windows::DialogController::kHome);

  quests.ClearEquipment();
  quests.HideAll();
  quests.ResetPositions();
  quests.SaveSocialLists();
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_FALSE(book.IsOpen());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(dialog.Corner(), windows::DialogController::kHome);
  EXPECT_EQ(others.log, (std::vector<std::string>{"equipment", "hide", "positions", "lists"}));
}

}  // namespace
}  // namespace app
