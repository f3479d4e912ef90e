/*
 * Checks a surface cache that lists a graphic on a miss and loads pending graphics in LoadNext
 * calls through a fake loader, which records every file and bitmap it is asked for. Requests list
 * a graphic once and only while the listing callback allows it. Failed loads are retried and then
 * given up. AgeEntries counts the frames a loaded entry went undrawn, and Trim drops entries past
 * their kind's threshold. Each cache kind fixes its file, bitmap numbering, threshold and
 * animation width. The item cache holds two such lists, ground and inventory, and adds an
 * immediate load for inventory images.
 */
#include "graphics/surface_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/blend_graphics.h"
#include "graphics/item_graphics.h"
#include "graphics/mask_graphics.h"
#include "graphics/object_graphics.h"
#include "graphics/tile_graphics.h"
#include "graphics/top_graphics.h"
#include "graphics/wall_graphics.h"
#include "support/fake_cache_loader.h"

namespace graphics {
namespace {

using Attempts = std::vector<std::int64_t>;

// An object cache over the fake loader; listing is allowed while mayList_ is.
class SurfaceCacheTest : public ::testing::Test {
 protected:
  // The listing callback reads mayList_ each time it is called, so setting the field after
  // construction still changes what the cache may list.
  SurfaceCache MakeCache(const CacheKind& kind) {
    return SurfaceCache(kind, loader_, [this] { return mayList_; });
  }
  // Loads every pending graphic (each takes one call when its bitmap is there).
  static void LoadAll(SurfaceCache& cache) {
    // The 100-call bound ends the loop even if an entry never stops being pending.
    for (int i = 0; i < 100 && cache.Pending() > 0; ++i) cache.LoadNext();
  }
  static void Age(SurfaceCache& cache, int frames) {
    for (int i = 0; i < frames; ++i) cache.AgeEntries();
  }
  // Returns graphic numbers in list order, so tests can check the order that Trim leaves.
  static std::vector<std::uint16_t> Listed(const SurfaceCache& cache) {
    std::vector<std::uint16_t> graphics;
    for (const CacheEntry& entry : cache.Entries()) graphics.push_back(entry.graphic);
    return graphics;
  }

