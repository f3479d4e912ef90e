/*
 * Handles Command family messages. One opens a memo with a title and up to three paragraphs, and
 * one puts a notice on the status line and the system tab. A server notice moves the in-game panel
 * to the chat tab and shows a box. The ping reply reports the round-trip time on the local tab.
 * The memo reads four delimited tokens through the connection client's reader; the others use the
 * whole message or no fields.
 */
#include "dispatch/command_messages.h"

#include <string>

#include "core/animation_controller.h"
#include "core/sound_service.h"
#include "platform/clock.h"
#include "protocol/token_reader.h"
#include "windows/memo_controller.h"

namespace dispatch {

namespace {

void Play(const DispatchServices& s, std::int32_t effect) {
  if (s.sfx) s.sfx->PlayEffectFull(effect);
}

std::string Text(const DispatchServices& s, std::int32_t n) {
  return s.text ? s.text(n) : std::string();
}

}  // namespace

void CommandMessages::Command2(const DispatchServices& s, const Message& m) {
  if (!s.client) return;
  ConnectionService& client = *s.client;
  client.BeginRead(m.fields.Text(), protocol::TokenReader::kFieldDelimiter);
  const std::string title = client.ReadToken();
  const std::string first = client.ReadToken();
  const std::string second = client.ReadToken();
  const std::string third = client.ReadToken();
  windows::MemoController* memo = s.infoMessages.memo;
  if (!memo) return;
  memo->OpenWithTitle(title);
  memo->AddLine(first, "");
  // The second and third paragraphs each get a blank line before them and are skipped when empty.
  // The first line is always added, even when empty.
  for (const std::string* paragraph : {&second, &third}) {
    if (paragraph->empty()) continue;
    memo->AddLine(" ", "");
    memo->AddLine(*paragraph, "");
  }
}

void CommandMessages::Command13(const DispatchServices& s, const Message& m) {
  const std::string text(m.fields.Text());
  if (s.interfaceController) s.interfaceController->SetStatusMessage(kStatusKind, text);
  if (s.chat) s.chat->AddSystemLine(kNoticeIcon, kNoticeColour, text);
}

void CommandMessages::Command14(const DispatchServices& s, const Message& /*m*/) {
  core::AnimationController* hub = s.hub;
  // Outside the in-game state the notice is dropped entirely.
  if (!hub || hub->GetState() != kInGame) return;
  // The panel graphic loads and a repaint is asked for only on a switch, so a notice while already
  // on the chat tab reloads nothing.
  if (hub->GetSubState() != kChatTab) {
    if (s.gameGraphics) s.gameGraphics->LoadPanel128();
    hub->SetSubState(kChatTab);
    if (s.interfaceController) s.interfaceController->RequestPanelRepaint();
  }
  const std::string speaker = Text(s, kSpeakerText);
  const std::string notice = Text(s, kNoticeText);
  if (s.chat) {
    s.chat->AddLocalLine(kServerIcon, 2, speaker, notice);
    s.chat->AddGlobalLine(kServerIcon, 4, speaker, notice, false);
    s.chat->AddSystemLine(kServerIcon, 2, notice);
  }
  if (s.interfaceController) s.interfaceController->SetStatusMessage(kStatusKind, notice);
  if (s.game) s.game->ShowMessage(1, 0, speaker, Text(s, kBoxText));
  Play(s, kBoxSound);
}

void CommandMessages::Command241(const DispatchServices& s, const Message& /*m*/) {
  // Both times are on the steady clock, so a reply after midnight is not
  // negative.
  const InfoMessageServices& info = s.infoMessages;
  const std::int64_t now = info.clock ? info.clock->SteadyMilliseconds() : 0;
  // Without a sent-time source the elapsed time is 0, e.g. sent 1000 and now 1042 gives "42  ms.".
  // Without a clock, now is 0.
  const std::int64_t sent = info.pingSent ? info.pingSent() : now;
  Play(s, kPingSound);
  if (s.chat)
    s.chat->AddQuietLocalLine(kPingIcon, 0, std::string(kPingLabel),
                              std::string(kPingLead) + std::to_string(now - sent) + "  ms.");
}

}  // namespace dispatch
