/*
 * Tests the boss health bars. Bars are filled either by server reports through SetHealth or, on
 * each Tick, by binding to boss NPCs on the map; TickNames then takes names and grade marks from
 * the NPC table. A dying bar blinks and hides five seconds after its last update on the steady
 * clock. The fixture connects the bars to a fake clock, the table, the NPC list and a redraw
 * counter. BossBarGraphics painting on a recording canvas and PopupElement's timed display are
 * checked as well.
 */
#include "ui/boss_bars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/config.h"
#include "graphics/gfx_transfers.h"
#include "graphics/interface_graphics.h"
#include "support/fake_clock.h"
#include "support/recording_frame_canvas.h"
#include "ui/boss_bar_graphics.h"
#include "world/npc_values.h"
#include "world/npcs.h"
#include "world/table_fixtures.h"

namespace {

using world::fixtures::LoadedFrom;
using world::fixtures::NamedRecords;
using world::fixtures::OnePiece;

// Records 1 to 5 are bosses of grade 1 and 2; 6 is none.
world::NpcValues Table() {
  std::vector<world::NpcValue> npcs = NamedRecords<world::NpcValue>(6);
  // Indexes 0 to 4, which are records 1 to 5, get grade 1 when even and grade 2 when odd; record 6
  // keeps no grade and so is no boss.
  for (int i = 0; i < 5; ++i) npcs[static_cast<std::size_t>(i)].boss = i % 2 ? 2 : 1;
  return LoadedFrom<world::NpcValues>({OnePiece(npcs, 6)});
}

class BossBarsTest : public ::testing::Test {
 protected:
  BossBarsTest() { bars.Connect({&clock, &table, &npcs, [this] { ++redraws; }}); }
  void Place(std::int32_t index, std::int32_t record) {
    // Each NPC is placed at x equal to its index on row 1, with the record number as its kind.
    npcs.AddOrUpdate(index, record, 1, "npc", index, 1, 0);
  }
  // The clock moved on by ms and one step taken: whether a bar still shows.
  bool ShownAfter(std::int64_t ms) {
    clock.Advance(ms);
    bars.Tick();
    return bars.AnyVisible();
  }
  std::vector<std::int32_t> Indexes() const {
    std::vector<std::int32_t> out;
    for (int i = 0; i < ui::BossBars::kCount; ++i) out.push_back(bars.Bar(i).npcIndex);
    return out;
  }

