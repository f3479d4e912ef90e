// Leaving the game with the NPC dialog and the quest book open: both hidden
// without their close (the pictures stay), the dialog back where it starts,
// and the other windows' steps passed on first.
#include "app/leaving_windows_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/dialog_controller.h"
#include "windows/quest_controller.h"

namespace app {
namespace {

class RecordingWindows final : public ui::LeftWindowsService {
 public:
  explicit RecordingWindows(std::vector<std::string>& log) : log_(log) {}
  void ClearEquipment() override { log_.push_back("equipment"); }
  void HideAll() override { log_.push_back("hide"); }
  void ResetPositions() override { log_.push_back("positions"); }
  void SaveSocialLists() override { log_.push_back("lists"); }

 private:
  std::vector<std::string>& log_;
};

TEST(LeavingWindowsLinkTest, LeavingTheGameHidesTheWindowsAndPutsTheDialogBack) {
  std::vector<std::string> log;
  windows::DialogServices talk;
  talk.freeGraphics = [&log] { log.push_back("dialog freed"); };
  windows::DialogController dialog(talk);
  windows::QuestServices pages;
  pages.freeGraphics = [&log] { log.push_back("book freed"); };
  windows::QuestController book(pages);
  RecordingWindows others(log);
  LeavingWindowsLink link(&others);
  link.OnHide([&] {
    log.push_back("hidden: dialog " + std::to_string(dialog.IsOpen()));
    dialog.Hide();
    book.Hide();
  });
  link.OnResetPosition([&dialog] { dialog.ResetPosition(); });

  dialog.SetEntries({"Lost net"}, {5});
  dialog.Open("Lost net");
  book.Open();
  dialog.MouseDown(60, 120, false);
  dialog.MouseMove(160, 60);
  dialog.MouseUp();
  ASSERT_NE(dialog.Corner(), windows::DialogController::kHome);

  link.ClearEquipment();
  link.HideAll();
  link.ResetPositions();
  link.SaveSocialLists();
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_FALSE(book.IsOpen());
  EXPECT_EQ(dialog.Corner(), windows::DialogController::kHome);
  // Nothing is freed: the pictures stay for the next game.
  EXPECT_EQ(log, (std::vector<std::string>{"equipment", "hide", "hidden: dialog 1", "positions",
                                           "lists"}));
}

}  // namespace
}  // namespace app
