#pragma once

#include <cstdint>

#include "input/menu_actions.h"
#include "platform/geometry.h"

namespace input {

// The presses on the menu screens: the open menu boxes first, else the
// buttons and zones of the current screen, each zone tested in a fixed order
// (several may act on one press where they overlap; both edges of a zone
// belong to it). The boxes and the login screens test the pointer position
// stored by the last move, the rest the press itself.
class MenuClicks {
 public:
  explicit MenuClicks(const MenuActions& actions) : actions_(actions) {}

  void MouseDown(platform::Point press, platform::Point pointer);

 private:
  void BoxClicks(platform::Point press, platform::Point pointer);
  void PromptClicks(platform::Point pointer);
  void CreateCharacterClicks(platform::Point pointer);
  void ChangeAppearance();
  void CharacterScreen(platform::Point press);
  void OpenChangePasswordPrompt();
  void AccountScreen(platform::Point press);
  void CreateAccount();
  void SignupCodeScreen(platform::Point press);
  void RecoveryScreen(platform::Point press);
  void RecoveryOk();
  void LoginScreens(std::int32_t screen, platform::Point pointer);
  void KeypadControls(platform::Point pointer);
  void MainButtons(platform::Point press);
  void CreateAccountButton();
  void ShowWrongPin();

  const MenuActions& actions_;
};

}  // namespace input
