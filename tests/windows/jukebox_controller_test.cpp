/*
 * Tests JukeboxController through a fixture whose service callbacks log graphics loading, freeing
 * and the typing switch, read the gold from gold_ and record requests. Presses are a mouse down
 * then up at points measured from the window's home corner. The tests cover song choice, the play
 * row's checks, the paid request, the 800-tick busy timer, the busy notice, dragging and hover.
 */
#include "windows/jukebox_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_fixtures.h"
#include "message_box_text.h"

namespace windows {
namespace {

using namespace fixtures;

// All the points below are offsets from kHome, so they move with it.
constexpr std::int32_t kX = JukeboxController::kHome.x;
constexpr std::int32_t kY = JukeboxController::kHome.y;
// Points on the song row, the play row and below them inside the rows' zone.
constexpr platform::Point kSongRow{kX + 100, kY + 60};
constexpr platform::Point kPlayRow{kX + 100, kY + 100};
constexpr platform::Point kBelowRows{kX + 100, kY + 130};

class JukeboxTest : public ::testing::Test {
 protected:
  JukeboxTest() {
    JukeboxServices s;
    s.notices = {&popups_, &items_, Text, Paired, [this] { log_.push_back("typing off"); }};
    s.requests = &recorder_.requests;
    // Read on each call, so a row can set gold_ just before its press.
    s.gold = [this] { return gold_; };
    s.loadGraphics = [this] { log_.push_back("load"); };
    s.freeGraphics = [this] { log_.push_back("free"); };
    jukebox_ = std::make_unique<JukeboxController>(std::move(s));
  }

  // A click at one point, down then up.
  void Press(platform::Point at) {
    jukebox_->MouseDown(at.x, at.y, false);
    jukebox_->MouseUp();
  }
  std::string Box() const { return MessageBoxText(popups_); }

  world::ItemValues items_ = Items();
  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  std::vector<std::string> log_;
  std::int32_t gold_ = 100;
  std::unique_ptr<JukeboxController> jukebox_;
};

TEST_F(JukeboxTest, OpeningKeepsTheRequesterAndChoosesTheFirstSong) {
  jukebox_->Open(true, "zelda");
  EXPECT_TRUE(jukebox_->IsOpen());
  EXPECT_TRUE(jukebox_->Busy());
  EXPECT_EQ(jukebox_->PlayTimer(), 800);
  EXPECT_EQ(jukebox_->Requester(), "zelda");
  EXPECT_EQ(jukebox_->Song(), 0);
  jukebox_->Close();
  EXPECT_FALSE(jukebox_->IsOpen());
  EXPECT_EQ(log_, (std::vector<std::string>{"load", "free"}));
}

// Nineteen presses from song 0 reach 19; the twentieth wraps back to 0 without opening any box.
TEST_F(JukeboxTest, TheSongRowStepsThroughTwentySongsAndBack) {
  jukebox_->Open(false, "");
  for (int i = 1; i < 20; ++i) Press(kSongRow);
  EXPECT_EQ(jukebox_->Song(), 19);
  Press(kSongRow);
  EXPECT_EQ(jukebox_->Song(), 0);
  EXPECT_EQ(Box(), "none");
}

// The price is 25. With 24 gold the P56 notice shows, and with 25 gold while busy the P107 notice
// shows, so gold is checked first. Only 25 gold while idle gets the yes/no ask with purpose 16. No
// row sends a request.
TEST_F(JukeboxTest, ThePlayRowChecksGoldThenBusyThenAsks) {
  struct Case {
    const char* name;
    std::int32_t gold;
    bool busy;
    std::string box;
  };
  const Case cases[] = {
      {"24 gold", 24, false, "1 0 P56a | P56b i1"},
      {"busy", 25, true, "1 0 P107a | P107b"},
      {"25 gold, idle", 25, false, "3 16 T283 | T284 25 i1?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is shared across rows, so the box and the log are reset before each one.
    popups_.CloseMessageBox();
    log_.clear();
    gold_ = c.gold;
    jukebox_->Open(c.busy, c.busy ? "zelda" : "");
    Press(kPlayRow);
    EXPECT_EQ(Box(), c.box);
    EXPECT_EQ(log_, (std::vector<std::string>{"load", "typing off"}));
    EXPECT_TRUE(recorder_.sink.Lines().empty());
  }
}

// Three presses choose song 3, which ends up in the request's two-wide last field.
TEST_F(JukeboxTest, TheConfirmPaysForTheChosenSong) {
  jukebox_->Open(false, "");
  for (int i = 0; i < 3; ++i) Press(kSongRow);
  jukebox_->ConfirmPlay();
  EXPECT_EQ(recorder_.sink.Lines(),
            (std::vector<std::string>{Request(21, 15, {{1, 0}, {1, 0}, {2, 3}})}));
}

// StartSong after Close still runs the timer: 799 ticks leave it busy, and the 800th frees it.
TEST_F(JukeboxTest, ASongKeepsTheJukeboxBusyFor800TicksOpenOrNot) {
  jukebox_->Open(false, "");
  jukebox_->Close();
  jukebox_->StartSong();
  for (int tick = 1; tick < 800; ++tick) jukebox_->Tick();
  EXPECT_TRUE(jukebox_->Busy());
  jukebox_->Tick();
  EXPECT_FALSE(jukebox_->Busy());
}

// With the window closed the notice shows nothing.
TEST_F(JukeboxTest, TheBusyNoticeShowsOnlyWhileOpen) {
  jukebox_->NoticeBusy();
  EXPECT_EQ(Box(), "none");
  jukebox_->Open(false, "");
  jukebox_->NoticeBusy();
  EXPECT_EQ(Box(), "1 0 P107a | P107b");
}

// The corner stops at 358, 107 however far the mouse goes, and the drag does not change the song.
TEST_F(JukeboxTest, APressBelowTheTwoRowsDragsTheWindow) {
  jukebox_->Open(false, "");
  jukebox_->MouseDown(kBelowRows.x, kBelowRows.y, false);
  jukebox_->MouseMove(kBelowRows.x + 500, kBelowRows.y + 500);
  jukebox_->MouseUp();
  EXPECT_EQ(jukebox_->Corner(), (platform::Point{358, 107}));
  EXPECT_EQ(jukebox_->Song(), 0);
}

// x kX + 18 is the zone's first column and kX + 17 lies outside it; kBelowRows is inside the zone
// but on no row.
TEST_F(JukeboxTest, HoverFollowsTheTwoRowsAndTheCloseButton) {
  struct Case {
    platform::Point at;
    std::int32_t row;
    bool close;
  };
  const Case cases[] = {
      {{kX + 18, kY + 51}, 0, false},  // the pixel row above row 0
      {{kX + 251, kY + 125}, 1, false},
      {kBelowRows, -1, false},
      {{kX + 17, kY + 60}, -1, false},  // the zone's edge is outside
      {{kX + 91, kY + 185}, -1, true},
  };
  jukebox_->Open(false, "");
  for (const Case& c : cases) {
    jukebox_->MouseMove(c.at.x, c.at.y);
    EXPECT_EQ(jukebox_->HoverRow(), c.row) << c.at.x << "," << c.at.y;
    EXPECT_EQ(jukebox_->CloseHover(), c.close) << c.at.x << "," << c.at.y;
  }
}

}  // namespace
}  // namespace windows
