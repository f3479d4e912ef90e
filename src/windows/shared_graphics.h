#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/hook.h"

namespace windows {

class WindowController;

// A graphics holder that several windows draw from (the shop's surfaces
// serve eight windows and the hotkey bar). Each user takes it on opening,
// which creates and loads it when it does not exist yet; a closing user
// frees it only when none of the other users is open.
class SharedGraphics {
 public:
  struct Operations {
    core::Hook<void()> create{"windows::SharedGraphics::Operations::create"};
    core::Hook<void()> load{"windows::SharedGraphics::Operations::load"};
    core::Hook<void()> free{"windows::SharedGraphics::Operations::free"};
  };

  explicit SharedGraphics(Operations operations) : operations_(std::move(operations)) {}

  void AddUser(const WindowController& window) { users_.push_back(&window); }
  bool Serves(const WindowController& window) const {
    return std::find(users_.begin(), users_.end(), &window) != users_.end();
  }
  // Creates the holder when it does not exist, then loads its bitmaps.
  void Take();
  // Frees the holder unless another user is open.
  void Release(const WindowController& closing);

 private:
  static void Run(const std::function<void()>& operation) {
    if (operation) operation();
  }

  Operations operations_;
  std::vector<const WindowController*> users_;
};

}  // namespace windows
