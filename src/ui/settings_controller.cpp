/*
 * Turns pointer events on the settings page into changes of the configuration and calls on the
 * actions interface. A press is matched to an entry through the inclusive boxes and plays the
 * click sound; the sound entry plays its own. The setting is then stepped or toggled, and the
 * redraw flag is raised, which TakeRedraw hands out once. Volumes, layouts, languages and the
 * filter step through fixed cycles.
 */
#include "ui/settings_controller.h"

#include "core/config.h"

namespace ui {

namespace {

constexpr std::int32_t kFull = 100;
constexpr std::int32_t kHalf = 50;

// Past the last value it wraps to 0. With last 3 the cycle is 0, 1, 2, 3, 0, and any value above
// last also goes to 0.
std::int32_t NextOf(std::int32_t value, std::int32_t last) {
  return value >= last ? 0 : value + 1;
}

}  // namespace

SettingsController::Entry SettingsController::EntryAt(std::int32_t x, std::int32_t y) {
  for (std::size_t i = 0; i < kEntryBoxes.size(); ++i)
    if (kEntryBoxes[i].ContainsInclusive({x, y})) return static_cast<Entry>(i + 1);
  return kNone;
}

std::int32_t SettingsController::NextVolume(std::int32_t volume) {
  if (volume >= kFull) return 0;
  return volume >= 1 ? kFull : kHalf;
}

bool SettingsController::TakeRedraw() {
  // The flag is cleared as it is read, so each redraw request is reported once.
  const bool was = redraw_ != 0;
  redraw_ = 0;
  return was;
}

void SettingsController::MouseDown(std::int32_t x, std::int32_t y, bool) {
  const Entry entry = EntryAt(x, y);
  if (entry == kNone) return;
  if (entry != kSound) actions_.PlaySound(kClickSound);
  switch (entry) {
    case kSound:
      SoundEntry();
      break;
    case kMusic:
      MusicEntry();
      break;
    case kKeyboardLayout:
      config_.SetKeyboard(NextOf(config_.GetKeyboard(), kLastLayout));
      break;
    case kLanguage:
      config_.SetLanguage(NextOf(config_.GetLanguage(), kLastLanguage));
      actions_.SetLanguage(config_.GetLanguage());
      break;
    case kWhispers: {
      const bool on = !config_.GetHearWhisper();
      actions_.SendHearWhisper(on);
      config_.SetHearWhisper(on);
      break;
    }
    case kBalloons:
      config_.SetShowBaloons(!config_.GetShowBaloons());
      break;
    case kShadows:
      config_.SetShowShadows(!config_.GetShowShadows());
      break;
    case kFilter:
      FilterEntry();
      break;
    case kChatLog:
      ChatLogEntry();
      break;
    case kInteraction:
      config_.SetInteraction(!config_.GetInteraction());
      break;
    case kHelp:
      // The help page draws itself anew; this page is left.
      actions_.ShowHelpTab();
      return;
    case kNone:
      return;
  }
  redraw_ = 1;
}

void SettingsController::SoundEntry() {
  // A saved value of 0 or less sends the question, and the current volume stays as it is.
  if (config_.GetSavedSound() <= 0) {
    actions_.Ask(kSoundPurpose, kSoundQuestion);
    return;
  }
  const std::int32_t next = NextVolume(config_.GetSound());
  // Switching off is heard before the volume falls; switching on after.
  if (next == 0) actions_.PlaySound(kClickSound);
  config_.SetSound(next);
  actions_.SetEffectVolume(next);
  if (next == 0)
    actions_.FadeOutAmbient();
  else
    actions_.PlaySound(kClickSound);
}

void SettingsController::MusicEntry() {
  if (config_.GetSavedMusic() <= 0) {
    actions_.Ask(kMusicPurpose, kMusicQuestion);
    return;
  }
  const std::int32_t next = NextVolume(config_.GetMusic());
  config_.SetMusic(next);
  actions_.SetMusicVolume(next);
}

void SettingsController::FilterEntry() {
  // The cycle runs off, then filter, then filter all, then both off again.
  const bool filter = config_.GetFilter();
  const bool all = config_.GetFilterAll();
  // Only FILTERALL on is no step of the cycle and stays as it is.
  if (!filter && all) return;
  if (!filter) {
    config_.SetFilter(true);
  } else if (!all) {
    config_.SetFilterAll(true);
  } else {
    config_.SetFilter(false);
    config_.SetFilterAll(false);
  }
}

void SettingsController::ChatLogEntry() {
  if (config_.GetLogChat()) {
    config_.SetLogChat(false);
    actions_.CloseChatLog();
  } else {
    config_.SetLogChat(true);
    actions_.OpenChatLog(config_.GetLogFile());
  }
}

void SettingsController::MouseMove(std::int32_t x, std::int32_t y) {
  const Entry entry = EntryAt(x, y);
  // The help hint is sent on every move over the help button, but a redraw is asked only when the
  // hovered entry changes.
  if (entry == kHelp) actions_.ShowStatusText(kHelpHintKind, kHelpHint);
  if (entry != hovered_) redraw_ = 1;
  hovered_ = entry;
}

}  // namespace ui
