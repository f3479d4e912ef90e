/*
 * Drives the captcha window. Captcha13 opens it with the id, the reward and the letters. Captcha5
 * replaces the letters. Captcha14 sets the experience and reads the stored reward back for its
 * status line before closing, so the window must still hold the reward when that line is built.
 */
#include "dispatch/captcha_messages.h"

#include <string>

#include "core/sound_service.h"
#include "ui/own_values_service.h"
#include "windows/captcha_controller.h"

namespace dispatch {

void CaptchaMessages::Captcha13(const DispatchServices& services, const Message& message) {
  windows::CaptchaController* captcha = services.bookCaptcha.captcha;
  if (!captcha) return;
  const MessageFields& f = message.fields;
  const std::int32_t id = f.Number(1, 2);
  // The reward's four bytes are taken unsigned: above 2^31 it is still a
  // reward, not a debt.
  const auto reward = static_cast<std::uint32_t>(f.Number(3, 4));
  // The letters start at byte 7, after the two id bytes and the four reward bytes.
  std::string letters(f.Slice(7, kLetters));
  // A short message gives the window no letters: it makes its own.
  if (letters.size() != kLetters) letters.clear();
  captcha->Open(id, letters, reward);
}

void CaptchaMessages::Captcha5(const DispatchServices& services, const Message& message) {
  windows::CaptchaController* captcha = services.bookCaptcha.captcha;
  if (!captcha) return;
  const MessageFields& f = message.fields;
  // The new letters are handed on as sliced, whatever their length.
  captcha->SetText(f.Number(1, 2), std::string(f.Slice(3, kLetters)));
}

void CaptchaMessages::Captcha14(const DispatchServices& services, const Message& message) {
  windows::CaptchaController* captcha = services.bookCaptcha.captcha;
  if (ui::OwnValuesService* own = services.itemMessages.own)
    own->SetExperience(message.fields.HeldNumber(1, 4));
  if (services.sfx) services.sfx->PlayEffectFull(kSolvedSound);
  // With no window the line reports a reward of 0.
  const std::uint32_t reward = captcha ? captcha->Reward() : 0;
  if (services.interfaceController)
    services.interfaceController->SetStatusMessage(
        kStatusKind,
        "You earned " + std::to_string(reward) + " exp for solving the captcha challenge.");
  // Closed only after Reward has been read for the line.
  if (captcha) captcha->Close();
}

}  // namespace dispatch
