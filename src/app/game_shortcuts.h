#pragma once

#include <cstdint>

#include "core/animation_controller.h"
#include "core/service_ptr.h"
#include "input/input_services.h"
#include "input/mouser.h"
#include "ui/chat_controller.h"
#include "ui/game_bars.h"
#include "ui/screenshot_controller.h"
#include "windows/hotkeys_controller.h"

namespace app {

// What the in-game shortcuts reach of the game screen: the popups and windows
// the hub holds (one it does not hold counts as closed), the bottom panel's tab switches
// (the mouse handler's, without the click sound), the chat tabs and Scroll
// Lock's screenshot, the game bars' numbers and quest request, the hotkey
// bar and the paperdoll's closing.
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

  GameShortcuts(core::AnimationController& hub, ui::ChatController* chat,
                input::Mouser* mouser = nullptr, ui::ScreenshotController* screenshots = nullptr)
      : hub_(hub) {
    chat_ = chat;
    mouser_ = mouser;
    screenshots_ = screenshots;
  }

  bool IsOpen(input::GameElement element) const override;
  void SelectChatTab(std::int32_t tab) override;
  void ShowTab(input::BottomTab tab) override;
  void ShowAllGameBars() override {
    if (bars_) bars_->ShowAll();
  }
  void RequestQuests() override {
    if (bars_) bars_->SendRequest(false);
  }
  void OpenHotkeyBar() override {
    if (hotkeys_) hotkeys_->Open();
  }
  void CloseHotkeyBar() override {
    if (hotkeys_) hotkeys_->Close();
  }
  void ClosePaperdoll() override {
    const auto& window =
        hub_.Controllers().windows[static_cast<std::size_t>(core::GameWindow::Paperdoll)];
    if (window) window->Close();
  }
  void UseHotkey(std::int32_t slot, std::int32_t row) override {
    if (hotkeys_) hotkeys_->Use(slot, row);
  }
  // The hotkey bar, once it is made.
  void SetHotkeys(windows::HotkeysController* hotkeys) { hotkeys_ = hotkeys; }
  void SaveScreenshot() override {
    if (screenshots_) screenshots_->SaveScreenshot();
  }

  void SetGameBars(ui::GameBars* bars) { bars_ = bars; }

  // The panel's tab number of a bottom tab.
  static std::int32_t PanelTabOf(input::BottomTab tab);

 private:
  core::AnimationController& hub_;
  core::ServicePtr<ui::ChatController> chat_{"app::GameShortcuts::chat_"};
  core::ServicePtr<input::Mouser> mouser_{"app::GameShortcuts::mouser_"};
  core::ServicePtr<ui::ScreenshotController> screenshots_{"app::GameShortcuts::screenshots_"};
  core::ServicePtr<ui::GameBars> bars_{"app::GameShortcuts::bars_"};
  core::ServicePtr<windows::HotkeysController> hotkeys_{"app::GameShortcuts::hotkeys_"};
};

}  // namespace app
