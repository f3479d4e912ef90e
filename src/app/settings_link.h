#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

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
  core::SfxController* sfx = nullptr;
  core::StringContainer* texts = nullptr;
  protocol::PacketOperator* requests = nullptr;
  core::FFileLog* chatLog = nullptr;
  ui::InterfaceController* ui = nullptr;
  ui::GamePopups* popups = nullptr;
  ui::Edits* edits = nullptr;
  // The help page, with the click sound.
  std::function<void()> showHelpTab;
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
