#pragma once

#include <array>
#include <cstdint>

#include "platform/geometry.h"
#include "ui/edit.h"

namespace input::menu_zones {

// A zone of the menu screens in logical pixels, both corners inside.
struct Zone {
  int left, top, right, bottom;
  constexpr bool Has(platform::Point p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  constexpr Zone At(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

// The slanted back button at the top right of screens 3, 5, 9 and 10.
constexpr bool InCorner(platform::Point p) {
  if (p.x < 594 || p.x > 624) return false;
  if (p.y >= 11 && p.y <= 16) return p.x < 3 * p.y + 560;
  if (p.y >= 17 && p.y <= 30) return p.x < p.y + 594;
  return false;
}

// Boxes, relative to their corner.
constexpr Zone kListClose{137, 196, 225, 224};
constexpr Zone kMessageRight{182, 114, 270, 140};
constexpr Zone kMessageLeft{89, 114, 177, 140};

// The prompts, relative to their corner: the create-character controls and
// the confirm and cancel buttons of each kind.
constexpr Zone kBald{430, 44, 445, 66};
constexpr Zone kPageLeft{25, 125, 44, 161};
constexpr Zone kPageRight{292, 125, 313, 161};
constexpr Zone kChangePasswordOk{218, 216, 306, 242};
constexpr Zone kChangePasswordCancel{311, 216, 399, 242};
constexpr Zone kCreateCharacterOk{79, 216, 167, 242};
constexpr Zone kCreateCharacterCancel{172, 216, 260, 242};

// The boxes of the change-password prompt, relative to the prompt; they
// follow it when it is dragged.
struct PromptBox {
  std::int32_t id;
  int dx, dy;
};
constexpr std::array<PromptBox, 4> kChangePasswordBoxes = {{
    {ui::kEditAccount, 200, 39},
    {ui::kEditCurrentPassword, 200, 76},
    {ui::kEditChangedPassword, 200, 128},
    {ui::kEditChangedPasswordAgain, 200, 166},
}};
constexpr int kChangePasswordBoxWidth = 226;

// Character screen; the slot buttons of slot k lie 124 k lower.
constexpr int kSlotStep = 124;
constexpr Zone kSlotSelect{485, 93, 585, 120};
constexpr Zone kSlotDelete{485, 121, 585, 148};
constexpr Zone kChangePassword{452, 416, 570, 456};
constexpr Zone kNewCharacter{332, 416, 450, 456};

// The keypad screen's buttons: row up, row down, column left, column right,
// blank, type the selected key, backspace (five pixels wide).
constexpr std::array<Zone, 7> kKeypadButtons = {{
    {464, 335, 486, 354},
    {464, 355, 486, 374},
    {445, 355, 463, 374},
    {487, 355, 509, 374},
    {514, 335, 562, 354},
    {514, 355, 562, 374},
    {558, 284, 562, 298},
}};
constexpr Zone kRecoverLink{460, 374, 542, 389};

}  // namespace input::menu_zones
