#pragma once

#include <optional>

#include "windows/stat_controller.h"
#include "windows/stat_graphics.h"
#include "windows/window_controller.h"

namespace windows {

// The stats window in its row of the game windows: the controller takes
// the input, the graphics draw it. The click chain closes it through its
// close button's zone; Escape closes it through the hub.
class StatWindow final : public WindowController {
 public:
  StatWindow(StatController& stats, StatGraphics& graphics) : stats_(stats), graphics_(graphics) {}

  bool IsOpen() const override { return stats_.IsOpen(); }
  void Close() override { stats_.Close(); }
  void MouseDown(std::int32_t x, std::int32_t y, bool) override { stats_.MouseDown(x, y); }
  void MouseMove(std::int32_t x, std::int32_t y) override { stats_.MouseMove(x, y); }
  void MouseUp() override { stats_.MouseUp(); }
  platform::Point Corner() const override { return stats_.Corner(); }
  std::optional<platform::Rect> CloseZone() const override { return StatController::kCloseButton; }

  void DrawWindow() override { graphics_.DrawStatWindow(); }
  void DrawButtons() override { graphics_.DrawStatButtons(); }
  void DrawTexts() override { graphics_.DrawStatTexts(); }

 private:
  StatController& stats_;
  StatGraphics& graphics_;
};

}  // namespace windows
