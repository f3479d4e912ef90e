#pragma once

#include <cstdint>
#include <string>

#include "core/service_ptr.h"
#include "core/win_register.h"
#include "dispatch/game_services.h"
#include "input/panel_input.h"
#include "windows/hotkeys_controller.h"
#include "windows/social_controller.h"

namespace app {

// The friends and ignore lists as the chat messages, the bottom panel's
// social buttons and entering the game reach them.
class SocialLink final : public dispatch::IgnoreListService,
                         public dispatch::CharacterStoreService,
                         public input::SocialListsService {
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

 private:
  windows::SocialController& social_;
  core::WinRegister* layouts_;
  core::ServicePtr<windows::HotkeysController> hotkeys_{"app::SocialLink::hotkeys_"};
};

}  // namespace app
