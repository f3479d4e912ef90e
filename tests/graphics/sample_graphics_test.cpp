// The graphics loaders over the sample data set: every bitmap a loader asks
// for must be there, through the module store and the bitmap copier, from
// the client's own graphics files and from the sample theme's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/file_controller.h"
#include "graphics/gfx_transfers.h"
#include "graphics/effect_graphics.h"
#include "graphics/gfx_vault.h"
#include "graphics/spell_effect_table.h"
#include "graphics/item_graphics.h"
#include "graphics/module_cache_loader.h"
#include "graphics/surface_cache.h"
#include "platform/random_source.h"
#include "sampledata/character_pictures.h"
#include "sampledata/effect_pictures.h"
#include "sampledata/graphics_writer.h"
#include "sampledata/map_pictures.h"
#include "sampledata/map_writer.h"
#include "sampledata/npc_pictures.h"
#include "sampledata/table_writer.h"
#include "support/sample_data_suite.h"
#include "support/sample_map_graphics.h"
#include "themes/file_themes.h"

namespace graphics {
namespace {

// Runs over the sample data set. files_ and config_ give each test's vault and transfers a client
// configuration rooted at ".".
class SampleGraphicsTest : public test_support::SampleDataSuite {
 protected:
  // Loads every sample bitmap by the load recipe; the pairs that failed.
  std::string MissingPairs(GfxVault& vault, GfxTransfers& transfers) {
    // Each failing pair is appended as " (file, resource)", so an empty result means every listed
    // bitmap loaded.
    std::string missing;
    for (const sampledata::SampleBitmap& b : sampledata::SampleBitmaps()) {
      const ModuleHandle module = vault.GetModule(b.file);
      platform::Surface surface;
      // Loading the bitmap, sizing a surface to it and opening the surface for drawing stop at the
      // first step that fails.
      bool loaded = transfers.LoadBitmap(module.get(), b.resource) &&
                    transfers.CreateSurface(surface, transfers.Width(), transfers.Height()) &&
                    transfers.BeginDraw(surface);
      // Draw runs only when all three steps succeeded, and EndDraw then closes what BeginDraw
      // opened.
      if (loaded) {
        loaded = transfers.Draw(surface);
        transfers.EndDraw(surface);
      }
      // A placeholder's corner is white; a character, tile, tile cursor or
      // spell effect picture's is its key.
      const bool blankCorner = surface.GetPixel(0, 0) == 0 &&
                               !sampledata::CharacterPicture(b.file, b.resource) &&
                               !sampledata::MapPicture(b.file, b.resource) &&
                               !sampledata::NpcPicture(b.file, b.resource) &&
                               !sampledata::DrawnOnKey(b.file, b.resource) &&
                               !sampledata::EffectPicture(b.file, b.resource);
      // A pair fails when any step failed, when its size differs from the listed one, or when its
      // corner pixel is 0 and it is none of the excluded picture kinds.
      if (!loaded || surface.Width() != b.width || surface.Height() != b.height || blankCorner)
        missing += " (" + std::to_string(b.file) + ", " + std::to_string(b.resource) + ")";
    }
    return missing;
  }

