#pragma once

#include <cstdint>
#include <string>

#include "core/win_register.h"
#include "dispatch/game_services.h"
#include "input/panel_input.h"
#include "ui/leave_game_services.h"
#include "windows/hotkeys_controller.h"
#include "windows/social_controller.h"

namespace app {

// The friends and ignore lists as the chat messages, the bottom panel's
// social buttons, entering and leaving the game reach them.
class SocialLink final : public dispatch::IgnoreListService,
                         public dispatch::CharacterStoreService,
                         public input::SocialListsService,
                         public ui::LeftWindowsService {
 public:
  SocialLink(windows::SocialController& social, core::WinRegister* layouts)
      : social_(social), layouts_(layouts) {}

  bool IsIgnored(const std::string& name) const override { return social_.IsIgnored(name); }

  // Entering the game: the layout keys of the character, then the lists.
  void BuildPaths() override {
    if (layouts_) layouts_->BuildPaths();
  }
  // The hotkey bar reads its slots once the layout keys are the character's.
  void SetHotkeys(windows::HotkeysController* hotkeys) { hotkeys_ = hotkeys; }
  void LoadHotkeys() override {
    if (hotkeys_) hotkeys_->Load();
  }
  void LoadIgnore() override { social_.LoadIgnore(); }
  void LoadFriends() override { social_.LoadFriends(); }

  bool IsOpen() const override { return social_.IsOpen(); }
  void OpenList(std::int32_t list, const std::string& title) override {
    social_.ClearOnline();
    social_.Open(list == windows::SocialController::kIgnored ? windows::SocialController::kIgnored
                                                             : windows::SocialController::kFriends,
                 title);
  }

  // Leaving the game. The friends and ignore lists hold no equipment.
  void ClearEquipment() override {}
  void HideAll() override { social_.Hide(); }
  void ResetPositions() override { social_.ResetPosition(); }
  void SaveSocialLists() override {
    social_.SaveIgnore();
    social_.SaveFriends();
  }

 private:
  windows::SocialController& social_;
  core::WinRegister* layouts_;
  windows::HotkeysController* hotkeys_ = nullptr;
};

}  // namespace app
