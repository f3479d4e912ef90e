#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/hook.h"
#include "graphics/cache_entry.h"
#include "graphics/cache_loader.h"
#include "platform/geometry.h"
#include "platform/zeroed_allocator.h"

namespace graphics {

// What tells one kind of cached graphic from another.
struct CacheKind {
  // The graphics file and the bitmap of graphic g in it: factor * g + base.
  int file = 0;
  int bitmapFactor = 1;
  int bitmapBase = 100;
  // Trim removes loaded entries not drawn for this many drawn game frames.
  std::uint16_t trimIdle = 1000;
  // The width from which a bitmap is an animation strip; 0: never.
  int animatedFrom = 0;
};

// One list of a surface cache: a graphic number becomes a surface holding
// its bitmap without loading anything up front. A miss only lists the
// graphic; the render loop loads one listed graphic per call of LoadNext;
// each drawn game frame ages the loaded entries and Trim evicts those not
// drawn for a while. A graphic whose bitmap fails twice is given up until
// the list is cleared.
//
// The list keeps its insertion order (the loader takes the oldest pending
// graphic first); an index by graphic beside it spares the drawers a search.
class SurfaceCache {
 public:
  // Makes the resource of a new entry: a surface per graphic unless a kind
  // keeps more.
  using ResourceMaker = std::function<std::unique_ptr<CacheResource>()>;

  // mayList: false while a miss must not be listed (the window inactive
  // with FULLSCREEN on); empty means always.
  SurfaceCache(const CacheKind& kind, CacheLoader& loader, std::function<bool()> mayList,
               ResourceMaker makeResource = {});

  // True when g is listed and loaded; lists g when it is not listed and
  // listing is allowed.
  bool Request(std::uint16_t g);
  // The entry of g when it is loaded, marked used; null otherwise.
  const CacheEntry* Get(std::uint16_t g);
  // The stored width and height of g's entry, loaded or not; 0, 0 when g is
  // not listed.
  platform::Size GetSize(std::uint16_t g) const;
  // Once per drawn frame: loaded entries not used since the last ageing
  // count one more idle frame.
  void AgeEntries();
  // At most one load attempt; graphics that failed twice are given up on
  // the way without spending it.
  void LoadNext();
  // Removes every loaded entry idle for the kind's threshold or longer.
  void Trim();
  // Frees every surface and empties the list.
  void Clear();
  // Lists g and loads it at once, unless it is listed already or listing is
  // not allowed. A failed load leaves it pending for the loader.
  void Preload(std::uint16_t g);
  // Loads the listed g at once: true when it is loaded afterwards. A given-up
  // graphic gets one more attempt; false when g is not listed.
  bool LoadNow(std::uint16_t g);

  const CacheKind& Kind() const { return kind_; }
  const std::vector<CacheEntry>& Entries() const { return entries_; }
  std::int32_t Pending() const { return pending_; }

 private:
  static constexpr std::int32_t kUnlisted = 0;

  CacheEntry* Find(std::uint16_t g);
  const CacheEntry* Find(std::uint16_t g) const;
  CacheEntry& Append(std::uint16_t g);
  // Makes the entry's resource when it has none and loads its bitmap; true
  // on success. Stores the result's size in the entry either way.
  bool Attempt(CacheEntry& entry, const platform::ResourceModule* module);
  bool MayList() const { return !mayList_ || mayList_(); }

  CacheKind kind_;
  CacheLoader& loader_;
  core::Hook<bool()> mayList_{"graphics::SurfaceCache::mayList_"};
  ResourceMaker makeResource_;
  std::vector<CacheEntry> entries_;
  // Listed entries neither loaded nor given up.
  std::int32_t pending_ = 0;
  // One past the position in entries_, by graphic number; kUnlisted when
  // not listed. Zero for unlisted lets a new index be the system's zero
  // pages: every cache is made at start-up and few graphics are ever listed.
  std::vector<std::int32_t, platform::ZeroedAllocator<std::int32_t>> index_;
};

}  // namespace graphics
