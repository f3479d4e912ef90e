#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hook.h"
#include "platform/geometry.h"
#include "windows/window_controller.h"
#include "windows/window_frame.h"

namespace windows {

// Another character's book: seven detail texts, an icon and a list of
// entries, fourteen shown at a time with a bullet before each. The server's
// answer to the player menu's book entry fills and opens it. It has no
// picture of its own, no held-arrow repeat and no wheel.
class BookController final : public WindowController {
 public:
  static constexpr platform::Point kHome{120, 16};
  static constexpr std::int32_t kWidth = 360;
  static constexpr std::int32_t kHeight = 280;
  // The window stops at x 223 and y 19.
  static constexpr std::int32_t kRightLimit = 222;
  static constexpr std::int32_t kBottomLimit = 18;
  static constexpr std::int32_t kVisibleLines = 14;
  static constexpr std::int32_t kThumbTravel = 188;
  static constexpr std::size_t kDetailTexts = 7;
  // Detail text 3 (index 2) shorter than this is not shown.
  static constexpr std::size_t kShortestText3 = 4;
  static constexpr platform::Rect kCloseButton{277, 254, 367, 281};
  static constexpr platform::Rect kUpArrow{190, 35, 205, 50};
  static constexpr platform::Rect kDownArrow{190, 255, 205, 270};
  // The thumb's zone at thumb position 0.
  static constexpr platform::Rect kThumb{190, 51, 204, 66};
  // The thumb follows the pointer only over the track.
  static constexpr std::int32_t kTrackTop = 51;
  static constexpr std::int32_t kTrackBottom = 270;

  using DetailTexts = std::array<std::string, kDetailTexts>;

  explicit BookController(std::function<void()> raiseViewportRedraw = {}) {
    redraw_ = std::move(raiseViewportRedraw);
  }

  // Texts 1 to 4, the class name, texts 5 and 6. The list is emptied and
  // starts at its first line; no other window is closed.
  void Open(const DetailTexts& texts, std::int32_t iconKind);
  void AppendLine(const std::string& line) { lines_.push_back(line); }

  bool IsOpen() const override { return frame_.open != 0; }
  // Escape and the close button alike: only the open byte goes.
  void Close() override;
  // Leaving the game: hidden without Close, and back at its corner.
  void Hide() { frame_.open = 0; }
  void ResetPosition() { frame_.x = kHome.x, frame_.y = kHome.y; }

  void ScrollUp() override;
  void ScrollDown() override;
  void DragThumb(std::int32_t py);

  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override;
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  std::optional<platform::Rect> CloseZone() const override { return kCloseButton; }
  // Drawn by the book's own drawing.
  void DrawWindow() override {}

  const std::vector<std::string>& Lines() const { return lines_; }
  const DetailTexts& Texts() const { return texts_; }
  std::int32_t IconKind() const { return iconKind_; }
  std::int32_t GetFirstLine() const { return firstLine_; }
  std::int32_t GetThumbPos() const { return thumbPos_; }
  bool CloseHover() const { return frame_.closeHover != 0; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }

 private:
  std::int32_t LineCount() const { return static_cast<std::int32_t>(lines_.size()); }
  void PlaceThumb();
  void Redraw() const {
    if (redraw_) redraw_();
  }

  core::Hook<void()> redraw_{"windows::BookController::redraw_"};
  WindowFrame frame_{kHome.x, kHome.y};
  std::vector<std::string> lines_;
  DetailTexts texts_;
  std::int32_t iconKind_ = 0;
  std::int32_t firstLine_ = 0;
  std::int32_t thumbPos_ = 0;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  std::uint8_t thumbDragging_ = 0;
  std::int32_t thumbGrab_ = 0;
};

}  // namespace windows
