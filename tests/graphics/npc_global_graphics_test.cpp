/*
 * Checks how NpcGlobalGraphics draws one NPC of graphic 9 by recording each blit it asks of a
 * ViewBlitter instead of drawing pixels. The graphic is loaded into an NpcGraphics cache from a
 * fake loader, and the recorder and a bar sheet surface are then handed to the drawing object. The
 * Draw helper draws at feet (300, 200) and returns only that draw's blits. Expected blits name the
 * cached strip surfaces by address and frames by their rectangle, so a wrong strip, frame,
 * position, alpha or blit kind shows as an unequal call list.
 */
#include "graphics/npc_global_graphics.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/interface_graphics.h"
#include "graphics/npc_metrics.h"
#include "support/fake_cache_loader.h"

namespace graphics {
namespace {

using platform::Rect;

// Every blit asked for, in order.
class RecordingBlitter final : public ViewBlitter {
 public:
  enum Kind { kKeyed, kAlpha, kHalf };
  // One recorded blit. The defaulted equality lets whole call lists be compared, and the source is
  // compared by address, so only the very strip or sheet surface matches.
  struct Call {
    Kind kind;
    int x;
    int y;
    const platform::Surface* source;
    Rect rect;
    int alpha;
    friend bool operator==(const Call&, const Call&) = default;
  };
  void Blit(int x, int y, const platform::Surface& s, const Rect& r) override {
    calls.push_back({kKeyed, x, y, &s, r, 255});
  }
  void AlphaBlit(int x, int y, const platform::Surface& s, const Rect& r, int alpha) override {
    calls.push_back({kAlpha, x, y, &s, r, alpha});
  }
  void HalfBlit(int x, int y, const platform::Surface& s, const Rect& r) override {
    calls.push_back({kHalf, x, y, &s, r, 128});
  }
  std::vector<Call> calls;
};

// Graphic 9: base offset (2, 16), attack offset (-8, -4), head 42.
constexpr std::int32_t kGraphic = 9;
constexpr int kW = 40;
constexpr int kH = 50;
// The feet at (300, 200): the frame's left edge 280 before the base offset,
// its top 200 - 50 - 16; the label point (300, 158).
constexpr int kLeft = 280;
// 200 - 50 - 16 = 134: the feet y, less the frame height, less the base y offset.
constexpr int kTop = 134;
// 200 - 42: the feet y less the head height.
constexpr int kLabelY = 158;

class NpcDrawingTest : public ::testing::Test {
 protected:
  // Each of the 18 bitmaps from the graphic's first one gets a 40 by 50 image. One request and
  // three LoadNext calls load the graphic before drawing is enabled.
  NpcDrawingTest() {
    const std::int64_t b = NpcGraphics::FirstBitmap(kGraphic);
    for (std::int64_t n = b; n < b + 18; ++n) loader_.Add(n, kW, kH);
    cache_.Request(kGraphic);
    for (int i = 0; i < 3; ++i) cache_.LoadNext();
    drawing_.UseGameGraphics(&blitter_, &barSheet_);
  }
  const platform::Surface* Strip(NpcResource::Strip s) {
    return &cache_.FindEntry(kGraphic)->resource->Surface(s);
  }
  // Frame n sits n frame widths along its strip, so frame 7 spans (280, 0) to (320, 50).
  static Rect Frame(int n) { return Rect::FromSize(n * kW, 0, kW, kH); }
  RecordingBlitter::Call Sprite(RecordingBlitter::Kind kind, int x, int y, NpcResource::Strip s,
                                int frame, int alpha = 255) {
    return {kind, x, y, Strip(s), Frame(frame), alpha};
  }
  // Clears earlier blits so the result holds this draw alone, and keeps the placement for tests
  // that check its rectangle and mirroring.
  std::vector<RecordingBlitter::Call> Draw(const NpcSpriteView& npc, int alpha = 255,
                                           std::int16_t shake = 0) {
    blitter_.calls.clear();
    NpcGlobalGraphics::Placement placement;
    EXPECT_TRUE(drawing_.DrawNpc(placement, 300, 200, npc, shake, alpha));
    last_ = placement;
    return blitter_.calls;
  }