  test_support::FakeClock clock;
  world::NpcValues table = Table();
  world::Npcs npcs{{}};
  int redraws = 0;
  ui::BossBars bars;
};

TEST_F(BossBarsTest, FourServerBossesTakeThreeBarsTheLastTheThird) {
  for (std::int32_t i = 1; i <= 4; ++i) bars.SetHealth(10 + i, i, 50, false);
  // With all three bars full, the fourth report lands in the third bar, replacing index 13.
  EXPECT_EQ(Indexes(), (std::vector<std::int32_t>{11, 12, 14}));
  bars.SetHealth(12, 2, 30, false);
  EXPECT_EQ(bars.Bar(1).health, 30);
  EXPECT_TRUE(bars.Bar(1).healthKnown);
  bars.SetHealth(11, 1, 250, false);
  // A health of 250 is clamped to 100.
  EXPECT_EQ(bars.Bar(0).health, 100);
}

TEST_F(BossBarsTest, TheMapsBossesRebindEveryStep) {
  for (std::int32_t i = 1; i <= 4; ++i) Place(i, i);
  Place(5, 6);  // not a boss
  bars.Tick();
  // Binding from the map gives the same bars as the server case; a bar bound this way has no known
  // health until the NPC shows its own bar.
  EXPECT_EQ(Indexes(), (std::vector<std::int32_t>{1, 2, 4}));
  EXPECT_FALSE(bars.Bar(2).healthKnown);
}

TEST_F(BossBarsTest, ASecondBossOfAKindTakesNoBarShowingThatKind) {
  Place(1, 1);
  Place(2, 2);
  Place(3, 3);
  Place(4, 3);
  bars.Tick();
  // Index 4 has the same record as index 3, so it gets no bar of its own.
  EXPECT_EQ(Indexes(), (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(BossBarsTest, HealthFromTheNpcsBar) {
  Place(1, 1);
  bars.Tick();
  npcs.ShowHealthBar(1, 50, 8);  // 18 pixels
  bars.Tick();
  EXPECT_EQ(bars.Bar(0).health, 50);
  npcs.ShowHealthBar(1, 100, 8);
  bars.Tick();
  EXPECT_EQ(bars.Bar(0).health, 100);
  // The colour row depends on the bar's value: 13 or less gives row 2, 14 to 35 gives row 1, and
  // 36 or more gives row 0.
  EXPECT_EQ(ui::BossBar::ColourRow(13), 2);
  EXPECT_EQ(ui::BossBar::ColourRow(14), 1);
  EXPECT_EQ(ui::BossBar::ColourRow(35), 1);
  EXPECT_EQ(ui::BossBar::ColourRow(36), 0);
}

TEST_F(BossBarsTest, ADyingBarBlinksThenHidesFiveSecondsAfterItsLastUpdate) {
  bars.SetHealth(7, 2, 40, true);
  bars.TickNames();
  // A dying report sets the shown health to 0 whatever value was passed.
  EXPECT_EQ(bars.Bar(0).health, 0);
  std::vector<std::int32_t> states;
  for (int step = 0; step < 18; ++step) {
    bars.Tick();
    states.push_back(bars.Bar(0).blinkState);
  }
  // The blink repeats every nine ticks: four ticks on, then five off.
  EXPECT_EQ(states, (std::vector<std::int32_t>{1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0,
                                               0, 0}));
  // At 5000 ms after the last update the bar still shows; one millisecond later it is hidden.
  EXPECT_TRUE(ShownAfter(5000));
  EXPECT_FALSE(ShownAfter(1));
}

TEST_F(BossBarsTest, TheTimeOutHoldsWhereA32BitClockWouldWrap) {
  // About 25 and 50 days after the start the milliseconds pass 2^31 and 2^32.
  for (const std::int64_t wrap : {std::int64_t{1} << 31, std::int64_t{1} << 32}) {
    SCOPED_TRACE(wrap);
    // Starting 1000 ms before each wrap point, the five-second limit still holds across it.
    clock.steadyMs = wrap - 1000;
    bars.SetHealth(7, 2, 40, false);
    bars.TickNames();
    EXPECT_TRUE(ShownAfter(5000));
    EXPECT_FALSE(ShownAfter(1));
  }
}

TEST_F(BossBarsTest, TheNameIsPaintedOnceAndBlendedLessWhileADyingBarBlinks) {
  test_support::RecordingCanvas canvas;
  core::Config config{core::Config::Mode::Client, "/nonexistent/quarvel-boss-bar-test"};
  graphics::GfxTransfers transfers{config};
  const graphics::InterfaceGraphics sheets{transfers};
  const ui::PopupElement popup;
  ui::BossBarGraphics graphics(canvas, bars, popup);
  canvas.names[&graphics.NameSurface(0)] = "name";
  const auto nameLines = [&canvas] {
    std::vector<std::string> lines;
    std::copy_if(canvas.log.begin(), canvas.log.end(), std::back_inserter(lines),
                 [](const std::string& line) {
                   return line.find("name") != std::string::npos || line.starts_with("text");
                 });
    canvas.log.clear();
    return lines;
  };
  // Grade 2 and a name 48 wide in the recording's measure: it stands 20
  // further left than its width, after the two marks.
  bars.SetHealth(7, 2, 40, true);
  bars.TickNames();
  bars.Tick();
  ASSERT_EQ(bars.Bar(0).blinkState, 1);
  graphics.DrawBars(sheets);
  // The name is drawn once onto its own surface and then blended at alpha 190 while the dying bar
  // blinks on.
  EXPECT_EQ(nameLines(), (std::vector<std::string>{"begin texts on name", "text 8 @0,0 Record 2",
                                                   "alpha 190 name @552,22 0,0,68,14"}));
  while (bars.Bar(0).blinkState == 1) bars.Tick();
  graphics.DrawBars(sheets);
  // Once the blink turns off, the name surface is only blended, now at alpha 200, without being
  // painted again.
  EXPECT_EQ(nameLines(), (std::vector<std::string>{"alpha 200 name @552,22 0,0,68,14"}));
}

TEST_F(BossBarsTest, NamesAndMarksPaintFromTheRecord) {
  bars.SetHealth(1, 2, 40, false);
  bars.SetHealth(2, 1, 40, false);
  bars.SetHealth(3, 99, 40, false);  // past the table
  bars.TickNames();
  EXPECT_EQ(bars.Bar(0).gradeMarks, 2);
  EXPECT_EQ(bars.Bar(0).name, "Record 2");
  EXPECT_EQ(bars.Bar(1).gradeMarks, 1);
  // A record past the table gives an empty name and no marks, but the bar still counts as painted.
  EXPECT_EQ(bars.Bar(2).name, "");
  EXPECT_EQ(bars.Bar(2).gradeMarks, 0);
  EXPECT_TRUE(bars.Bar(2).painted);
  bars.HideAll();
  EXPECT_FALSE(bars.AnyVisible());
  // HideAll frees every bar, so the first free bar is 0 again.
  EXPECT_EQ(bars.FreeBarIndex(), 0);
}

TEST(PopupElementTest, ShowsItsResultForFifteenHundredMilliseconds) {
  test_support::FakeClock clock;
  ui::PopupElement popup(&clock);
  popup.Show(230, 244, 9, "Troll");
  // Show only queues the popup; Paint on the next step makes it visible.
  EXPECT_FALSE(popup.IsShown());  // painted on the next step
  popup.Paint();
  EXPECT_TRUE(popup.IsShown());
  EXPECT_EQ(popup.Headline(), "weakness discovered !");
  EXPECT_EQ(popup.Glyph(), 6);
  int steps = 0;
  while (popup.IsShown()) {
    clock.Advance(120);
    popup.Tick();
    ++steps;
  }
  // Thirteen 120 ms ticks make 1560 ms, the first tick past 1500 ms.
  EXPECT_EQ(steps, 13);  // gone between 1500 and 1620 ms
  // All-zero arguments give the other headline and glyph 0.
  popup.Show(0, 0, 0, "Rat");
  EXPECT_EQ(popup.Headline(), "no weakness found");
  EXPECT_EQ(popup.Glyph(), 0);
}

}  // namespace
