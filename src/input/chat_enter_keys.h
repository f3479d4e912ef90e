#pragma once

#include "input/chat_line_services.h"
#include "input/input_services.h"

namespace input {

class ChatLine;

// Enter in the chat stage: in the game it sends the chat line or the captcha
// answer, or adds a line break to a multi-line box, at most once per
// keyboard count-down (300 ms) and, for chat lines, within the action
// limiter; then the login screens' Enter. It always lets the next stage run.
class ChatEnterKeys final : public KeyStage {
 public:
  static constexpr std::uint8_t kEnterLockTicks = 60;

  // loginKeys, game and captcha may be missing.
  ChatEnterKeys(ChatLine& chatLine, KeyStage* loginKeys, GameActionsService* game,
                CaptchaService* captcha)
      : chatLine_(chatLine), loginKeys_(loginKeys), game_(game), captcha_(captcha) {}

  bool Run(KeyBoard& keys) override;

 private:
  ChatLine& chatLine_;
  KeyStage* loginKeys_;
  GameActionsService* game_;
  CaptchaService* captcha_;
};

}  // namespace input
