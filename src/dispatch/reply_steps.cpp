/*
 * Wraps each step the menu replies share so that it checks its service first and, when that is
 * missing, does nothing or gives an empty string, 0 or false. The steps keep only a reference to
 * the DispatchServices they were built with, so that object must outlive them.
 */
#include "dispatch/reply_steps.h"

#include "core/animation_controller.h"
#include "core/sound_service.h"
#include "protocol/handshake.h"

namespace dispatch {

void ReplySteps::SetTyping(bool on) {
  if (s_.edits) s_.edits->SetInputEnabled(on);
}

void ReplySteps::RemoveAllBoxes() {
  if (s_.edits) s_.edits->RemoveAll();
}

void ReplySteps::EmptyBox(std::int32_t id) {
  if (s_.edits) s_.edits->SetText(id, "");
}

void ReplySteps::FocusBox(std::int32_t id) {
  if (s_.edits) s_.edits->Focus(id);
}

std::string ReplySteps::PairedText(std::int32_t pair, bool second) const {
  return s_.pairedText ? s_.pairedText(pair, second) : std::string();
}

void ReplySteps::ShowPaired(std::int32_t type, std::int32_t pair) {
  Show(type, PairedText(pair, false), PairedText(pair, true));
}

void ReplySteps::Show(std::int32_t type, const std::string& title, const std::string& text) {
  if (s_.menu) s_.menu->ShowMessage(type, title, text);
}

std::int32_t ReplySteps::MenuScreen() const { return s_.hub ? s_.hub->GetSubState() : 0; }

void ReplySteps::SetMenuScreen(std::int32_t screen) {
  if (s_.hub) s_.hub->SetSubState(screen);
}

void ReplySteps::LoadMenuBackground() {
  if (s_.graphics) s_.graphics->LoadMenuBackground(false);
}

void ReplySteps::PlayEffect(std::int32_t effect) {
  if (s_.sfx) s_.sfx->PlayEffectFull(effect);
}

bool ReplySteps::HandshakeAnswerMatches() const {
  // Without a client this is false; otherwise the client's challenge goes through the handshake's
  // answer function and the result is compared with the answer the server sent.
  return s_.client && s_.client->GetServerAnswer() ==
                          protocol::Handshake::ComputeHandshakeAnswer(s_.client->GetChallenge());
}

}  // namespace dispatch
