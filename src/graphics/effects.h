#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/hook.h"
#include "graphics/map_effect.h"

namespace graphics {

class MagicMapper;
class SoundMapper;

struct EffectsServices {
  const MagicMapper& magic;
  const SoundMapper& sounds;
  // The attenuation of a sound on a map cell, by its distance from the own
  // character.
  core::Hook<std::int32_t(std::int32_t x, std::int32_t y)> distanceAttenuation{
      "graphics::EffectsServices::distanceAttenuation"};
  // Raises the main window's viewport-redraw flag.
  core::Hook<void()> raiseViewportRedraw{"graphics::EffectsServices::raiseViewportRedraw"};
};

// The spell effects that play on map cells, kept in ascending order of y and,
// for equal y, of x (the order in which the game view walks the cells), with
// effects on one cell in the order they came. The message handling adds
// them, the 120 ms logic tick plays them, the 240 ms step removes the
// finished ones. Every caller holds the world lock.
class Effects {
 public:
  // The size of the magic tables: no other effect number is played.
  static constexpr std::int32_t kEffectCount = 240;

  explicit Effects(EffectsServices services);

  // An effect number outside 0 to 239 is ignored.
  void Add(std::int32_t x, std::int32_t y, std::int32_t effect);
  // Plays each unfinished effect's sound once and steps its frames; the view
  // is redrawn while any effect is listed.
  void Tick();
  void RemoveFinished();
  void Clear() { effects_.clear(); }
  std::int32_t Count() const { return static_cast<std::int32_t>(effects_.size()); }
  // A copy of the effect at an index below Count.
  MapEffect At(std::int32_t index) const { return effects_.at(static_cast<std::size_t>(index)); }

 private:
  EffectsServices services_;
  std::vector<MapEffect> effects_;
};

}  // namespace graphics
