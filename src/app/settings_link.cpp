/*
 * Carries out the settings page's actions by passing each one to a single service from
 * SettingsLinkServices, or to two for Ask and ShowStatusText. Every method first checks the
 * services it needs. When one is missing, the action does nothing instead of dereferencing null.
 */
#include "app/settings_link.h"

#include "core/f_file_log.h"
#include "core/sfx_controller.h"
#include "core/string_container.h"
#include "protocol/packet_operator.h"
#include "ui/edits.h"
#include "ui/game_popups.h"
#include "ui/interface_controller.h"

namespace app {

void SettingsLink::PlaySound(std::int32_t effect) {
  if (s_.sfx) s_.sfx->PlayEffectFull(effect);
}

void SettingsLink::SetEffectVolume(std::int32_t percentage) {
  if (s_.sfx) s_.sfx->SetEffectVolume(percentage);
}

void SettingsLink::FadeOutAmbient() {
  if (s_.sfx) s_.sfx->FadeOutAmbient();
}

void SettingsLink::SetMusicVolume(std::int32_t percentage) {
  if (s_.sfx) s_.sfx->SetMusicVolume(percentage);
}

void SettingsLink::SetLanguage(std::int32_t language) {
  if (s_.texts) s_.texts->SetLanguage(language);
}

void SettingsLink::SendHearWhisper(bool on) {
  // With no connection service, the choice is not sent at all.
  if (s_.requests == nullptr) return;
  // Switching on sends SendToggle4 and switching off sends SendToggle8.
  if (on)
    s_.requests->SendToggle4();
  else
    s_.requests->SendToggle8();
}

void SettingsLink::OpenChatLog(const std::string& file) {
  if (s_.chatLog) s_.chatLog->Open(file);
}

void SettingsLink::CloseChatLog() {
  if (s_.chatLog) s_.chatLog->Close();
}

void SettingsLink::ShowHelpTab() {
  if (s_.showHelpTab) s_.showHelpTab();
}

void SettingsLink::Ask(std::int32_t purpose, std::int32_t pairedText) {
  // Both popups and texts are needed to show the question. Without either, nothing is shown and
  // typing stays as it was.
  if (s_.popups == nullptr || s_.texts == nullptr) return;
  // The paired text with false becomes the caption and the one with true becomes the message.
  s_.popups->ShowMessage(kQuestionButtons, purpose, s_.texts->GetPairedText(pairedText, false),
                         s_.texts->GetPairedText(pairedText, true));
  // Typing is turned off only if the edits are present; the question still shows without them.
  if (s_.edits) s_.edits->SetInputEnabled(false);
}

void SettingsLink::ShowStatusText(std::int32_t kind, std::int32_t text) {
  // The status line gets the text looked up for the given number, shown under the given kind.
  if (s_.ui && s_.texts) s_.ui->SetStatusMessage(kind, s_.texts->GetText(text));
}

}  // namespace app
