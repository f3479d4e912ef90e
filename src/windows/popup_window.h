#pragma once

#include <functional>

#include "core/hook.h"
#include "ui/game_windows.h"

namespace ui {
class GamePopups;
}

namespace windows {

class PopupGraphics;

// One popup in its row of the view frame's windows: it is drawn while it is
// open, by the popups' drawing.
class PopupWindow final : public ui::GameWindow {
 public:
  // The popup rows: message box, question, input box, amount box, form.
  PopupWindow(ui::GameWindows::Row row, const ui::GamePopups& popups, PopupGraphics& graphics,
              std::function<void()> drawFormEdits = {})
      : row_(row), popups_(popups), graphics_(graphics), drawFormEdits_(std::move(drawFormEdits)) {}

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  void DrawTexts() override;
  // The form's text boxes (group 105).
  void DrawEdits() override;

 private:
  ui::GameWindows::Row row_;
  const ui::GamePopups& popups_;
  PopupGraphics& graphics_;
  // Only the form has text boxes; the other popups have none to draw.
  core::OptionalHook<void()> drawFormEdits_;
};

}  // namespace windows