  test_support::FakeCacheLoader loader_;
  bool mayList_ = true;
  // Declared after loader_ and mayList_, so both exist when the cache is built.
  SurfaceCache cache_ = MakeCache(ObjectGraphics::kKind);
};

// For objects, graphic 7 is bitmap 107 in file 4. Two requests still make a single entry.
TEST_F(SurfaceCacheTest, AMissListsTheGraphicOnceAndTheLoaderLoadsItOnItsNextCall) {
  loader_.Add(107, 40, 30);
  EXPECT_FALSE(cache_.Request(7));
  EXPECT_FALSE(cache_.Request(7));
  ASSERT_EQ(cache_.Entries().size(), 1u);
  EXPECT_EQ(cache_.Pending(), 1);

  // Not loaded yet: nothing to draw, and nothing marked used.
  EXPECT_EQ(cache_.Get(7), nullptr);
  // A Get before loading marks nothing used, so it cannot keep an unloaded entry from ageing.
  EXPECT_FALSE(cache_.Entries()[0].used);
  EXPECT_EQ(cache_.GetSize(7), (platform::Size{0, 0}));

  cache_.LoadNext();
  EXPECT_EQ(loader_.filesAsked, std::vector<int>{4});
  EXPECT_EQ(loader_.attempts, Attempts{107});
  EXPECT_TRUE(cache_.Request(7));
  EXPECT_EQ(cache_.Pending(), 0);
  const CacheEntry* entry = cache_.Get(7);
  ASSERT_NE(entry, nullptr);
  // Get marks the entry used; the next AgeEntries consumes that mark.
  EXPECT_TRUE(entry->used);
  EXPECT_EQ(entry->resource->Source(), (platform::Rect{0, 0, 40, 30}));
  EXPECT_EQ(entry->resource->Surface().Width(), 40);
  EXPECT_EQ(cache_.GetSize(7), (platform::Size{40, 30}));

  // With nothing pending the loader does not even ask for the module.
  cache_.LoadNext();
  EXPECT_EQ(loader_.filesAsked.size(), 1u);
}

// Neither Request nor Preload lists anything while the callback says no.
TEST_F(SurfaceCacheTest, NothingIsListedWhileListingIsNotAllowed) {
  mayList_ = false;
  EXPECT_FALSE(cache_.Request(7));
  cache_.Preload(7);
  EXPECT_TRUE(cache_.Entries().empty());
  EXPECT_EQ(cache_.Pending(), 0);
  EXPECT_TRUE(loader_.attempts.empty());
  mayList_ = true;
  EXPECT_FALSE(cache_.Request(7));
  EXPECT_EQ(cache_.Pending(), 1);
}

// Entry 7 is first in the list, so both of the first two calls try 107.
TEST_F(SurfaceCacheTest, AMissingBitmapIsTriedTwiceThenGivenUpWithoutSpendingTheThirdCall) {
  loader_.Add(108, 10, 10);
  cache_.Request(7);  // no bitmap 107
  cache_.Request(8);
  cache_.LoadNext();
  cache_.LoadNext();
  EXPECT_EQ(loader_.attempts, (Attempts{107, 107}));
  // After a failed attempt the stored size is the failure's -1 cut to 16 bits.
  EXPECT_EQ(cache_.GetSize(7), (platform::Size{65535, 65535}));
  // After two failures 7 still counts as pending; the third call drops it and goes on to load 8,
  // attempting only 108.
  EXPECT_EQ(cache_.Pending(), 2);

  cache_.LoadNext();
  EXPECT_EQ(loader_.attempts, (Attempts{107, 107, 108}));
  EXPECT_TRUE(cache_.Request(8));
  EXPECT_EQ(cache_.Pending(), 0);
  const CacheEntry& givenUp = cache_.Entries()[0];
  EXPECT_TRUE(givenUp.GivenUp());
  EXPECT_FALSE(givenUp.Allocated());

  // Never listed again nor evicted; only Clear forgets it.
  EXPECT_FALSE(cache_.Request(7));
  // The given-up entry is never loaded, so ageing cannot make it idle and Trim keeps it.
  Age(cache_, 5000);
  cache_.Trim();
  cache_.LoadNext();
  EXPECT_EQ(cache_.Entries().size(), 1u);
  EXPECT_EQ(loader_.attempts.size(), 3u);
  // Clear forgets the given-up entry, and a later Request lists it anew and loads it.
  cache_.Clear();
  loader_.Add(107, 5, 5);
  cache_.Request(7);
  cache_.LoadNext();
  EXPECT_TRUE(cache_.Request(7));
}

// The first call fails, then the bitmap appears; success resets the failure count to 0.
TEST_F(SurfaceCacheTest, AGraphicThatLoadsOnItsSecondAttemptIsLoaded) {
  cache_.Request(7);
  cache_.LoadNext();
  loader_.Add(107, 3, 4);
  cache_.LoadNext();
  EXPECT_TRUE(cache_.Request(7));
  EXPECT_EQ(cache_.Entries()[0].failures, 0);
  EXPECT_EQ(cache_.GetSize(7), (platform::Size{3, 4}));
}

// Each member's file, bitmap of graphic 7 and eviction threshold.
struct MemberRow {
  const char* name;
  CacheKind kind;
  int file;
  std::int64_t bitmapOf7;
  int trimIdle;
};

// Inventory images use bitmap 2k + 102 (see the item tests), so graphic 7 is 116; bitmapOf8 adds
// the kind's bitmapFactor to that.
TEST_F(SurfaceCacheTest, EachMemberLoadsItsOwnBitmapAndEvictsAtItsThreshold) {
  const MemberRow rows[] = {
      {"tiles", TileGraphics::kKind, 3, 107, 1000},
      {"objects", ObjectGraphics::kKind, 4, 107, 1000},
      {"masks", MaskGraphics::kKind, 5, 107, 1000},
      {"walls", WallGraphics::kKind, 6, 107, 2000},
      {"tops", TopGraphics::kKind, 7, 107, 500},
      {"shadows", BlendGraphics::kKind, 22, 107, 1000},
      {"ground items", ItemGraphics::kGroundKind, 23, 115, 2000},
      {"inventory items", ItemGraphics::kInventoryKind, 23, 116, 3000},
  };
  for (const MemberRow& row : rows) {
    SCOPED_TRACE(row.name);
    loader_.filesAsked.clear();
    loader_.attempts.clear();
    const std::int64_t bitmapOf8 = row.bitmapOf7 + row.kind.bitmapFactor;
    loader_.Add(row.bitmapOf7, 8, 8);
    loader_.Add(bitmapOf8, 8, 8);
    SurfaceCache cache = MakeCache(row.kind);
    cache.Request(7);
    cache.Request(8);
    LoadAll(cache);
    EXPECT_EQ(loader_.filesAsked, (std::vector<int>{row.file, row.file}));
    EXPECT_EQ(loader_.attempts.front(), row.bitmapOf7);

    // Graphic 8 is drawn in every frame; 7 is not.
    for (int frame = 0; frame < row.trimIdle - 1; ++frame) {
      cache.Get(8);
      cache.AgeEntries();
    }
    cache.Trim();
    EXPECT_EQ(Listed(cache), (std::vector<std::uint16_t>{7, 8}));
    cache.Get(8);
    cache.AgeEntries();
    cache.Trim();
    EXPECT_EQ(Listed(cache), (std::vector<std::uint16_t>{8}));
    EXPECT_TRUE(cache.Request(8));
    EXPECT_EQ(cache.Pending(), 0);
    // Rows reuse the same bitmap numbers, so they are removed before the next row builds its
    // cache.
    loader_.Remove(row.bitmapOf7);
    loader_.Remove(bitmapOf8);
  }
}

// After 1000 frames, graphics 1 and 3 go and 2 and 4 keep their order. Re-requesting 1 appends it
// at the end as pending.
TEST_F(SurfaceCacheTest, TrimKeepsTheOrderOfTheRestAndAnEvictedGraphicIsListedAnew) {
  for (std::uint16_t g : {1, 2, 3, 4}) {
    loader_.Add(100 + g, 1, 1);
    cache_.Request(g);
  }
  LoadAll(cache_);
  for (int frame = 0; frame < 1000; ++frame) {
    cache_.Get(2);
    cache_.Get(4);
    cache_.AgeEntries();
  }
  cache_.Trim();
  EXPECT_EQ(Listed(cache_), (std::vector<std::uint16_t>{2, 4}));
  EXPECT_TRUE(cache_.Request(4));
  EXPECT_NE(cache_.Get(2), nullptr);

  EXPECT_FALSE(cache_.Request(1));
  EXPECT_EQ(Listed(cache_), (std::vector<std::uint16_t>{2, 4, 1}));
  EXPECT_EQ(cache_.Pending(), 1);
  cache_.LoadNext();
  EXPECT_TRUE(cache_.Request(1));
}

// Entry 1 was loaded and 2 and 3 pending; Clear drops all three and the pending count with them.
TEST_F(SurfaceCacheTest, ClearEmptiesTheListAndItsPendingCount) {
  loader_.Add(101, 1, 1);
  cache_.Request(1);
  cache_.LoadNext();
  cache_.Request(2);
  cache_.Request(3);
  cache_.Clear();
  EXPECT_TRUE(cache_.Entries().empty());
  EXPECT_EQ(cache_.Pending(), 0);
  EXPECT_EQ(cache_.GetSize(1), (platform::Size{0, 0}));
  EXPECT_EQ(cache_.Get(1), nullptr);
  EXPECT_FALSE(cache_.Request(1));
  EXPECT_EQ(cache_.Pending(), 1);
}

// Tiles turn animated at width 250 and walls at 120, but only a wider strip is cut into four
// frames. 251 / 4 gives frames of 62, so frame 2 is 124 to 186; 121 / 4 gives 30, so frame 2 is 60
// to 90. Objects are never animated.
TEST_F(SurfaceCacheTest, FrameRectanglesCutAStripOnlyAboveTheAnimatedWidth) {
  struct Row {
    const char* name;
    CacheKind kind;
    int width;
    bool animated;
    platform::Rect frame2;
  };
  const Row rows[] = {
      {"tile 251", TileGraphics::kKind, 251, true, {124, 0, 186, 32}},
      {"tile 250", TileGraphics::kKind, 250, true, {0, 0, 250, 32}},
      {"tile 249", TileGraphics::kKind, 249, false, {0, 0, 249, 32}},
      {"wall 121", WallGraphics::kKind, 121, true, {60, 0, 90, 32}},
      {"wall 120", WallGraphics::kKind, 120, true, {0, 0, 120, 32}},
      {"wall 119", WallGraphics::kKind, 119, false, {0, 0, 119, 32}},
      {"object 300", ObjectGraphics::kKind, 300, false, {0, 0, 300, 32}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    loader_.Add(101, row.width, 32);
    SurfaceCache cache = MakeCache(row.kind);
    cache.Request(1);
    cache.LoadNext();
    const CacheEntry* entry = cache.Get(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->resource->Animated(), row.animated);
    EXPECT_EQ(entry->resource->GetFrameRect(2), row.frame2);
  }
  // Four frames of 62 pixels: the strip's last column is never drawn.
  loader_.Add(101, 251, 32);
  SurfaceCache tiles = MakeCache(TileGraphics::kKind);
  tiles.Request(1);
  tiles.LoadNext();
  EXPECT_EQ(tiles.Get(1)->resource->GetFrameRect(0), (platform::Rect{0, 0, 62, 32}));
  EXPECT_EQ(tiles.Get(1)->resource->GetFrameRect(3), (platform::Rect{186, 0, 248, 32}));
}

// Preload loads at once from file 6 (bitmap 106); preloading it again makes no attempt.
TEST_F(SurfaceCacheTest, PreloadLoadsAtOnceAndLeavesAFailureToTheLoader) {
  SurfaceCache walls = MakeCache(WallGraphics::kKind);
  loader_.Add(106, 32, 80);
  walls.Preload(6);
  EXPECT_EQ(loader_.filesAsked, std::vector<int>{6});
  EXPECT_TRUE(walls.Request(6));
  EXPECT_EQ(walls.Pending(), 0);
  walls.Preload(6);
  EXPECT_EQ(loader_.attempts.size(), 1u);

  // A failed preload: pending with no failure counted, then the loader's two attempts.
  walls.Preload(9);
  EXPECT_EQ(walls.Pending(), 1);
  EXPECT_EQ(walls.Entries().back().failures, 0);
  // The five calls make two attempts on 109 and then give up; the remaining calls find nothing
  // pending.
  for (int i = 0; i < 5; ++i) walls.LoadNext();
  EXPECT_EQ(loader_.attempts, (Attempts{106, 109, 109, 109}));
  EXPECT_TRUE(walls.Entries().back().GivenUp());
  EXPECT_EQ(walls.Pending(), 0);

  // Listed already, pending or given up: nothing happens.
  walls.Request(12);
  walls.Preload(12);
  walls.Preload(9);
  EXPECT_EQ(loader_.attempts.size(), 4u);
  EXPECT_EQ(walls.Pending(), 1);
}

// Entry 2 never loads, and an unloaded entry's idle count stays 0.
TEST_F(SurfaceCacheTest, AnEntryAgesOnlyWhileLoadedAndNotDrawn) {
  loader_.Add(101, 1, 1);
  cache_.Request(1);
  cache_.Request(2);  // never loads
  Age(cache_, 10);
  EXPECT_EQ(cache_.Entries()[0].idle, 0);
  cache_.LoadNext();
  Age(cache_, 3);
  EXPECT_EQ(cache_.Entries()[0].idle, 3);
  // Get marks entry 1 used, so the next AgeEntries resets its idle count to 0 and clears the mark.
  cache_.Get(1);
  cache_.AgeEntries();
  EXPECT_EQ(cache_.Entries()[0].idle, 0);
  EXPECT_FALSE(cache_.Entries()[0].used);
  EXPECT_EQ(cache_.Entries()[1].idle, 0);
}

// The item cache: two lists keyed by the item image number k.
class ItemGraphicsTest : public ::testing::Test {
 protected:
  test_support::FakeCacheLoader loader_;
  ItemGraphics items_{loader_, {}};
};

// Ground image k is bitmap 2k + 101 and inventory image k is 2k + 102, both in file 23. Asking for
// the size of unlisted 5 lists nothing.
TEST_F(ItemGraphicsTest, TheGroundAndInventoryImagesAreTwoListsThatLoadApart) {
  loader_.Add(101, 20, 10);
  loader_.Add(102, 30, 30);
  EXPECT_FALSE(items_.RequestGroundImage(0));
  EXPECT_TRUE(items_.Inventory().Entries().empty());
  EXPECT_EQ(items_.GetGroundImageSize(5), (platform::Size{0, 0}));
  EXPECT_FALSE(items_.RequestInventoryImage(0));
  EXPECT_EQ(items_.Ground().Entries().size(), 1u);

  // One call: one attempt on each list.
  items_.LoadNext();
  EXPECT_EQ(loader_.attempts, (Attempts{101, 102}));
  EXPECT_EQ(loader_.filesAsked, (std::vector<int>{23, 23}));
  EXPECT_TRUE(items_.RequestGroundImage(0));
  EXPECT_EQ(items_.GetGroundImageSize(0), (platform::Size{20, 10}));
  const SurfaceImage inventory = items_.GetInventoryImage(0);
  ASSERT_NE(inventory.surface, nullptr);
  EXPECT_EQ(inventory.rect, (platform::Rect{0, 0, 30, 30}));
  EXPECT_EQ(items_.GetGroundImage(0).rect, (platform::Rect{0, 0, 20, 10}));

  // Clearing one list leaves the other.
  items_.ClearGroundImages();
  EXPECT_TRUE(items_.Ground().Entries().empty());
  EXPECT_TRUE(items_.RequestInventoryImage(0));
}

// Keys are held to 0..65535, so -1 and 65536 list nothing; key 65535 maps to bitmap 2 * 65535 +
// 102.
TEST_F(ItemGraphicsTest, KeysOutsideSixteenBitsAreNeverListed) {
  for (const int k : {-1, 65536}) {
    EXPECT_FALSE(items_.RequestGroundImage(k));
    EXPECT_FALSE(items_.RequestInventoryImage(k));
    EXPECT_FALSE(items_.LoadInventoryImageNow(k));
    EXPECT_EQ(items_.GetInventoryImage(k).surface, nullptr);
    EXPECT_EQ(items_.GetGroundImageSize(k), (platform::Size{0, 0}));
  }
  EXPECT_TRUE(items_.Ground().Entries().empty());
  EXPECT_TRUE(items_.Inventory().Entries().empty());
  loader_.Add(2 * 65535 + 102, 1, 1);
  EXPECT_TRUE(items_.LoadInventoryImageNow(65535));
}

// Key 4 is bitmap 110; the load happens inside the call.
TEST_F(ItemGraphicsTest, LoadInventoryImageNowLoadsInTheSameCall) {
  loader_.Add(2 * 4 + 102, 16, 16);
  // Unlisted: listed and loaded at once, never left pending.
  EXPECT_TRUE(items_.LoadInventoryImageNow(4));
  EXPECT_EQ(items_.Inventory().Pending(), 0);
  EXPECT_NE(items_.GetInventoryImage(4).surface, nullptr);
  // Loaded already: no further attempt.
  EXPECT_TRUE(items_.LoadInventoryImageNow(4));
  EXPECT_EQ(loader_.attempts.size(), 1u);

  // A missing image counts its failures like the loader's attempts.
  EXPECT_FALSE(items_.LoadInventoryImageNow(9));
  EXPECT_EQ(items_.Inventory().Entries().back().failures, 1);
  EXPECT_EQ(items_.Inventory().Pending(), 1);
}

TEST_F(ItemGraphicsTest, AGivenUpInventoryImageGetsOneMoreAttemptFromLoadNow) {
  // Three LoadNext calls give two failed attempts and then the give-up.
  items_.RequestInventoryImage(3);
  for (int i = 0; i < 3; ++i) items_.LoadNext();
  ASSERT_TRUE(items_.Inventory().Entries()[0].GivenUp());
  loader_.attempts.clear();

  // Failing again keeps it given up, however often: it never drifts back
  // into "still to be loaded" outside the pending count.
  for (int i = 0; i < 300; ++i) EXPECT_FALSE(items_.LoadInventoryImageNow(3));
  EXPECT_EQ(loader_.attempts.size(), 300u);
  EXPECT_TRUE(items_.Inventory().Entries()[0].GivenUp());
  EXPECT_FALSE(items_.Inventory().Entries()[0].Allocated());
  EXPECT_EQ(items_.Inventory().Pending(), 0);

  // Once the bitmap exists, LoadNow loads the image and its failure count goes back to 0.
  loader_.Add(2 * 3 + 102, 8, 8);
  EXPECT_TRUE(items_.LoadInventoryImageNow(3));
  EXPECT_EQ(items_.Inventory().Pending(), 0);
  EXPECT_TRUE(items_.RequestInventoryImage(3));
  EXPECT_EQ(items_.Inventory().Entries()[0].failures, 0);
}

// Ground ageing leaves inventory entries untouched, so 5000 frames evict the ground image
// (threshold 2000) while the inventory image stays at idle 0.
TEST_F(ItemGraphicsTest, InventoryImagesAgeOnlyWhileThePanelIsDrawn) {
  loader_.Add(101, 1, 1);
  loader_.Add(102, 1, 1);
  items_.RequestGroundImage(0);
  items_.RequestInventoryImage(0);
  items_.LoadNext();
  for (int frame = 0; frame < 5000; ++frame) items_.AgeGroundImages();
  items_.Trim();
  EXPECT_TRUE(items_.Ground().Entries().empty());
  ASSERT_EQ(items_.Inventory().Entries().size(), 1u);
  EXPECT_EQ(items_.Inventory().Entries()[0].idle, 0);

  // The inventory threshold is 3000: 2999 frames keep the image and one more frame lets Trim drop
  // it.
  for (int frame = 0; frame < 2999; ++frame) items_.AgeInventoryImages();
  items_.Trim();
  EXPECT_EQ(items_.Inventory().Entries().size(), 1u);
  items_.AgeInventoryImages();
  items_.Trim();
  EXPECT_TRUE(items_.Inventory().Entries().empty());
}

}  // namespace
}  // namespace graphics
