#include "ui/view_tint_graphics.h"

#include <gtest/gtest.h>

#include "graphics/ext_blts.h"
#include "platform/colour.h"
#include "platform/surface.h"
#include "ui/status_controller.h"

namespace {

constexpr platform::Pixel kGrey = 0x404040;

struct TintCase {
  const char* name;
  std::int32_t hp;           // of 100
  platform::Colour notice;   // 0: none
  platform::Pixel corner;    // the pixel at the first corner's tip
};

// The pixel of each corner's tip and one in the middle of the view after a
// frame's tints over a grey view.
TEST(ViewTintGraphicsTest, TintsTheFourCornersByTheWarningOrTheNotice) {
  // The warning's first step has level 40, the notice's first frame 48: at
  // the first corner's tip the pixel moves by 102 and 122 of 256 toward the
  // tint.
  const TintCase cases[] = {
      {"healthy, no notice", 80, 0, kGrey},
      {"low health", 10, 0, 0x6A2626},
      {"healthy, TP restored", 80, platform::RgbColour(0xD3, 0x20, 0xD3), 0x863086},
  };
  for (const TintCase& c : cases) {
    SCOPED_TRACE(c.name);
    ui::StatusControllerServices services;
    services.inGame = [] { return true; };
    ui::StatusController status(std::move(services));
    status.SetMaxHP(100);
    status.SetHP(c.hp, false);
    status.Tick();
    if (c.notice) status.ShowNotice(c.notice);
    platform::Surface view(640, 480);
    view.Clear(kGrey);
    graphics::ExtBlts blender(view);
    ui::ViewTintGraphics(status, blender, view).Draw();
    EXPECT_EQ(view.GetPixel(9, 8), c.corner);
    // The other three tips are tinted too, the centre never.
    const bool tinted = c.corner != kGrey;
    EXPECT_EQ(view.GetPixel(509 + 119, 8) != kGrey, tinted);
    EXPECT_EQ(view.GetPixel(9, 188 + 119) != kGrey, tinted);
    EXPECT_EQ(view.GetPixel(509 + 119, 188 + 119) != kGrey, tinted);
    EXPECT_EQ(view.GetPixel(320, 150), kGrey);
  }
}

}  // namespace