  test_support::FakeCacheLoader loader_;
  // Members are built in declaration order: the loader before the cache that reads it, and the
  // cache before the drawing object that holds it.
  NpcGraphics cache_{loader_, {}};
  RecordingBlitter blitter_;
  platform::Surface barSheet_{200, 100};
  NpcGlobalGraphics drawing_{cache_};
  NpcGlobalGraphics::Placement last_;
};

using K = RecordingBlitter::Kind;
using S = NpcResource::Strip;

// Direction 0 to 3 picks the front, back, back mirrored or front mirrored strip. Mirroring negates
// the base x offset, so the left edge is 282 or 278, and the placement is the drawn frame's
// rectangle.
TEST_F(NpcDrawingTest, StripsByDirectionAndTheBaseOffset) {
  struct Case {
    std::int32_t direction;
    S strip;
    int left;
    bool mirrored;
  };
  const Case cases[] = {{0, S::kFront, kLeft + 2, false},
                        {1, S::kBack, kLeft + 2, false},
                        {2, S::kBackMirrored, kLeft - 2, true},
                        {3, S::kFrontMirrored, kLeft - 2, true}};
  for (const Case& c : cases) {
    NpcSpriteView npc;
    npc.graphic = kGraphic;
    npc.direction = c.direction;
    EXPECT_EQ(Draw(npc), (std::vector{Sprite(K::kKeyed, c.left, kTop, c.strip, 0)}));
    EXPECT_EQ(last_.rect, Rect::FromSize(c.left, kTop, kW, kH));
    EXPECT_EQ(last_.mirrored, c.mirrored);
  }
}

// Traced frames: idle 1 draws frame 0, and idle 2 or 255 draws frame 1. Attack frame 0 draws frame
// 6 and later attack frames draw frame 7, keyed even at alpha 100. Walk frame 1 draws frame 3,
// walk direction 2 frame 0 draws frame 2, and walk direction 1 frame 3 draws frame 5. Below 255,
// standing and walking sprites become alpha blits.
TEST_F(NpcDrawingTest, FramesByState) {
  struct Case {
    const char* what;
    NpcSpriteView npc;
    int alpha;
    RecordingBlitter::Call call;
  };
  NpcSpriteView base;
  base.graphic = kGraphic;
  // Each case starts from a copy of base, graphic 9 with defaults, and changes only its own
  // fields.
  const auto with = [&base](auto change) {
    NpcSpriteView npc = base;
    change(npc);
    return npc;
  };
  const Case cases[] = {
      {"standing, first image", with([](NpcSpriteView& n) { n.idleFrame = 1; }), 255,
       Sprite(K::kKeyed, kLeft + 2, kTop, S::kFront, 0)},
      {"standing, second image", with([](NpcSpriteView& n) { n.idleFrame = 2; }), 255,
       Sprite(K::kKeyed, kLeft + 2, kTop, S::kFront, 1)},
      {"standing at 255", with([](NpcSpriteView& n) { n.idleFrame = 255; }), 100,
       Sprite(K::kAlpha, kLeft + 2, kTop, S::kFront, 1, 100)},
      {"attack frame 0: no attack offset, opaque",
       with([](NpcSpriteView& n) { n.attacking = true; }), 100,
       Sprite(K::kKeyed, kLeft + 2, kTop, S::kFront, 6)},
      {"attack frame 2, direction 0: up by the attack y", with([](NpcSpriteView& n) {
         n.attacking = true;
         n.attackFrame = 2;
       }),
       100, Sprite(K::kKeyed, kLeft + 2 - 8, kTop + 4, S::kFront, 7)},
      {"attack frame 1, direction 1: down", with([](NpcSpriteView& n) {
         n.attacking = true;
         n.attackFrame = 1;
         n.direction = 1;
       }),
       255, Sprite(K::kKeyed, kLeft + 2 - 8, kTop - 4, S::kBack, 7)},
      {"attack frame 3, mirrored: to the left", with([](NpcSpriteView& n) {
         n.attacking = true;
         n.attackFrame = 3;
         // Direction 2 mirrors, so the attack x offset -8 is drawn as +8 on top of the base -2.
         n.direction = 2;
       }),
       255, Sprite(K::kKeyed, kLeft - 2 + 8, kTop - 4, S::kBackMirrored, 7)},
      {"attack frame past its limit: walking", with([](NpcSpriteView& n) {
         n.attacking = true;
         n.attackFrame = 4;
         n.walking = true;
         n.walkFrame = 1;
       }),
       60, Sprite(K::kAlpha, kLeft + 2 + 16, kTop - 8, S::kFront, 3, 60)},
      {"walk direction 2, frame 0", with([](NpcSpriteView& n) {
         n.walking = true;
         n.walkDirection = 2;
         n.direction = 2;
       }),
       255, Sprite(K::kKeyed, kLeft - 2 - 24, kTop + 12, S::kBackMirrored, 2)},
      {"walk direction 1, frame 3", with([](NpcSpriteView& n) {
         n.walking = true;
         n.walkDirection = 1;
         n.walkFrame = 3;
         n.direction = 1;
       }),
       255, Sprite(K::kKeyed, kLeft + 2, kTop, S::kBack, 5)},
  };
  for (const Case& c : cases) EXPECT_EQ(Draw(c.npc, c.alpha), std::vector{c.call}) << c.what;
}

// A shake of 5 moves both the sprite (282 to 287) and the bar's first blit (283 to 288). The four
// calls are the sprite, then the bar's background, frame and fill.
TEST_F(NpcDrawingTest, ShakeMovesTheSpriteAndItsLabel) {
  NpcSpriteView npc;
  npc.graphic = kGraphic;
  npc.barShown = true;
  npc.barValues[0] = 20;
  const auto calls = Draw(npc, 255, 5);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].x, kLeft + 2 + 5);
  EXPECT_EQ(calls[1].x, 300 + 5 - 17);
}

