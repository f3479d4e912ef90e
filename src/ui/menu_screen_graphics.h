#pragma once

#include <cstdint>

namespace ui {

// What the menu screens ask of the graphics controller: the compositions of
// the menu background that each screen change draws anew. The graphics
// controller implements it.
class MenuScreenGraphics {
 public:
  virtual ~MenuScreenGraphics() = default;
  // The background picture alone.
  virtual void ReloadMenuBackground() = 0;
  // The next of the rotating background pictures, with the frame on it.
  virtual void NextMenuBackground() = 0;
  // The background with the frame; newFrame picks another frame at random.
  virtual void LoadMenuBackground(bool newFrame) = 0;
  // The account-creation screen: buttons and a new random screen picture.
  virtual void LoadMenuScreen() = 0;
  // The sign-up-code screen with the titles of a step; newPicture picks
  // another screen picture, else the last one is drawn again.
  virtual void LoadMenuScreenA(std::int32_t titleStep, bool newPicture) = 0;
  // The recovery screen, in the same way.
  virtual void LoadMenuScreenRandom(std::int32_t titleStep, bool newPicture) = 0;
  // The soft-keypad screen: the frame and the tall panel.
  virtual void LoadMenuListScreen() = 0;
  // The login screens: the frame and the short panel.
  virtual void LoadMenuListScreen2() = 0;
  // The prompt frame of the change-password prompt.
  virtual void LoadMenuBox121() = 0;
};

}  // namespace ui
