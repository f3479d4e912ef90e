#include "platform/keyed_sprite.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Pixel kBackground = 0xABCDEF;

// Sprite art 41 wide: rows whose first and last colour pixels move about,
// spans longer and shorter than one step of each way of copying, key pixels
// inside the spans (some with only the unused byte set, which is still the
// key), and rows that are all key.
Surface Art() {
  Surface art(43, 12);
  for (int y = 0; y < 12; ++y) {
    if (y % 5 == 4) continue;
    const int left = 1 + (y * 3) % 11;
    const int right = 42 - (y * 5) % 9;
    for (int x = left; x < right; ++x) {
      const unsigned n = static_cast<unsigned>(x * 7 + y * 13);
      art.SetPixel(x, y, n % 5 == 0 ? (n % 2 ? 0xFF000000u : 0u) : 0x010203u * (n % 80 + 1));
    }
    // The span's ends are colour, whatever lies between.
    art.SetPixel(left, y, 0x112233);
    art.SetPixel(right - 1, y, 0x445566);
  }
  return art;
}

// The sprite drawn over a target, against the keyed blit of the same
// rectangle of its source, for every part, place and way of copying: the
// same pixels, mirrored or not.
TEST(KeyedSpriteTest, DrawsWhatTheKeyedBlitOfItsRectangleDraws) {
  const Surface art = Art();
  const Rect rect{1, 1, 42, 11};
  const KeyedSprite sprite(art, rect);
  ASSERT_EQ(sprite.Width(), 41);
  ASSERT_EQ(sprite.Height(), 10);
  struct Case {
    Rect part;
    Point at;
  };
  const Case cases[] = {
      {{0, 0, 41, 10}, {0, 0}},   {{0, 0, 41, 10}, {6, 3}},  {{5, 0, 41, 10}, {0, 2}},
      {{0, 0, 30, 10}, {13, 1}},  {{0, 3, 41, 10}, {2, 0}},  {{0, 0, 41, 6}, {2, 7}},
      {{7, 2, 19, 9}, {30, 5}},   {{40, 0, 41, 10}, {0, 0}}, {{0, 4, 41, 5}, {1, 1}},
      {{20, 1, 21, 2}, {46, 12}},
  };
  for (const KeyedLanes lanes : {KeyedLanes::k4, KeyedLanes::k16}) {
    if (lanes > WidestKeyedLanes()) continue;
    for (const bool mirrored : {false, true})
      for (const Case& c : cases) {
        const Rect from{rect.left + c.part.left, rect.top + c.part.top, rect.left + c.part.right,
                        rect.top + c.part.bottom};
        Surface expected(47, 13);
        expected.Clear(kBackground);
        Surface drawn = expected;
        ASSERT_TRUE(mirrored ? expected.BltMirrored(c.at.x, c.at.y, art, from,
                                                    BltKey::SourceColourKey)
                             : expected.BltFast(c.at.x, c.at.y, art, from, BltKey::SourceColourKey));
        ASSERT_TRUE(sprite.Draw(drawn, c.at.x, c.at.y, c.part, mirrored, lanes));
        for (int y = 0; y < expected.Height(); ++y)
          for (int x = 0; x < expected.Width(); ++x)
            ASSERT_EQ(drawn.GetPixel(x, y), expected.GetPixel(x, y))
                << static_cast<int>(lanes) << " lanes, mirrored " << mirrored << ", part "
                << c.part.left << "," << c.part.top << " at " << c.at.x << "," << c.at.y
                << ": pixel " << x << "," << y;
      }
  }
}

// Like the blits, all or nothing: a part that is not wholly inside the sprite
// or not wholly inside the target draws nothing, and so does a sprite made of
// a rectangle its source does not hold.
TEST(KeyedSpriteTest, DrawsNothingWhereTheBlitWouldNot) {
  const Surface art = Art();
  const KeyedSprite sprite(art, {0, 0, 20, 10});
  struct Case {
    const KeyedSprite* sprite;
    Rect part;
    Point at;
  };
  const KeyedSprite none;
  const KeyedSprite outside(art, {30, 0, 44, 5});
  const KeyedSprite flat(art, {3, 3, 3, 9});
  const Case cases[] = {
      {&sprite, {0, 0, 21, 10}, {0, 0}}, {&sprite, {-1, 0, 20, 10}, {0, 0}},
      {&sprite, {0, 0, 20, 11}, {0, 0}}, {&sprite, {0, 0, 20, 10}, {-1, 0}},
      {&sprite, {0, 0, 20, 10}, {11, 0}}, {&sprite, {0, 0, 20, 10}, {0, 1}},
      {&sprite, {5, 5, 5, 9}, {0, 0}},    {&none, {0, 0, 1, 1}, {0, 0}},
      {&outside, {0, 0, 1, 1}, {0, 0}},   {&flat, {0, 0, 1, 1}, {0, 0}},
  };
  for (const bool mirrored : {false, true})
    for (const Case& c : cases) {
      Surface target(30, 10);
      target.Clear(kBackground);
      EXPECT_FALSE(c.sprite->Draw(target, c.at.x, c.at.y, c.part, mirrored));
      for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) ASSERT_EQ(target.GetPixel(x, y), kBackground);
    }
  Surface empty;
  EXPECT_FALSE(sprite.Draw(empty, 0, 0, {0, 0, 1, 1}, false));
}

}  // namespace
}  // namespace platform
