#include "windows/trade_window_graphics.h"

#include <gtest/gtest.h>

#include "item_fixtures.h"

namespace windows {
namespace {

using namespace fixtures;

TEST(TradeDrawingTest, GoldIsDrawnAsThePileOfItsAmount) {
  const world::ItemValues items = Items();
  const struct {
    std::int32_t item;
    std::int32_t amount;
    int picture;
  } cases[] = {
      {kGold, 0, 134},      {kGold, 1, 134},      {kGold, 2, 135},     {kGold, 99, 135},
      {kGold, 100, 136},    {kGold, 150, 136},    {kGold, 9999, 136},  {kGold, 10000, 137},
      {kGold, 99999, 137},  {kGold, 100000, 138}, {kHat, 150, items.GetGraphic(kHat) - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(TradeWindowGraphics::PictureOf(&items, c.item, c.amount), c.picture);
  }
  EXPECT_EQ(TradeWindowGraphics::PictureOf(nullptr, kHat, 1), -1);
}

}  // namespace
}  // namespace windows
