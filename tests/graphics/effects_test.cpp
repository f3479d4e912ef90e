/*
 * Checks Effects, the list of spell effects placed on map cells. Add inserts an effect in
 * row-then-column order and takes its values from MagicMapper. Tick advances the frames, plays
 * each effect's sound once through SoundMapper, and asks for a redraw while anything is listed.
 * RemoveFinished drops the effects whose loops are done. The fixture records played sounds and
 * redraws, and gives each cell an attenuation of -200 × x - 10 × y.
 */
#include "graphics/effects.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "graphics/magic_mapper.h"
#include "graphics/sound_mapper.h"

namespace graphics {
namespace {

class EffectsTest : public ::testing::Test {
 protected:
  // magic_, played_, sounds_ and redraws_ are declared before effects_ so that each exists when
  // the constructor hands it on. Weapon sounds are ignored and only effect sounds are recorded.
  EffectsTest()
      : sounds_([](std::int32_t, std::int32_t) {},
                [this](std::int32_t n, std::int32_t v) { played_.emplace_back(n, v); }),
        effects_({magic_, sounds_, [](std::int32_t x, std::int32_t y) { return -200 * x - 10 * y; },
                  [this] { ++redraws_; }}) {}

  std::vector<std::pair<std::int32_t, std::int32_t>> Cells() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    for (std::int32_t i = 0; i < effects_.Count(); ++i)
      cells.emplace_back(effects_.At(i).x, effects_.At(i).y);
    return cells;
  }

