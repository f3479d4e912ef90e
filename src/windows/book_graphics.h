#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/geometry.h"
#include "ui/game_windows.h"
#include "windows/window_graphics_services.h"

namespace windows {

class BookController;

// The book window: its background with the icon, a bullet before each shown
// line and the scroll column; the close button; the detail texts
// right-aligned in their column and the shown lines.
class BookGraphics final : public ui::GameWindow {
 public:
  static constexpr int kCloseButtonRow = 4;
  static constexpr platform::Point kIconAt{241, 262};
  static constexpr platform::Point kBulletAt{26, 41};
  static constexpr platform::Point kLineAt{49, 41};
  static constexpr int kLineHeight = 16;
  static constexpr int kTextRight = 379;
  static constexpr platform::Rect kTrackSource{303, 0, 322, 238};
  static constexpr platform::Point kTrackAt{188, 33};
  static constexpr int kThumbCell = 17;
  static constexpr int kDownCell = 18;
  static constexpr int kUpCell = 20;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  BookGraphics(const BookController& book, WindowGraphicsServices sources)
      : book_(book), s_(std::move(sources)) {}

  // The small icon's cell for the book's icon number.
  static int IconCell(std::int32_t iconKind);

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  void DrawTexts() override;

 private:
  // Each non-empty line of the fourteen shown, with its row.
  void ShownLines(const std::function<void(int row, const std::string& line)>& draw) const;

  const BookController& book_;
  WindowGraphicsServices s_;
};

}  // namespace windows
