/*
 * Checks how EffectGraphics loads an effect's up to three layer bitmaps through a CacheLoader. The
 * fake loader records every load attempt and fills each drawn surface with its own bitmap number.
 * An effect is asked for with Request, loaded by LoadNext, and read through Get and GetSize. The
 * cases show that layer bitmaps are numbered 3 × effect + 101 + layer and that frame sizes come
 * from the last present layer. A missing layer fails the effect until it is given up, and
 * AgeEntries and Trim drop idle entries.
 */
#include "graphics/effect_graphics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace graphics {
namespace {

// Bitmaps by number at the sizes given; those marked undrawable load their
// size but leave the surface undrawn.
class LayerLoader final : public CacheLoader {
 public:
  void Add(std::int64_t bitmap, int width, int height) { sizes_[bitmap] = {width, height}; }
  void MakeUndrawable(std::int64_t bitmap) { undrawable_.insert(bitmap); }

  ModuleHandle GetModule(int) override { return nullptr; }
  void Unload(int) override {}
  // Unknown bitmaps measure as {-1, -1}, the same mark that Load uses for failure.
  platform::Size Measure(const platform::ResourceModule*, std::int64_t bitmap) override {
    const auto found = sizes_.find(bitmap);
    return found == sizes_.end() ? platform::Size{-1, -1} : found->second;
  }
  // The effect layers are loaded whole, never drawn piece by piece.
  DrawResult DrawKeyed(const platform::ResourceModule*, std::int64_t, platform::Surface&,
                       platform::Point) override {
    ADD_FAILURE() << "an effect layer was drawn keyed";
    return DrawResult::kNoBitmap;
  }
  // Reports failure for a missing bitmap and for an undrawn one alike, and still records the
  // attempt through LoadKeepingUndrawn.
  platform::Size Load(const platform::ResourceModule* module, std::int64_t bitmap,
                      platform::Surface& surface) override {
    bool drawn = false;
    const platform::Size size = LoadKeepingUndrawn(module, bitmap, surface, drawn);
    return drawn ? size : platform::Size{-1, -1};
  }
  // Every call is recorded, even for an unknown bitmap. A drawn surface is cleared to its own
  // bitmap number, so one pixel shows which bitmap a layer holds, as the 106u check relies on.
  platform::Size LoadKeepingUndrawn(const platform::ResourceModule*, std::int64_t bitmap,
                                    platform::Surface& surface, bool& drawn) override {
    attempts.push_back(bitmap);
    drawn = false;
    const auto found = sizes_.find(bitmap);
    if (found == sizes_.end()) return {-1, -1};
    surface = platform::Surface(found->second.width, found->second.height);
    drawn = !undrawable_.contains(bitmap);
    if (drawn) surface.Clear(static_cast<platform::Pixel>(bitmap));
    return found->second;
  }

  std::vector<std::int64_t> attempts;

 private:
  std::map<std::int64_t, platform::Size> sizes_;
  std::set<std::int64_t> undrawable_;
};

class EffectGraphicsTest : public ::testing::Test {
 protected:
  // Requests the effect and runs the loader once.
  const EffectResource* Load(int effect) {
    // Whether Get is read depends on the second Request, made after the load, so a refused or
    // given-up effect yields null.
    effects_.Request(effect);
    effects_.LoadNext();
    return effects_.Request(effect) ? effects_.Get(effect) : nullptr;
  }

