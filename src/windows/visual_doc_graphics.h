#pragma once

#include <array>
#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface.h"
#include "ui/game_windows.h"
#include "windows/visual_doc_controller.h"
#include "windows/window_graphics_services.h"

namespace windows {

// The document viewer: the frame, the document's picture in one keyed blit
// (the part the viewer shows of a pannable axis, the whole centred picture
// of the other), the fading edge arrows from the frame's margin, and the
// close button. The picture's holder lives from opening to closing.
class VisualDocGraphics final : public ui::GameWindow {
 public:
  static constexpr int kPictureFile = 26;
  static constexpr int kCloseButtonRow = 4;
  static constexpr platform::Point kCloseButtonAt{159, 255};
  // The arrows' pictures right of the frame, by VisualDocController::Hint,
  // and where they sit relative to the viewer's corner; each is taken
  // kDimDrop lower when the picture cannot move further that way.
  static constexpr std::array<platform::Rect, 4> kArrowSources = {{
      {407, 2, 418, 9}, {407, 14, 418, 21}, {406, 26, 412, 38}, {413, 26, 419, 38}}};
  static constexpr std::array<platform::Point, 4> kArrowPlaces = {{
      {171, -9}, {171, 218}, {-9, 108}, {355, 108}}};
  static constexpr int kDimDrop = 40;
  static constexpr int kPulse = 6;
  static constexpr int kAlphaStep = 30;

  VisualDocGraphics(const VisualDocController& doc, WindowGraphicsServices services)
      : doc_(doc), s_(std::move(services)) {}

  void Create() { created_ = true; }
  void Free();
  // Copies bitmap `document` of graphics file 26 into the holder and lets
  // the file go; its size, or a width of -1 when the file, the bitmap or the
  // holder is missing.
  platform::Size LoadPicture(std::int32_t document);

  // The arrow's alpha at a timer value; 0 when it is not drawn.
  static int ArrowAlpha(std::int16_t timer);

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawContent() override;
  void DrawButtons() override;

 private:
  const VisualDocController& doc_;
  WindowGraphicsServices s_;
  bool created_ = false;
  platform::Surface picture_;
};

}  // namespace windows
