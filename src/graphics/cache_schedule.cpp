/*
 * Registers every surface cache's loading and trimming as closures in the render loop's work
 * lists. The three load lists hold five, seven and seven calls; tiles and items load in all three,
 * while NPCs load only in the first, and masks and icons only in the third. Each closure keeps a
 * reference to the controller, so it must outlive the loop's work.
 */
#include "graphics/cache_schedule.h"

namespace graphics {

void CacheSchedule::AddTo(core::LoopWork& work, GfxController& gfx) {
  auto& [first, second, third] = work.cacheLoads;
  first.push_back([&gfx] { gfx.Tiles().LoadNext(); });
  first.push_back([&gfx] { gfx.Tops().LoadNext(); });
  first.push_back([&gfx] { gfx.Blends().LoadNext(); });
  first.push_back([&gfx] { gfx.Items().LoadNext(); });
  first.push_back([&gfx] { gfx.Npcs().LoadNext(); });
  second.push_back([&gfx] { gfx.Walls().LoadNext(); });
  second.push_back([&gfx] { gfx.Objects().LoadNext(); });
  second.push_back([&gfx] { gfx.Tiles().LoadNext(); });
  second.push_back([&gfx] { gfx.Tops().LoadNext(); });
  second.push_back([&gfx] { gfx.Blends().LoadNext(); });
  second.push_back([&gfx] { gfx.Effects().LoadNext(); });
  second.push_back([&gfx] { gfx.Items().LoadNext(); });
  third.push_back([&gfx] { gfx.Masks().LoadNext(); });
  third.push_back([&gfx] { gfx.Objects().LoadNext(); });
  third.push_back([&gfx] { gfx.Walls().LoadNext(); });
  third.push_back([&gfx] { gfx.Tiles().LoadNext(); });
  third.push_back([&gfx] { gfx.Items().LoadNext(); });
  third.push_back([&gfx] { gfx.Icons().LoadPending(); });
  third.push_back([&gfx] { gfx.Effects().LoadNext(); });
  // Two trim entries are added: one trims eight caches in sequence, and the NPC cache is trimmed
  // in its own entry.
  work.cacheTrims.push_back([&gfx] {
    gfx.Objects().Trim();
    gfx.Masks().Trim();
    gfx.Walls().Trim();
    gfx.Tiles().Trim();
    gfx.Tops().Trim();
    gfx.Blends().Trim();
    gfx.Items().Trim();
    gfx.Effects().Trim();
  });
  work.cacheTrims.push_back([&gfx] { gfx.Npcs().Trim(); });
}

}  // namespace graphics
