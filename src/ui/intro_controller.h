#pragma once

#include <cstdint>

#include "core/ui_services.h"

namespace ui {

// The intro's two drawing requests: the hub's intro steps raise them, the
// intro renderer takes them.
class IntroController final : public core::IntroControllerService {
 public:
  void SetWhiteRequest(bool on) override { whiteRequest_ = on ? 1 : 0; }
  void SetLogoRequest(bool on) override { logoRequest_ = on ? 1 : 0; }
  // Each returns its request and clears it.
  bool TakeWhiteRequest();
  bool TakeLogoRequest();

 private:
  std::uint8_t whiteRequest_ = 0;
  std::uint8_t logoRequest_ = 0;
};

}  // namespace ui
