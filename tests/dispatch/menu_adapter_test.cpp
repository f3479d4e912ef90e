/*
 * Checks that each MenuAdapter setter, and the message box and prompt calls, reach the matching
 * field of a real MenuController. The test then reads those fields back directly.
 */
#include "dispatch/menu_adapter.h"

#include <gtest/gtest.h>

namespace dispatch {
namespace {

TEST(MenuAdapterTest, RepliesReachTheMenuModel) {
  ui::MenuController menu;
  MenuAdapter adapter(menu);
  adapter.SetAccountConfirm(true);
  adapter.SetLoginConfirm(true);
  adapter.SetPasswordConfirm(true);
  adapter.SetCreateConfirm(true);
  // The four confirm setters each raise their own ready flag on the menu.
  EXPECT_TRUE(menu.accountFormReady && menu.loginFormReady && menu.passwordFormReady &&
              menu.characterFormReady);
  adapter.SetSignupCodeStep(2);
  adapter.SetSkinCount(6);
  adapter.SetHairStyleCount(65535);  // kept inside the menu's range
  adapter.SetSoftPadAccountName("aria");
  adapter.SetSoftPadPassword("pw");
  adapter.SetSelectedSlot(3);
  adapter.SetCharacterAwaitingDeletion(77);
  EXPECT_EQ(menu.signupStep, 2);
  EXPECT_EQ(menu.skinCount, 6);
  // The 65535 passed above is held as INT16_MAX.
  EXPECT_EQ(menu.hairStyleCount, INT16_MAX);
  EXPECT_EQ(menu.softpadAccount, "aria");
  EXPECT_EQ(menu.softpadText, "pw");
  EXPECT_EQ(menu.selectedSlot, 3);
  EXPECT_EQ(menu.deleteToken, 77);

  adapter.ShowMessage(1, "Title", "Text");
  EXPECT_TRUE(menu.messageBoxOpen);
  EXPECT_EQ(menu.messageTitle, "Title");
  adapter.CloseMessageBox();
  EXPECT_FALSE(menu.messageBoxOpen);

  adapter.OpenPrompt(1);
  EXPECT_TRUE(menu.promptOpen);
  // After opening, the adapter reports the prompt at the menu's own promptX and promptY.
  EXPECT_EQ(adapter.PromptPosition(), (platform::Point{menu.promptX, menu.promptY}));
  adapter.ClosePrompt();
  EXPECT_FALSE(menu.promptOpen);
}

}  // namespace
}  // namespace dispatch
