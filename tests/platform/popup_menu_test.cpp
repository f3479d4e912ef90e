/*
 * Drives PopupMenu through keys and clicks on two submenus and checks what each call returns and
 * when the menu closes. Every test reopens the menu after it closes. The click and drawing tests
 * skip when FontCache reports no font library, because their bounds and pixels depend on measured
 * text.
 */
#include "platform/sdl/popup_menu.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"

namespace platform {
namespace {

// The entry with empty text and id 0 is the separator that key walking must step over. Ids 11, 12
// and 21 are what choosing an entry returns.
std::vector<PopupMenu::Submenu> TwoSubmenus() {
  return {{"First", {{"One", 11, false}, {"", 0, false}, {"Two", 12, true}}},
          {"Second", {{"Three", 21, false}}}};
}

class PopupMenuTest : public ::testing::Test {
 protected:
  FontCache fonts_;
  PopupMenu menu_;
};

TEST_F(PopupMenuTest, KeysWalkTheEntriesSkippingSeparators) {
  menu_.Open(TwoSubmenus(), {10, 10}, fonts_);
  EXPECT_FALSE(menu_.KeyDown(DIK_RETURN));  // opens the first submenu's entries
  EXPECT_FALSE(menu_.KeyDown(DIK_DOWN));    // past the separator
  // Return yields 12 after one press of the down key from "One", so the separator took no step of
  // its own.
  EXPECT_EQ(menu_.KeyDown(DIK_RETURN), 12);
  EXPECT_FALSE(menu_.IsOpen());

  menu_.Open(TwoSubmenus(), {10, 10}, fonts_);
  menu_.KeyDown(DIK_UP);  // wraps to the last name
  menu_.KeyDown(DIK_RIGHT);
  EXPECT_EQ(menu_.KeyDown(DIK_RETURN), 21);

  menu_.Open(TwoSubmenus(), {10, 10}, fonts_);
  menu_.KeyDown(DIK_RIGHT);
  menu_.KeyDown(DIK_ESCAPE);  // back to the names
  EXPECT_TRUE(menu_.IsOpen());
  menu_.KeyDown(DIK_ESCAPE);
  EXPECT_FALSE(menu_.IsOpen());
}

TEST_F(PopupMenuTest, ClicksChooseOrClose) {
  if (!fonts_.Ready()) GTEST_SKIP() << "no font library";
  menu_.Open(TwoSubmenus(), {10, 10}, fonts_);
  const Rect bounds = menu_.Bounds();
  EXPECT_GT(bounds.Width(), 0);
  // The entries stand right of the names; the first entry's row.
  const Point firstEntry = {bounds.right - 5, 10 + 1 + 9};
  EXPECT_EQ(menu_.Click(firstEntry), 11);
  EXPECT_FALSE(menu_.IsOpen());

  menu_.Open(TwoSubmenus(), {10, 10}, fonts_);
  // Bounds from the first opening still hold, because the menu opens at the same point. A click 50
  // pixels beyond its corner chooses nothing and closes the menu.
  EXPECT_FALSE(menu_.Click({bounds.right + 50, bounds.bottom + 50}));
  EXPECT_FALSE(menu_.IsOpen());
}

TEST_F(PopupMenuTest, DrawsInsideItsBoundsOnly) {
  if (!fonts_.Ready()) GTEST_SKIP() << "no font library";
  Surface surface(320, 200);
  menu_.Open(TwoSubmenus(), {20, 30}, fonts_);
  menu_.Draw(surface);
  const Rect bounds = menu_.Bounds();
  int inside = 0;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) {
      // A zero pixel counts as untouched background. Every other pixel must lie inside Bounds, and
      // at least one must be drawn.
      if (surface.GetPixel(x, y) == 0) continue;
      ASSERT_TRUE(bounds.Contains({x, y})) << x << "," << y;
      ++inside;
    }
  EXPECT_GT(inside, 0);
}

}  // namespace
}  // namespace platform
