#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/geometry.h"
#include "ui/panel_tabs.h"

namespace core {
class Config;
}

namespace ui {

// What the settings page changes besides the settings themselves.
class SettingsActions {
 public:
  virtual ~SettingsActions() = default;
  virtual void PlaySound(std::int32_t effect) = 0;
  virtual void SetEffectVolume(std::int32_t percentage) = 0;
  virtual void FadeOutAmbient() = 0;
  virtual void SetMusicVolume(std::int32_t percentage) = 0;
  virtual void SetLanguage(std::int32_t language) = 0;
  // Tells the server that whispers are heard again (Toggle 4) or no more
  // (Toggle 8).
  virtual void SendHearWhisper(bool on) = 0;
  // The chat log on the LOGFILE setting's file, or closed.
  virtual void OpenChatLog(const std::string& file) = 0;
  virtual void CloseChatLog() = 0;
  // The help page, with the click sound.
  virtual void ShowHelpTab() = 0;
  // The message box with two buttons asking the question of a paired text
  // (caption and text), for a purpose; typing into the text boxes stops.
  virtual void Ask(std::int32_t purpose, std::int32_t pairedText) = 0;
  // A language text on the status line, behind the label of its kind.
  virtual void ShowStatusText(std::int32_t kind, std::int32_t text) = 0;
};

// The settings page of the bottom panel: ten entries in two columns and a
// help button. A press changes a setting in memory only (the settings file
// is never written), with what the setting drives: the sound and music
// volumes, the language of the texts, whispers (told to the server), the
// chat log. Sound or music that were off when the client started ask first
// whether to switch their device on. The pointer's entry is lit. It never
// draws; the page's drawing reads it and takes its redraw flag. Presses run
// on the main thread, the hover on the logic tick, under the world lock.
class SettingsController final : public PanelTab {
 public:
  enum Entry : std::int32_t {
    kNone,
    kSound,
    kMusic,
    kKeyboardLayout,
    kLanguage,
    kWhispers,
    kBalloons,
    kShadows,
    kFilter,
    kChatLog,
    kInteraction,
    kHelp,
  };
  // The entries' rectangles (both ends included), by entry from 1.
  static constexpr std::array<platform::Rect, 11> kEntryBoxes = {{
      {317, 355, 336, 370},
      {317, 373, 336, 388},
      {317, 391, 336, 406},
      {317, 409, 336, 424},
      {317, 427, 336, 443},
      {557, 355, 576, 370},
      {557, 373, 576, 388},
      {557, 391, 576, 406},
      {557, 409, 576, 424},
      {557, 427, 576, 443},
      {558, 331, 588, 348},
  }};
  static constexpr std::int32_t kClickSound = 3;
  static constexpr std::int32_t kSoundPurpose = 5;
  static constexpr std::int32_t kMusicPurpose = 6;
  static constexpr std::int32_t kSoundQuestion = 39;
  static constexpr std::int32_t kMusicQuestion = 40;
  static constexpr std::int32_t kHelpHint = 14;
  static constexpr std::int32_t kHelpHintKind = 1;
  static constexpr std::int32_t kLastLayout = 3;
  static constexpr std::int32_t kLastLanguage = 3;

  SettingsController(core::Config& config, SettingsActions& actions)
      : config_(config), actions_(actions) {}

  // The entry under a point; kNone for none.
  static Entry EntryAt(std::int32_t x, std::int32_t y);
  // A volume's next step: 100 or more to 0, 1 to 99 to 100, 0 or less to 50.
  static std::int32_t NextVolume(std::int32_t volume);

  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;

  std::int32_t Hovered() const { return hovered_; }
  bool TakeRedraw();
  void Invalidate() override { redraw_ = 1; }

 private:
  void SoundEntry();
  void MusicEntry();
  void FilterEntry();
  void ChatLogEntry();

  core::Config& config_;
  SettingsActions& actions_;
  std::int32_t hovered_ = kNone;
  std::uint8_t redraw_ = 0;
};

}  // namespace ui
