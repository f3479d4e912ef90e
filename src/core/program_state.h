#pragma once

#include <cstdint>

namespace core {

// What the client is showing: the intro, the menu screens, or the game.
enum ProgramState : std::int32_t {
  kStateIntro = 1,
  kStateMenu = 2,
  kStateGame = 3,
};

// The sub-screen: in the menu state the menu screen, in the game state the
// bottom-panel tab.
enum MenuScreen : std::int32_t {
  kScreenMain = 1,
  kScreenCredits = 2,
  kScreenAccountCreation = 3,
  kScreenLogin = 4,
  kScreenCharacters = 5,
  kScreenAccountLogin = 7,
  kScreenSoftpad = 8,
  kScreenRecovery = 9,
  kScreenSignupCode = 10,
};

enum PanelTab : std::int32_t {
  kTabInventory = 6,
  kTabSpells = 8,
  kTabSkills = 9,
  kTabStatus = 10,
  kTabChat = 11,
  kTabPlayerList = 12,
  kTabGroup = 13,
  kTabSettings = 15,
  kTabHelp = 16,
  kTabNews = 18,
};

}  // namespace core
