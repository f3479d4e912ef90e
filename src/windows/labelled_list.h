#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hook.h"
#include "platform/geometry.h"
#include "windows/scroll_bar.h"
#include "windows/window_frame.h"

namespace ui {
class ChatTextMeasurer;
}

namespace windows {

// The scrolled page of labelled lines that the information and the report
// window share: a left column of labels, wrapped at 200 px, with a
// right-hand value beside each line, twelve rows of 16 px shown, the scroll
// column, the hovered row and the drag of the window by its frame.
class LabelledList {
 public:
  static constexpr std::int32_t kRows = 12;
  static constexpr std::int32_t kRowHeight = 16;
  static constexpr std::int32_t kFirstRowTop = 47;
  static constexpr std::int32_t kWrapWidth = 200;
  static constexpr std::int32_t kWidth = 284;
  static constexpr std::int32_t kHeight = 290;
  // The windows stop at x 346 and y 19.
  static constexpr std::int32_t kRightLimit = 345;
  static constexpr std::int32_t kBottomLimit = 18;
  // Relative to the corner, both ends inside.
  static constexpr platform::Rect kCloseZone{92, 253, 182, 279};
  static constexpr std::int32_t kThumbTop = 58;
  static constexpr std::int32_t kThumbFollowBottom = 229;

  LabelledList(platform::Point home, ui::ChatTextMeasurer* measurer,
               std::function<void()> raiseViewportRedraw)
      : frame(home.x, home.y), measurer_(measurer) {
    redraw_ = std::move(raiseViewportRedraw);
  }

  // A new page: no lines, scrolled to the top.
  void Clear();
  // The label wrapped, each of its lines with the value; an empty label is
  // one empty line. Nothing is added when no text can be measured now; the
  // view is drawn again either way. Gives the index of the first line added.
  std::int32_t Add(std::string_view label, const std::string& value);
  // One line as it stands.
  void AddUnwrapped(std::string label, std::string value);

  std::int32_t Count() const { return static_cast<std::int32_t>(labels_.size()); }
  const std::vector<std::string>& Labels() const { return labels_; }
  const std::vector<std::string>& Values() const { return values_; }

  // The line index under a press strictly inside the list, counted from the
  // first shown line; none outside the list.
  std::optional<std::int32_t> LineAt(std::int32_t x, std::int32_t y) const;
  // The thumb, the arrows and the window drag; a press that a link took
  // still reaches them.
  void MouseDown(std::int32_t x, std::int32_t y);
  void MouseMove(std::int32_t x, std::int32_t y);
  void MouseUp();
  void ScrollUp();
  void ScrollDown();
  void Tick();
  void ResetPosition(platform::Point home);
  void Redraw() const {
    if (redraw_) redraw_();
  }

  WindowFrame frame;
  ScrollBar scroll{kRows};
  std::int32_t hoverRow = -1;
  std::uint8_t upHover = 0;
  std::uint8_t downHover = 0;

 private:
  ui::ChatTextMeasurer* measurer_;
  core::Hook<void()> redraw_{"windows::LabelledList::redraw_"};
  std::vector<std::string> labels_;
  std::vector<std::string> values_;
};

}  // namespace windows
