// The built-in weapon, spell effect and sound tables, and how they take
// numbers from outside the tables.
#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "graphics/magic_mapper.h"
#include "graphics/sound_mapper.h"
#include "graphics/weapon_mapper.h"

namespace graphics {
namespace {

// Kinds come from a WeaponMapper instance, while IsListedWeapon is static; each case checks both
// results for one weapon number.
TEST(WeaponMapperTest, KindsAndListedWeapons) {
  const WeaponMapper weapons;
  struct Case {
    std::int32_t weapon;
    std::int32_t kind;
    bool listed;
  };
  // 0 and 239 lie inside the table yet have kind 0 and are not listed, and every listed weapon
  // here has kind 0, so kind 0 alone does not tell listed, empty and out-of-range numbers apart.
  const Case cases[] = {{67, 3, false}, {1, 3, false}, {24, 1, false}, {57, 2, false},
                        {36, 4, false}, {51, 5, false}, {55, 7, false}, {44, 8, false},
                        {43, 0, true},  {49, 0, true},  {50, 0, true},  {58, 0, true},
                        {73, 0, true},  {74, 0, true},  {0, 0, false},  {239, 0, false},
                        // From outside the table: no kind, not listed.
                        {-1, 0, false}, {240, 0, false}, {INT_MAX, 0, false}, {INT_MIN, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapon);
    EXPECT_EQ(weapons.WeaponKind(c.weapon), c.kind);
    EXPECT_EQ(WeaponMapper::IsListedWeapon(c.weapon), c.listed);
  }
}

// Effects 34 and 239 and the numbers outside the table all give 4 frames, 2 loops and no layers,
// so these results cannot tell an empty entry from a refused number.
TEST(MagicMapperTest, FramesLoopsAndLayers) {
  const MagicMapper magic;
  struct Case {
    std::int32_t effect;
    std::int32_t frames;
    std::int32_t loops;
    MagicMapper::Layers layers;
  };
  const Case cases[] = {{0, 4, 2, {1, 1, 1}},  {11, 4, 8, {0, 0, 1}}, {30, 15, 1, {1, 0, 1}},
                        {33, 5, 1, {1, 1, 0}}, {34, 4, 2, {0, 0, 0}}, {239, 4, 2, {0, 0, 0}},
                        {-5, 4, 2, {0, 0, 0}}, {240, 4, 2, {0, 0, 0}}, {INT_MAX, 4, 2, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    EXPECT_EQ(magic.FrameCount(c.effect), c.frames);
    EXPECT_EQ(magic.LoopCount(c.effect), c.loops);
    EXPECT_EQ(magic.EffectLayerFlags(c.effect), c.layers);
  }
}

// SoundMapper gets two callbacks: weapon sounds reach the first, which fills second, and effect
// sounds reach the other, which fills fourth; each call hands on a sound number and the volume
// passed in, unchanged.
TEST(SoundMapperTest, WeaponAndEffectSoundsGoToTheirFamilies) {
  std::vector<std::pair<std::int32_t, std::int32_t>> second;
  std::vector<std::pair<std::int32_t, std::int32_t>> fourth;
  const SoundMapper sounds([&](std::int32_t n, std::int32_t v) { second.emplace_back(n, v); },
                           [&](std::int32_t n, std::int32_t v) { fourth.emplace_back(n, v); });
  // Weapon 1 has kind 3 but sounds like most weapons; 74 is the bow.
  const std::pair<std::int32_t, std::int32_t> weapons[] = {
      {0, 1}, {1, 2}, {39, 3}, {44, 3}, {43, 7}, {73, 7}, {74, 7}, {49, 4}, {50, 5}, {58, 6},
      {-1, 2}, {INT_MAX, 2}};
  for (const auto& [weapon, sound] : weapons) {
    // Cleared for each weapon, so each call must produce exactly one sound rather than merely add
    // one.
    second.clear();
    sounds.WeaponSound(weapon, -300);
    EXPECT_EQ(second, (std::vector<std::pair<std::int32_t, std::int32_t>>{{sound, -300}}))
        << weapon;
  }
  // Effects 8 and 11 and every number outside the table are silent.
  for (const std::int32_t silent : {8, 11, 34, -1, 240, INT_MIN}) sounds.EffectSound(silent, 0);
  // None of the silent calls reached the effect callback, so the two calls below start from an
  // empty record.
  EXPECT_TRUE(fourth.empty());
  sounds.EffectSound(30, -100);
  sounds.EffectSound(0, 0);
  // Effect 30 plays sound 26 and effect 0 plays sound 1, recorded in call order, each with its
  // volume untouched.
  EXPECT_EQ(fourth, (std::vector<std::pair<std::int32_t, std::int32_t>>{{26, -100}, {1, 0}}));
}

}  // namespace
}  // namespace graphics
