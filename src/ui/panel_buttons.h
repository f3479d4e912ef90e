#pragma once

#include <array>
#include <cstdint>

#include "platform/geometry.h"

namespace ui {

// A button of the bottom panel: its box (both corners inside) and the
// language text its hover help shows.
struct PanelButton {
  platform::Rect box;
  std::int32_t helpText;
};

// The thirteen buttons of the bottom panel whose hover shows help: the left
// column (minimap, then the inventory, spells, skills, chat and status
// tabs), the right column (paperdoll, hotkey bar, then the player list,
// group and settings tabs) and the two social-list buttons.
inline constexpr std::size_t kLeftColumnButtons = 6;
inline constexpr std::array<PanelButton, 13> kPanelButtons = {{
    {{62, 330, 98, 348}, 5},
    {{62, 350, 98, 368}, 4},
    {{62, 370, 98, 388}, 6},
    {{62, 390, 98, 408}, 7},
    {{62, 410, 98, 428}, 8},
    {{62, 430, 98, 448}, 9},
    {{590, 350, 633, 368}, 78},
    {{590, 370, 633, 388}, 12},
    {{590, 390, 633, 408}, 10},
    {{590, 410, 633, 428}, 11},
    {{590, 430, 633, 448}, 13},
    {{598, 310, 615, 330}, 151},
    {{616, 310, 633, 330}, 150},
}};
// The columns the buttons stand in: outside them all their flags clear.
inline constexpr platform::Rect kLeftColumn{62, 0, 98, 479};
inline constexpr platform::Rect kRightColumn{590, 0, 633, 479};

// The leave button in the panel's corner.
inline constexpr PanelButton kLeaveButton{{594, 333, 623, 349}, 1};

// The buttons by their place in the table.
enum PanelButtonIndex : std::size_t {
  kMinimapButton,
  kInventoryButton,
  kSpellsButton,
  kSkillsButton,
  kChatButton,
  kStatusButton,
  kPaperdollButton,
  kHotkeysButton,
  kPlayerListButton,
  kGroupButton,
  kSettingsButton,
  kFriendsButton,
  kIgnoreButton,
};

}  // namespace ui
