#pragma once

// The game's message box as a test reads it.

#include <string>

#include "ui/game_popups.h"

namespace windows::fixtures {

// "buttons purpose caption | text", or "none" while it is closed.
inline std::string MessageBoxText(const ui::GamePopups& popups) {
  if (!popups.message.open) return "none";
  return std::to_string(popups.message.buttons) + " " + std::to_string(popups.message.purpose) +
         " " + popups.message.caption + " | " + popups.message.text;
}

}  // namespace windows::fixtures
