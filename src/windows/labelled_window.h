#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "windows/labelled_list.h"
#include "windows/window_controller.h"

namespace windows {

// What the information and the report window have in common: a page of
// labelled lines in the shared list, its scrolling, hover and drag, the
// close button's zone, and the getters their drawings read. Each adds its
// pages and its own presses. Their window graphics (MemoWindowGraphics,
// ReportWindowGraphics) stand in their rows of the game windows and draw
// them.
class LabelledWindow : public WindowController {
 public:
  // Leaving the game: hidden without closing, and put back where it starts.
  void Hide() { list_.frame.open = 0; }
  void ResetPosition() { list_.ResetPosition(home_); }

  // WindowController.
  bool IsOpen() const override { return list_.frame.open != 0; }
  void Tick() override { list_.Tick(); }
  void MouseMove(std::int32_t x, std::int32_t y) override { list_.MouseMove(x, y); }
  void MouseUp() override { list_.MouseUp(); }
  void ScrollUp() override { list_.ScrollUp(); }
  void ScrollDown() override { list_.ScrollDown(); }
  platform::Point Corner() const override { return {list_.frame.x, list_.frame.y}; }
  std::optional<platform::Rect> CloseZone() const override { return LabelledList::kCloseZone; }
  void DrawWindow() override {}

  // What the drawing reads.
  const std::string& Title() const { return title_; }
  const std::vector<std::string>& Labels() const { return list_.Labels(); }
  const std::vector<std::string>& Values() const { return list_.Values(); }
  std::int32_t LineCount() const { return list_.Count(); }
  std::int32_t HoverRow() const { return list_.hoverRow; }
  bool CloseHover() const { return list_.frame.closeHover != 0; }
  bool UpHover() const { return list_.upHover != 0; }
  bool DownHover() const { return list_.downHover != 0; }
  std::int32_t GetFirstLine() const { return list_.scroll.firstLine; }
  std::int32_t GetThumbPos() const { return list_.scroll.thumbPos; }

 protected:
  LabelledWindow(platform::Point home, ui::ChatTextMeasurer* measurer,
                 std::function<void()> raiseViewportRedraw)
      : list_(home, measurer, std::move(raiseViewportRedraw)), home_(home) {}

  LabelledList list_;
  std::string title_;

 private:
  platform::Point home_;
};

}  // namespace windows
