/*
 * Tests the musician window: the fixture's services log played notes and attacks into log_, record
 * requests, and take canAct and the weapon graphic from fields a test can change. Points are
 * offsets from the home corner, where Open puts the window, so they hit the same keys until the
 * window is dragged. The tests cover which key plays which note, the wait between notes, dragging
 * when no note may play, reopening and hover.
 */
#include "windows/musician_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_fixtures.h"

namespace windows {
namespace {

using namespace fixtures;

// These offsets hold only while the corner sits at kHome, which Open restores.
constexpr std::int32_t kX = MusicianController::kHome.x;
constexpr std::int32_t kY = MusicianController::kHome.y;

class MusicianTest : public ::testing::Test {
 protected:
  MusicianTest() {
    MusicianServices s;
    s.requests = &recorder_.requests;
    s.playNote = [this](std::int32_t instrument, std::int32_t note) {
      log_.push_back("note " + std::to_string(instrument) + " " + std::to_string(note));
    };
    s.canAct = [this] { return canAct_; };
    s.weaponGraphic = [this] { return weapon_; };
    s.attack = [this] { log_.push_back("attack"); };
    musician_ = std::make_unique<MusicianController>(std::move(s));
    musician_->Open();
  }

  void Press(std::int32_t x, std::int32_t y) {
    musician_->MouseDown(x, y, false);
    musician_->MouseUp();
  }

  test_support::RequestRecorder recorder_;
  std::vector<std::string> log_;
  bool canAct_ = true;
  std::int32_t weapon_ = 49;
  std::unique_ptr<MusicianController> musician_;
};

TEST_F(MusicianTest, TheKeyboardsCornersPlayTheFirstAndTheLastNote) {
  struct Case {
    platform::Point at;
    std::int32_t instrument;
    std::int32_t note;
  };
  // The first two points are the keyboard's opposite corners, notes 1 and 36; weapons 49 and 50
  // both count as instruments.
  const Case cases[] = {
      {{kX + 16, kY + 15}, 49, 1},
      {{kX + 253, kY + 73}, 50, 36},
      {{kX + 34, kY + 35}, 49, 14},
  };
  for (const Case& c : cases) {
    log_.clear();
    recorder_.sink.sent.clear();
    weapon_ = c.instrument;
    // Two ticks before each press let every case after the first get past the wait between notes.
    musician_->Tick();
    musician_->Tick();
    Press(c.at.x, c.at.y);
    EXPECT_EQ(log_, (std::vector<std::string>{"note " + std::to_string(c.instrument) + " " +
                                                  std::to_string(c.note),
                                              "attack"}));
    EXPECT_EQ(recorder_.sink.Lines(),
              (std::vector<std::string>{Request(21, 10, {{1, c.instrument}, {1, c.note}})}));
  }
}

TEST_F(MusicianTest, ANoteWaitsTwoTicksForTheNext) {
  // Trace: the first press sends; the second, with no tick, and the third, after one tick, are
  // ignored; the fourth, after two ticks, sends.
  Press(kX + 16, kY + 15);
  Press(kX + 16, kY + 15);
  musician_->Tick();
  Press(kX + 16, kY + 15);
  EXPECT_EQ(recorder_.sink.Lines().size(), 1u);
  musician_->Tick();
  Press(kX + 16, kY + 15);
  EXPECT_EQ(recorder_.sink.Lines().size(), 2u);
}

TEST_F(MusicianTest, WithoutAnInstrumentOrWhenThrottledAKeyDragsTheWindow) {
  struct Case {
    const char* name;
    std::int32_t weapon;
    bool canAct;
  };
  const Case cases[] = {{"a sword", 5, true}, {"no action allowed", 49, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    musician_->Open();
    weapon_ = c.weapon;
    canAct_ = c.canAct;
    // The press lands on a key, yet with a sword (5) or canAct false it drags the window instead
    // of playing.
    musician_->MouseDown(kX + 20, kY + 20, false);
    musician_->MouseMove(kX + 30, kY + 25);
    musician_->MouseUp();
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(musician_->Corner(), (platform::Point{kX + 10, kY + 5}));
  }
}

TEST_F(MusicianTest, ReopeningPutsTheWindowBackHome) {
  // Dragging towards 0,0 would put the corner off screen; it stops at 10,8.
  musician_->MouseDown(kX + 5, kY + 100, false);
  musician_->MouseMove(0, 0);
  musician_->MouseUp();
  EXPECT_EQ(musician_->Corner(), (platform::Point{10, 8}));
  musician_->Close();
  musician_->Open();
  EXPECT_EQ(musician_->Corner(), MusicianController::kHome);
}

TEST_F(MusicianTest, HoverLightsTheKeyUnderThePointer) {
  // The point that plays note 36 lights column 11, row 2, counted from 0; x 15, one left of the
  // first key's point, lights nothing.
  musician_->MouseMove(kX + 253, kY + 73);
  EXPECT_EQ(musician_->HoverColumn(), 11);
  EXPECT_EQ(musician_->HoverRow(), 2);
  musician_->MouseMove(kX + 15, kY + 73);
  EXPECT_EQ(musician_->HoverColumn(), -1);
  EXPECT_EQ(musician_->HoverRow(), -1);
  musician_->MouseMove(kX + 91, kY + 82);
  EXPECT_TRUE(musician_->CloseHover());
}

}  // namespace
}  // namespace windows
