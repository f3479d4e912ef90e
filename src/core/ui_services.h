#pragma once

// What the client core asks of the user interface: the screen controllers,
// the popups and the text boxes. The interface classes implement these; the
// core holds them through these small interfaces only.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace core {

// The intro's two drawing requests, which its renderer takes.
class IntroControllerService {
 public:
  virtual ~IntroControllerService() = default;
  // The next intro frame fills the screen white.
  virtual void SetWhiteRequest(bool on) = 0;
  // The next intro frame draws the logo.
  virtual void SetLogoRequest(bool on) = 0;
};

class MenuControllerService {
 public:
  virtual ~MenuControllerService() = default;
  virtual bool BusyShowing() const = 0;
  // Advances the busy box's animation frame, 0 to 7 and round again.
  virtual void StepBusyFrame() = 0;
  virtual void SetBusyWaiting(bool waiting) = 0;
  virtual void RaiseBusyFlag() = 0;
  virtual bool AccountCreationPending() const = 0;
  virtual void ClearAccountCreationPending() = 0;
  virtual void RaiseInputFlag() = 0;
  virtual void RaiseStartFlag() = 0;
  // The count-down of the character-selection screen, in 240 ms steps.
  virtual void CountDownCharacterScreen() = 0;
  virtual void ClearScreenChangeCountDowns() = 0;
};

// A credit line waiting or shown: its style marker ("t", "h", or another)
// and text; shown lines also carry their y position.
struct CreditLine {
  std::string marker;
  std::string text;
  std::int32_t y = 0;

  bool operator==(const CreditLine&) const = default;
};

// The credits roll that the hub scrolls every 60 ms while it runs.
struct CreditsRoll {
  bool running = false;
  std::vector<CreditLine> prepared;
  std::vector<CreditLine> shown;
  std::int32_t topY = 0;
  std::int32_t bottomY = 0;
  std::int32_t tickCount = 0;
  std::size_t nextLine = 0;
};

class CreditsControllerService {
 public:
  virtual ~CreditsControllerService() = default;
  virtual CreditsRoll& Roll() = 0;
};

class InterfaceControllerService {
 public:
  virtual ~InterfaceControllerService() = default;
  virtual void SetStatusMessage(std::int32_t kind, const std::string& text) = 0;
  virtual void Tick() = 0;
  virtual void Tick600() = 0;
  virtual void RequestFullRepaint(int frames) = 0;
  virtual void RequestPanelRepaint() = 0;
  // Back from the game to the main menu screen.
  virtual void LeaveGame() = 0;
  // The page of the bottom panel shown is drawn again.
  virtual void RefreshCurrentTab() = 0;
};

// The own-character actions and the in-game popups.
class GameControllerService {
 public:
  virtual ~GameControllerService() = default;
  virtual bool MessageBoxOpen() const = 0;
  virtual void CloseMessageBox() = 0;
  virtual bool QuestionOpen() const = 0;
  virtual void CloseQuestion() = 0;
  virtual bool InputBoxOpen() const = 0;
  virtual void CloseInputBox() = 0;
  virtual bool FormOpen() const = 0;
  virtual void CloseForm() = 0;
  virtual bool AmountBoxOpen() const = 0;
  virtual void CloseAmountBox() = 0;
  virtual void ClosePlayerMenu() = 0;
  virtual void ShowMessage(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                           const std::string& text) = 0;
};

// The text boxes, as the core uses them.
class EditsService {
 public:
  virtual ~EditsService() = default;
  virtual void SetInputEnabled(bool enabled) = 0;
  virtual bool InputEnabled() const = 0;
  virtual void Remove(std::int32_t id) = 0;
  virtual void RemoveAll() = 0;
  virtual void Focus(std::int32_t id) = 0;
  virtual void Tick() = 0;
  // While there are boxes and input is enabled, gives the focus to the first
  // box whose rectangle holds the point, both edges included; true when one
  // took it.
  virtual bool FocusClicked(platform::Point position) = 0;
};

}  // namespace core
