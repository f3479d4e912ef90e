#pragma once

#include <optional>

#include "windows/service_pages.h"
#include "windows/window_controller.h"

namespace windows {

// The inn's or the law office's window in its row of the game windows: the
// pages take the input; their drawing has its own row. The back button of the
// pages after the first is tested here, after the window's own press, at
// the press's point. The click chain tests the close button after the
// press, against the page the press came on: the first page's close button
// overlaps the back button of the others, and going back must not close.
class ServicePagesWindow final : public WindowController {
 public:
  explicit ServicePagesWindow(ServicePages& pages) : pages_(pages) {}

  bool IsOpen() const override { return pages_.IsOpen(); }
  void Close() override { pages_.Close(); }
  void Tick() override { pages_.Tick(); }
  void MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) override {
    pressedClose_ = pages_.CloseButton();
    pages_.MouseDown(x, y);
    const std::optional<platform::Rect> back = pages_.BackButton();
    const platform::Point at = pages_.Corner();
    if (back && x >= at.x + back->left && x <= at.x + back->right && y >= at.y + back->top &&
        y <= at.y + back->bottom)
      pages_.Back();
  }
  void MouseMove(std::int32_t x, std::int32_t y) override { pages_.MouseMove(x, y); }
  void MouseUp() override { pages_.MouseUp(); }
  void ScrollUp() override { pages_.ScrollUp(); }
  void ScrollDown() override { pages_.ScrollDown(); }
  platform::Point Corner() const override { return pages_.Corner(); }
  std::optional<platform::Rect> CloseZone() const override { return pressedClose_; }

  void DrawWindow() override {}

 private:
  ServicePages& pages_;
  platform::Rect pressedClose_ = ServicePages::kFirstCloseButton;
};

}  // namespace windows
