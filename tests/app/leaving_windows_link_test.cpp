// Leaving the game through the windows' link: each step reaches the windows
// registered for it, in the order of their rows, and only those; saving
// writes the friends and ignore lists.
#include "app/leaving_windows_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

TEST(LeavingWindowsLinkTest, EachStepReachesItsWindowsInRowOrder) {
  std::vector<std::string> log;
  LeavingWindowsLink link([&log] { log.push_back("lists: save"); });
  // Registered out of row order; the book sits before the paperdoll.
  link.OnClearEquipment(windows::kPaperdoll, [&log] { log.push_back("paperdoll: equipment"); });
  link.OnHide(windows::kPaperdoll, [&log] { log.push_back("paperdoll: hide"); });
  link.OnHide(windows::kBook, [&log] { log.push_back("book: hide"); });
  link.OnResetPosition(windows::kBook, [&log] { log.push_back("book: place"); });

  link.ClearEquipment();
  link.HideAll();
  link.ResetPositions();
  link.SaveSocialLists();
  EXPECT_EQ(log, (std::vector<std::string>{"paperdoll: equipment", "book: hide", "paperdoll: hide",
                                           "book: place", "lists: save"}));
  EXPECT_TRUE(link.Hides().Holds(windows::kBook));
  EXPECT_FALSE(link.Clears().Holds(windows::kBook));
  EXPECT_FALSE(link.Resets().Holds(windows::kPaperdoll));
}

}  // namespace
}  // namespace app
