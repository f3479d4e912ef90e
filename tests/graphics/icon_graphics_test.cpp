// The icon cache: one load per call of bitmap number + 100 of graphics file
// 25, given up after two failures, aged per frame; and the shop's surfaces
// on the sample data set.
#include "graphics/icon_graphics.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/gfx_controller.h"
#include "support/fake_cache_loader.h"
#include "support/graphics_stack.h"
#include "support/sample_data_suite.h"

namespace graphics {
namespace {

// Icons 5 and 7 have their bitmaps, 105 and 107; icon 9 has none.
TEST(IconGraphicsTest, RequestsLoadOnePerCallAndAMissingIconIsTriedTwice) {
  test_support::FakeCacheLoader loader;
  loader.Add(105, 68, 32);
  loader.Add(107, 68, 32);
  IconGraphics icons(loader);
  EXPECT_FALSE(icons.IsLoaded(9));
  EXPECT_FALSE(icons.IsLoaded(5));
  EXPECT_FALSE(icons.IsLoaded(5));
  EXPECT_FALSE(icons.IsLoaded(7));
  // The second request for 5 adds nothing, so 9, 5 and 7 are pending.
  EXPECT_EQ(icons.Pending(), 3);
  // 9, asked first, is tried twice and given up before 5 and 7 are loaded, one attempt per call;
  // the last two of the six calls find nothing left.
  const std::vector<std::int64_t> expected = {109, 109, 105, 107};
  for (int call = 0; call < 6; ++call) icons.LoadPending();
  EXPECT_EQ(loader.attempts, expected);
  EXPECT_EQ(loader.filesAsked.front(), IconGraphics::kFile);
  EXPECT_TRUE(icons.IsLoaded(5));
  EXPECT_TRUE(icons.IsLoaded(7));
  EXPECT_FALSE(icons.IsLoaded(9));
  // Entry 0 is icon 9, the first one asked for.
  EXPECT_EQ(icons.Entries()[0].failures, IconWrapper::kGivenUp);
  EXPECT_EQ(icons.Pending(), 0);
  icons.LoadPending();
  // Once given up, icon 9 is not tried again.
  EXPECT_EQ(loader.attempts.size(), expected.size());
  EXPECT_EQ(icons.Use(9), nullptr);
  ASSERT_NE(icons.Use(5), nullptr);
  EXPECT_EQ(icons.Use(5)->Surface().Width(), 68);
}

// The callback decides whether an IsLoaded call may queue a request at all.
TEST(IconGraphicsTest, NoRequestWhileTheWindowMayNotListGraphics) {
  test_support::FakeCacheLoader loader;
  bool mayList = false;
  IconGraphics icons(loader, [&mayList] { return mayList; });
  EXPECT_FALSE(icons.IsLoaded(3));
  // Not even an entry is made while listing is not allowed.
  EXPECT_TRUE(icons.Entries().empty());
  mayList = true;
  icons.IsLoaded(3);
  icons.IsLoaded(-1);
  icons.IsLoaded(70000);
  // Only icon 3 got an entry; -1 and 70000 made none.
  EXPECT_EQ(icons.Entries().size(), 1u);
}

// Two aging passes after icon 1 is used: it ends one age younger than the unused icon 2, and its
// used flag is back to 0.
TEST(IconGraphicsTest, IconsUsedInAFrameStayYoung) {
  test_support::FakeCacheLoader loader;
  loader.Add(101, 68, 32);
  loader.Add(102, 68, 32);
  IconGraphics icons(loader);
  icons.IsLoaded(1);
  icons.IsLoaded(2);
  // One load per call, so two calls load both icons.
  icons.LoadPending();
  icons.LoadPending();
  icons.Use(1);
  icons.AgeEntries();
  icons.AgeEntries();
  EXPECT_EQ(icons.Entries()[0].idle, 1);
  EXPECT_EQ(icons.Entries()[1].idle, 2);
  EXPECT_EQ(icons.Entries()[0].used, 0);
}

TEST(IconResourceTest, TwoStatesSideBySide) {
  // Cells 34 wide and 32 tall, with state 1 at x 34.
  EXPECT_EQ(IconResource::SourceRect(0), (platform::Rect{0, 0, 34, 32}));
  EXPECT_EQ(IconResource::SourceRect(1), (platform::Rect{34, 0, 68, 32}));
  // A state other than 0 or 1, such as 7, gives state 0's rectangle.
  EXPECT_EQ(IconResource::SourceRect(7), IconResource::SourceRect(0));
}

class ShopGraphicsTest : public test_support::SampleDataSuite {
 protected:
  // The whole graphics stack, working from the current folder of the sample data suite.
  test_support::GraphicsStack stack_{"."};
  GfxController& gfx_ = stack_.gfx;
};

TEST_F(ShopGraphicsTest, CreatedOnceLoadedByEveryOpeningFreedOnRequest) {
  // Loading before creating does nothing, so there is still no shop.
  gfx_.LoadShopGraphics();
  EXPECT_EQ(gfx_.Shop(), nullptr);
  gfx_.CreateShopGraphics();
  ShopGraphics* shop = gfx_.Shop();
  gfx_.CreateShopGraphics();
  // A second create keeps the same object.
  EXPECT_EQ(gfx_.Shop(), shop);
  gfx_.LoadShopGraphics();
  EXPECT_EQ(shop->BackgroundRect(), (platform::Rect{0, 0, 285, 291}));
  EXPECT_EQ(shop->SlotFrameRect(), (platform::Rect{0, 0, 44, 34}));
  EXPECT_EQ(shop->Background().Width(), 285);
  // Freeing drops the shop entirely.
  gfx_.FreeShopGraphics();
  EXPECT_EQ(gfx_.Shop(), nullptr);
}

// The sample spells' icons are 1 to 7 and 9: 8 has no picture.
TEST_F(ShopGraphicsTest, TheSampleIconsLoadAndOneWithoutAPictureIsGivenUp) {
  constexpr int kWithoutPicture = 8;
  IconGraphics& icons = gfx_.Icons();
  icons.IsLoaded(1);
  icons.IsLoaded(kWithoutPicture);
  // Icon 1 takes one attempt and icon 8 two before it is given up, so four calls are enough.
  for (int call = 0; call < 4; ++call) icons.LoadPending();
  EXPECT_TRUE(icons.IsLoaded(1));
  EXPECT_FALSE(icons.IsLoaded(kWithoutPicture));
  EXPECT_EQ(icons.Pending(), 0);
}

}  // namespace
}  // namespace graphics
