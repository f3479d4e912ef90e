// The service windows' holders over the sample graphics: each is made once,
// loaded by every opening and freed on request; the report window's
// background is its own; a failed load keeps what the surface held.
#include <gtest/gtest.h>

#include "graphics/gfx_controller.h"
#include "support/graphics_stack.h"
#include "support/sample_data_suite.h"

namespace graphics {
namespace {

// gtest builds a new fixture for each test, so holders created or freed in one test never carry
// into the next.
class ServiceGraphicsTest : public test_support::SampleDataSuite {
 protected:
  test_support::GraphicsStack stack_{"."};
  GfxController& gfx_ = stack_.gfx;
};

TEST_F(ServiceGraphicsTest, EachHolderIsMadeOnceLoadedWithItsBitmapsAndFreed) {
  // Before its creation a holder is null and loading does nothing.
  gfx_.LoadTradeGraphics();
  gfx_.LoadChestGraphics();
  gfx_.LoadBankGraphics();
  gfx_.LoadCrafterGraphics();
  EXPECT_EQ(gfx_.Trade(), nullptr);
  EXPECT_EQ(gfx_.Chest(), nullptr);
  EXPECT_EQ(gfx_.Bank(), nullptr);
  EXPECT_EQ(gfx_.Crafter(), nullptr);

  gfx_.CreateTradeGraphics();
  gfx_.CreateChestGraphics();
  gfx_.CreateBankGraphics();
  gfx_.CreateCrafterGraphics();
  const TradeGraphics* trade = gfx_.Trade();
  // A second create while the holder exists keeps the same object; the pointers are compared, not
  // the contents.
  gfx_.CreateTradeGraphics();
  EXPECT_EQ(gfx_.Trade(), trade);
  gfx_.LoadTradeGraphics();
  gfx_.LoadChestGraphics();
  gfx_.LoadBankGraphics();
  gfx_.LoadCrafterGraphics();
  // Every rectangle is {0, 0, width, height} of the sample bitmap, for example 540 by 282 for the
  // trade background.
  EXPECT_EQ(gfx_.Trade()->BackgroundRect(), (platform::Rect{0, 0, 540, 282}));
  EXPECT_EQ(gfx_.Trade()->SlotFrameRect(), (platform::Rect{0, 0, 44, 34}));
  EXPECT_EQ(gfx_.Chest()->BackgroundRect(), (platform::Rect{0, 0, 271, 271}));
  EXPECT_EQ(gfx_.Chest()->SlotFrameRect(), (platform::Rect{0, 0, 44, 34}));
  EXPECT_EQ(gfx_.Bank()->BackgroundRect(), (platform::Rect{0, 0, 271, 236}));
  EXPECT_EQ(gfx_.Crafter()->Sheet().Width(), 367);
  EXPECT_EQ(gfx_.Crafter()->Sheet().Height(), 290);
  EXPECT_EQ(gfx_.Crafter()->SlotFrameRect(), (platform::Rect{0, 0, 44, 34}));

  // Freeing one holder leaves the others in place, so the chest holder is still there.
  gfx_.FreeTradeGraphics();
  EXPECT_EQ(gfx_.Trade(), nullptr);
  EXPECT_NE(gfx_.Chest(), nullptr);
  // Leaving the game frees every one.
  gfx_.CreateShopGraphics();
  // The shop holder, created just before, is freed along with the other holders.
  gfx_.FreeServiceGraphics();
  EXPECT_EQ(gfx_.Shop(), nullptr);
  EXPECT_EQ(gfx_.Chest(), nullptr);
  EXPECT_EQ(gfx_.Bank(), nullptr);
  EXPECT_EQ(gfx_.Crafter(), nullptr);
}

TEST_F(ServiceGraphicsTest, TheReportWindowsBackgroundIsKeptApart) {
  gfx_.CreateShopGraphics();
  gfx_.LoadShopGraphics();
  gfx_.LoadShopGraphicsAlt();
  const ShopGraphics* shop = gfx_.Shop();
  EXPECT_EQ(shop->BackgroundRect(), (platform::Rect{0, 0, 285, 291}));
  EXPECT_EQ(shop->AltBackgroundRect(), (platform::Rect{0, 0, 285, 291}));
  // The addresses differ, so the two backgrounds are separate surfaces; the differing pixel at
  // 140, 150 shows that each came from its own bitmap.
  EXPECT_NE(&shop->Background(), &shop->AltBackground());
  EXPECT_NE(shop->Background().GetPixel(140, 150), shop->AltBackground().GetPixel(140, 150));
}

TEST_F(ServiceGraphicsTest, AFailedLoadKeepsTheSurfaceAndItsRectangle) {
  gfx_.CreateBankGraphics();
  gfx_.LoadBankGraphics();
  BankGraphics* bank = gfx_.Bank();
  // The pixel is sampled before the failing load, so a later match shows the surface was left
  // untouched.
  const platform::Pixel before = bank->Background().GetPixel(10, 10);
  // A null module makes the load fail with the size {-1, -1}.
  EXPECT_EQ(bank->LoadBackground(nullptr, GfxController::kBankBackground),
            (platform::Size{-1, -1}));
  EXPECT_EQ(bank->BackgroundRect(), (platform::Rect{0, 0, 271, 236}));
  EXPECT_EQ(bank->Background().GetPixel(10, 10), before);
}

}  // namespace
}  // namespace graphics
