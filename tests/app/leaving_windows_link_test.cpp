// Leaving the game through the windows' link: each step goes first to the
// link it passes on to (the friends and ignore lists), then to the windows
// registered for it, in the order they were made; saving reaches only the
// lists.
#include "app/leaving_windows_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

class RecordingWindows final : public ui::LeftWindowsService {
 public:
  explicit RecordingWindows(std::vector<std::string>& log) : log_(log) {}
  void ClearEquipment() override { log_.push_back("lists: equipment"); }
  void HideAll() override { log_.push_back("lists: hide"); }
  void ResetPositions() override { log_.push_back("lists: place"); }
  void SaveSocialLists() override { log_.push_back("lists: save"); }

 private:
  std::vector<std::string>& log_;
};

TEST(LeavingWindowsLinkTest, EachStepReachesTheListsFirstThenTheWindowsInTheirOrder) {
  std::vector<std::string> log;
  RecordingWindows lists(log);
  LeavingWindowsLink link(&lists);
  for (const std::string window : {"paperdoll", "book"}) {
    link.OnClearEquipment([&log, window] { log.push_back(window + ": equipment"); });
    link.OnHide([&log, window] { log.push_back(window + ": hide"); });
    link.OnResetPosition([&log, window] { log.push_back(window + ": place"); });
  }

  link.ClearEquipment();
  link.HideAll();
  link.ResetPositions();
  link.SaveSocialLists();
  EXPECT_EQ(log, (std::vector<std::string>{
                     "lists: equipment", "paperdoll: equipment", "book: equipment",
                     "lists: hide", "paperdoll: hide", "book: hide",
                     "lists: place", "paperdoll: place", "book: place",
                     "lists: save"}));
}

}  // namespace
}  // namespace app
