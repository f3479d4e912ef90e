#pragma once

#include <cstdint>

namespace input {

class KeyBoard;

// One keyboard stage that another part of the input handling provides: the
// menu keys, the chat line's Enter, or the in-game shortcuts. It reads this
// tick's key state and the shared keyboard record through the KeyBoard.
// True lets the next stage run in this tick; false stops the chain.
class KeyStage {
 public:
  virtual ~KeyStage() = default;
  virtual bool Run(KeyBoard& keys) = 0;
};

// The mouse handler's mini-map switch, which Tab works with a single text box.
class MinimapToggleService {
 public:
  virtual ~MinimapToggleService() = default;
  virtual void ToggleMinimap(bool sound) = 0;
};

// Walking by keys: the action throttle, the click walk to stop, and the step.
class KeyWalkService {
 public:
  virtual ~KeyWalkService() = default;
  virtual bool CanAct() = 0;
  virtual void CancelPath() = 0;
  virtual void Walk(std::int32_t direction) = 0;
};

}  // namespace input
