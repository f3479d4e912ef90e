/*
 * Checks the Player record. The full constructor clamps gender, skin, hair style and hair colour
 * and keeps the given screen position. Balloon countdowns grow with message length, a second
 * balloon replaces the first, and copies share drawing objects that only explicit free calls
 * release.
 */
#include "world/player.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "world/character_fakes.h"

namespace world {
namespace {

TEST(PlayerTest, FullConstructorBoundsTheLooks) {
  struct Case {
    std::int32_t gender, skin, hairStyle, hairColour;
    std::int32_t wantGender, wantSkin, wantHairStyle, wantHairColour;
  };
  // Out-of-range looks are held to 0 to 1, 0 to 11, 0 to 249 and 0 to 9, even at the int32
  // extremes.
  const Case cases[] = {
      {1, 11, 20, 9, 1, 11, 20, 9},
      {0, 0, 0, 0, 0, 0, 0, 0},
      {5, 15, 300, 10, 1, 11, 249, 9},
      {-3, -1, -7, -2, 0, 0, 0, 0},
      {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
       std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), 1, 0,
       249, 9},
  };
  for (const Case& c : cases) {
    const Player p(390, 319, "Ana", c.gender, c.skin, c.hairStyle, c.hairColour, false);
    EXPECT_EQ(p.gender, c.wantGender) << c.gender;
    EXPECT_EQ(p.skin, c.wantSkin) << c.skin;
    EXPECT_EQ(p.hairStyle, c.wantHairStyle) << c.hairStyle;
    EXPECT_EQ(p.hairColour, c.wantHairColour) << c.hairColour;
    // A screen position of the selection and preview characters is kept.
    EXPECT_EQ(p.x, 390);
    EXPECT_EQ(p.y, 319);
    EXPECT_FALSE(p.compose);
    EXPECT_EQ(p.effect.queued, -1);
    EXPECT_EQ(p.bar.countdown, -1);
    EXPECT_EQ(p.damage.countdown, -1);
  }
}

TEST(PlayerTest, BalloonCountdownFollowsTheMessageLength) {
  struct Case {
    std::size_t length;
    std::int16_t ticks;
  };
  // The countdown is 24 plus the length divided by three, rounded down. 30 characters give 24 + 10
  // = 34 and 200 give 24 + 66 = 90, while 200000 would give 66690, past the int16 range.
  const Case cases[] = {{0, 24},
                        {2, 24},
                        {3, 25},
                        {30, 34},
                        {200, 90},
                        // Far beyond any chat line: held at the longest countdown.
                        {200000, std::numeric_limits<std::int16_t>::max()}};
  for (const Case& c : cases) {
    FakeDrawing drawing;
    Player p;
    p.SetBalloon(&drawing, "Ana", std::string(c.length, 'a'), 2);
    EXPECT_EQ(p.balloonCountdown, c.ticks) << c.length;
    EXPECT_TRUE(p.balloonShown);
    EXPECT_TRUE(p.redraw);
  }
}

TEST(PlayerTest, SecondBalloonReplacesTheFirstAtOnce) {
  FakeDrawing drawing;
  Player p;
  p.SetBalloon(&drawing, "Ana", std::string(30, 'a'), 2);
  // The second balloon frees the first, so only one stays live, and its countdown restarts from
  // the short text: 2 characters give 24.
  p.SetBalloon(&drawing, "", "hi", -1);
  EXPECT_EQ(drawing.log.liveBalloons, 1);
  EXPECT_EQ(p.balloonCountdown, 24);
  ASSERT_EQ(drawing.log.balloons.size(), 2u);
  EXPECT_EQ(drawing.log.balloons[1].speaker, "");
  EXPECT_EQ(drawing.log.balloons[1].message, "hi");
  EXPECT_EQ(drawing.log.balloons[1].colour, -1);

  p.redraw = false;
  // Hiding frees the balloon, zeroes the countdown and asks for a redraw, even after redraw was
  // cleared.
  p.HideBalloon();
  EXPECT_EQ(drawing.log.liveBalloons, 0);
  EXPECT_FALSE(p.balloonShown);
  EXPECT_EQ(p.balloonCountdown, 0);
  EXPECT_EQ(p.balloon, nullptr);
  EXPECT_TRUE(p.redraw);
}

TEST(PlayerTest, DroppingACopyNeverFreesTheDrawingObjects) {
  FakeDrawing drawing;
  Player p;
  p.CreateResources(&drawing);
  p.SetBalloon(&drawing, "Ana", "hello", 0);
  {
    // The copy holds the same pointers, and leaving its scope frees neither object.
    Player copy = p;
    EXPECT_EQ(copy.resources, p.resources);
    EXPECT_EQ(copy.balloon, p.balloon);
  }
  EXPECT_EQ(drawing.log.liveResources, 1);
  EXPECT_EQ(drawing.log.liveBalloons, 1);

  p.FreeResources();
  p.FreeBalloon();
  EXPECT_EQ(drawing.log.liveResources, 0);
  EXPECT_EQ(drawing.log.liveBalloons, 0);
  // Freeing what is gone is harmless.
  p.FreeResources();
  p.FreeBalloon();
}

}  // namespace
}  // namespace world
