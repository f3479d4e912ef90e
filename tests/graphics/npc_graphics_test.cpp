#include "graphics/npc_graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "graphics/npc_metrics.h"
#include "support/fake_cache_loader.h"

namespace graphics {
namespace {

using Bitmaps = std::vector<std::int64_t>;

// Graphic 3 has one standing image, graphic 5 two (the metrics table).
constexpr std::int32_t kPlain = 3;
constexpr std::int32_t kIdling = 5;
constexpr platform::Size kFrame{6, 4};

class NpcGraphicsTest : public ::testing::Test {
 protected:
  // All 18 bitmaps of g, but the ones left out.
  void AddGraphic(std::int32_t g, const Bitmaps& missing = {}) {
    const std::int64_t b = NpcGraphics::FirstBitmap(static_cast<std::uint16_t>(g));
    for (std::int64_t n = b; n < b + 18; ++n)
      if (std::find(missing.begin(), missing.end(), n - b) == missing.end())
        loader_.Add(n, kFrame.width, kFrame.height);
  }
  // The bitmaps drawn since the last call, relative to g's first bitmap.
  Bitmaps Drawn(std::int32_t g) {
    Bitmaps drawn;
    const std::int64_t b = NpcGraphics::FirstBitmap(static_cast<std::uint16_t>(g));
    for (std::int64_t n : loader_.drawn) drawn.push_back(n - b);
    loader_.drawn.clear();
    return drawn;
  }
  const NpcWrapper& Entry(std::int32_t g) const { return *cache_.FindEntry(g); }

  test_support::FakeCacheLoader loader_;
  bool mayList_ = true;
  int drawErrors_ = 0;
  NpcGraphics cache_{loader_, [this] { return mayList_; }, [this] { ++drawErrors_; }};
};

TEST_F(NpcGraphicsTest, ThreeCallsLoadAGraphicStageByStage) {
  AddGraphic(kPlain);
  AddGraphic(kIdling);
  EXPECT_FALSE(cache_.Request(kPlain));
  struct Call {
    std::uint8_t stage;
    Bitmaps drawn;
  };
  // The standing frames (frame 1 only with a second standing image), the
  // walking frames front then back, the attack frames.
  const Call calls[] = {{2, {0, 2}},
                        {3, {4, 8, 5, 9, 6, 10, 7, 11}},
                        {NpcWrapper::kLoaded, {12, 14, 13, 15, 16, 17}}};
  for (const Call& call : calls) {
    EXPECT_EQ(cache_.Get(kPlain), nullptr);
    cache_.LoadNext();
    EXPECT_EQ(Entry(kPlain).stage, call.stage);
    EXPECT_EQ(Drawn(kPlain), call.drawn);
  }
  EXPECT_TRUE(Entry(kPlain).loaded);
  EXPECT_EQ(cache_.Pending(), 0);
  EXPECT_EQ(cache_.FrameSize(kPlain).width, kFrame.width);
  EXPECT_EQ(loader_.filesAsked, (std::vector<int>{21, 21, 21}));

  cache_.Request(kIdling);
  cache_.LoadNext();
  EXPECT_EQ(Drawn(kIdling), (Bitmaps{0, 2, 1, 3}));
}

TEST_F(NpcGraphicsTest, MirroredStripsAreMirrorBlitsOfTheStoredOnes) {
  AddGraphic(kIdling);
  cache_.Request(kIdling);
  for (int i = 0; i < 3; ++i) cache_.LoadNext();
  const NpcResource& r = *cache_.Get(kIdling)->resource;
  ASSERT_EQ(r.Surface(NpcResource::kFront).Width(), 9 * kFrame.width);
  for (const auto& [stored, mirrored] :
       {std::pair{NpcResource::kFront, NpcResource::kFrontMirrored},
        std::pair{NpcResource::kBack, NpcResource::kBackMirrored}}) {
    platform::Surface expected(9 * kFrame.width, kFrame.height);
    for (int n = 0; n < NpcResource::kFrames; ++n) {
      const platform::Rect frame = r.GetFrameRect(n);
      expected.BltMirrored(frame.left, frame.top, r.Surface(stored), frame);
    }
    for (int y = 0; y < kFrame.height; ++y)
      for (int x = 0; x < 9 * kFrame.width; ++x)
        ASSERT_EQ(r.Surface(mirrored).GetPixel(x, y), expected.GetPixel(x, y)) << x << "," << y;
    // Each frame's content flipped in its own place.
    EXPECT_EQ(r.Surface(mirrored).GetPixel(0, 0), r.Surface(stored).GetPixel(kFrame.width - 1, 0));
  }
  EXPECT_EQ(r.GetFrameRect(8),
            platform::Rect::FromSize(8 * kFrame.width, 0, kFrame.width, kFrame.height));
}

TEST_F(NpcGraphicsTest, NoSecondStandingFrameWithoutTheAnimation) {
  AddGraphic(kPlain);
  EXPECT_FALSE(NpcMetrics::HasSecondStanding(kPlain));
  EXPECT_TRUE(cache_.LoadNow(kPlain));
  for (int i = 0; i < 3; ++i) cache_.LoadNext();
  const Bitmaps drawn = Drawn(kPlain);
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 1), 0);
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 3), 0);
  const NpcResource& r = *cache_.Get(kPlain)->resource;
  for (const auto strip : {NpcResource::kFront, NpcResource::kBack, NpcResource::kFrontMirrored,
                           NpcResource::kBackMirrored})
    EXPECT_EQ(r.Surface(strip).GetPixel(kFrame.width + 1, 1), 0u) << strip;
}