// Glyphs 3, 2 and 1 of 123 land at x 308, 300 and 292, all at y 76 in colour row 1. The bar sits
// 17 left of the label x: background half blit and frame at (283, 106), and the row 0 fill two
// pixels in.
TEST_F(NpcDrawingTest, NumberAndBarAtTheLabelPoint) {
  NpcSpriteView npc;
  npc.graphic = kGraphic;
  npc.numberShown = true;
  npc.digitCount = 3;
  npc.numberValue = 123;
  npc.numberColourRow = 1;
  npc.barShown = true;
  npc.barKind = 0;
  npc.barValues = {18, 0, 0};
  const auto calls = Draw(npc);
  const std::vector<RecordingBlitter::Call> expected = {
      Sprite(K::kKeyed, kLeft + 2, kTop, S::kFront, 0),
      // The digits from the last: digit i at X + 8i - 4n - 4.
      {K::kKeyed, 300 + 24 - 16, kLabelY - 82, &barSheet_, InterfaceGraphics::GlyphRect(3, 1), 255},
      {K::kKeyed, 300 + 16 - 16, kLabelY - 82, &barSheet_, InterfaceGraphics::GlyphRect(2, 1), 255},
      {K::kKeyed, 300 + 8 - 16, kLabelY - 82, &barSheet_, InterfaceGraphics::GlyphRect(1, 1), 255},
      {K::kHalf, 283, kLabelY - 52, &barSheet_, InterfaceGraphics::kSmallBarBackgroundRect, 128},
      {K::kKeyed, 283, kLabelY - 52, &barSheet_, InterfaceGraphics::kSmallBarFrameRect, 255},
      {K::kKeyed, 285, kLabelY - 50, &barSheet_, InterfaceGraphics::BarRect(0, 18), 255},
  };
  EXPECT_EQ(calls, expected);
}

// A number of 0 or below draws one wide glyph 0 at (287, 77) instead of digits. Kind 0 bars use
// row 0 at 13, row 1 from 12 down to 6, and row 2 at 5; kind 1 uses row 4 and kind 2 uses row 5.
// Kind 3 gets no fill, and DrawNpc skips a kind 7 bar entirely.
TEST_F(NpcDrawingTest, TheWideGlyphBelowOneAndBarRows) {
  NpcSpriteView npc;
  npc.graphic = kGraphic;
  npc.numberShown = true;
  for (const int value : {0, -7}) {
    npc.numberValue = value;
    const auto calls = Draw(npc);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], (RecordingBlitter::Call{K::kKeyed, 287, kLabelY - 81, &barSheet_,
                                                InterfaceGraphics::WideGlyphRect(0), 255}));
  }
  struct Case {
    int kind;
    int value;
    int row;
  };
  const Case cases[] = {{0, 13, 0}, {0, 12, 1}, {0, 6, 1}, {0, 5, 2}, {1, 30, 4}, {2, 7, 5}};
  for (const Case& c : cases) {
    blitter_.calls.clear();
    // Called directly, the bar takes three blits: background, frame, then fill, whose rectangle
    // shows the row chosen.
    drawing_.DrawNpcBar(100, 100, c.kind, c.value);
    ASSERT_EQ(blitter_.calls.size(), 3u);
    EXPECT_EQ(blitter_.calls[2].rect, InterfaceGraphics::BarRect(c.row, c.value)) << c.kind;
  }
  blitter_.calls.clear();
  drawing_.DrawNpcBar(100, 100, 3, 10);
  EXPECT_EQ(blitter_.calls.size(), 2u);
  // A bar of another kind is not drawn over the NPC at all.
  npc.numberShown = false;
  npc.barShown = true;
  npc.barKind = 7;
  EXPECT_EQ(Draw(npc).size(), 1u);
}

// Graphic 10 was never requested, so nothing is drawn. Once the blitter and sheet are removed,
// even the loaded graphic is refused.
TEST_F(NpcDrawingTest, NothingForAGraphicNotLoadedOrWithoutTheGameScreen) {
  NpcSpriteView npc;
  npc.graphic = kGraphic + 1;
  NpcGlobalGraphics::Placement placement;
  EXPECT_FALSE(drawing_.DrawNpc(placement, 300, 200, npc, 0, 255));
  EXPECT_TRUE(blitter_.calls.empty());
  drawing_.UseGameGraphics(nullptr, nullptr);
  npc.graphic = kGraphic;
  EXPECT_FALSE(drawing_.DrawNpc(placement, 300, 200, npc, 0, 255));
}

}  // namespace
}  // namespace graphics
