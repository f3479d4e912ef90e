/*
 * Drives the per-tick animation of `Players` after `ConnectTick` has wired its services. The fakes
 * record effect sounds with the attenuation -(x + y) of their cell, and weapon and effect sounds
 * routed through the sound mapper. They also record action locks, name labels built under the
 * pointer, and syncs of the own position. Tests start walks, jumps, seating, attacks, emotes,
 * casts, spells and countdown displays, then step `Tick` and read the records through the peer.
 * `Compose` stands in for the render loop, because most actions wait for their pose. A table also
 * checks `Player::DrawOffset`, and a last test checks that level-up effects wait for an attack to
 * end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "world/character_fakes.h"
#include "world/players.h"
#include "world/players_peer.h"

namespace world {

namespace {

using Sound = std::pair<std::int32_t, std::int32_t>;

// Attenuation -(x + y) at cell x, y.
class FakeSound : public MapSoundService {
 public:
  explicit FakeSound(std::vector<Sound>& effects) : effects_(effects) {}
  void PlayAmbient(std::int32_t, std::int32_t) override {}
  void FadeOutAmbient() override {}
  // Keeps each played effect as a (number, volume) pair, in the order played.
  void PlayEffect(std::int32_t n, std::int32_t v) override { effects_.emplace_back(n, v); }
  std::int32_t DistanceAttenuation(std::int32_t x, std::int32_t y) const override {
    return -(x + y);
  }

 private:
  // Points at a vector owned by the fixture, which is declared before this fake so it outlives it.
  std::vector<Sound>& effects_;
};

// Compares whole names; "-" matches none of the tests' names, so nobody is a friend or ignored
// until a test sets one.
class FakeSocial : public SocialService {
 public:
  bool IsFriend(const std::string& name) const override { return name == friendName; }
  bool IsIgnored(const std::string& name) const override { return name == ignoredName; }
  std::string friendName = "-";
  std::string ignoredName = "-";
};

// A character list whose tick records what it plays, locks and builds.
class PlayersTickTest : public testing::Test {
 protected:
  // Every service points back into the fixture, so the tests can read what each tick did.
  PlayersTickTest() {
    PlayersTickServices tick;
    tick.sound = &sound;
    tick.sounds = &sounds;
    // Counts how often a dying character locks the player's actions.
    tick.lockActions = [this] { ++locks; };
    // Returns `view`, so moving it shifts every hover box on the next tick.
    tick.viewPixel = [this] { return view; };
    // Stores each built label as "text/colour/e", so one string comparison checks all three
    // values.
    tick.setNameLabel = [this](const std::string& text, std::int32_t colour, std::int32_t e) {
      labels.push_back(text + "/" + std::to_string(colour) + "/" + std::to_string(e));
    };
    tick.social = &social;
    // Records which ids had their own position synced after seating.
    tick.syncOwnPosition = [this](std::int32_t id) { synced.push_back(id); };
    players.ConnectTick(std::move(tick));
  }

  void Add(std::int32_t id, std::int32_t x, std::int32_t y) {
    CharacterEntry entry;
    entry.id = id;
    entry.name = "char" + std::to_string(id);
    entry.x = x;
    entry.y = y;
    players.Add(entry);
  }
  Player& Record(std::int32_t id) { return PlayersTestPeer::Record(players, id); }
  // Every pose composed, as the render loop leaves a character after a while.
  void Compose(std::int32_t id) { Record(id).poses.fill(true); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) players.Tick();
  }
  std::vector<std::int32_t> Ids() const {
    std::vector<std::int32_t> ids;
    for (std::int32_t i = 0; i < players.Count(); ++i) ids.push_back(players.GetAt(i).id);
    return ids;
  }

  FakeDrawing drawing;
  FakeGameController game;
  FakeSocial social;
  core::Config config{core::Config::Mode::Client, "/nonexistent/quarvel-world-test"};
  std::vector<Sound> effects;
  FakeSound sound{effects};
  std::vector<Sound> weaponSounds;
  std::vector<Sound> effectSounds;
  // Weapon sounds land in `weaponSounds` and effect sounds in `effectSounds`, as the attack and
  // spell tests expect.
  graphics::SoundMapper sounds{
      [this](std::int32_t n, std::int32_t v) { weaponSounds.emplace_back(n, v); },
      [this](std::int32_t n, std::int32_t v) { effectSounds.emplace_back(n, v); }};
  int locks = 0;
  int viewportRedraws = 0;
  platform::Point view;
  std::vector<std::string> labels;
  std::vector<std::int32_t> synced;
  // Character 1 is the own character unless a test changes it; volumes for the own character are
  // 0.
  std::int32_t ownId = 1;
  // Declared last, so every service and fake it points to is built before it and destroyed after
  // it.
  Players players{{&drawing, &game, config, [this] { ++viewportRedraws; }, [this] { return ownId; }}};
};

// With no walk pose composed, three ticks leave the walk unstarted. Once the pose exists, the cell
// changes at the start and four frames follow.
TEST_F(PlayersTickTest, AWalkWaitsForItsPoseThenRunsFourFramesFromTheNewCell) {
  Add(2, 10, 10);
  players.StartWalk(2, 10, 11, 0);
  Ticks(3);  // the walk pose is not composed yet
  EXPECT_FALSE(Record(2).walk.running);
  EXPECT_EQ(players.GetY(2), 10);
  EXPECT_FALSE(players.IsWalking(2));

  // Only the first-half walk pose is needed for the walk to start.
  Record(2).poses[kPoseWalkFirstHalf] = true;
  std::vector<std::int32_t> frames;
  for (int i = 0; i < 5; ++i) {
    players.Tick();
    frames.push_back(Record(2).walk.running ? Record(2).walk.frame : -9);
  }
  // -9 marks a tick after which the walk no longer runs: frames 0 to 3, then done on the fifth
  // tick.
  EXPECT_EQ(frames, (std::vector<std::int32_t>{0, 1, 2, 3, -9}));
  EXPECT_EQ(players.GetY(2), 11);
  EXPECT_EQ(players.GetDirection(2), 0);
}

// A new target given mid-walk moves the character to it at once and restarts at frame 0.
TEST_F(PlayersTickTest, AWalkQueuedDuringAWalkRestartsFromItsNewTarget) {
  Add(2, 10, 10);
  Compose(2);
  players.StartWalk(2, 11, 10, 3);
  Ticks(2);
  players.StartWalk(2, 12, 10, 3);
  players.Tick();
  EXPECT_EQ(Record(2).walk.frame, 0);
  EXPECT_EQ(players.GetX(2), 12);
}

// Jumping ends floor sitting on its first tick, and plays one sound on its second tick at the
// target cell: -(4 + 6) = -10.
TEST_F(PlayersTickTest, AJumpPlaysItsSoundOnItsSecondTickAndSitsNoLonger) {
  Add(2, 4, 5);
  Compose(2);
  Record(2).sittingOnFloor = true;
  players.StartJump(2, 4, 6, 0);
  players.Tick();
  EXPECT_TRUE(effects.empty());
  EXPECT_FALSE(Record(2).sittingOnFloor);
  players.Tick();
  EXPECT_EQ(effects, (std::vector<Sound>{{Players::kJumpSound, -10}}));
  Ticks(3);
  EXPECT_FALSE(Record(2).jump.running);
  EXPECT_EQ(effects.size(), 1u);
}

// Each start operation clamps its cell and direction as `Add` does. Between cases the character
// finishes its actions so the next start is not swallowed.
TEST_F(PlayersTickTest, StartOperationsHoldOutsideValuesWithinTheirBounds) {
  Add(2, 4, 5);
  Compose(2);
  struct Case {
    std::int32_t x, y, direction;
    std::int32_t wantX, wantY, wantDirection;
  };
  // Row 1 clamps low and high to 0, 249 and 0. Row 2 takes the int32 extremes to 249, 0 and 3. Row
  // 3 keeps the bounds themselves.
  const Case cases[] = {{-1, 300, -1, 0, 249, 0},
                        {INT_MAX, INT_MIN, INT_MAX, 249, 0, 3},
                        {249, 0, 3, 249, 0, 3}};
  for (const Case& c : cases) {
    players.StartWalk(2, c.x, c.y, c.direction);
    players.Tick();
    EXPECT_EQ(players.GetX(2), c.wantX);
    EXPECT_EQ(players.GetY(2), c.wantY);
    EXPECT_EQ(Record(2).walk.direction, c.wantDirection);
    players.StartJump(2, c.x, c.y, c.direction);
    players.StartSitOnChair(2, c.x, c.y, c.direction);
    players.StartAttack(2, c.direction, false);
    // The attack, the last start of the three, leaves the facing at the clamped direction.
    EXPECT_EQ(players.GetDirection(2), c.wantDirection);
    players.Tick();
    EXPECT_EQ(players.GetX(2), c.wantX);
    // The chair start clamps its direction too.
    EXPECT_EQ(Record(2).chairDirection, c.wantDirection);
    Ticks(5);
  }
  // Absent ids change nothing.
  players.StartWalk(99, 1, 1, 1);
  players.StartEmote(99, 1);
  EXPECT_FALSE(players.Exists(99));
}

// A direction of -1 starts the cast without turning; 0 turns the character to face 0.
TEST_F(PlayersTickTest, CastingTurnsOnlyForADirection) {
  Add(2, 4, 5);
  players.SetDirection(2, 2);
  players.StartCastingAnimation(2, -1);
  EXPECT_EQ(players.GetDirection(2), 2);
  EXPECT_TRUE(players.IsCastingAnimation(2));
  players.StartCastingAnimation(2, 0);
  EXPECT_EQ(players.GetDirection(2), 0);
  Compose(2);
  Ticks(5);
  EXPECT_FALSE(players.IsCastingAnimation(2));
}

// A suppressed attack plays no weapon sound for that one attack; the next attack sounds on its
// second tick. Weapon graphic 49 queues `kWeaponEmote`, which waits for its pose like any emote.
TEST_F(PlayersTickTest, ASuppressedAttackIsSilentOnceAndWeapon49QueuesItsEmote) {
  Add(2, 4, 5);
  ownId = 2;  // the own character: full volume
  Compose(2);
  players.SetWeaponGraphic(2, 0);
  players.StartAttack(2, 1, true);
  EXPECT_TRUE(players.IsAttacking(2));
  Ticks(5);
  EXPECT_TRUE(weaponSounds.empty());
  EXPECT_FALSE(players.IsAttacking(2));
  players.StartAttack(2, 1, false);
  players.Tick();
  EXPECT_TRUE(weaponSounds.empty());  // frame 0
  players.Tick();
  // Weapon graphic 0 plays weapon sound 1 at the own character's volume 0.
  EXPECT_EQ(weaponSounds, (std::vector<Sound>{{1, 0}}));
  Ticks(3);

  players.SetWeaponGraphic(2, 49);
  Record(2).poses[kPoseEmote] = false;
  players.StartAttack(2, 0, false);
  Ticks(2);
  EXPECT_TRUE(Record(2).emote.pending);
  EXPECT_EQ(Record(2).emote.number, Players::kWeaponEmote);
  // The same frame base as emote 15.
  EXPECT_EQ(Record(2).emote.frameBase, 57);
  Ticks(4);
  EXPECT_TRUE(Record(2).emote.pending);  // its pose is not composed
  Record(2).poses[kPoseEmote] = true;
  players.Tick();
  EXPECT_TRUE(Record(2).emote.running);
}

// Emotes 1 to 15 each take their own frame base; numbers outside 1 to 15 take base 1. Emote 14 is
// stored as number 11.
TEST_F(PlayersTickTest, EmotesTakeTheirFrameBaseAndRunSevenTicks) {
  Add(2, 4, 5);
  Compose(2);
  const std::pair<std::int32_t, std::int32_t> bases[] = {
      {1, 1},   {2, 29},  {3, 5},   {4, 21},  {5, 13}, {6, 9},  {7, 25},   {8, 17}, {9, 37},
      {10, 33}, {11, 41}, {12, 45}, {13, 49}, {14, 53}, {15, 57}, {0, 1}, {16, 1}, {-5, 1}};
  for (const auto& [emote, base] : bases) {
    players.StartEmote(2, emote);
    EXPECT_EQ(Record(2).emote.frameBase, base) << emote;
    EXPECT_EQ(Record(2).emote.number, emote == 14 ? 11 : emote) << emote;
  }
  players.StartEmote(2, 3);
  std::vector<std::int32_t> frames;
  for (int i = 0; i < 8; ++i) {
    players.Tick();
    frames.push_back(players.IsEmoting(2) ? Record(2).emote.frame : -9);
  }
  // Frames run 0 to 3 and wrap to 0, over seven ticks in all; the eighth shows the emote ended.
  EXPECT_EQ(frames, (std::vector<std::int32_t>{0, 1, 2, 3, 0, 1, 2, -9}));
}

// Marking a character dying during a walk holds the death back until the walk's fifth tick. Then
// the actions lock once, the death sound plays at the target cell (-(4 + 6) = -10), and
// `kDeathEmote` is queued with frame base 49.
TEST_F(PlayersTickTest, DeathWaitsForTheWalkThenLocksAndQueuesItsEmote) {
  Add(2, 4, 5);
  Compose(2);
  players.StartWalk(2, 4, 6, 0);
  players.MarkDying(2);
  Ticks(4);
  EXPECT_EQ(locks, 0);
  EXPECT_TRUE(Record(2).dying);
  players.Tick();  // the walk ends, and the death starts in the same tick
  EXPECT_EQ(locks, 1);
  EXPECT_EQ(effects, (std::vector<Sound>{{Players::kDeathSound, -10}}));
  EXPECT_EQ(Record(2).emote.number, Players::kDeathEmote);
  EXPECT_EQ(Record(2).emote.frameBase, 49);
}

// Each display is started once, and the tick on which it stops showing is counted. Every display
// that lasts more than one tick must still show after the first tick. The cases share one
// character, so the fade in follows the fade out.
TEST_F(PlayersTickTest, CountdownsEndOnTheirTick) {
  Add(2, 4, 5);
  // tick on which each ends, counted from the call
  struct Case {
    const char* what;
    std::function<void()> start;
    std::function<bool()> shows;
    int endsOn;
  };
  // A 0-tick bar still shows through one tick, and a 10-tick head label ends on tick 11.
  const Case cases[] = {
      {"damage", [&] { players.ShowDamage(2, 120, 0); }, [&] { return Record(2).damage.shown; }, 8},
      {"bar 12", [&] { players.ShowBar(2, 0, 50, 12); }, [&] { return Record(2).bar.shown; }, 12},
      {"bar 0", [&] { players.ShowBar(2, 0, 50, 0); }, [&] { return Record(2).bar.shown; }, 1},
      {"label 10", [&] { players.SetHeadLabel(2, "x", 0, false, 10); },
       [&] { return Record(2).headLabelShown; }, 11},
      {"fade out", [&] { players.StartFadeOut(2); }, [&] { return Record(2).fadingOut; }, 9},
      {"fade in", [&] { players.StartFadeIn(2); }, [&] { return Record(2).fadingIn; }, 1},
  };
  for (const Case& c : cases) {
    c.start();
    int tick = 0;
    bool shownAfterFirst = false;
    do {
      players.Tick();
      ++tick;
      if (tick == 1) shownAfterFirst = c.shows();
    } while (c.shows() && tick < 50);
    EXPECT_EQ(tick, c.endsOn) << c.what;
    if (c.endsOn > 1) {
      EXPECT_TRUE(shownAfterFirst) << c.what;
    }
  }
  // 120 has three digits.
  EXPECT_EQ(Record(2).damage.digitCount, 3);
  EXPECT_TRUE(Record(2).hidden == false);  // faded out, then in
  // A call with -1 damage leaves the digit count at 3.
  players.ShowDamage(2, -1, 1);
  EXPECT_EQ(Record(2).damage.digitCount, 3);
}

// Five calls that use in-range, hostile and negative kinds and percents must leave the three bar
// widths at 0, 18 and 255, each within a byte. A 100 percent bar of kind 0 is 36 wide.
TEST_F(PlayersTickTest, BarsTakeTheirKindsWidth) {
  Add(2, 4, 5);
  players.ShowHealthBar(2, 100, 8);
  players.ShowHealthBar2(2, 50, 8);
  players.ShowBar(2, 2, 99, 8);
  players.ShowBar(2, 7, INT_MAX, 8);  // a hostile kind and percent
  players.ShowBar(2, -1, -20, 8);
  EXPECT_EQ(Record(2).bar.widths, (std::array<std::uint8_t, 3>{0, 18, 255}));
  players.ShowBar(2, 0, 100, 8);
  EXPECT_EQ(Record(2).bar.widths[0], 36);
}

// A blinking label asks for a viewport redraw on odd ticks, and starting a walk ends it.
TEST_F(PlayersTickTest, ABlinkingLabelRedrawsOnOddCountdowns) {
  Add(2, 4, 5);
  players.SetHeadLabel(2, "x", 0, true, 6);
  std::vector<int> redrawTicks;
  for (int tick = 1; tick <= 7; ++tick) {
    const int before = viewportRedraws;
    players.Tick();
    if (viewportRedraws > before) redrawTicks.push_back(tick);
  }
  // Countdowns 5, 3, 1 blink; -1 ends the label.
  EXPECT_EQ(redrawTicks, (std::vector<int>{1, 3, 5, 7}));
  players.SetHeadLabel(2, "x", 0, true, 6);
  players.StartWalk(2, 4, 6, 0);  // a step ends a blinking label
  EXPECT_FALSE(Record(2).headLabelShown);
}

// Spell effect 0 plays effect sound 1 once at volume 0 and runs 4 frames twice, 8 ticks in all. An
// effect queued by `Add` moves to starting on one tick and runs from the next.
TEST_F(PlayersTickTest, SpellEffectsPlayTheirSoundAndRunTheirLoops) {
  Add(2, 4, 5);
  ownId = 2;
  players.StartSpellEffect(2, 0);  // 4 frames, 2 loops, sound 1
  EXPECT_TRUE(players.HasSpellEffect(2));
  EXPECT_EQ(Record(2).effect.lastCount, 2);
  int ticks = 0;
  while (players.HasSpellEffect(2) && ticks < 50) {
    players.Tick();
    ++ticks;
  }
  EXPECT_EQ(effectSounds, (std::vector<Sound>{{1, 0}}));
  // Tick counts 1 to 3, then a loop ends: two loops.
  EXPECT_EQ(ticks, 8);
  // The entry effect of Add starts on the tick after it is taken.
  Record(2).effect.queued = 3;
  players.Tick();
  EXPECT_FALSE(Record(2).effect.running);
  EXPECT_TRUE(Record(2).effect.start);
  EXPECT_EQ(Record(2).effect.number, 3);
  players.Tick();
  EXPECT_TRUE(Record(2).effect.running);
}

// Chair seating moves the character to the chair cell and turns it; floor seating only turns. Only
// the own character, 1, has its position synced, both on sitting down and on standing up.
TEST_F(PlayersTickTest, SeatingChangesCellAndSyncsTheOwnPosition) {
  Add(1, 4, 5);
  Add(2, 6, 6);
  Compose(1);
  Compose(2);
  players.StartSitOnChair(1, 4, 4, 2);
  players.StartSitOnFloor(2, 6, 6, 1);
  EXPECT_TRUE(players.IsSittingOnChair(1));
  EXPECT_TRUE(players.IsSittingOnFloor(2));
  players.Tick();
  EXPECT_TRUE(Record(1).sittingOnChair);
  EXPECT_EQ(players.GetY(1), 4);
  EXPECT_EQ(players.GetDirection(1), 2);
  EXPECT_EQ(players.GetDirection(2), 1);
  // Character 2 is not the own character, so it is not synced.
  EXPECT_EQ(synced, (std::vector<std::int32_t>{1}));
  players.StartStandUp(1, 4, 5);
  players.StartStandUp(2, 6, 7);
  players.Tick();
  EXPECT_FALSE(players.IsSittingOnChair(1));
  EXPECT_FALSE(players.IsSittingOnFloor(2));
  EXPECT_EQ(players.GetY(2), 7);
  EXPECT_EQ(players.GetDirection(1), 2);  // standing up keeps the facing
  EXPECT_EQ(synced, (std::vector<std::int32_t>{1, 1}));
}

// An empty text gives a 24-tick balloon, which is gone after the 23rd tick.
TEST_F(PlayersTickTest, TheBalloonEndsWhenItsCountdownReachesOne) {
  config.SetShowBaloons(true);
  Add(2, 4, 5);
  players.ShowBalloon(2, "", 0);  // 24 ticks
  Ticks(22);
  EXPECT_TRUE(players.HasBalloon(2));
  players.Tick();
  EXPECT_FALSE(players.HasBalloon(2));
}

// When several boxes lie under the pointer, only the character drawn last gets the name tag. The
// tag's label is built once, and the tag goes when the view moves the box away.
TEST_F(PlayersTickTest, TheNameTagGoesToTheCharacterDrawnLast) {
  // Both cells put their box under the pointer at the view's origin.
  Add(2, 0, 0);
  Add(3, 0, 0);
  // Inside the shared box of two characters on cell (0, 0), with the view at its origin.
  players.SetHover(310 + 5, 102 + 10);
  players.Tick();
  EXPECT_TRUE(Record(3).nameTagShown);
  EXPECT_FALSE(Record(2).nameTagShown);
  EXPECT_TRUE(players.HoverFound());
  EXPECT_EQ(labels, (std::vector<std::string>{"char3/0/-1"}));
  // The tag stays without its label being built again.
  players.Tick();  // kept: not built again
  EXPECT_EQ(labels.size(), 1u);

  // The view moves the box away.
  view = {100, 0};
  players.Tick();
  EXPECT_FALSE(Record(3).nameTagShown);
  EXPECT_FALSE(players.HoverFound());
}

// For cell (1, 0) the box is hit from x 341 to 361 and from y 118 to 176. One pixel past any edge
// misses.
TEST_F(PlayersTickTest, TheHoverBoxEdges) {
  Add(2, 1, 0);  // box from sx = 342, sy = 118
  const std::pair<platform::Point, bool> cases[] = {
      {{341, 118}, true}, {{361, 176}, true}, {{340, 118}, false},
      {{362, 118}, false}, {{345, 117}, false}, {{345, 177}, false}};
  for (const auto& [at, hit] : cases) {
    players.SetHover(at.x, at.y);
    players.Tick();
    EXPECT_EQ(players.HoverFound(), hit) << at.x << "," << at.y;
  }
}

// The tag is added after a space only in the accepted cases below. A friend's label takes colour
// 6, an ignored name colour 1, and others colour 0.
TEST_F(PlayersTickTest, NameTagTextsAndColours) {
  struct Case {
    std::string name;
    std::string tag;
    std::string want;
  };
  social.friendName = "pal";
  social.ignoredName = "pal";  // friends are tested last
  // Accepted: "AB " (shown without the trailing space), "ABC" and "AB". A leading space or digit,
  // a single letter, an inner space or an empty tag add nothing.
  const Case cases[] = {
      {"ann", "AB ", "ann AB/0/-1"}, {"ann", "ABC", "ann ABC/0/-1"}, {"ann", " AB", "ann/0/-1"},
      {"ann", "0AB", "ann/0/-1"},    {"ann", "A", "ann/0/-1"},       {"ann", "A B", "ann/0/-1"},
      {"ann", "", "ann/0/-1"},       {"pal", "", "pal/6/-1"},        {"bob", "AB", "bob AB/0/-1"},
  };
  for (const Case& c : cases) {
    players.Clear();
    labels.clear();
    CharacterEntry entry;
    entry.id = 2;
    entry.name = c.name;
    entry.tag = c.tag;
    players.Add(entry);
    players.SetHover(315, 110);
    players.Tick();
    EXPECT_EQ(labels, (std::vector<std::string>{c.want})) << c.tag;
  }
  // "pal" is now only ignored, so its colour changes from the friend colour to 1.
  social.friendName = "-";
  players.Clear();
  labels.clear();
  CharacterEntry entry;
  entry.id = 2;
  entry.name = "pal";
  players.Add(entry);
  // The pointer stays where the last loop set it, so the label is still built.
  players.Tick();
  EXPECT_EQ(labels, (std::vector<std::string>{"pal/1/-1"}));
}

// After a step the list is re-sorted, and ties on one cell keep their order.
TEST_F(PlayersTickTest, TheReSortAfterAStepIsStableOnOneCell) {
  Add(2, 5, 5);
  Add(3, 5, 5);
  Add(4, 5, 4);
  Compose(4);
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{4, 2, 3}));
  players.StartWalk(4, 5, 5, 0);  // onto the cell of the other two
  players.Tick();
  // Character 4 came first and stays first among the three on (5, 5).
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{4, 2, 3}));
  Ticks(4);
  players.StartWalk(4, 5, 6, 0);
  players.Tick();
  // On (5, 6) it now sorts after both.
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{2, 3, 4}));
}

// `DrawOffset` shifts the point it is given by the record's current action, so `{100, 100}` shows
// each shift directly.
TEST(PlayerDrawOffsetTest, ActionsShiftTheSprite) {
  struct Case {
    const char* what;
    std::function<void(Player&)> set;
    platform::Point want;
  };
  const auto walk = [](std::int32_t d, std::int32_t f) {
    return [d, f](Player& p) {
      p.walk.running = true;
      p.walk.direction = d;
      p.walk.frame = f;
    };
  };
  const auto attack = [](std::int32_t d, std::int32_t f, std::int32_t weapon, std::int32_t g) {
    return [=](Player& p) {
      p.attack.running = true;
      p.attack.direction = d;
      p.attack.frame = f;
      p.equipment[kEquipmentWeapon] = weapon;
      p.gender = g;
    };
  };
  // The walk cases fit (3 - frame) steps of (8, -4), (8, 4) and (-8, 4) for directions 0, 1 and 2,
  // giving no shift at frame 3. Attacks with weapon 43 and with another weapon shift differently
  // by direction and gender, and do not shift at their first or last frame.
  const Case cases[] = {
      {"still", [](Player&) {}, {100, 100}},
      {"walk 0 at -1", walk(0, -1), {132, 84}},
      {"walk 1 at 0", walk(1, 0), {124, 112}},
      {"walk 2 at 1", walk(2, 1), {84, 108}},
      {"walk 3 at 3", walk(3, 3), {100, 100}},
      {"jump 0 at 1",
       [](Player& p) {
         p.jump.running = true;
         p.jump.frame = 1;
       },
       {116, 70}},
      {"jump 3 at 2",
       [](Player& p) {
         p.jump.running = true;
         p.jump.direction = 3;
         p.jump.frame = 2;
       },
       {92, 82}},
      {"chair 0",
       [](Player& p) { p.sittingOnChair = true; },
       {100, 114}},
      {"chair 1",
       [](Player& p) {
         p.sittingOnChair = true;
         p.facing = 1;
       },
       {100, 116}},
      {"floor 3",
       [](Player& p) {
         p.sittingOnFloor = true;
         p.facing = 3;
       },
       {100, 119}},
      {"floor 1",
       [](Player& p) {
         p.sittingOnFloor = true;
         p.facing = 1;
       },
       {103, 121}},
      {"floor 2",
       [](Player& p) {
         p.sittingOnFloor = true;
         p.facing = 2;
       },
       {97, 121}},
      {"listed 0 g1", attack(0, 1, 43, 1), {97, 101}},
      {"listed 3 g0", attack(3, 2, 43, 0), {102, 100}},
      {"listed frame 3", attack(1, 3, 43, 0), {100, 100}},
      {"other 1 g1", attack(1, 1, 2, 1), {94, 100}},
      {"other 3", attack(3, 3, 2, 0), {107, 104}},
      {"attack frame 0", attack(0, 0, 2, 0), {100, 100}},
  };
  for (const Case& c : cases) {
    Player p;
    c.set(p);
    EXPECT_EQ(p.DrawOffset({100, 100}), c.want) << c.what;
  }
}

}  // namespace
}  // namespace world

namespace world {
namespace {

// Reuses every service of the tick fixture.
class PlayersLevelUpTest : public PlayersTickTest {};

// A level-up started during an attack holds both its sound and its flash until the attack has
// ended. An unlisted id is ignored.
TEST_F(PlayersLevelUpTest, TheLevelUpSoundAndFlashWaitForTheAttackToEnd) {
  Add(2, 4, 5);
  Compose(2);
  players.StartAttack(2, 1, true);
  players.StartLevelUpEffect(2);
  players.StartLevelUpEffect(77);  // not listed: nothing
  players.Tick();
  EXPECT_TRUE(effects.empty());
  EXPECT_FALSE(players.HasSpellEffect(2));
  while (players.IsAttacking(2)) players.Tick();
  players.Tick();
  // Played at the character's cell, -(4 + 5) = -9.
  EXPECT_EQ(effects, (std::vector<Sound>{{60, -9}}));
  EXPECT_TRUE(players.HasSpellEffect(2));
  EXPECT_EQ(players.GetById(2).effect.number, Players::kLevelUpEffect);
  // The flash is silent and runs its one pass.
  Ticks(3);
  EXPECT_EQ(effects.size(), 1u);
  Ticks(10);
  EXPECT_FALSE(players.HasSpellEffect(2));
}

}  // namespace
}  // namespace world
