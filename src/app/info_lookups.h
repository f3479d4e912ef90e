#pragma once

#include <cstdint>

#include "core/service_ptr.h"
#include "input/chat_line_services.h"
#include "windows/memo_controller.h"

namespace app {

// The chat line's item and NPC lookups. The chat line is made before the
// information window, so they reach it once it is connected.
class InfoLookups final : public input::InfoPagesService {
 public:
  void Connect(windows::MemoController* memo) { memo_ = memo; }
  void ShowItem(std::int32_t itemId) override {
    if (memo_) memo_->ShowItem(itemId);
  }
  void ShowNpc(std::int32_t npcId) override {
    if (memo_) memo_->ShowNpc(npcId);
  }

 private:
  core::ServicePtr<windows::MemoController> memo_{"app::InfoLookups::memo_"};
};

}  // namespace app
