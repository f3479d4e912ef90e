#pragma once

#include "input/input_services.h"
#include "ui/screenshot_controller.h"

namespace app {

// The game screen as the in-game shortcuts reach it. The windows, the tab
// switches, the game bars and the hotkeys are not built yet: no window is
// open and their keys do nothing. Scroll Lock takes a screenshot.
class GameShortcuts final : public input::GameShortcutService {
 public:
  explicit GameShortcuts(ui::ScreenshotController& screenshots) : screenshots_(screenshots) {}
  bool IsOpen(input::GameElement) const override { return false; }
  void ShowTab(input::BottomTab) override {}
  void SelectChatTab(std::int32_t) override {}
  void ShowAllGameBars() override {}
  void RequestQuests() override {}
  void OpenHotkeyBar() override {}
  void CloseHotkeyBar() override {}
  void ClosePaperdoll() override {}
  void UseHotkey(std::int32_t, std::int32_t) override {}
  void SaveScreenshot() override { screenshots_.SaveScreenshot(); }

 private:
  ui::ScreenshotController& screenshots_;
};

}  // namespace app
