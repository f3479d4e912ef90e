/*
 * Copies the layer flags of each entry of the spell effect table into a 240-entry array once, at
 * construction, so later lookups index that array; frame and loop counts come straight from
 * SpellEffect.
 */
#include "graphics/magic_mapper.h"

#include "graphics/spell_effect_table.h"

namespace graphics {

MagicMapper::MagicMapper() {
  // Effects 34 and above have no layers.
  for (std::size_t e = 0; e < kSpellEffects.size(); ++e) layers_[e] = kSpellEffects[e].layers;
}

std::int32_t MagicMapper::FrameCount(std::int32_t effect) const {
  return SpellEffect(effect).frames;
}

std::int32_t MagicMapper::LoopCount(std::int32_t effect) const {
  return SpellEffect(effect).loops;
}

MagicMapper::Layers MagicMapper::EffectLayerFlags(std::int32_t effect) const {
  if (effect < 0 || effect >= kTableSize) return {};
  return layers_[static_cast<std::size_t>(effect)];
}

}  // namespace graphics
