#pragma once

#include <cstdint>
#include <string>

#include "input/menu_input_services.h"

namespace input {

// The steps of the menu screens that the mouse, the keyboard and the play
// button share: messages, the return to the main screen, the logins, the
// move to the keypad, the account screen, the password checks and Play.
class MenuActions {
 public:
  static constexpr std::int32_t kClickSound = 2;
  static constexpr std::int32_t kCloseSound = 3;
  static constexpr std::int32_t kTurnSound = 4;
  // Between closing a stale connection and opening a new one.
  static constexpr std::chrono::milliseconds kReconnectPause{60};

  explicit MenuActions(const MenuInputServices& services) : services_(services) {}

  const MenuInputServices& Services() const { return services_; }

  void PlayEffect(std::int32_t effect) const;
  void SetInputEnabled(bool enabled) const;
  std::string BoxText(std::int32_t id) const;
  // Empties a text box and gives it the focus.
  void EmptyAndFocus(std::int32_t id) const;
  std::int32_t Screen() const;
  void SetScreen(std::int32_t screen) const;

  // A one-button menu message; most refusals also stop typing in the boxes.
  void ShowMessage(const std::string& title, const std::string& text, bool inputOff) const;
  // The same with the caption and message of a language pair.
  void ShowPaired(std::int32_t pair, bool inputOff = true) const;

  void BackToMainScreen() const;
  // The server, port and account under which the characters' layouts are kept.
  void RememberAccount(const std::string& account) const;
  // The login of the account-and-password screen, when it may go out.
  void SendBoxLogin() const;
  // From the account-only login screen to the keypad for the password.
  void OpenKeypadScreen() const;
  // The account-creation screen with its boxes and the rules in the list box.
  void OpenAccountScreen() const;
  std::int32_t CheckPassword(std::int32_t id) const;
  // True for an acceptable result of CheckPassword; otherwise its message is
  // shown (typing stays on with keepInput) and both boxes are emptied, the
  // first focused.
  bool StrengthPasses(std::int32_t strength, std::int32_t first, std::int32_t second,
                      bool keepInput) const;
  void EmptyBoth(std::int32_t first, std::int32_t second) const;
  // The new password of box first, retyped in box second: a mismatch, then
  // the strength; false when one failed.
  bool PasswordChecks(std::int32_t first, std::int32_t second, bool keepInputOnStrength) const;

  // The connection, as the menu buttons drive it.
  bool Accepted() const;
  bool SocketActive() const;
  // Its disconnect handling runs before it returns.
  void CloseSocket() const;
  // Starts connecting to the server of the settings.
  void OpenSocket() const;
  // The settings name a server.
  bool HasServer() const;
  void ResetFailedLogins() const;

  // The play button: the login screen when the server has accepted the
  // connection, else a new connection that shows it once accepted.
  void Play() const;

 private:
  void OpenLoginScreen() const;

  MenuInputServices services_;
};

}  // namespace input