  MagicMapper magic_;
  std::vector<std::pair<std::int32_t, std::int32_t>> played_;
  SoundMapper sounds_;
  int redraws_ = 0;
  Effects effects_;
};

// Add takes x, y and the effect number; rows are compared first, so (9, 1) comes before (2, 3).
TEST_F(EffectsTest, EffectsAreKeptInRowThenColumnOrder) {
  effects_.Add(5, 3, 1);
  effects_.Add(2, 3, 1);
  effects_.Add(9, 1, 1);
  using Cells = std::vector<std::pair<std::int32_t, std::int32_t>>;
  EXPECT_EQ(this->Cells(), (Cells{{9, 1}, {2, 3}, {5, 3}}));
  effects_.Add(0, 0, 1);
  effects_.Add(6, 3, 1);
  EXPECT_EQ(this->Cells(), (Cells{{0, 0}, {9, 1}, {2, 3}, {5, 3}, {6, 3}}));
}

// The effect on (1, 1) comes first by row, which leaves the three on (4, 4) at places 1 to 3 in
// the order they arrived.
TEST_F(EffectsTest, EffectsOnOneCellStayInTheOrderTheyCame) {
  effects_.Add(4, 4, 2);
  effects_.Add(1, 1, 0);
  effects_.Add(4, 4, 7);
  effects_.Add(4, 4, 2);
  ASSERT_EQ(effects_.Count(), 4);
  EXPECT_EQ(effects_.At(1).effect, 2);
  EXPECT_EQ(effects_.At(2).effect, 7);
  EXPECT_EQ(effects_.At(3).effect, 2);
}

// Effect 15 starts at frame 0 with its sound pending, 3 loops left and layers {1, 0, 1}.
TEST_F(EffectsTest, ANewEffectTakesItsTableValues) {
  effects_.Add(3, 4, 15);
  const MapEffect effect = effects_.At(0);
  EXPECT_EQ(effect.soundPending, 1);
  EXPECT_EQ(effect.finished, 0);
  EXPECT_EQ(effect.frame, 0);
  EXPECT_EQ(effect.lastFrameMark, 2);
  EXPECT_EQ(effect.loopsLeft, 3);
  EXPECT_EQ(effect.layers, (MagicMapper::Layers{1, 0, 1}));
}

// Only 0 to 239 are taken: 240, 1000, -1 and the lowest int32 value leave the list empty, while
// 239 and 0 are added.
TEST_F(EffectsTest, EffectNumbersOutsideTheTablesAreIgnored) {
  for (std::int32_t number : {-1, 240, 1000, -2147483647 - 1}) effects_.Add(1, 1, number);
  EXPECT_EQ(effects_.Count(), 0);
  effects_.Add(1, 1, 239);
  effects_.Add(1, 1, 0);
  EXPECT_EQ(effects_.Count(), 2);
}

// 4 frames × 2 loops = 8 ticks, so finished is set on the eighth tick, and one more tick leaves
// the frame at 0.
TEST_F(EffectsTest, FourFramesTwiceFinishAfterEightTicksAndGoAtTheNextRemoval) {
  effects_.Add(2, 1, 0);  // 4 frames, 2 loops
  std::vector<std::int32_t> frames;
  for (int tick = 1; tick < 8; ++tick) {
    effects_.Tick();
    frames.push_back(effects_.At(0).frame);
    EXPECT_EQ(effects_.At(0).finished, 0) << tick;
  }
  EXPECT_EQ(frames, (std::vector<std::int32_t>{1, 2, 3, 0, 1, 2, 3}));
  effects_.Tick();
  EXPECT_EQ(effects_.At(0).finished, 1);
  effects_.Tick();
  EXPECT_EQ(effects_.At(0).frame, 0);
  effects_.RemoveFinished();
  EXPECT_EQ(effects_.Count(), 0);
}

// Cell (2, 1) gives -200 × 2 - 10 × 1 = -410. Effect 0 plays sound 1, and the second tick plays
// nothing more.
TEST_F(EffectsTest, TheSoundPlaysOnceAtTheCellsAttenuation) {
  effects_.Add(2, 1, 0);
  effects_.Tick();
  effects_.Tick();
  using Played = std::vector<std::pair<std::int32_t, std::int32_t>>;
  EXPECT_EQ(played_, (Played{{1, -410}}));
}

// Effect 100 is as silent as 8 and 11, and the first effect's pending flag is cleared even though
// nothing played.
TEST_F(EffectsTest, SilentEffectsPlayNothing) {
  effects_.Add(0, 0, 8);
  effects_.Add(0, 0, 11);
  effects_.Add(0, 0, 100);
  effects_.Tick();
  EXPECT_TRUE(played_.empty());
  EXPECT_EQ(effects_.At(0).soundPending, 0);
}

// One redraw per tick while an effect is listed, finished or not: 12 ticks give 12, and after the
// removal there are none.
TEST_F(EffectsTest, TheViewIsRedrawnWhileAnyEffectIsListed) {
  effects_.Tick();
  EXPECT_EQ(redraws_, 0);
  effects_.Add(0, 0, 3);  // 8 frames once
  for (int tick = 0; tick < 12; ++tick) effects_.Tick();
  EXPECT_EQ(effects_.At(0).finished, 1);
  EXPECT_EQ(redraws_, 12);
  effects_.RemoveFinished();
  effects_.Tick();
  EXPECT_EQ(redraws_, 12);
}

// After 9 ticks both effect 3 entries are finished, while effects 1 and 30 are not; the two
// survivors keep their order.
TEST_F(EffectsTest, RemovalKeepsTheOrderOfTheRest) {
  effects_.Add(1, 1, 3);  // 8 frames once
  effects_.Add(2, 1, 1);  // 4 frames four times
  effects_.Add(3, 1, 3);
  effects_.Add(4, 1, 30);  // 15 frames once
  for (int tick = 0; tick < 9; ++tick) effects_.Tick();
  effects_.RemoveFinished();
  using Cells = std::vector<std::pair<std::int32_t, std::int32_t>>;
  EXPECT_EQ(this->Cells(), (Cells{{2, 1}, {4, 1}}));
  effects_.Clear();
  EXPECT_EQ(effects_.Count(), 0);
}

}  // namespace
}  // namespace graphics
