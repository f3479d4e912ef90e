#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/win_register.h"
#include "dispatch/game_services.h"
#include "input/panel_input.h"
#include "ui/leave_game_services.h"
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
  // The hotkey bar is not built yet: there are no hotkeys to load.
  void LoadHotkeys() override {}
  void LoadIgnore() override { social_.LoadIgnore(); }
  void LoadFriends() override { social_.LoadFriends(); }

  bool IsOpen() const override { return social_.IsOpen(); }
  void OpenList(std::int32_t list, const std::string& title) override {
    social_.ClearOnline();
    social_.Open(list == windows::SocialController::kIgnored ? windows::SocialController::kIgnored
                                                             : windows::SocialController::kFriends,
                 title);
  }

  // Leaving the game. The paperdoll is not built yet: it has no equipment
  // to clear.
  void ClearEquipment() override {}
  void HideAll() override {
    social_.Hide();
    for (const std::function<void()>& hide : alsoHidden_) hide();
  }
  // Another window that leaving the game hides (and puts back at its place).
  void AlsoHide(std::function<void()> hide) { alsoHidden_.push_back(std::move(hide)); }
  void ResetPositions() override { social_.ResetPosition(); }
  void SaveSocialLists() override {
    social_.SaveIgnore();
    social_.SaveFriends();
  }

 private:
  windows::SocialController& social_;
  core::WinRegister* layouts_;
  std::vector<std::function<void()>> alsoHidden_;
};

}  // namespace app
