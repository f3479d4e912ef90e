/*
 * Drives the NPC list through fake services. The fixture wires each callback to a field, so a test
 * can set the view, the pointer and sprite sizes, then read back the labels, sounds, balloons and
 * viewport redraws they cause. Tests add NPCs with AddOrUpdate, start walks, attacks, bars,
 * balloons or deaths, step time with Tick, and inspect the list through Count, GetAt and the
 * per-index helpers. The list is kept in drawing order and actions advance one frame per tick, so
 * results depend on how many ticks ran. A last test pins rows of the NPC graphic metrics table.
 */
#include "world/npcs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "graphics/npc_metrics.h"
#include "world/character_fakes.h"
#include "world/npc_values.h"
#include "world/table_fixtures.h"

namespace world {

namespace {

using fixtures::Named;

// Builds a table record with a chosen picture and element; the element appears as the last part of
// a built label.
NpcValue Record(std::string name, std::uint16_t graphic, std::uint16_t element) {
  NpcValue r = Named<NpcValue>(std::move(name));
  r.graphic = graphic;
  r.element = element;
  return r;
}

// Graphic 5 has a second standing image, graphic 1 none.
constexpr std::int32_t kStill = 1;
constexpr std::int32_t kIdling = 5;

class NpcsTest : public testing::Test {
 protected:
  // Each service reads or writes a fixture field at call time, so a test can change balloonsOn,
  // the hover state or spriteSize between ticks.
  NpcsTest() {
    NpcsServices s;
    s.showBalloons = [this] { return balloonsOn; };
    s.npcColour = [] { return 4; };
    s.table = &table;
    s.viewPixel = [this] { return viewPixel; };
    s.viewTile = [this] { return viewTile; };
    s.mapLargest = [] { return platform::Point{40, 40}; };
    s.characterHovered = [this] { return characterHovered; };
    // Also logs every graphic whose size is asked for, so tests can check that sizes are asked for
    // once.
    s.spriteSize = [this](std::int32_t g) {
      sizesAsked.push_back(g);
      return spriteSize;
    };
    // Labels are logged as name/colour/element, for example Toad/0/3.
    s.setNameLabel = [this](const std::string& name, std::int32_t colour, std::int32_t element) {
      labels.push_back(name + "/" + std::to_string(colour) + "/" + std::to_string(element));
    };
    s.playEffectSoundAt = [this](std::int32_t e, std::int32_t x, std::int32_t y) {
      sounds.push_back("effect " + std::to_string(e) + " at " + std::to_string(x) + "," +
                       std::to_string(y));
    };
    s.playEffectFull = [this](std::int32_t n) { sounds.push_back("full " + std::to_string(n)); };
    s.raiseViewportRedraw = [this] { ++viewportRedraws; };
    s.makeBalloon = [this](const std::string& speaker, const std::string& text,
                           std::int32_t colour) {
      return drawing.CreateBalloon(speaker, text, colour);
    };
    npcs = std::make_unique<Npcs>(std::move(s));
  }

  // By default an NPC has the still picture, record 1 (Toad), the name npc followed by its index,
  // and facing 0.
  void Add(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t graphic = kStill,
           std::int32_t recordId = 1) {
    npcs->AddOrUpdate(index, recordId, graphic, "npc" + std::to_string(index), x, y, 0);
  }
  std::vector<std::pair<int, int>> Cells() const {
    std::vector<std::pair<int, int>> cells;
    for (std::int32_t i = 0; i < npcs->Count(); ++i)
      cells.emplace_back(npcs->GetAt(i).x, npcs->GetAt(i).y);
    return cells;
  }
  std::vector<std::int32_t> Indexes() const {
    std::vector<std::int32_t> indexes;
    for (std::int32_t i = 0; i < npcs->Count(); ++i) indexes.push_back(npcs->GetAt(i).index);
    return indexes;
  }
  // Finds an NPC by its index rather than its list position; an absent index yields a default Npc.
  Npc At(std::int32_t index) const {
    for (std::int32_t i = 0; i < npcs->Count(); ++i)
      if (npcs->GetAt(i).index == index) return npcs->GetAt(i);
    return {};
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) npcs->Tick();
  }

