#pragma once

#include <optional>

#include "windows/learn_controller.h"
#include "windows/learn_graphics.h"
#include "windows/window_controller.h"

namespace windows {

// The skill master's window in its row of the game windows: the controller
// takes the input, the graphics draw it. The back button of the pages after
// the menu is tested here, after the window's own press, at the press's
// point. The click chain tests the close button after the press, against the
// page the press came on: the menu's close button overlaps the back button of
// the others, and going back must not close.
class LearnWindow final : public WindowController {
 public:
  LearnWindow(LearnController& learn, LearnGraphics& graphics)
      : learn_(learn), graphics_(graphics) {}

  bool IsOpen() const override { return learn_.IsOpen(); }
  void Close() override { learn_.Close(); }
  void Tick() override { learn_.Tick(); }
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override {
    pressedClose_ = learn_.CloseButton();
    learn_.MouseDown(x, y, otherButton);
    const std::optional<platform::Rect> back = learn_.BackButton();
    const platform::Point at = learn_.Corner();
    if (back && x >= at.x + back->left && x <= at.x + back->right && y >= at.y + back->top &&
        y <= at.y + back->bottom)
      learn_.Back();
  }
  void MouseMove(std::int32_t x, std::int32_t y) override { learn_.MouseMove(x, y); }
  void MouseUp() override { learn_.MouseUp(); }
  void ScrollUp() override { learn_.ScrollUp(); }
  void ScrollDown() override { learn_.ScrollDown(); }
  platform::Point Corner() const override { return learn_.Corner(); }
  std::optional<platform::Rect> CloseZone() const override { return pressedClose_; }

  void DrawWindow() override { graphics_.DrawWindow(); }
  void DrawButtons() override { graphics_.DrawButtons(); }
  void DrawTexts() override { graphics_.DrawTexts(); }
  void DrawTooltipFrame() override { graphics_.DrawTooltipFrame(); }
  void DrawTooltipText() override { graphics_.DrawTooltipText(); }

 private:
  LearnController& learn_;
  LearnGraphics& graphics_;
  platform::Rect pressedClose_ = LearnController::kMenuCloseButton;
};

}  // namespace windows
