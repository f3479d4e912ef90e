/*
 * Holds per-effect drawing data for spell effects 0 to 33: three layer bytes, a frame count, a
 * loop count and a sound number. A lookup falls back to one shared default row for any number
 * outside that range.
 */
#pragma once

#include <array>
#include <cstdint>

namespace graphics {

// One row of the built-in spell effect table.
struct SpellEffectRow {
  // Every entry in the table is 0 or 1.
  std::array<std::uint8_t, 3> layers;
  std::int32_t frames;
  std::int32_t loops;
  std::int32_t sound;  // 0: silent
};

// Effects 0 to 33; every other number runs 4 frames twice, silent.
inline constexpr std::array<SpellEffectRow, 34> kSpellEffects = {{
    {{1, 1, 1}, 4, 2, 1},  {{0, 0, 1}, 4, 4, 6},  {{0, 1, 1}, 8, 1, 2},  {{0, 0, 1}, 8, 1, 2},
    {{0, 0, 1}, 7, 2, 4},  {{0, 1, 1}, 5, 1, 5},  {{1, 0, 0}, 4, 4, 3},  {{1, 0, 0}, 4, 4, 3},
    {{1, 0, 0}, 6, 1, 0},  {{0, 1, 1}, 5, 1, 8},  {{0, 0, 1}, 4, 2, 9},  {{0, 0, 1}, 4, 8, 0},
    {{1, 1, 0}, 4, 3, 10}, {{1, 1, 0}, 6, 1, 1},  {{0, 1, 1}, 6, 1, 11}, {{1, 0, 1}, 4, 3, 12},
    {{0, 1, 1}, 7, 1, 13}, {{0, 0, 1}, 7, 1, 14}, {{1, 1, 1}, 4, 2, 15}, {{0, 1, 0}, 5, 3, 17},
    {{0, 0, 1}, 7, 1, 16}, {{1, 1, 0}, 5, 4, 18}, {{1, 1, 0}, 6, 1, 19}, {{1, 1, 0}, 5, 4, 18},
    {{0, 0, 1}, 4, 2, 20}, {{1, 1, 0}, 5, 2, 24}, {{1, 1, 0}, 5, 2, 24}, {{0, 0, 1}, 4, 1, 28},
    {{0, 0, 1}, 5, 2, 25}, {{1, 0, 1}, 6, 2, 27}, {{1, 0, 1}, 15, 1, 26}, {{1, 1, 0}, 6, 2, 24},
    {{1, 1, 0}, 4, 4, 17}, {{1, 1, 0}, 5, 1, 14},
}};
// Returned for negative effect numbers and for 34 and above.
inline constexpr SpellEffectRow kOtherSpellEffect{{0, 0, 0}, 4, 2, 0};

// Being constexpr, a constant effect number can be looked up at compile time. For example,
// SpellEffect(4) gives 7 frames, 2 loops and sound 4, while SpellEffect(40) gives the silent
// 4-frame, 2-loop row.
constexpr const SpellEffectRow& SpellEffect(std::int32_t effect) {
  // The size is cast to a signed type, so a negative number takes the fallback row rather than
  // turning into a huge index.
  if (effect < 0 || effect >= static_cast<std::int32_t>(kSpellEffects.size()))
    return kOtherSpellEffect;
  return kSpellEffects[static_cast<std::size_t>(effect)];
}

}  // namespace graphics