  // Seeded, so the file controller's random choices repeat from run to run.
  platform::SeededRandom random_{1};
  core::FileController files_{random_};
  core::Config config_{core::Config::Mode::Client, "."};
};

TEST_F(SampleGraphicsTest, EveryBitmapTheLoadersAskForIsInTheSampleSet) {
  // The whole check runs once with block transfer off and once with it on, each pass with a vault
  // and transfers built from that setting.
  for (const bool block : {false, true}) {
    SCOPED_TRACE(block ? "block transfer" : "canvas");
    config_.SetBlockTransfer(block);
    GfxVault vault(config_, files_);
    GfxTransfers transfers(config_);
    EXPECT_EQ(MissingPairs(vault, transfers), "");

    // As start-up does: the settings' theme replaces files 1 and 2.
    themes::FileThemes theme("./gfx/themes/", 0, 3);
    // Files 1 and 2 are pointed at the theme's modules and every module is unloaded, so the second
    // check reopens them from the new paths.
    ASSERT_TRUE(theme.Load(config_.GetThemeFile())) << theme.GetErrorText();
    vault.SetPath(1, theme.GetModule1Path());
    vault.SetPath(2, theme.GetModule2Path());
    vault.UnloadAll();
    EXPECT_EQ(vault.ModulePath(1), theme.GetModule1Path());
    EXPECT_EQ(MissingPairs(vault, transfers), "");
  }
}

// The sprites of the sample maps (each door's open wall too) and the images
// of every sample item and gold pile load through the real caches at the
// sizes listed for them.
TEST_F(SampleGraphicsTest, EveryMapSpriteAndItemImageLoadsThroughItsCache) {
  // The loader reads bitmaps through the vault's modules and the transfers.
  GfxVault vault(config_, files_);
  GfxTransfers transfers(config_);
  ModuleCacheLoader loader(vault, transfers);
  std::vector<test_support::CachedGraphic> wanted;
  for (const auto& [number, map] : sampledata::SampleMaps())
    for (const test_support::CachedGraphic& g : test_support::SampleMapGraphics(map))
      wanted.push_back(g);
  std::vector<int> images;
  // An item's image number is its graphic less one. Each image, gold piles included, is checked as
  // both the ground kind and the inventory kind.
  for (const world::ItemValue& item : sampledata::SampleItems()) images.push_back(item.graphic - 1);
  for (int k = sampledata::kFirstGoldImage; k <= sampledata::kLastGoldImage; ++k)
    images.push_back(k);
  for (const int k : images) {
    wanted.push_back({ItemGraphics::kGroundKind, k});
    wanted.push_back({ItemGraphics::kInventoryKind, k});
  }

  for (const test_support::CachedGraphic& g : wanted) {
    // Each graphic gets a cache of its own, so its size comes from its own load.
    SurfaceCache cache(g.kind, loader, {});
    const auto graphic = static_cast<std::uint16_t>(g.graphic);
    // The resource the cache asks for is factor times graphic plus base; with factor 2, base 1 and
    // graphic 3 it is 7.
    const std::int64_t bitmap = std::int64_t{g.kind.bitmapFactor} * g.graphic + g.kind.bitmapBase;
    SCOPED_TRACE("file " + std::to_string(g.kind.file) + ", bitmap " + std::to_string(bitmap));
    // The first request queues the graphic and LoadNext loads it, so the second request must
    // report it loaded.
    cache.Request(graphic);
    cache.LoadNext();
    ASSERT_TRUE(cache.Request(graphic));
    const auto listed = std::find_if(
        sampledata::SampleBitmaps().begin(), sampledata::SampleBitmaps().end(),
        [&](const sampledata::SampleBitmap& b) { return b.file == g.kind.file && b.resource == bitmap; });
    ASSERT_NE(listed, sampledata::SampleBitmaps().end());
    // The size the cache reports must equal the listed bitmap's size.
    EXPECT_EQ(cache.GetSize(graphic), (platform::Size{listed->width, listed->height}));
  }
  // The harbour has an animated tile and wall, cut into four frames.
  SurfaceCache tiles(TileGraphics::kKind, loader, {});
  SurfaceCache walls(WallGraphics::kKind, loader, {});
  // Frame 1 of an animated tile or wall must be a different rectangle from its whole source.
  for (auto [cache, g] : {std::pair{&tiles, sampledata::kWater}, {&walls, sampledata::kFlag}}) {
    cache->Request(static_cast<std::uint16_t>(g));
    cache->LoadNext();
    const CacheEntry* entry = cache->Get(static_cast<std::uint16_t>(g));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->resource->Animated());
    EXPECT_NE(entry->resource->GetFrameRect(1), entry->resource->Source());
  }
}

// Each effect is requested and loaded with one LoadNext, and a frame's width is the strip width
// over the effect's frame count. For the narrow-strip effect, frame 1 must be as wide as the whole
// narrow strip. For the others, frame 1 must start one frame width in. No draw error may be
// reported.
TEST_F(SampleGraphicsTest, EverySpellEffectOfTheTablesLoadsItsStrips) {
  GfxVault vault(config_, files_);
  GfxTransfers transfers(config_);
  ModuleCacheLoader loader(vault, transfers);
  int drawErrors = 0;
  EffectGraphics effects(loader, {}, [&drawErrors] { ++drawErrors; });
  for (int effect = 0; effect < sampledata::kSampleEffects; ++effect) {
    SCOPED_TRACE(effect);
    effects.Request(effect);
    effects.LoadNext();
    const EffectResource* strips = effects.Get(effect);
    ASSERT_NE(strips, nullptr);
    const int frames = SpellEffect(effect).frames;
    if (effect == sampledata::kNarrowStripEffect) {
      EXPECT_EQ(effects.GetSize(effect).width, sampledata::kNarrowStripWidth / frames);
      EXPECT_EQ(strips->GetFrameRect(1).Width(), sampledata::kNarrowStripWidth);
    } else {
      EXPECT_EQ(effects.GetSize(effect).width, sampledata::kStripWidth / frames);
      EXPECT_EQ(strips->GetFrameRect(1).left, sampledata::kStripWidth / frames);
    }
  }
  EXPECT_EQ(drawErrors, 0);
}

}  // namespace
}  // namespace graphics
