#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

// The menu's state as its drawing reads it: which boxes are open and where,
// their texts, the hover bytes of the buttons, the keypad and the step
// markers. The drawing writes back only the two step-marker counts and the
// message lines it wraps.
struct MenuDrawState {
  // Buttons.
  std::array<bool, 4> mainButtonHover{};
  bool backButtonHover = false;
  std::array<bool, 2> accountButtonHover{};
  std::array<bool, 2> stepButtonHover{};
  // The two lower buttons of the character screen, then its six slot buttons.
  std::array<bool, 8> characterButtonHover{};
  // The keypad area's two buttons and its toggle.
  std::array<bool, 3> keypadButtonHover{};
  // Up, down, left, right, space, type the selected key, backspace.
  std::array<bool, 7> keypadHover{};

  // Recovery and sign-up-code screens.
  std::int32_t recoveryArrow = 0;
  std::int32_t recoveryStep = 0;
  std::string recoverAccount;
  std::int32_t signupArrow = 0;
  std::int32_t signupState = 0;

  // Soft keypad.
  std::string keypadAccount;
  std::string keypadText;
  std::int32_t keypadColumn = 0;
  std::int32_t keypadRow = 0;
  std::int32_t keypadBlink = 0;

  // Message box.
  bool messageOpen = false;
  bool messageIcon = false;
  std::int32_t messageX = 175;
  std::int32_t messageY = 166;
  std::string messageTitle;
  std::string messageLine1;
  std::string messageLine2;
  std::int32_t messageType = 1;
  // Right, left.
  std::array<bool, 2> messageButtonHover{};

  // List box.
  bool listOpen = false;
  std::int32_t listX = 140;
  std::int32_t listY = 110;
  std::vector<std::string> listLines;
  std::int32_t listTopLine = 0;
  std::int32_t listThumb = 0;
  bool listButtonHover = false;
  // Scroll up, scroll down.
  std::array<bool, 2> listScrollHover{};

  // Input prompt and the create-character choices.
  bool promptOpen = false;
  std::int32_t promptX = 100;
  std::int32_t promptY = 112;
  std::int32_t promptKind = 1;
  // Confirm, cancel.
  std::array<bool, 2> promptButtonHover{};
  bool promptCloseHover = false;
  // Previous and next hair page.
  std::array<bool, 2> hairArrowHover{};
  std::int16_t gender = 0;
  std::int16_t hairStyle = 1;
  std::int16_t hairColour = 0;
  std::int16_t skin = 0;
  std::int16_t hairPage = 0;
  std::int16_t hairStyleCount = 20;
  std::int16_t skinCount = 4;

  // Busy box: reasons 1 map, 2 items, 3 NPCs, 4 skills, 5 classes, 6 other.
  bool busyOpen = false;
  std::int32_t busyFrame = 0;
  std::string busyText;
  bool busyWaiting = false;
  std::array<bool, 6> busyReasons{};

  bool operator==(const MenuDrawState&) const = default;
};

// The menu model as the menu renderer reads it.
class MenuView {
 public:
  virtual ~MenuView() = default;
  virtual MenuDrawState& DrawState() = 0;
  // Steps the pause before the next data-file request; true when it has run out.
  virtual bool BusyAnimationStep() = 0;
};

}  // namespace ui
