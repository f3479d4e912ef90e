#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/hook.h"
#include "graphics/cache_entry.h"
#include "graphics/cache_loader.h"
#include "graphics/npc_resource.h"
#include "graphics/surface_cache.h"
#include "platform/geometry.h"

namespace graphics {

// One listed NPC graphic of the NPC image cache.
struct NpcWrapper {
  // Stages of the load: 0 listed, 1 strips made, 2 standing frames drawn,
  // 3 walking frames drawn, 5 loaded (4 passes within one call).
  static constexpr std::uint8_t kLoaded = 5;

  std::unique_ptr<NpcResource> resource;
  std::uint16_t graphic = 0;
  bool loaded = false;
  std::uint8_t failures = 0;
  std::uint8_t stage = 0;
  bool used = false;
  std::uint16_t idle = 0;

  bool Allocated() const { return resource != nullptr; }
  bool GivenUp() const { return failures == CacheEntry::kGivenUp; }
};

// The NPC image cache: the 18 bitmaps of NPC graphic g (40g + 61 to 40g + 78
// of graphics file 21) as four frame strips. It follows the surface caches'
// rules for listing, ageing, trimming and giving up, but loads a graphic in
// three stages on three loader calls (the standing frames, the walking
// frames, the attack frames), so that a map full of new NPCs does not stall
// one render tick.
//
// The logic tick reaches it too (the NPC list's frame sizes, the information
// panel's LoadNow); it holds the world lock as the render loop does.
class NpcGraphics {
 public:
  static constexpr CacheKind kKind{21, 40, 61, 1000, 0};
  // A call of LoadNext looks at no more entries still to be loaded than this.
  static constexpr int kExaminedPerCall = 2;

  static constexpr std::int64_t FirstBitmap(std::uint16_t g) {
    return std::int64_t{kKind.bitmapFactor} * g + kKind.bitmapBase;
  }

  // countDrawError counts a strip that could not be drawn into.
  NpcGraphics(CacheLoader& loader, std::function<bool()> mayList,
              std::function<void()> countDrawError = {});

  // True when g is loaded; lists it when it is not listed and listing is
  // allowed. g outside 0 to 65535 is never listed.
  bool Request(std::int32_t g);
  // The entry of g when loaded, marked used; null otherwise.
  const NpcWrapper* Get(std::int32_t g);
  // The entry of g, loaded or not, not marked used.
  const NpcWrapper* FindEntry(std::int32_t g) const;
  // The frame size of a loaded g (marked used); 0, 0 otherwise.
  platform::Size FrameSize(std::int32_t g);
  // Draws the standing frames of g at once: true when g is loaded or has
  // them now. An entry past them, or given up, answers false.
  bool LoadNow(std::int32_t g);
  void AgeEntries();
  // One stage of at most two entries still to be loaded.
  void LoadNext();
  void Trim();
  void Clear();
  // A map change leaves the cache as it is.
  void OnMapChange() {}

  const std::vector<NpcWrapper>& Entries() const { return entries_; }
  std::int32_t Pending() const { return pending_; }

 private:
  NpcWrapper* Find(std::int32_t g);
  // Stage 0 into stage 1 when the entry is there; then stage 1: true when
  // the standing frames are drawn (stage 2), false after a failure.
  bool StandingStage(NpcWrapper& entry, const platform::ResourceModule* module);
  void WalkingStage(NpcWrapper& entry, const platform::ResourceModule* module);
  bool AttackStage(NpcWrapper& entry, const platform::ResourceModule* module);
  bool Draw(NpcWrapper& entry, NpcResource::Strip strip, int n,
            const platform::ResourceModule* module, std::int64_t bitmap);
  void CountFailure(NpcWrapper& entry);

  CacheLoader& loader_;
  core::Hook<bool()> mayList_{"graphics::NpcGraphics::mayList_"};
  core::Hook<void()> countDrawError_{"graphics::NpcGraphics::countDrawError_"};
  std::vector<NpcWrapper> entries_;
  std::int32_t pending_ = 0;
};

}  // namespace graphics
