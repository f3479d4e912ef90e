// The friends and ignore lists: the list rules, the two files (read, kept
// when unreadable, written through a rename with their header and sorted),
// the window's presses, hover, scrolling, drag and buttons.
#include "windows/social_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/logging_sfx.h"
#include "support/temp_folder.h"
#include "ui/edits.h"
#include "ui/game_popups.h"

namespace windows {
namespace {

using Names = std::vector<std::string>;

std::string Header(SocialController::List list) {
  return std::string(SocialController::HeaderLine(list, 1)) + "\r\n\r\n" +
         SocialController::HeaderLine(list, 2) + "\r\n\r\n";
}

// Each test gets an empty temporary folder for the list files and a fresh controller.
class SocialTest : public ::testing::Test {
 protected:
  // The chat line box is added before the controller, because a left press on a friend writes the
  // whisper into it. The popups are connected to the edits for the input box.
  SocialTest() {
    edits_.Add(ui::kChatLineBox, 3, 120, 309, 470, 20);
    popups_.Connect({&edits_, {}, [] { return platform::Colour{0}; }, {}});
    social_ = std::make_unique<SocialController>(Services());
  }
  SocialServices Services() {
    SocialServices s;
    s.folder = folder_.Path();
    s.edits = &edits_;
    s.popups = &popups_;
    s.sfx = &sfx_;
    // Texts come back as "Text n", so the input box captions can be checked by number.
    s.text = [](std::int32_t n) { return "Text " + std::to_string(n); };
    s.raiseViewportRedraw = [this] { ++redraws_; };
    s.loadGraphics = [this] { log_.push_back("load graphics"); };
    s.freeGraphics = [this] { log_.push_back("free graphics"); };
    return s;
  }
  // Read in binary so the CR LF line ends reach the comparison unchanged.
  std::string Read(const std::string& name) const {
    std::ifstream in(folder_.Path() / name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool Exists(const std::string& name) const {
    return std::filesystem::exists(folder_.Path() / name);
  }
  void Friends(const Names& names) {
    for (const std::string& name : names) social_->AddFriend(name);
  }

  test_support::TempFolder folder_;
  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  ui::Edits edits_{0};
  ui::GamePopups popups_;
  int redraws_ = 0;
  std::unique_ptr<SocialController> social_;
};

// Accepted: 4 to 12 bytes, with '#' anywhere but first, spaces, and bytes above 127. Refused: a
// leading '#', CR, LF, NUL and DEL. AddFriend must take exactly what IsListName accepts.
TEST_F(SocialTest, ListNamesHaveFourToTwelveCharactersAndNoControlBytes) {
  const struct {
    std::string name;
    bool taken;
  } cases[] = {{"abc", false},
               {"abcd", true},
               {"abcdefghijkl", true},
               {"abcdefghijklm", false},
               {"#abcd", false},
               {"ab#cd", true},
               {"ab\rcd", false},
               {"abcd\n", false},
               {std::string("ab\0cd", 5), false},
               {"ab cd", true},
               {"ab\x7f"
                "cd",
                false},
               {"\xe9l\xe8ve", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(SocialController::IsListName(c.name), c.taken) << c.name;
    social_->AddFriend(c.name);
    EXPECT_EQ(social_->IsFriend(c.name), c.taken) << c.name;
  }
}

// Names match without regard to case but keep the spelling they were added with. Adding a name to
// one list takes it off the other.
TEST_F(SocialTest, ANameIsNeverOnBothListsAndKeepsItsSpelling) {
  social_->AddIgnore("Zelda");
  social_->AddFriend("zELDA");
  EXPECT_TRUE(social_->IsFriend("ZELDA"));
  EXPECT_FALSE(social_->IsIgnored("zelda"));
  social_->AddFriend("zelda");  // already there: nothing changes
  social_->Open(SocialController::kFriends, "");
  EXPECT_EQ(social_->Shown(), (Names{"zELDA"}));

  // ToggleIgnore moves a friend to the ignore list, and a second toggle takes it off again.
  social_->ToggleIgnore("zelda");
  EXPECT_FALSE(social_->IsFriend("zelda"));
  EXPECT_TRUE(social_->IsIgnored("Zelda"));
  social_->ToggleIgnore("ZELDA");
  EXPECT_FALSE(social_->IsIgnored("zelda"));
  social_->ToggleFriend("brom");
  EXPECT_TRUE(social_->IsFriend("Brom"));
  social_->ToggleFriend("BROM");
  EXPECT_FALSE(social_->IsFriend("brom"));
  social_->ToggleFriend("brom");
  EXPECT_TRUE(social_->IsFriend("brom"));
  // Shown sorts without regard to case: Anna, bert, brom, cara.
  Friends({"cara", "Anna", "bert"});
  EXPECT_EQ(social_->Shown(), (Names{"Anna", "bert", "brom", "cara"}));
}

TEST_F(SocialTest, FilesAreReadDroppingWhatIsNoName) {
  struct Case {
    const char* what;
    std::string bytes;
    Names names;
  };
  // A hand-written file may lack the header. Lines of 3 or 13 characters and lines starting with
  // '#' are dropped, and a last line with no newline is still read.
  const Case cases[] = {
      {"written by the client",
       Header(SocialController::kFriends) + "anna\r\nbrom\r\n",
       {"anna", "brom"}},
      {"without a header, by hand",
       "zed1\nabc\nabcdefghijkl\nabcdefghijklm\n#note\nyara",
       {"zed1", "abcdefghijkl", "yara"}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    folder_.Write("friends.ini", c.bytes);
    // Each case rereads into the same controller, so the expected names show that loading replaces
    // the list rather than adding to it.
    social_->LoadFriends();
    social_->Open(SocialController::kFriends, "");
    EXPECT_EQ(social_->Shown(), c.names) << c.what;
  }
}

TEST_F(SocialTest, SavingWritesTheHeaderAndTheSortedNames) {
  folder_.Write("friends.ini", "zed1\nabc\nYara\n#x\nanna\n");
  social_->LoadFriends();
  social_->LoadIgnore();  // missing: an empty list
  social_->AddIgnore("Troll");
  social_->AddFriend("brom");
  social_->SaveIgnore();
  social_->SaveFriends();
  // Saved names are sorted without regard to case, each ended by CR LF: anna, brom, Yara, zed1.
  EXPECT_EQ(Read("friends.ini"),
            Header(SocialController::kFriends) + "anna\r\nbrom\r\nYara\r\nzed1\r\n");
  EXPECT_EQ(Read("ignore.ini"), Header(SocialController::kIgnored) + "Troll\r\n");
  // Read back, the header stays out of the names.
  SocialController again(Services());
  again.LoadFriends();
  EXPECT_TRUE(again.IsFriend("YARA"));
  again.Open(SocialController::kFriends, "");
  EXPECT_EQ(again.Shown().size(), 4u);
}

// A list is written only if it was loaded in this run, and a loaded list is also written when the
// controller is destroyed.
TEST_F(SocialTest, OnlyListsReadInThisRunAreWritten) {
  // Never read: nothing is written, not even at the end.
  social_->AddFriend("anna");
  social_->SaveFriends();
  social_->SaveIgnore();
  // Destroying the controller is its last chance to write, yet no file appears because neither
  // list was loaded.
  social_.reset();
  EXPECT_FALSE(Exists("friends.ini"));
  EXPECT_FALSE(Exists("ignore.ini"));

  // An unreadable file (here a folder of that name) is left as it was; the
  // other list is written at the end.
  std::filesystem::create_directories(folder_.Path() / "friends.ini" / "kept");
  social_ = std::make_unique<SocialController>(Services());
  social_->LoadFriends();
  social_->LoadIgnore();
  social_->AddFriend("brom");
  social_->AddIgnore("troll");
  social_.reset();
  EXPECT_TRUE(std::filesystem::is_directory(folder_.Path() / "friends.ini" / "kept"));
  EXPECT_EQ(Read("ignore.ini"), Header(SocialController::kIgnored) + "troll\r\n");
  // Only the two list names remain, so writing ignore.ini left no extra file in the folder.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
    left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (Names{"friends.ini", "ignore.ini"}));
}

// Online names are kept for any reported name, friend or not, and compared without regard to case.
// ClearOnline empties them.
TEST_F(SocialTest, OnlineNamesAreEveryNameReported) {
  Friends({"anna", "brom"});
  social_->AddOnline("ANNA");
  social_->AddOnline("stranger");
  EXPECT_TRUE(social_->IsOnline("anna"));
  EXPECT_TRUE(social_->IsOnline("Stranger"));
  EXPECT_FALSE(social_->IsOnline("brom"));
  social_->ClearOnline();
  EXPECT_FALSE(social_->IsOnline("anna"));
}

// Open loads the picture and Close frees it, and each asks for one viewport redraw.
TEST_F(SocialTest, OpeningAndClosingLoadAndFreeThePicture) {
  social_->Open(SocialController::kIgnored, "Mira's ignored");
  EXPECT_TRUE(social_->IsOpen());
  EXPECT_EQ(social_->ShownList(), SocialController::kIgnored);
  EXPECT_EQ(social_->Title(), "Mira's ignored");
  social_->Close();
  EXPECT_FALSE(social_->IsOpen());
  EXPECT_EQ(log_, (Names{"load graphics", "free graphics"}));
  EXPECT_EQ(redraws_, 2);
}

// The window at its home corner, 333,13: rows start 47 below it, 16 high.
constexpr std::int32_t kX = 333;
constexpr std::int32_t kY = 13;
// The middle of a list row: rows start 47 below the corner and are 16 high, so adding 8 reaches
// half a row. For example, RowY(1) = 13 + 47 + 16 + 8 = 84.
std::int32_t RowY(int row) {
  return kY + 47 + 16 * row + 8;
}

// A left press on a friend row writes '!', the name and a space into the chat line. A right press
// removes the name.
TEST_F(SocialTest, PressesOnRowsWhisperToFriendsAndRightPressesRemove) {
  Friends({"anna", "brom", "cara"});
  social_->AddIgnore("troll");
  social_->Open(SocialController::kFriends, "");
  social_->MouseDown(kX + 100, RowY(1), false);
  EXPECT_EQ(edits_.GetText(ui::kChatLineBox), "!brom ");
  // The three pixel rows above the first row count as row 0.
  social_->MouseDown(kX + 100, kY + 44, false);
  EXPECT_EQ(edits_.GetText(ui::kChatLineBox), "!anna ");
  social_->MouseDown(kX + 100, RowY(2), true);
  EXPECT_FALSE(social_->IsFriend("cara"));
  // Below the last name, and below the twelfth row, nothing is hit.
  social_->MouseDown(kX + 100, RowY(5), true);
  // kY + 47 + 16 * 12 is where the twelfth row ends, so this press lands just below the last row.
  social_->MouseDown(kX + 100, kY + 47 + 16 * 12 + 1, true);
  EXPECT_EQ(social_->Shown(), (Names{"anna", "brom"}));

  // On the ignore list a left press writes nothing to the chat line. A right press removes the
  // name.
  social_->Open(SocialController::kIgnored, "");
  edits_.SetText(ui::kChatLineBox, "");
  social_->MouseDown(kX + 100, RowY(0), false);
  EXPECT_EQ(edits_.GetText(ui::kChatLineBox), "");
  EXPECT_TRUE(social_->IsIgnored("troll"));
  social_->MouseDown(kX + 100, RowY(0), true);
  EXPECT_FALSE(social_->IsIgnored("troll"));
}

// Twelve names fill the twelve rows, so the down arrow cannot scroll. A thirteenth name allows one
// step, which puts the thumb at 152, the end of its track.
TEST_F(SocialTest, ThirteenNamesScrollOneStepAndTheThumbReachesTheEnd) {
  for (int i = 0; i < 12; ++i) social_->AddFriend("name" + std::to_string(10 + i));
  social_->Open(SocialController::kFriends, "");
  social_->MouseDown(kX + 260, kY + 236, false);  // the down arrow
  EXPECT_EQ(social_->GetScrollTop(), 0);
  social_->MouseUp();
  social_->AddFriend("name99");
  social_->MouseDown(kX + 260, kY + 236, false);
  EXPECT_EQ(social_->GetScrollTop(), 1);
  EXPECT_EQ(social_->GetThumbOffset(), 152);
  // Ticks while the arrow stays pressed do not go past the last step.
  for (int i = 0; i < 8; ++i) social_->Tick();
  EXPECT_EQ(social_->GetScrollTop(), 1);
  social_->MouseUp();
  social_->MouseDown(kX + 260, kY + 50, false);  // the up arrow
  EXPECT_EQ(social_->GetScrollTop(), 0);
  social_->MouseUp();
  // The thumb, dragged to the end of its track.
  social_->MouseDown(kX + 260, kY + 60, false);
  social_->MouseMove(kX + 260, kY + 229);
  EXPECT_EQ(social_->GetThumbOffset(), 152);
  EXPECT_EQ(social_->GetScrollTop(), 1);
  social_->MouseUp();
}

// Hover is tracked per element: the row under the pointer (-1 past the last name), the add button
// left and the close button right at y + 260, and the up arrow at y + 50.
TEST_F(SocialTest, HoverMarksTheRowAndTheButtons) {
  Friends({"anna", "brom"});
  social_->Open(SocialController::kFriends, "");
  social_->MouseMove(kX + 100, RowY(1));
  EXPECT_EQ(social_->HoverRow(), 1);
  social_->MouseMove(kX + 100, RowY(2));
  EXPECT_EQ(social_->HoverRow(), -1);
  social_->MouseMove(kX + 60, kY + 260);
  EXPECT_TRUE(social_->AddHover());
  EXPECT_FALSE(social_->CloseHover());
  social_->MouseMove(kX + 200, kY + 260);
  EXPECT_FALSE(social_->AddHover());
  EXPECT_TRUE(social_->CloseHover());
  social_->MouseMove(kX + 260, kY + 50);
  EXPECT_TRUE(social_->UpHover());
  // A move that leaves every hover state unchanged asks for no redraw.
  const int before = redraws_;
  social_->MouseMove(kX + 261, kY + 51);
  EXPECT_EQ(redraws_, before);
}

// Dragging from near the corner clamps it between 10,8 and 346,19. After MouseUp, moves no longer
// drag, and ResetPosition returns the corner to 333,13.
TEST_F(SocialTest, TheWindowIsDraggedWithinItsLimits) {
  social_->Open(SocialController::kFriends, "");
  social_->MouseDown(kX + 5, kY + 5, false);
  social_->MouseMove(600, 400);
  EXPECT_EQ(social_->Corner(), (platform::Point{346, 19}));
  social_->MouseMove(0, 0);
  EXPECT_EQ(social_->Corner(), (platform::Point{10, 8}));
  social_->MouseUp();
  social_->MouseMove(200, 200);
  EXPECT_EQ(social_->Corner(), (platform::Point{10, 8}));
  social_->ResetPosition();
  EXPECT_EQ(social_->Corner(), (platform::Point{kX, kY}));
}

// The add button plays sound 3 and opens the input box: purpose 0 and text 157 for friends,
// purpose 1 and text 156 for the ignore list.
TEST_F(SocialTest, TheAddButtonOpensTheInputBoxOfTheListShown) {
  for (const auto list : {SocialController::kFriends, SocialController::kIgnored}) {
    social_->Open(list, "");
    log_.clear();
    social_->MouseDown(kX + 90, kY + 265, false);
    EXPECT_EQ(log_, (Names{"sound 3"}));
    EXPECT_TRUE(popups_.InputBoxOpen());
    EXPECT_EQ(popups_.input.purpose, list == SocialController::kFriends ? 0 : 1);
    EXPECT_EQ(popups_.input.caption, list == SocialController::kFriends ? "Text 157" : "Text 156");
    popups_.CloseInputBox();
  }
  // The close rectangle, relative to the corner, holds the point x + 200, y + 260 that the hover
  // test uses, and lies right of the add button's presses at x + 60 and x + 90.
  EXPECT_EQ(SocialController::kCloseButton, (platform::Rect{144, 253, 234, 279}));
}

}  // namespace
}  // namespace windows