  LayerLoader loader_;
  int drawErrors_ = 0;
  // loader_ and drawErrors_ are declared first because effects_ is built from the loader and its
  // callback counts undrawable layers into drawErrors_.
  EffectGraphics effects_{loader_, {}, [this] { ++drawErrors_; }};
};

TEST_F(EffectGraphicsTest, OnlyThePresentLayersAreLoaded) {
  // Effect 1 has only its third layer: bitmap 3 + 103.
  loader_.Add(106, 320, 60);
  const EffectResource* effect = Load(1);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(loader_.attempts, (std::vector<std::int64_t>{106}));
  EXPECT_TRUE(effect->Layer(0).IsEmpty());
  EXPECT_TRUE(effect->Layer(1).IsEmpty());
  EXPECT_EQ(effect->Layer(2).GetPixel(0, 0), 106u);
  // Effect 2 has its second and third.
  loader_.attempts.clear();
  loader_.Add(108, 320, 60);
  loader_.Add(109, 320, 60);
  ASSERT_NE(Load(2), nullptr);
  EXPECT_EQ(loader_.attempts, (std::vector<std::int64_t>{108, 109}));
}

// Frame width is strip width divided by the frame count and rounded down: 320 / 4 = 80 and 81 / 4
// = 20. A strip wider than 80 px gives each frame its own slice, so with 81 px frame 3 runs from
// 60 to 80. An 80 px strip reports 20 px frames, yet every frame's rectangle is the whole strip.
TEST_F(EffectGraphicsTest, FramesAreCutFromStripsWiderThanEightyPixels) {
  struct Case {
    int effect;  // 0: 4 frames; 2: 8 frames
    int width;
    int frame;
    platform::Size size;
    platform::Rect rect;
  };
  const Case cases[] = {
      {0, 320, 2, {80, 50}, {160, 0, 240, 50}},
      {0, 80, 2, {20, 50}, {0, 0, 80, 50}},
      {0, 81, 3, {20, 50}, {60, 0, 80, 50}},
      {2, 640, 7, {80, 50}, {560, 0, 640, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    LayerLoader loader;
    for (int i = 0; i < 3; ++i) loader.Add(3 * c.effect + 101 + i, c.width, 50);
    EffectGraphics effects(loader, {}, {});
    effects.Request(c.effect);
    effects.LoadNext();
    EXPECT_EQ(effects.GetSize(c.effect), c.size);
    const EffectResource* effect = effects.Get(c.effect);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetFrameRect(c.frame), c.rect);
  }
}

// Bitmap 103, the third layer, sets the size: 320 / 4 = 80 wide and 40 high, while layer 0 keeps
// its own 400 px width.
TEST_F(EffectGraphicsTest, TheLastPresentLayerGivesTheSizes) {
  // Effect 0: all three layers, of different widths.
  loader_.Add(101, 400, 70);
  loader_.Add(102, 200, 60);
  loader_.Add(103, 320, 40);
  const EffectResource* effect = Load(0);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effects_.GetSize(0), (platform::Size{80, 40}));
  EXPECT_EQ(effect->GetFrameRect(1), (platform::Rect{80, 0, 160, 40}));
  EXPECT_EQ(effect->Layer(0).Width(), 400);
}

// Loading stops at the first missing layer, so 103 is never tried, and a failed effect measures
// 65535 by 65535. Later LoadNext calls try it again until there are four attempts in all; after
// that nothing is pending and Request refuses the effect.
TEST_F(EffectGraphicsTest, AMissingLayerFailsTheWholeEffect) {
  loader_.Add(101, 320, 40);
  loader_.Add(103, 320, 40);
  EXPECT_EQ(Load(0), nullptr);
  EXPECT_EQ(loader_.attempts, (std::vector<std::int64_t>{101, 102}));
  EXPECT_EQ(effects_.GetSize(0), (platform::Size{65535, 65535}));
  effects_.LoadNext();
  EXPECT_EQ(effects_.Pending(), 1);
  effects_.LoadNext();  // given up
  EXPECT_EQ(effects_.Pending(), 0);
  EXPECT_EQ(loader_.attempts.size(), 4u);
  EXPECT_FALSE(effects_.Request(0));
}

// An undrawn layer calls the error callback once but does not fail the effect, and the size still
// comes from layer 103.
TEST_F(EffectGraphicsTest, AnUndrawableLayerIsCountedAndTheEffectStillLoads) {
  loader_.Add(101, 320, 40);
  loader_.Add(102, 320, 40);
  loader_.Add(103, 320, 40);
  loader_.MakeUndrawable(102);
  const EffectResource* effect = Load(0);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(drawErrors_, 1);
  EXPECT_EQ(effects_.GetSize(0), (platform::Size{80, 40}));
  EXPECT_EQ(effect->Layer(2).GetPixel(0, 0), 103u);
}

// Numbers out of range give a size of 0 by 0, unlike the 65535 by 65535 of an in-range effect that
// fails, and they leave no entry and nothing pending.
TEST_F(EffectGraphicsTest, NumbersOutsideTheTablesAreRefused) {
  for (int effect : {-1, 240, 65536 + 5, 1000000}) {
    EXPECT_FALSE(effects_.Request(effect)) << effect;
    EXPECT_EQ(effects_.Get(effect), nullptr);
    EXPECT_EQ(effects_.GetSize(effect), (platform::Size{0, 0}));
  }
  EXPECT_TRUE(effects_.Entries().empty());
  EXPECT_EQ(effects_.Pending(), 0);
}

// Bitmap 203 exists, yet no load is attempted for effect 34.
TEST_F(EffectGraphicsTest, EffectsWithoutLayersNeverLoad) {
  // Numbers above 33 have no layer bitmaps in the tables.
  loader_.Add(3 * 34 + 101, 320, 40);
  EXPECT_EQ(Load(34), nullptr);
  EXPECT_TRUE(loader_.attempts.empty());
  EXPECT_EQ(effects_.GetSize(34), (platform::Size{65535, 65535}));
}

// After 1000 calls to AgeEntries the entry is still kept; after the 1001st, Trim removes it.
TEST_F(EffectGraphicsTest, EntriesIdleForAThousandDrawnFramesAreTrimmed) {
  loader_.Add(106, 320, 60);
  ASSERT_NE(Load(1), nullptr);  // drawn in this frame
  for (int frame = 0; frame < 1000; ++frame) effects_.AgeEntries();
  effects_.Trim();
  EXPECT_EQ(effects_.Entries().size(), 1u);
  effects_.AgeEntries();
  effects_.Trim();
  EXPECT_TRUE(effects_.Entries().empty());
}

}  // namespace
}  // namespace graphics
