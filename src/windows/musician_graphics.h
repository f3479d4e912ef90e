#pragma once

#include <utility>

#include "platform/geometry.h"
#include "platform/surface.h"
#include "windows/window_graphics_services.h"

namespace windows {

class MusicianController;

// The musician's pictures (graphics file 2: the keyboard, bitmap 165, and
// its lit keys, bitmap 166) and its drawing: the keyboard, the key under
// the pointer lit, the close button.
class MusicianGraphics {
 public:
  static constexpr int kFile = 2;
  static constexpr int kPanelBitmap = 165;
  static constexpr int kNotesBitmap = 166;
  static constexpr int kCloseLabel = 1;
  // Where the lit key (column 0, row 0) lies on the panel.
  static constexpr platform::Point kLitKeyAt{15, 15};

  static constexpr platform::Rect NoteRect(int column, int row) {
    return {20 * column, 20 * row, 20 * column + 20, 20 * row + 20};
  }

  MusicianGraphics(const MusicianController& musician, WindowGraphicsServices services)
      : musician_(musician), s_(std::move(services)) {}

  // Both pictures; the panel's size, or -1, -1.
  platform::Size Load();
  void Free();

  void DrawMusicianWindow();
  void DrawMusicianButtons();

 private:
  const MusicianController& musician_;
  WindowGraphicsServices s_;
  platform::Surface panel_;
  platform::Surface notes_;
};

}  // namespace windows
