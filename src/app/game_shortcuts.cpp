/*
 * Answers the in-game shortcuts' questions about what is open on the game screen, and turns
 * bottom-tab and chat-tab choices into calls on the panel and the chat controller. IsOpen checks
 * the five popups held in the hub's game slot first. It then looks the element up in kWindows to
 * find the hub's window slot. Any controller that has not been made yet reads as closed. Calls to
 * the mouse handler and the chat controller are skipped when those were not given.
 */
#include "app/game_shortcuts.h"

#include <cstddef>

#include "core/program_state.h"

namespace app {

bool GameShortcuts::IsOpen(input::GameElement element) const {
  core::HubControllers& made = hub_.Controllers();
  // The game slot may still be empty, and then every popup case answers false.
  const core::GameControllerService* popups = made.game.get();
  switch (element) {
    case input::GameElement::kMessageBox:
      return popups && popups->MessageBoxOpen();
    case input::GameElement::kQuestion:
      return popups && popups->QuestionOpen();
    case input::GameElement::kInputBox:
      return popups && popups->InputBoxOpen();
    case input::GameElement::kFormPopup:
      return popups && popups->FormOpen();
    case input::GameElement::kAmountBox:
      return popups && popups->AmountBoxOpen();
    // Every element that is not a popup goes on to the window table.
    default:
      break;
  }
  // This is a linear search, and the first matching row decides. For example, kGuild maps to
  // GameWindow::Guild's slot, and an empty slot answers false.
  for (const WindowRow& row : kWindows) {
    if (row.element != element) continue;
    const auto& window = made.windows[static_cast<std::size_t>(row.window)];
    return window && window->IsOpen();
  }
  // An element that is neither a popup nor listed in kWindows is never open.
  return false;
}
void GameShortcuts::ShowTab(input::BottomTab tab) {
  // Does nothing when no mouse handler was given.
  if (mouser_) mouser_->ShowTab(PanelTabOf(tab), false);
}

std::int32_t GameShortcuts::PanelTabOf(input::BottomTab tab) {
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
  // Reached only by a value outside the eight listed tabs, which gives panel tab 0.
  return 0;
}

// Tab numbers other than the four chat constants are ignored.
void GameShortcuts::SelectChatTab(std::int32_t tab) {
  if (!chat_) return;
  switch (tab) {
    case ui::kChatLocal:
      chat_->SelectLocalTab();
      break;
    case ui::kChatGlobal:
      chat_->SelectGlobalTab();
      break;
    case ui::kChatGroup:
      chat_->SelectGroupTab();
      break;
    case ui::kChatSystem:
      chat_->SelectSystemTab();
      break;
    default:
      break;
  }
}

}  // namespace app
