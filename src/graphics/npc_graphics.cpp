/*
 * Keeps the NPC image cache as a list of entries that move through load stages. Request lists a
 * graphic, LoadNext advances at most two unloaded entries per call, and Get or FrameSize hand out
 * loaded entries and mark them used. AgeEntries ages the unused entries and Trim drops the
 * long-idle ones. Failures are counted per entry, and only LoadNext turns them into a give-up.
 * pending_ counts the listed entries still to be loaded.
 */
#include "graphics/npc_graphics.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "graphics/npc_metrics.h"

namespace graphics {

namespace {

bool IsKey(std::int32_t g) {
  return g >= 0 && g <= std::numeric_limits<std::uint16_t>::max();
}

}  // namespace

NpcGraphics::NpcGraphics(CacheLoader& loader, std::function<bool()> mayList,
                         std::function<void()> countDrawError)
    : loader_(loader) {
  mayList_ = std::move(mayList);
  countDrawError_ = std::move(countDrawError);
}

NpcWrapper* NpcGraphics::Find(std::int32_t g) {
  for (NpcWrapper& entry : entries_)
    if (entry.graphic == g) return &entry;
  return nullptr;
}

const NpcWrapper* NpcGraphics::FindEntry(std::int32_t g) const {
  for (const NpcWrapper& entry : entries_)
    if (entry.graphic == g) return &entry;
  return nullptr;
}

bool NpcGraphics::Request(std::int32_t g) {
  if (!IsKey(g)) return false;
  if (const NpcWrapper* entry = Find(g)) return entry->loaded;
  // An unset hook allows listing. When listing is refused, nothing is recorded and the next
  // Request asks again.
  if (!mayList_ || mayList_()) {
    entries_.emplace_back().graphic = static_cast<std::uint16_t>(g);
    ++pending_;
  }
  return false;
}

const NpcWrapper* NpcGraphics::Get(std::int32_t g) {
  NpcWrapper* entry = Find(g);
  if (!entry || !entry->loaded) return nullptr;
  entry->used = true;
  return entry;
}

platform::Size NpcGraphics::FrameSize(std::int32_t g) {
  const NpcWrapper* entry = Get(g);
  if (!entry) return {0, 0};
  return {entry->resource->FrameWidth(), entry->resource->FrameHeight()};
}

void NpcGraphics::AgeEntries() {
  for (NpcWrapper& entry : entries_) {
    // Only loaded, unused entries age. idle stops at 65535 instead of wrapping, and used is
    // cleared for the next pass.
    if (entry.used || !entry.loaded)
      entry.idle = 0;
    else if (entry.idle < std::numeric_limits<std::uint16_t>::max())
      ++entry.idle;
    entry.used = false;
  }
}

void NpcGraphics::Trim() {
  // Unloaded entries keep idle at 0 through AgeEntries, so only loaded entries are ever trimmed.
  std::erase_if(entries_, [](const NpcWrapper& entry) { return entry.idle >= kKind.trimIdle; });
}

void NpcGraphics::Clear() {
  entries_.clear();
  pending_ = 0;
}

void NpcGraphics::CountFailure(NpcWrapper& entry) {
  // Counting stops one short of kGivenUp, so a failure count alone never gives an entry up;
  // LoadNext does that once it sees two or more failures.
  if (entry.failures < CacheEntry::kGivenUp - 1) ++entry.failures;
}

bool NpcGraphics::Draw(NpcWrapper& entry, NpcResource::Strip strip, int n,
                       const platform::ResourceModule* module, std::int64_t bitmap) {
  return entry.resource->LoadFrame(loader_, strip, n, module, bitmap, countDrawError_);
}

bool NpcGraphics::StandingStage(NpcWrapper& entry, const platform::ResourceModule* module) {
  const std::int64_t b = FirstBitmap(entry.graphic);
  if (entry.stage == 0) {
    if (!entry.resource) entry.resource = std::make_unique<NpcResource>();
    // A missing first bitmap shows at the first frame drawn.
    entry.resource->Create(loader_, module, b);
    // Stage 1 is set even when Create failed, so a retry goes straight to drawing the frames.
    entry.stage = 1;
  }
  using S = NpcResource::Strip;
  // The front standing image is bitmap b and the back one is b + 2; the second standing images are
  // b + 1 and b + 3.
  if (!Draw(entry, S::kFront, 0, module, b) || !Draw(entry, S::kBack, 0, module, b + 2))
    return false;
  entry.resource->MirrorFrame(0);
  if (NpcMetrics::HasSecondStanding(entry.graphic)) {
    if (!Draw(entry, S::kFront, 1, module, b + 1) || !Draw(entry, S::kBack, 1, module, b + 3))
      return false;
    entry.resource->MirrorFrame(1);
  }
  entry.stage = 2;
  return true;
}

void NpcGraphics::WalkingStage(NpcWrapper& entry, const platform::ResourceModule* module) {
  const std::int64_t b = FirstBitmap(entry.graphic);
  // Walking frames 2 to 5 come from b + 4 to b + 7 for the front and from b + 8 to b + 11 for the
  // back.
  for (int i = 0; i < 4; ++i) {
    const bool front = Draw(entry, NpcResource::kFront, 2 + i, module, b + 4 + i);
    const bool back = Draw(entry, NpcResource::kBack, 2 + i, module, b + 8 + i);
    // One missing step costs a failure and leaves that frame empty.
    if (front && back)
      entry.resource->MirrorFrame(2 + i);
    else
      CountFailure(entry);
  }
  entry.stage = 3;
}

bool NpcGraphics::AttackStage(NpcWrapper& entry, const platform::ResourceModule* module) {
  const std::int64_t b = FirstBitmap(entry.graphic);
  struct Load {
    NpcResource::Strip strip;
    int frame;
    int bitmap;
  };
  constexpr Load kLoads[] = {{NpcResource::kFront, 6, 12}, {NpcResource::kBack, 6, 14},
                             {NpcResource::kFront, 7, 13}, {NpcResource::kBack, 7, 15},
                             {NpcResource::kFront, 8, 16}, {NpcResource::kBack, 8, 17}};
  for (const Load& load : kLoads)
    if (!Draw(entry, load.strip, load.frame, module, b + load.bitmap)) return false;
  // Mirroring waits until all six draws succeed; a failure leaves stage 3, so the whole attack set
  // is drawn again next time.
  for (const int n : {6, 7, 8}) entry.resource->MirrorFrame(n);
  entry.stage = 4;
  return true;
}

void NpcGraphics::LoadNext() {
  if (pending_ < 1) return;
  const ModuleHandle module = loader_.GetModule(kKind.file);
  int examined = 0;
  for (NpcWrapper& entry : entries_) {
    if (entry.loaded || entry.GivenUp()) continue;
    // Loaded and given-up entries are skipped without counting, but an entry that is given up
    // below does count toward the limit.
    if (examined == kExaminedPerCall) return;
    ++examined;
    if (entry.failures >= 2) {
      entry.failures = CacheEntry::kGivenUp;
      entry.resource.reset();
      --pending_;
      continue;
    }
    // A successful stage returns, and a failed one moves on to the next entry. For example, with A
    // at stage 0 failing and B at stage 2, both are examined and B's walking frames are drawn.
    switch (entry.stage) {
      case 0:
      case 1:
        if (StandingStage(entry, module.get())) return;
        CountFailure(entry);
        continue;
      case 2:
        WalkingStage(entry, module.get());
        return;
      default:
        if (!AttackStage(entry, module.get())) {
          CountFailure(entry);
          continue;
        }
        entry.loaded = true;
        entry.idle = 0;
        entry.failures = 0;
        entry.stage = NpcWrapper::kLoaded;
        --pending_;
        return;
    }
  }
}

bool NpcGraphics::LoadNow(std::int32_t g) {
  if (Request(g)) return true;
  NpcWrapper* entry = Find(g);
  // Not listed (listing not allowed), past the standing frames, or given up:
  // a given-up entry's strips are freed, and it is not started again.
  if (!entry || entry->stage > 1 || entry->GivenUp()) return false;
  const ModuleHandle module = loader_.GetModule(kKind.file);
  if (StandingStage(*entry, module.get())) return true;
  CountFailure(*entry);
  return false;
}

}  // namespace graphics
