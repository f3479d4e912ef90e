#pragma once

#include "core/program_state.h"
#include "input/input_services.h"
#include "input/mouser.h"
#include "ui/chat_controller.h"
#include "ui/screenshot_controller.h"

namespace app {

// What the in-game shortcuts reach on the game screen: the bottom panel's
// tab switches (the mouse handler's, without the click sound) and the chat
// page's tabs, and Scroll Lock's screenshot. The popups, windows, game bars
// and hotkeys join as they are built; until then each answers as closed and
// does nothing.
class GameShortcuts final : public input::GameShortcutService {
 public:
  GameShortcuts(input::Mouser& mouser, ui::ChatController* chat,
                ui::ScreenshotController* screenshots)
      : mouser_(mouser), chat_(chat), screenshots_(screenshots) {}

  bool IsOpen(input::GameElement) const override { return false; }
  void ShowTab(input::BottomTab tab) override { mouser_.ShowTab(PanelTabOf(tab), false); }
  void SelectChatTab(std::int32_t tab) override {
    if (chat_ == nullptr) return;
    if (tab == ui::kChatLocal) chat_->SelectLocalTab();
    if (tab == ui::kChatGlobal) chat_->SelectGlobalTab();
    if (tab == ui::kChatGroup) chat_->SelectGroupTab();
    if (tab == ui::kChatSystem) chat_->SelectSystemTab();
  }
  void ShowAllGameBars() override {}
  void RequestQuests() override {}
  void OpenHotkeyBar() override {}
  void CloseHotkeyBar() override {}
  void ClosePaperdoll() override {}
  void UseHotkey(std::int32_t, std::int32_t) override {}
  void SaveScreenshot() override {
    if (screenshots_ != nullptr) screenshots_->SaveScreenshot();
  }

  static std::int32_t PanelTabOf(input::BottomTab tab) {
    switch (tab) {
      case input::BottomTab::kInventory:
        return core::kTabInventory;
      case input::BottomTab::kPlayerList:
        return core::kTabPlayerList;
      case input::BottomTab::kSpells:
        return core::kTabSpells;
      case input::BottomTab::kSkills:
        return core::kTabSkills;
      case input::BottomTab::kChat:
        return core::kTabChat;
      case input::BottomTab::kStatus:
        return core::kTabStatus;
      case input::BottomTab::kGroup:
        return core::kTabGroup;
      case input::BottomTab::kSettings:
        return core::kTabSettings;
    }
    return 0;
  }

 private:
  input::Mouser& mouser_;
  ui::ChatController* chat_;
  ui::ScreenshotController* screenshots_;
};

}  // namespace app
