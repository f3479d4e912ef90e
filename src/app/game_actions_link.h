#pragma once

#include "app/frame_wiring.h"
#include "input/chat_line_services.h"

namespace app {

// The chat line's own actions on the game controller: Enter on the line
// counts as activity, and a local command switches the walking mode. The
// chat line is made before the game controller, which these reach once it
// exists.
class GameActionsLink final : public input::GameActionsService {
 public:
  explicit GameActionsLink(FrameWiring& frame) : frame_(frame) {}
  void ResetIdle() override { frame_.Game().ResetIdle(); }
  void ToggleAltWalk() override { frame_.Game().ToggleAltWalk(); }

 private:
  FrameWiring& frame_;
};

}  // namespace app
