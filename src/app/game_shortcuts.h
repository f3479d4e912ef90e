#pragma once

#include <cstdint>

#include "core/animation_controller.h"
#include "input/input_services.h"
#include "ui/chat_controller.h"

namespace app {

// What the in-game shortcuts reach of the game screen: the popups and windows
// the hub holds (one not made yet is closed) and the chat tabs. The bottom
// panel's tabs, the game bars, the hotkey bar, the paperdoll and the
// screenshot are not built yet: their keys do nothing.
class GameShortcuts final : public input::GameShortcutService {
 public:
  struct WindowRow {
    input::GameElement element;
    core::GameWindow window;
  };
  // The elements that are windows of the hub; the other five are the game
  // controller's popups.
  static constexpr WindowRow kWindows[] = {
      {input::GameElement::kCaptcha, core::GameWindow::Captcha},
      {input::GameElement::kVisualDocument, core::GameWindow::VisualDoc},
      {input::GameElement::kHotkeyBar, core::GameWindow::Hotkeys},
      {input::GameElement::kPaperdoll, core::GameWindow::Paperdoll},
      {input::GameElement::kBook, core::GameWindow::Book},
      {input::GameElement::kTrade, core::GameWindow::Trade},
      {input::GameElement::kLocker, core::GameWindow::Locker},
      {input::GameElement::kSkillMaster, core::GameWindow::Learn},
      {input::GameElement::kCrafter, core::GameWindow::Crafter},
      {input::GameElement::kShop, core::GameWindow::Shop},
      {input::GameElement::kStats, core::GameWindow::Stat},
      {input::GameElement::kGuild, core::GameWindow::Guild},
      {input::GameElement::kMemo, core::GameWindow::Memo},
      {input::GameElement::kNpcDialog, core::GameWindow::Dialog},
      {input::GameElement::kReport, core::GameWindow::Report},
      {input::GameElement::kLaw, core::GameWindow::Law},
      {input::GameElement::kInn, core::GameWindow::Inn},
      {input::GameElement::kBank, core::GameWindow::Bank},
      {input::GameElement::kJukebox, core::GameWindow::Jukebox},
      {input::GameElement::kMusician, core::GameWindow::Musician},
      {input::GameElement::kBarber, core::GameWindow::Barber},
      {input::GameElement::kChest, core::GameWindow::Chest},
      {input::GameElement::kFriendsAndIgnore, core::GameWindow::Social},
      {input::GameElement::kMessageBoard, core::GameWindow::MsgBoard},
      {input::GameElement::kQuests, core::GameWindow::Quest},
  };

  GameShortcuts(core::AnimationController& hub, ui::ChatController* chat)
      : hub_(hub), chat_(chat) {}

  bool IsOpen(input::GameElement element) const override;
  void SelectChatTab(std::int32_t tab) override;
  void ShowTab(input::BottomTab) override {}
  void ShowAllGameBars() override {}
  void RequestQuests() override {}
  void OpenHotkeyBar() override {}
  void CloseHotkeyBar() override {}
  void ClosePaperdoll() override {}
  void UseHotkey(std::int32_t, std::int32_t) override {}
  void SaveScreenshot() override {}

 private:
  core::AnimationController& hub_;
  ui::ChatController* chat_;
};

}  // namespace app