  // Toad is record 1 with the still picture and element 3; Grocer is record 2 with the idling
  // picture and element 0.
  NpcValues table = fixtures::LoadedFrom<NpcValues>({fixtures::OnePiece(
      std::vector<NpcValue>{Record("Toad", kStill, 3), Record("Grocer", kIdling, 0)}, 2)});
  FakeDrawing drawing;
  bool balloonsOn = true;
  bool characterHovered = false;
  platform::Point viewPixel{0, 0};
  // The tile at the view centre, which RemoveOutOfRange measures from.
  platform::Point viewTile{10, 10};
  platform::Size spriteSize{0, 0};
  std::vector<std::int32_t> sizesAsked;
  std::vector<std::string> labels;
  std::vector<std::string> sounds;
  int viewportRedraws = 0;
  std::unique_ptr<Npcs> npcs;
};

TEST_F(NpcsTest, InsertsInDrawingOrderAndReAddsInPlace) {
  Add(1, 5, 3);
  Add(2, 2, 4);
  Add(3, 7, 3);
  // Order runs by row, then by column within the row: (5,3) and (7,3) share row 3 and come before
  // (2,4).
  EXPECT_EQ(Cells(), (std::vector<std::pair<int, int>>{{5, 3}, {7, 3}, {2, 4}}));

  // The same cell keeps the place; another cell moves it to its sorted place.
  Add(3, 7, 3);
  EXPECT_EQ(Indexes(), (std::vector<std::int32_t>{1, 3, 2}));
  // Moving NPC 1 to (9,5) puts it last, since row 5 is the largest; moving NPC 2 to (0,0) then
  // puts it first.
  Add(1, 9, 5);
  EXPECT_EQ(Indexes(), (std::vector<std::int32_t>{3, 2, 1}));
  Add(2, 0, 0);
  EXPECT_EQ(Indexes(), (std::vector<std::int32_t>{2, 3, 1}));
}

// Updating index 7 with another record takes the new record, picture, name and facing, and drops
// the walk, attack, health bar and dying state set before it.
TEST_F(NpcsTest, AnUpdateTakesTheNewRecordAndResetsTheActions) {
  npcs->AddOrUpdate(7, 1, kStill, "Toad", 5, 5, 2);
  npcs->StartWalk(7, 5, 6, 0);
  npcs->StartAttack(7, 1);
  npcs->ShowHealthBar(7, 50, 8);
  npcs->Kill(7, 3);
  npcs->AddOrUpdate(7, 2, kIdling, "Grocer", 5, 5, 3);
  const Npc npc = At(7);
  EXPECT_EQ(npc.recordId, 2);
  EXPECT_EQ(npcs->GetIdByIndex(7), 2);
  EXPECT_EQ(npc.graphic, kIdling);
  EXPECT_EQ(npc.name, "Grocer");
  EXPECT_EQ(npc.facing, 3);
  EXPECT_FALSE(npc.dying);
  EXPECT_FALSE(npc.walk.pending);
  EXPECT_FALSE(npc.attack.pending);
  EXPECT_FALSE(npc.bar.start);
  EXPECT_EQ(npc.bar.countdown, 0);
  // An index that was never added has no record id and gives -1.
  EXPECT_EQ(npcs->GetIdByIndex(8), -1);
}

TEST_F(NpcsTest, DirectionsAndCellsFromOutsideAreBounded) {
  // Out-of-range input is held in bounds: x 300 becomes 249, y -1 becomes 0 and facing 200 becomes
  // 3.
  npcs->AddOrUpdate(1, 1, kStill, "Toad", 300, -1, 200);
  EXPECT_EQ(At(1).x, 249);
  EXPECT_EQ(At(1).y, 0);
  EXPECT_EQ(At(1).facing, 3);
  Add(2, 5, 5);
  struct Case {
    std::int32_t x, y, direction;
    bool walks;
    std::int32_t after;
  };
  // Targets outside 0 to 40 on either axis (the map size from mapLargest) start no walk. A
  // direction below 0 becomes 0 and one above 3 becomes 3.
  const Case cases[] = {
      {5, 6, -1, true, 0},  {6, 6, 254, true, 3}, {41, 6, 0, false, 0},
      {6, 41, 0, false, 0}, {-1, 5, 0, false, 0}, {40, 40, 1, true, 1},
  };
  for (const Case& c : cases) {
    npcs->StartWalk(2, c.x, c.y, c.direction);
    EXPECT_EQ(At(2).walk.pending, c.walks) << c.x << "," << c.y;
    if (c.walks) {
      EXPECT_EQ(At(2).targetWalkDirection, c.after);
    }
    // Resets NPC 2 to (5,5) with no pending walk before the next case.
    npcs->AddOrUpdate(2, 1, kStill, "npc2", 5, 5, 0);
  }
  // Attack direction 77 is held to 3, and the NPC turns to face that way.
  npcs->StartAttack(2, 77);
  EXPECT_EQ(At(2).facing, 3);
}

TEST_F(NpcsTest, AWalkMovesAtOnceAndSlidesOverFourSteps) {
  Add(1, 5, 5);
  Add(2, 5, 7);
  npcs->StartWalk(1, 5, 8, 0);
  // The first tick of the walk puts the NPC on (5,8) at once, so the list reorders before the
  // slide is drawn.
  npcs->Tick();
  // On its new cell from the first step, and sorted behind the other.
  EXPECT_EQ(Indexes(), (std::vector<std::int32_t>{2, 1}));
  struct Step {
    std::int32_t frame;
    platform::Point offset;
  };
  // Direction 0: (32, -16) times three quarters at frame 0, nothing at frame 3.
  const Step steps[] = {{0, {24, -12}}, {1, {16, -8}}, {2, {8, -4}}, {3, {0, 0}}};
  for (const Step& step : steps) {
    const Npc npc = At(1);
    EXPECT_TRUE(npc.walk.running);
    EXPECT_EQ(npc.walk.frame, step.frame);
    // The offset is the full direction step times (3 - frame) / 4. At frame 1 this gives 32 * 2 /
    // 4 = 16 and -16 * 2 / 4 = -8.
    EXPECT_EQ(npc.ActionOffset(), step.offset) << step.frame;
    npcs->Tick();
  }
  // After the fourth frame the walk stops and its frame returns to 0.
  EXPECT_FALSE(At(1).walk.running);
  EXPECT_EQ(At(1).walk.frame, 0);
}

TEST_F(NpcsTest, WalkAndAttackOffsetsByDirection) {
  struct Case {
    std::int32_t direction;
    platform::Point walk0;
    platform::Point lunge;
  };
  // Gives the walk offset at frame 0 and the lunge offset at attack frame 2 for each direction; an
  // attack at frame 0 adds no offset.
  const Case cases[] = {{0, {24, -12}, {-7, 4}},
                        {1, {24, 12}, {-7, 0}},
                        {2, {-24, 12}, {7, 0}},
                        {3, {-24, -12}, {7, 4}}};
  for (const Case& c : cases) {
    Npc npc;
    npc.walk = {false, true, c.direction, 0};
    EXPECT_EQ(npc.ActionOffset(), c.walk0) << c.direction;
    npc.walk.running = false;
    npc.attack = {false, true, c.direction, 2};
    EXPECT_EQ(npc.ActionOffset(), c.lunge) << c.direction;
    npc.attack.frame = 0;
    EXPECT_EQ(npc.ActionOffset(), (platform::Point{0, 0}));
  }
}

// Frames 0 to 3 come one per tick. The attack sound, full 10, plays once, on the tick that reaches
// frame 1, and the fifth tick ends the attack.
TEST_F(NpcsTest, AnAttackRunsFourFramesWithItsSoundOnTheSecond) {
  Add(1, 5, 5);
  npcs->StartAttack(1, 2);
  std::vector<std::int32_t> frames;
  for (int i = 0; i < 4; ++i) {
    npcs->Tick();
    frames.push_back(At(1).attack.frame);
    EXPECT_EQ(At(1).attack.direction, 2);
    EXPECT_EQ(sounds.size(), i >= 1 ? 1u : 0u);
  }
  EXPECT_EQ(frames, (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(sounds, (std::vector<std::string>{"full 10"}));
  npcs->Tick();
  EXPECT_FALSE(At(1).attack.running);
}

TEST_F(NpcsTest, IdleFramesCycleOnlyWithASecondStandingImage) {
  Add(1, 5, 5, kIdling);
  Add(2, 6, 5, kStill);
  std::vector<int> frames;
  for (int i = 0; i < 6; ++i) {
    // Drains earlier flags, so the check after the tick sees only that tick's redraw.
    while (npcs->TakeRedraw()) {
    }
    npcs->Tick();
    frames.push_back(At(1).idleFrame);
    // A redraw when the picture changes: at 0 and at 2.
    EXPECT_EQ(npcs->TakeRedraw(), At(1).idleFrame == 0 || At(1).idleFrame == 2);
    EXPECT_EQ(At(2).idleFrame, 0);
  }
  // The idling picture cycles 1, 2, 3, 255, 0 and around again, while the still picture stays at
  // 0.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 255, 0, 1}));
  EXPECT_FALSE(graphics::NpcMetrics::HasSecondStanding(0));
  EXPECT_FALSE(graphics::NpcMetrics::HasSecondStanding(241));
}

TEST_F(NpcsTest, HealthBarFillsAndCountdowns) {
  struct Case {
    std::int32_t percent;
    std::uint8_t fill;
  };
  // The bar is 36 wide, and fill = percent * 36 / 100 rounded down, so 99 gives 35. Percentages
  // above 100 fill the bar and those below 0 leave it empty.
  const Case cases[] = {{50, 18}, {99, 35}, {100, 36}, {0, 0}, {254, 36}, {-1, 0}};
  Add(1, 5, 5);
  for (const Case& c : cases) {
    npcs->ShowHealthBar(1, c.percent, 8);
    EXPECT_EQ(At(1).bar.widths[0], c.fill) << c.percent;
  }
  // A countdown of 4 shows the bar for four of the eight ticks.
  npcs->ShowHealthBar(1, 0, 4);
  int shownSteps = 0;
  for (int i = 0; i < 8; ++i) {
    npcs->Tick();
    shownSteps += At(1).bar.shown ? 1 : 0;
  }
  EXPECT_EQ(shownSteps, 4);
  // 1234 has four digits, and the damage is shown for eight of the twelve ticks.
  npcs->ShowDamage(1, 1234, 0);
  EXPECT_EQ(At(1).damage.digitCount, 4);
  shownSteps = 0;
  for (int i = 0; i < 12; ++i) {
    npcs->Tick();
    shownSteps += At(1).damage.shown ? 1 : 0;
  }
  EXPECT_EQ(shownSteps, 8);
  // A negative amount leaves the earlier digit count in place.
  npcs->ShowDamage(1, -5, 0);
  EXPECT_EQ(At(1).damage.digitCount, 4);
}

TEST_F(NpcsTest, SpellEffectPlaysItsSoundAndRunsItsLoops) {
  Add(1, 4, 6);
  const graphics::MagicMapper magic;
  npcs->StartSpellEffect(1, 3);
  const std::int32_t frames = magic.FrameCount(3);
  const std::int32_t loops = magic.LoopCount(3);
  int runningSteps = 0;
  // The i == 0 term lets the first tick run before any effect state is read; 200 caps the loop if
  // the effect never ends.
  for (int i = 0; i < 200 && (i == 0 || At(1).effect.running); ++i) {
    npcs->Tick();
    runningSteps += At(1).effect.running ? 1 : 0;
  }
  // The effect sound plays once, at the NPC's cell.
  EXPECT_EQ(sounds, (std::vector<std::string>{"effect 3 at 4,6"}));
  // Frames 1 to the last frame + 1 and a step back to 0, each loop.
  EXPECT_EQ(runningSteps, loops * frames - 1);
}

TEST_F(NpcsTest, BalloonsQueueSixTextsAndComeOutInOrder) {
  Add(1, 5, 5);
  // Only one balloon is drawn at a time. Of the seven texts after the first, six wait in the queue
  // and the eighth is dropped.
  for (int i = 0; i < 8; ++i) npcs->ShowBalloon(1, "text" + std::to_string(i));
  EXPECT_EQ(drawing.log.balloons.size(), 1u);
  EXPECT_EQ(drawing.log.balloons[0].speaker, "npc1");
  EXPECT_EQ(drawing.log.balloons[0].colour, 4);
  EXPECT_EQ(At(1).queued, 6);
  // "text0": 5 / 3 + 24 steps; the next comes out when one is left.
  Ticks(23);
  EXPECT_EQ(drawing.log.balloons.size(), 1u);
  Ticks(1);
  ASSERT_EQ(drawing.log.balloons.size(), 2u);
  EXPECT_EQ(drawing.log.balloons[1].message, "text1");
  // Gives enough ticks for every queued text at up to 25 ticks each. Afterwards nothing is shown
  // and every balloon has been freed.
  Ticks(25 * 6);
  std::vector<std::string> shown;
  for (const auto& b : drawing.log.balloons) shown.push_back(b.message);
  EXPECT_EQ(shown, (std::vector<std::string>{"text0", "text1", "text2", "text3", "text4", "text5",
                                             "text6"}));
  EXPECT_FALSE(At(1).balloonShown);
  EXPECT_EQ(drawing.log.liveBalloons, 0);

  // With balloons switched off in the services, a new text shows nothing.
  balloonsOn = false;
  npcs->ShowBalloon(1, "quiet");
  EXPECT_FALSE(At(1).balloonShown);
}

// A copy of an Npc holds the balloon without freeing it, and only Clear releases it. GetAt outside
// the list, above or below, gives an empty Npc with index -1.
TEST_F(NpcsTest, CopiesDoNotOwnTheBalloon) {
  Add(1, 5, 5);
  npcs->ShowBalloon(1, "hello");
  { const Npc copy = npcs->GetAt(0); }
  EXPECT_EQ(drawing.log.liveBalloons, 1);
  EXPECT_TRUE(npcs->GetAt(0).balloon);
  const Npc outside = npcs->GetAt(5);
  EXPECT_EQ(outside.index, -1);
  EXPECT_FALSE(outside.balloon);
  EXPECT_EQ(npcs->GetAt(-1).index, -1);
  npcs->Clear();
  EXPECT_EQ(npcs->Count(), 0);
  EXPECT_EQ(drawing.log.liveBalloons, 0);
}

TEST_F(NpcsTest, RangeAroundTheViewCentre) {
  struct Case {
    std::int32_t x, y;
    bool kept;
  };
  // Each case is measured from the view centre tile (10,10). For example, (20,15) is 10 and 5 away
  // and is kept, while (21,15) is removed.
  const Case cases[] = {{20, 15, true},  {20, 10, true},  {3, 2, false},  {10, 22, true},
                        {10, 23, false}, {21, 15, false}, {22, 11, true}, {0, 10, true}};
  std::int32_t index = 0;
  for (const Case& c : cases) Add(++index, c.x, c.y);
  npcs->RemoveOutOfRange();
  for (std::int32_t i = 1; i <= index; ++i) {
    const Case& c = cases[i - 1];
    EXPECT_EQ(npcs->IsAlive(i), c.kept) << c.x << "," << c.y;
  }
}

TEST_F(NpcsTest, DyingCountsDownOnBothLoopsAndEndsInRemoval) {
  Add(1, 10, 10);
  Add(2, 11, 10, kStill, 2);
  Add(3, 12, 10, kStill, 2);
  // Killing by record id hits every NPC with that record. NPCs 2 and 3 stop counting as alive and
  // as occupying their cells, but they stay in the list.
  npcs->KillByRecordId(2);
  EXPECT_TRUE(npcs->IsAlive(1));
  EXPECT_FALSE(npcs->IsAlive(2));
  EXPECT_FALSE(npcs->IsAlive(3));
  EXPECT_FALSE(npcs->IsNpcAt(11, 10));
  EXPECT_TRUE(npcs->IsNpcAt(10, 10));
  Ticks(4);
  // The two dying NPCs raise one viewport redraw each per tick: 2 * 4 = 8.
  EXPECT_EQ(viewportRedraws, 8);
  EXPECT_EQ(At(2).dyingCountdown, 5);
  // RemoveOutOfRange lowers the countdown too. Starting from 5, four calls keep both dying NPCs
  // and the fifth removes them, leaving only NPC 1.
  for (int i = 0; i < 4; ++i) npcs->RemoveOutOfRange();
  EXPECT_EQ(npcs->Count(), 3);
  npcs->RemoveOutOfRange();
  EXPECT_EQ(Indexes(), (std::vector<std::int32_t>{1}));
}

// Each TakeRedraw call clears one NPC's flag, so three NPCs with new damage give three trues and
// then false.
TEST_F(NpcsTest, TakeRedrawHandsOutOneFlagPerCall) {
  for (std::int32_t i = 1; i <= 3; ++i) Add(i, 4 + i, 5);
  for (std::int32_t i = 1; i <= 3; ++i) npcs->ShowDamage(i, 5, 0);
  npcs->Tick();
  EXPECT_TRUE(npcs->TakeRedraw());
  EXPECT_TRUE(npcs->TakeRedraw());
  EXPECT_TRUE(npcs->TakeRedraw());
  EXPECT_FALSE(npcs->TakeRedraw());
}

// The pointer over the NPC at (5, 5) with the view at 0, 0: the sprite's foot
// point is (319, 320).
constexpr platform::Point kOverNpc{319, 300};

// Two ticks under the pointer build the label once, using Toad's element 3 and colour 0. Killing
// the NPC drops both the label and the hover.
TEST_F(NpcsTest, TheHoverLabelIsBuiltOnceAndLostOnAKill) {
  spriteSize = {40, 50};
  Add(1, 5, 5);
  npcs->SetHover(kOverNpc.x, kOverNpc.y);
  npcs->Tick();
  npcs->Tick();
  EXPECT_EQ(labels, (std::vector<std::string>{"Toad/0/3"}));
  EXPECT_TRUE(At(1).nameLabelShown);
  EXPECT_TRUE(npcs->Hovered());
  // Sizes are asked for once, when known.
  EXPECT_EQ(sizesAsked, (std::vector<std::int32_t>{kStill}));

  npcs->Kill(1, 10);
  npcs->Tick();
  EXPECT_FALSE(At(1).nameLabelShown);
  EXPECT_FALSE(npcs->Hovered());
}

// Labels follow the record. Resending the same record keeps the built label, while record 2 on the
// same index builds Grocer's label and asks for the size of its idling picture.
TEST_F(NpcsTest, AnIndexSentWithAnotherRecordTakesThatRecordsLabelAndPicture) {
  spriteSize = {40, 50};
  Add(1, 5, 5);
  npcs->SetHover(kOverNpc.x, kOverNpc.y);
  npcs->Tick();
  // Sent again with its own record: the label stays as it was built.
  Add(1, 5, 5);
  npcs->Tick();
  EXPECT_EQ(labels, (std::vector<std::string>{"Toad/0/3"}));
  // With another record under the pointer: that record's label, and the size
  // of its picture.
  Add(1, 5, 5, kIdling, 2);
  npcs->Tick();
  EXPECT_EQ(labels, (std::vector<std::string>{"Toad/0/3", "Grocer/0/0"}));
  EXPECT_TRUE(At(1).nameLabelShown);
  EXPECT_EQ(sizesAsked, (std::vector<std::int32_t>{kStill, kIdling}));
}

TEST_F(NpcsTest, HoverEdgesAndTheFrontmostNpc) {
  spriteSize = {40, 50};
  Add(1, 5, 5);
  struct Case {
    platform::Point pointer;
    bool over;
  };
  // With a 40 by 50 sprite whose foot point is (319,320), the cases place the hover box at x 299
  // to 339 and y 270 to 325. Each edge is tested from both sides.
  const Case cases[] = {{{299, 270}, true},  {{339, 325}, true},  {{298, 300}, false},
                        {{340, 300}, false}, {{319, 269}, false}, {{319, 326}, false}};
  for (const Case& c : cases) {
    npcs->SetHover(c.pointer.x, c.pointer.y);
    npcs->Tick();
    EXPECT_EQ(npcs->Hovered(), c.over) << c.pointer.x << "," << c.pointer.y;
  }
  // Two under the pointer: the one drawn last wins; a record the table does
  // not hold gets no label built.
  Add(2, 6, 6, kStill, 9);
  // The point (319,320) lies inside both sprites, and NPC 2 at (6,6) is drawn after NPC 1.
  npcs->SetHover(319, 320);
  labels.clear();
  npcs->Tick();
  EXPECT_TRUE(At(2).nameLabelShown);
  EXPECT_FALSE(At(1).nameLabelShown);
  EXPECT_TRUE(labels.empty());
}

// A hovered character takes the pointer: the NPC label is dropped, Hovered turns false and one
// viewport redraw is raised.
TEST_F(NpcsTest, NoLabelWhileACharacterIsHovered) {
  spriteSize = {40, 50};
  Add(1, 5, 5);
  npcs->SetHover(kOverNpc.x, kOverNpc.y);
  npcs->Tick();
  characterHovered = true;
  const int redraws = viewportRedraws;
  npcs->Tick();
  EXPECT_FALSE(At(1).nameLabelShown);
  EXPECT_FALSE(npcs->Hovered());
  EXPECT_EQ(viewportRedraws, redraws + 1);
}

// Pins metrics rows for a spread of graphics. The graphics 0, 171, 240, 241, -1 and 65535 give an
// empty row.
TEST(NpcMetricsTest, TheTableRows) {
  using Row = graphics::NpcMetrics::Row;
  struct Case {
    std::int32_t graphic;
    Row row;
  };
  const Case cases[] = {
      {1, {0, 16, 0, 0, false, 4}},
      {2, {0, 18, -6, -3, false, 0}},
      {4, {0, 18, -8, -4, false, 50}},
      {8, {0, 0, -2, -1, false, 75}},
      {11, {-15, 9, -4, -2, false, 40}},
      {22, {0, 11, 0, 0, true, 45}},
      {50, {4, 10, -6, -3, true, 82}},
      {89, {0, -4, 0, 0, true, 43}},
      {107, {-31, 4, -4, -2, false, 138}},
      {135, {0, 18, 0, 5, false, 41}},
      {166, {0, 18, 0, 0, true, 32}},
      {170, {0, 19, -8, -4, false, 17}},
      {0, {}},
      {171, {}},
      {240, {}},
      {241, {}},
      {-1, {}},
      {65535, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(graphics::NpcMetrics::For(c.graphic), c.row) << c.graphic;
  // Among graphics 1 to 13 only one has a second standing image, namely the fixture's idling
  // graphic 5.
  int withSecondImage = 0;
  for (std::int32_t g = 1; g <= 13; ++g)
    withSecondImage += graphics::NpcMetrics::HasSecondStanding(g);
  EXPECT_EQ(withSecondImage, 1);
}

}  // namespace

}  // namespace world
