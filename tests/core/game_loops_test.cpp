/*
 * Drives the render and logic loops tick by tick, and uses the Recorder to log the counter value
 * at which each piece of work ran. The render counter runs a 49-step cycle whose phases decide
 * cache loads, sprite composing, pending play, delayed full repaints, music steps and the
 * draw-error budget. The logic counter wraps from 199 to 0 and spaces the 120, 240 and 600 work
 * and the game-frame flag. Each test sets a counter or a switch, ticks a fixed number of times and
 * compares the recorded values.
 */
#include "core/game_loops.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mock_sfx.h"

#include <map>
#include <string>

#include "core/animation_controller.h"

namespace core {
namespace {

using ::testing::NiceMock;
using ::testing::Return;

// Records on which counter value each piece of work ran.
struct Recorder {
  std::map<std::string, std::vector<int>> runs;
  const GameLoops* loops = nullptr;
  bool render = true;
  Work At(const std::string& name) {
    // Captures this and the name, so the Recorder must outlive the work, and loops must be set
    // before the first tick.
    return [this, name] {
      runs[name].push_back(render ? loops->RenderCounter() : loops->LogicCounter());
    };
  }
};

LoopWork RecordingWork(Recorder& r) {
  LoopWork work;
  work.composeSprites = r.At("compose");
  // Three load slots let the test see in which phase of four each one runs.
  work.cacheLoads = {{{r.At("load1")}, {r.At("load2")}, {r.At("load3")}}};
  work.play = r.At("play");
  work.paintFullDelayed = r.At("paintFull");
  // Answers false, so no screenshot is taken unless a test replaces this.
  work.takePrintScreen = [] { return false; };
  work.rangeRemoval = {r.At("range")};
  work.cacheTrims = {r.At("trim")};
  work.moduleTick = r.At("modules");
  work.render = r.At("render");
  work.keyboardTick = r.At("keyboard");
  work.ticks120 = {r.At("t120")};
  work.ticks240 = {r.At("t240")};
  work.ticks600 = {r.At("t600")};
  return work;
}

std::vector<int> Range(int from, int to, int step = 1) {
  std::vector<int> values;
  for (int v = from; v <= to; v += step) values.push_back(v);
  return values;
}

TEST(GameLoopsTest, RenderCadenceOverTwoCycles) {
  Recorder r;
  GameLoops loops(RecordingWork(r), nullptr, nullptr, false);
  r.loops = &loops;
  // One tick finishes the starting cycle, then one full cycle of 49 follows.
  for (int i = 0; i < 1 + 49; ++i) loops.RenderTick();
  // The first tick runs at 49 (phase 1 and the end of the cycle), then 1 to 49.
  EXPECT_EQ(r.runs["trim"], (std::vector<int>{49, 49})) << "only at the end of a cycle";
  EXPECT_EQ(r.runs["modules"].size(), 2u);
  std::vector<int> load1 = {49};
  for (int c : Range(1, 49, 4)) load1.push_back(c);
  EXPECT_EQ(r.runs["load1"], load1);
  EXPECT_EQ(r.runs["compose"], load1);
  // Load 1 runs where the counter leaves remainder 1 by 4, load 2 at remainder 2 and load 3 at
  // remainder 3: 1, 5 ... 49; 2, 6 ... 46; 3, 7 ... 47.
  EXPECT_EQ(r.runs["load2"], Range(2, 46, 4));
  EXPECT_EQ(r.runs["load3"], Range(3, 47, 4));
  // Range removal runs at 20 and 40, only in the full cycle and not on the starting tick at 49.
  EXPECT_EQ(r.runs["range"], (std::vector<int>{20, 40}));
  EXPECT_EQ(r.runs["render"].size(), 50u);
  // The counter moves on after the work, so after the tick at 49 it reads 1.
  EXPECT_EQ(loops.RenderCounter(), 1);
  // No load ever runs on a multiple of 4.
  for (const char* name : {"load1", "load2", "load3"})
    for (int c : r.runs[name]) EXPECT_NE(c % 4, 0) << name << " at " << c;
}

TEST(GameLoopsTest, DebugStopsCacheLoadsOnly) {
  Recorder r;
  GameLoops loops(RecordingWork(r), nullptr, nullptr, true);
  r.loops = &loops;
  // A pending play waits for a phase-1 tick, and the first tick at 49 already is one.
  loops.SetPendingPlay(1);
  // The countdown steps once per phase-1 tick, at 49 and then at 1, and the repaint runs when it
  // reaches zero.
  loops.SetFullRepaintCountDown(2);
  for (int i = 0; i < 50; ++i) loops.RenderTick();
  EXPECT_TRUE(r.runs["load1"].empty());
  EXPECT_TRUE(r.runs["load2"].empty());
  EXPECT_TRUE(r.runs["load3"].empty());
  EXPECT_FALSE(r.runs["compose"].empty());
  EXPECT_EQ(r.runs["trim"].size(), 2u);
  EXPECT_EQ(r.runs["play"], (std::vector<int>{49})) << "pending play runs on the next phase-1 tick";
  EXPECT_EQ(r.runs["paintFull"], (std::vector<int>{1})) << "the second phase-1 tick";
}

TEST(GameLoopsTest, MusicStepEveryTwelfthRenderTick) {
  Recorder r;
  NiceMock<MockSfx> sfx;
  LoopWork work = RecordingWork(r);
  std::int32_t control = 3;
  work.mapMusicControl = [&control] { return control; };
  work.mapMusicId = [] { return 7; };
  int screenshots = 0;
  bool printScreen = false;
  // exchange hands out the print-screen request once, so no later tick takes a second screenshot.
  work.takePrintScreen = [&printScreen] { return std::exchange(printScreen, false); };
  work.saveScreenshot = [&screenshots] { ++screenshots; };
  GameLoops loops(std::move(work), nullptr, &sfx, false);
  r.loops = &loops;
  // Starting at 1 makes the ticks run at 1 to 48, so the music step runs at 12, 24, 36 and 48.
  loops.SetRenderCounter(1);

  // There is one music step per twelfth tick; only the first finds a request, and it plays track
  // 5.
  EXPECT_CALL(sfx, TakeMusicRequest()).Times(4).WillOnce(Return(true)).WillRepeatedly(Return(false));
  EXPECT_CALL(sfx, GetRequestedTrack()).WillOnce(Return(5));
  EXPECT_CALL(sfx, PlayMusic(5));
  EXPECT_CALL(sfx, IsMusicPlaying()).WillRepeatedly(Return(false));
  EXPECT_CALL(sfx, IsMusicPauseOver()).WillRepeatedly(Return(true));
  EXPECT_CALL(sfx, StartMusicPause()).Times(4);
  EXPECT_CALL(sfx, RequestMusic(7)).Times(2);  // control 3, then 5; not 2 or 6
  for (int i = 0; i < 11; ++i) loops.RenderTick();  // c = 1 .. 11
  loops.RenderTick();                                // c = 12
  control = 2;
  printScreen = true;
  for (int i = 0; i < 12; ++i) loops.RenderTick();  // ... 24
  EXPECT_EQ(screenshots, 1);
  control = 6;
  for (int i = 0; i < 12; ++i) loops.RenderTick();  // ... 36
  control = 5;
  for (int i = 0; i < 12; ++i) loops.RenderTick();  // ... 48
}

TEST(GameLoopsTest, LogicCadenceAndTheGameFrameFlag) {
  Recorder r;
  r.render = false;
  // A real hub gives the 240 work a step counter to advance.
  AnimationController hub(true, HubControllers{}, HubServices{});
  GameLoops loops(RecordingWork(r), &hub, nullptr, false);
  r.loops = &loops;
  std::vector<int> gameFrames;
  for (int i = 0; i < 400; ++i) {
    loops.LogicTick();
    // The flag is read after each tick, so a frame is logged at the counter value that tick left.
    if (loops.TakeGameFrame()) gameFrames.push_back(loops.LogicCounter());
  }
  EXPECT_EQ(r.runs["keyboard"].size(), 400u);
  auto twice = [](std::vector<int> v) {
    std::vector<int> both = v;
    both.insert(both.end(), v.begin(), v.end());
    return both;
  };
  std::vector<int> t120 = Range(20, 180, 20);
  t120.push_back(0);
  EXPECT_EQ(r.runs["t120"], twice(t120));
  // The frame flag comes one tick after each 120 step: steps at 20 ... 180 and 0, frames at 21 ...
  // 181 and 1.
  EXPECT_EQ(gameFrames, twice(Range(1, 181, 20)));
  std::vector<int> t240 = Range(40, 160, 40);
  t240.push_back(0);
  EXPECT_EQ(r.runs["t240"], twice(t240));
  // The 600 work runs at 100 and at the wrap to 0, twice over the 400 ticks.
  EXPECT_EQ(r.runs["t600"], twice({100, 0}));
  // Step240 ran ten times: the hub counted its steps from 54.
  EXPECT_EQ(hub.GetStep(), 64);
}

TEST(GameLoopsTest, EveryCadenceRunsWhenTheCounterWraps) {
  Recorder r;
  r.render = false;
  GameLoops loops(RecordingWork(r), nullptr, nullptr, false);
  r.loops = &loops;
  // 199 is the last value before the counter wraps to 0.
  loops.SetLogicCounter(199);
  loops.LogicTick();
  EXPECT_EQ(loops.LogicCounter(), 0);
  for (const char* name : {"t120", "t240", "t600"})
    EXPECT_EQ(r.runs[name], (std::vector<int>{0})) << name;
  // The frame is raised by the following tick, not the wrapping one, and taking it clears it.
  EXPECT_FALSE(loops.TakeGameFrame());
  loops.LogicTick();
  EXPECT_TRUE(loops.TakeGameFrame());
  EXPECT_FALSE(loops.TakeGameFrame());
}

TEST(GameLoopsTest, DrawErrorsAreCountedPerRenderCycle) {
  Recorder r;
  GameLoops loops(RecordingWork(r), nullptr, nullptr, false);
  r.loops = &loops;
  loops.RenderTick();  // the first tick ends a cycle
  EXPECT_FALSE(loops.CountDrawError());
  EXPECT_FALSE(loops.CountDrawError());
  // The tick at 49 ends the second cycle and clears the count.
  for (int i = 0; i < 49; ++i) loops.RenderTick();
  EXPECT_EQ(loops.DrawErrors(), 0);
  EXPECT_FALSE(loops.CountDrawError());
  EXPECT_FALSE(loops.CountDrawError());
  // In a cycle, the first two errors return false and the third returns true.
  EXPECT_TRUE(loops.CountDrawError());
}

}  // namespace
}  // namespace core
