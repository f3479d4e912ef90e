#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/settings_controller.h"

namespace core {
class FFileLog;
class SfxController;
class StringContainer;
}  // namespace core
namespace protocol {
class PacketOperator;
}
namespace ui {
class Edits;
class GamePopups;
class InterfaceController;
}  // namespace ui

namespace app {

// What the settings page reaches; any may be missing.
struct SettingsLinkServices {
  core::ServicePtr<core::SfxController> sfx{"app::SettingsLinkServices::sfx"};
  core::ServicePtr<core::StringContainer> texts{"app::SettingsLinkServices::texts"};
  core::ServicePtr<protocol::PacketOperator> requests{"app::SettingsLinkServices::requests"};
  core::ServicePtr<core::FFileLog> chatLog{"app::SettingsLinkServices::chatLog"};
  core::ServicePtr<ui::InterfaceController> ui{"app::SettingsLinkServices::ui"};
  core::ServicePtr<ui::GamePopups> popups{"app::SettingsLinkServices::popups"};
  core::ServicePtr<ui::Edits> edits{"app::SettingsLinkServices::edits"};
  // The help page, with the click sound.
  core::Hook<void()> showHelpTab{"app::SettingsLinkServices::showHelpTab"};
};

// The settings page's actions on the program's sound, texts, connection,
// chat log, popups and pages.
class SettingsLink final : public ui::SettingsActions {
 public:
  // The message box of a question: two buttons.
  static constexpr std::int32_t kQuestionButtons = 3;

  explicit SettingsLink(SettingsLinkServices services) : s_(std::move(services)) {}

  void PlaySound(std::int32_t effect) override;
  void SetEffectVolume(std::int32_t percentage) override;
  void FadeOutAmbient() override;
  void SetMusicVolume(std::int32_t percentage) override;
  void SetLanguage(std::int32_t language) override;
  void SendHearWhisper(bool on) override;
  void OpenChatLog(const std::string& file) override;
  void CloseChatLog() override;
  void ShowHelpTab() override;
  void Ask(std::int32_t purpose, std::int32_t pairedText) override;
  void ShowStatusText(std::int32_t kind, std::int32_t text) override;

 private:
  SettingsLinkServices s_;
};

}  // namespace app
