#pragma once

#include <cstdint>

#include "core/service_ptr.h"
#include "input/chat_line_services.h"
#include "windows/captcha_controller.h"

namespace app {

// The chat line's captcha command and Enter on the answer box, made with
// the chat line before the captcha window exists; they reach the window
// once it is connected.
class CaptchaCommands final : public input::CaptchaService {
 public:
  void Connect(windows::CaptchaController* captcha) { captcha_ = captcha; }
  void OpenLocal(std::int32_t id, std::int32_t reward) override {
    if (captcha_) captcha_->OpenLocal(id, static_cast<std::uint32_t>(reward));
  }
  void Submit() override {
    if (captcha_) captcha_->Submit();
  }

 private:
  core::ServicePtr<windows::CaptchaController> captcha_{"app::CaptchaCommands::captcha_"};
};

}  // namespace app