TEST_F(NpcGraphicsTest, TwoFailingGraphicsHoldBackAThirdUntilGivenUp) {
  AddGraphic(kPlain);
  for (const std::int32_t g : {100, 101, kPlain}) cache_.Request(g);
  for (int call = 1; call <= 3; ++call) {
    cache_.LoadNext();
    EXPECT_EQ(Entry(kPlain).stage, 0) << call;
  }
  EXPECT_TRUE(Entry(100).GivenUp());
  EXPECT_TRUE(Entry(101).GivenUp());
  EXPECT_FALSE(Entry(100).Allocated());
  EXPECT_EQ(cache_.Pending(), 1);
  for (int call = 0; call < 3; ++call) cache_.LoadNext();
  EXPECT_TRUE(Entry(kPlain).loaded);
  EXPECT_FALSE(cache_.Request(100));
  EXPECT_EQ(cache_.Entries().size(), 3u);
}

TEST_F(NpcGraphicsTest, MissingFramesCostFailures) {
  struct Case {
    Bitmaps missing;
    bool loaded;
    std::uint8_t failures;
  };
  const Case cases[] = {
      // One missing walking step: completed with that frame empty.
      {{5}, true, 0},
      // Two: given up on the call after the walking frames.
      {{5, 10}, false, CacheEntry::kGivenUp},
      // An attack frame: two more tries, then given up.
      {{16}, false, CacheEntry::kGivenUp},
      // The first bitmap: the strips are never made; given up.
      {{0}, false, CacheEntry::kGivenUp},
  };
  std::int32_t g = 20;
  for (const Case& c : cases) {
    ++g;
    AddGraphic(g, c.missing);
    cache_.Request(g);
    for (int i = 0; i < 8; ++i) cache_.LoadNext();
    EXPECT_EQ(Entry(g).loaded, c.loaded) << g;
    EXPECT_EQ(Entry(g).failures, c.failures) << g;
  }
  EXPECT_EQ(cache_.Pending(), 0);
  EXPECT_EQ(drawErrors_, 0);
}

TEST_F(NpcGraphicsTest, LoadNowAtEachStage) {
  AddGraphic(kIdling);
  AddGraphic(kPlain, {0});
  // Unlisted: listed and its standing frames drawn at once.
  EXPECT_TRUE(cache_.LoadNow(kIdling));
  EXPECT_EQ(Entry(kIdling).stage, 2);
  EXPECT_EQ(Drawn(kIdling), (Bitmaps{0, 2, 1, 3}));
  EXPECT_EQ(cache_.Pending(), 1);
  // Past the standing frames: false, nothing drawn.
  EXPECT_FALSE(cache_.LoadNow(kIdling));
  cache_.LoadNext();
  EXPECT_FALSE(cache_.LoadNow(kIdling));
  Drawn(kIdling);
  cache_.LoadNext();
  EXPECT_TRUE(cache_.LoadNow(kIdling));
  EXPECT_TRUE(Drawn(kIdling).size() == 6);

  // A graphic without its first bitmap fails, is given up by the loader, and
  // is not started again: its strips are gone.
  EXPECT_FALSE(cache_.LoadNow(kPlain));
  EXPECT_EQ(Entry(kPlain).failures, 1);
  cache_.LoadNext();
  cache_.LoadNext();
  ASSERT_TRUE(Entry(kPlain).GivenUp());
  loader_.drawn.clear();
  EXPECT_FALSE(cache_.LoadNow(kPlain));
  EXPECT_TRUE(loader_.drawn.empty());

  // Not listed while listing is not allowed.
  mayList_ = false;
  EXPECT_FALSE(cache_.LoadNow(kIdling + 100));
  EXPECT_EQ(cache_.FindEntry(kIdling + 100), nullptr);
  EXPECT_FALSE(cache_.Request(-1));
  EXPECT_FALSE(cache_.Request(65536));
}

TEST_F(NpcGraphicsTest, EntriesAgeByDrawnFramesAndAreTrimmed) {
  AddGraphic(kPlain);
  AddGraphic(kIdling);
  for (const std::int32_t g : {kPlain, kIdling}) cache_.Request(g);
  for (int i = 0; i < 6; ++i) cache_.LoadNext();
  for (int frame = 0; frame < 1000; ++frame) {
    ASSERT_NE(cache_.Get(kIdling), nullptr);
    cache_.AgeEntries();
  }
  EXPECT_EQ(Entry(kPlain).idle, 1000);
  EXPECT_EQ(Entry(kIdling).idle, 0);
  cache_.Trim();
  EXPECT_EQ(cache_.FindEntry(kPlain), nullptr);
  EXPECT_NE(cache_.FindEntry(kIdling), nullptr);
  cache_.Clear();
  EXPECT_TRUE(cache_.Entries().empty());
  EXPECT_EQ(cache_.Pending(), 0);
}

}  // namespace
}  // namespace graphics
