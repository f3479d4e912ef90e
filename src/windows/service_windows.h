#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "windows/window_actions.h"
#include "windows/window_orders.h"

namespace windows {

// The service windows that share the shop's surfaces (and the crafter
// beside them) cannot all be open at once: each one's opening clears the
// open byte of the others its row names. The clear is plain: that window's
// Close does not run, so its tooltip, selection and lists stay as they were.
// No opening clears the report window or the hotkey bar.
class ServiceWindows {
 public:
  struct Exclusion {
    Row opener;
    std::array<Row, 7> cleared;
    std::size_t count;
  };
  static constexpr std::array<Exclusion, 9> kExclusions = {{
      {kShop, {kLocker, kGuild, kLaw, kLearn, kMemo, kInn}, 6},
      {kLocker, {kCrafter, kShop, kGuild, kMemo, kLaw, kInn}, 6},
      {kGuild, {kCrafter, kShop, kLocker, kLaw, kLearn, kMemo, kInn}, 7},
      {kLaw, {kCrafter, kShop, kLocker, kLearn, kGuild, kMemo}, 6},
      {kLearn, {kCrafter, kShop, kLocker, kLaw, kGuild, kMemo, kInn}, 7},
      {kMemo, {kCrafter, kShop, kLocker, kLaw, kLearn, kInn}, 6},
      {kReport, {kCrafter, kShop, kLocker, kLaw, kLearn, kInn}, 6},
      {kInn, {kCrafter, kShop, kLocker, kLearn, kGuild, kMemo, kLaw}, 7},
      {kCrafter, {kLocker, kGuild, kLaw, kLearn, kMemo, kInn}, 6},
  }};

  // How a window's open byte is cleared without its Close.
  void Register(Row row, std::function<void()> hide) { hides_.On(row, std::move(hide)); }
  bool Registered(Row row) const { return hides_.Holds(row); }
  // The opening window's row of the table; a window not in it clears none.
  void Exclude(Row opener) const;

 private:
  WindowActions hides_;
};

}  // namespace windows
