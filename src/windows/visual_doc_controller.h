#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/hook.h"
#include "platform/geometry.h"
#include "windows/window_controller.h"
#include "windows/window_frame.h"

namespace windows {

// What the document viewer reaches. Any may be missing; what it serves is
// then left out.
struct VisualDocServices {
  // The picture's surface holder, made on opening and freed on closing.
  core::Hook<void()> createGraphics{"windows::VisualDocServices::createGraphics"};
  core::Hook<void()> freeGraphics{"windows::VisualDocServices::freeGraphics"};
  // Copies a document's picture into the holder and gives its size; a width
  // below 1 when the picture cannot be had.
  core::Hook<platform::Size(std::int32_t document)> loadPicture{
      "windows::VisualDocServices::loadPicture"};
  core::Hook<void()> raiseViewportRedraw{"windows::VisualDocServices::raiseViewportRedraw"};
};

// The picture of a document item in a framed viewer of 352×216. A larger
// picture opens at its middle and pans with the pointer, twice as far as
// the pointer travels; small arrows at the viewer's edges fade to show that
// it can.
class VisualDocController final : public WindowController {
 public:
  enum Hint : std::uint8_t { kTop, kBottom, kLeft, kRight, kHintCount };

  static constexpr platform::Point kHome{120, 16};
  static constexpr std::int32_t kWidth = 405;
  static constexpr std::int32_t kHeight = 280;
  // The window stops at x 223 and y 18.
  static constexpr std::int32_t kRightLimit = 222;
  static constexpr std::int32_t kBottomLimit = 17;
  static constexpr platform::Rect kViewer{26, 26, 378, 242};
  static constexpr platform::Size kViewerSize{352, 216};
  static constexpr platform::Rect kCloseButton{159, 255, 249, 282};
  // The hover zone reaches one pixel lower than the click chain's.
  static constexpr platform::Rect kCloseHoverZone{159, 255, 249, 283};
  // A picture that opens pannable pulses that axis' arrows three times; a
  // pan lights the arrow it moves towards once.
  static constexpr std::int16_t kOpeningHint = 18;
  static constexpr std::int16_t kPanHint = 4;

  explicit VisualDocController(VisualDocServices services = {}) : s_(std::move(services)) {}

  // True when the picture loaded; otherwise the window stays as it was.
  bool Open(std::int32_t document);
  bool IsOpen() const override { return frame_.open != 0; }
  void Close() override;
  // Leaving the game: hidden without closing; the picture stays.
  void Hide() { frame_.open = 0; }
  // Every 120 ms: the arrows fade.
  void Tick() override;

  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override;
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  std::optional<platform::Rect> CloseZone() const override { return kCloseButton; }
  // Drawn by the viewer's own drawing.
  void DrawWindow() override {}

  bool PansAcross() const { return panX_ != 0; }
  bool PansDown() const { return panY_ != 0; }
  platform::Size PictureSize() const { return picture_; }
  // The pan position, or the centring margin of an axis that does not pan.
  platform::Point Offset() const { return offset_; }
  std::int16_t HintTimer(Hint hint) const { return hintTimers_[hint]; }
  // The arrow's dim look: the picture cannot move further that way.
  bool HintAtEnd(Hint hint) const;
  bool CloseHover() const { return frame_.closeHover != 0; }

 private:
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  VisualDocServices s_;
  WindowFrame frame_{kHome.x, kHome.y};
  std::uint8_t panX_ = 0;
  std::uint8_t panY_ = 0;
  platform::Size picture_{};
  platform::Point offset_{};
  std::array<std::int16_t, kHintCount> hintTimers_{};
  std::uint8_t panning_ = 0;
  platform::Point panOrigin_{};
  platform::Point press_{};
};

}  // namespace windows
