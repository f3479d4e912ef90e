/*
 * Turns graphic numbers into loaded surfaces on demand, keeping entries in the order they were
 * first asked for beside a 65536-slot index by graphic number. Request and Preload list graphics,
 * while LoadNext, Preload and LoadNow load them through the kind's resource. Get marks drawn
 * entries so AgeEntries ages only the rest, and Trim drops those idle past the kind's threshold.
 */
#include "graphics/surface_cache.h"

#include <limits>
#include <utility>

#include "graphics/pending_loads.h"

namespace graphics {

namespace {
constexpr std::size_t kGraphicCount = std::size_t{std::numeric_limits<std::uint16_t>::max()} + 1;
}

SurfaceCache::SurfaceCache(const CacheKind& kind, CacheLoader& loader,
                           std::function<bool()> mayList, ResourceMaker makeResource)
    : kind_(kind), loader_(loader), makeResource_(std::move(makeResource)), index_(kGraphicCount) {
  mayList_ = std::move(mayList);
}

CacheEntry* SurfaceCache::Find(std::uint16_t g) {
  // Positions are stored plus one: the first listed graphic reads 1 and maps to entries_[0].
  const std::int32_t at = index_[g];
  return at == kUnlisted ? nullptr : &entries_[static_cast<std::size_t>(at - 1)];
}

const CacheEntry* SurfaceCache::Find(std::uint16_t g) const {
  const std::int32_t at = index_[g];
  return at == kUnlisted ? nullptr : &entries_[static_cast<std::size_t>(at - 1)];
}

CacheEntry& SurfaceCache::Append(std::uint16_t g) {
  // Set before emplace_back so the current size is the new entry's position. Growing or erasing
  // moves entries, so pointers from Find or Get do not outlive an Append, Trim or Clear.
  index_[g] = static_cast<std::int32_t>(entries_.size()) + 1;
  CacheEntry& entry = entries_.emplace_back();
  entry.graphic = g;
  return entry;
}

bool SurfaceCache::Request(std::uint16_t g) {
  // A miss answers false even after listing the graphic; the caller asks again on a later frame.
  if (const CacheEntry* entry = Find(g)) return entry->loaded;
  if (MayList()) {
    Append(g);
    ++pending_;
  }
  return false;
}

const CacheEntry* SurfaceCache::Get(std::uint16_t g) {
  CacheEntry* entry = Find(g);
  if (!entry || !entry->loaded) return nullptr;
  entry->used = true;
  return entry;
}

platform::Size SurfaceCache::GetSize(std::uint16_t g) const {
  const CacheEntry* entry = Find(g);
  if (!entry) return {0, 0};
  return {entry->width, entry->height};
}

void SurfaceCache::AgeEntries() {
  for (CacheEntry& entry : entries_) {
    // Unloaded entries never age, so pending ones are not trimmed; the count stops at 65535
    // instead of wrapping back to 0.
    if (entry.used || !entry.loaded)
      entry.idle = 0;
    else if (entry.idle < std::numeric_limits<std::uint16_t>::max())
      ++entry.idle;
    entry.used = false;
  }
}

bool SurfaceCache::Attempt(CacheEntry& entry, const platform::ResourceModule* module) {
  if (!entry.resource)
    entry.resource =
        makeResource_ ? makeResource_() : std::make_unique<CacheResource>(kind_.animatedFrom);
  // With the default kind (factor 1, base 100), graphic 5 is bitmap 105.
  const std::int64_t bitmap =
      std::int64_t{kind_.bitmapFactor} * entry.graphic + std::int64_t{kind_.bitmapBase};
  const platform::Size size = entry.resource->Load(loader_, module, bitmap);
  // Only the low 16 bits are kept: a failed attempt reads 65535, 65535.
  entry.width = static_cast<std::uint16_t>(size.width);
  entry.height = static_cast<std::uint16_t>(size.height);
  return size.width != -1;
}

void SurfaceCache::LoadNext() {
  if (pending_ < 1) return;
  const ModuleHandle module = loader_.GetModule(kind_.file);
  LoadFirstPending(
      entries_, pending_, [](CacheEntry& entry) { entry.resource.reset(); },
      [this, &module](CacheEntry& entry) { return Attempt(entry, module.get()); });
}

void SurfaceCache::Trim() {
  // Unlist first, then erase, then renumber every survivor, since erasing shifts positions. With a
  // threshold of 1 or more only loaded entries can reach it, so pending_ stays right.
  bool removed = false;
  for (const CacheEntry& entry : entries_) {
    if (entry.idle >= kind_.trimIdle) {
      index_[entry.graphic] = kUnlisted;
      removed = true;
    }
  }
  if (!removed) return;
  std::erase_if(entries_, [this](const CacheEntry& entry) { return entry.idle >= kind_.trimIdle; });
  for (std::size_t i = 0; i < entries_.size(); ++i)
    index_[entries_[i].graphic] = static_cast<std::int32_t>(i) + 1;
}

void SurfaceCache::Clear() {
  // Only the listed slots are reset, not all 65536.
  for (const CacheEntry& entry : entries_) index_[entry.graphic] = kUnlisted;
  entries_.clear();
  pending_ = 0;
}

void SurfaceCache::Preload(std::uint16_t g) {
  if (Find(g) || !MayList()) return;
  CacheEntry& entry = Append(g);
  const ModuleHandle module = loader_.GetModule(kind_.file);
  // A failure here does not count toward giving up, unlike in LoadNow.
  if (Attempt(entry, module.get())) {
    entry.loaded = true;
    entry.idle = 0;
  } else {
    // Left to the loader like any other pending graphic.
    ++pending_;
  }
}

bool SurfaceCache::LoadNow(std::uint16_t g) {
  CacheEntry* entry = Find(g);
  if (!entry) return false;
  if (entry->loaded) return true;
  const ModuleHandle module = loader_.GetModule(kind_.file);
  // A given-up entry is not counted in pending_, so success decrements it only when the entry was
  // counted.
  const bool wasPending = !entry->GivenUp();
  if (Attempt(*entry, module.get())) {
    entry->loaded = true;
    entry->idle = 0;
    entry->failures = 0;
    if (wasPending) --pending_;
    return true;
  }
  if (!wasPending) {
    // A given-up graphic stays given up: counting on would wrap its
    // failures back to "still to be loaded" outside the pending count.
    entry->resource.reset();
  } else if (entry->failures < CacheEntry::kGivenUp - 1) {
    // The failure count stops one short of kGivenUp here, and pending_ is left as it is.
    ++entry->failures;
  }
  return false;
}

}  // namespace graphics
