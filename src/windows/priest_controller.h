#pragma once

#include <cstdint>

#include "core/window_services.h"

namespace windows {

// The priest has no window: between the server's priest message and the
// player's answer it keeps the number that the answer sends back. It sits
// among the windows the hub holds, never open.
class PriestController final : public core::GameWindowService {
 public:
  bool IsOpen() const override { return false; }
  void Close() override {}
  void Tick() override {}

  void SetNpc(std::int32_t number) {
    npcId_ = number;
    received_ = true;
  }
  std::int32_t GetNpc() const { return npcId_; }
  // No number came yet: an answer would carry none. Every value of the
  // 4-byte field is a number the server may send, so none can stand for it.
  bool HasNpc() const { return received_; }

 private:
  std::int32_t npcId_ = 0;
  bool received_ = false;
};

}  // namespace windows
