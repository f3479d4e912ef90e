#pragma once

#include <utility>

#include "platform/geometry.h"
#include "windows/window_graphics_services.h"
#include "windows/window_picture.h"

namespace windows {

class DialogController;

// The NPC dialog's picture (graphics file 2, bitmap 167), held while the
// window is open, and its drawing: the picture, the list button's icon when
// the NPC offers several quests, the hovered row, the scroll column; the two
// buttons; the caption and the shown rows, links underlined without their
// mark.
class DialogGraphics {
 public:
  static constexpr int kFile = 2;
  static constexpr int kBitmap = 167;
  // The list button's icon on the interface parts sheet.
  static constexpr platform::Rect kListIconRect{303, 242, 319, 257};
  static constexpr platform::Point kListIconAt{251, 16};
  // The parts sheet's row highlight and its blend level.
  static constexpr platform::Rect kHighlightRect{0, 405, 232, 421};
  static constexpr int kHighlightLevel = 12;
  // The list view's caption.
  static constexpr int kListCaption = 411;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  DialogGraphics(const DialogController& dialog, WindowGraphicsServices services)
      : dialog_(dialog), s_(std::move(services)) {}

  // The picture's size, or -1, -1.
  platform::Size LoadBackground() { return background_.Load(s_.loader); }
  void FreeBackground() { background_.Free(); }

  void DrawDialogWindow();
  void DrawDialogButtons();
  // Inside a window text block.
  void DrawDialogTexts();

 private:
  const DialogController& dialog_;
  WindowGraphicsServices s_;
  WindowPicture background_{kFile, kBitmap};
};

}  // namespace windows
