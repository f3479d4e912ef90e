#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {
class ChatTextMeasurer;
}

namespace windows {

// The wrapped text lines of a window: texts are cut at 200 px in the window
// face (face 1, 8 points), after a blank that stays at the line's end.
class WindowLines {
 public:
  static constexpr int kWrapWidth = 200;

  // Nothing is added when no text can be measured now.
  void AddLine(std::string_view text, ui::ChatTextMeasurer& measurer);
  void AddEmpty() { lines_.emplace_back(); }
  // A line as it stands, not wrapped.
  void AddUnwrapped(std::string line) { lines_.push_back(std::move(line)); }
  void Clear() { lines_.clear(); }
  std::int32_t Count() const { return static_cast<std::int32_t>(lines_.size()); }
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace windows
