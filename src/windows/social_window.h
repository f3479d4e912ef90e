#pragma once

#include <optional>

#include "windows/social_controller.h"
#include "windows/social_graphics.h"
#include "windows/window_controller.h"

namespace windows {

// The friends and ignore lists in their row of the game windows: the
// controller takes the input, the graphics draw it. The click chain closes
// it through its close button's zone.
class SocialWindow final : public WindowController {
 public:
  SocialWindow(SocialController& social, SocialGraphics& graphics)
      : social_(social), graphics_(graphics) {}

  bool IsOpen() const override { return social_.IsOpen(); }
  void Close() override { social_.Close(); }
  void Tick() override { social_.Tick(); }
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override {
    social_.MouseDown(x, y, otherButton);
  }
  void MouseMove(std::int32_t x, std::int32_t y) override { social_.MouseMove(x, y); }
  void MouseUp() override { social_.MouseUp(); }
  platform::Point Corner() const override { return social_.Corner(); }
  std::optional<platform::Rect> CloseZone() const override {
    return SocialController::kCloseButton;
  }

  void DrawWindow() override { graphics_.DrawSocialWindow(); }
  void DrawButtons() override { graphics_.DrawSocialButtons(); }
  void DrawTexts() override { graphics_.DrawSocialTexts(); }

 private:
  SocialController& social_;
  SocialGraphics& graphics_;
};

}  // namespace windows
