#pragma once

// What the connection asks of the screens above it: the menu, the credits,
// the text boxes, the menu graphics and the message dispatcher. Their
// classes implement these; the connection holds them through these small
// interfaces only, and skips a service that is absent (in a test of the
// connection alone).

#include <cstdint>
#include <string>
#include <string_view>

namespace protocol {

// The menu controller.
class MenuConnectionService {
 public:
  // The requests a menu button asked for before it opened the socket.
  enum PendingRequest : int { kAccountCreation = 0, kOther = 1, kLogin = 2 };

  virtual ~MenuConnectionService() = default;
  virtual bool IsPending(PendingRequest which) const = 0;
  virtual void ClearPending(PendingRequest which) = 0;
  virtual void SetBusyWaiting(bool waiting) = 0;
  // Lowers the flag the busy box raises with its waiting flag.
  virtual void ClearBusyFlag() = 0;
  // The menu message box.
  virtual void ShowMessage(std::int32_t type, const std::string& title,
                           const std::string& text) = 0;
  virtual void OpenListBox() = 0;
  // Appends a text to the list box, wrapped to its width.
  virtual void AddWrappedText(const std::string& text, bool newParagraph) = 0;
  virtual void CloseListBox() = 0;
  virtual void ClosePrompt() = 0;
  // Puts the two saved login texts back into the current ones and sets the
  // count-down that goes with them to 500.
  virtual void RestoreSavedLogin() = 0;
};

// The credits roll of the menu.
class CreditsConnectionService {
 public:
  virtual ~CreditsConnectionService() = default;
  virtual bool IsRunning() const = 0;
  virtual void Stop() = 0;
};

// The text boxes, as the connection builds the login and account screens.
class EditsConnectionService {
 public:
  virtual ~EditsConnectionService() = default;
  virtual void SetInputEnabled(bool enabled) = 0;
  virtual void RemoveAll() = 0;
  virtual void Add(std::int32_t id, std::int32_t group, std::int32_t x, std::int32_t y,
                   std::int32_t width, std::int32_t height) = 0;
  virtual void Focus(std::int32_t id) = 0;
  virtual void SetPassword(std::int32_t id, bool on) = 0;
  virtual void SetStrengthMeter(std::int32_t id, bool on) = 0;
  virtual void SetAllowSpace(std::int32_t id, bool on) = 0;
  virtual void SetNoLeadingSpace(std::int32_t id) = 0;
  virtual void SetNoDoubleSpace(std::int32_t id) = 0;
  virtual void SetFilter(std::int32_t id, std::int32_t level) = 0;
  virtual void SetMaxLength(std::int32_t id, std::int32_t length) = 0;
  virtual void SetText(std::int32_t id, std::string_view text) = 0;
};

// The graphics controller's menu pictures.
class MenuGraphicsConnectionService {
 public:
  virtual ~MenuGraphicsConnectionService() = default;
  // The background picture alone.
  virtual void ReloadMenuBackground() = 0;
  // The account-creation screen: background, buttons and a screen picture.
  virtual void LoadMenuScreen() = 0;
  // The login screens: background, frame and the list panel.
  virtual void LoadMenuListScreen2() = 0;
};

// The server-message dispatcher.
class PacketProcessorService {
 public:
  virtual ~PacketProcessorService() = default;
  // Applies one server message; unknown families and actions do nothing.
  virtual void Dispatch(std::uint8_t action, std::uint8_t family, std::string_view fields) = 0;
  // The data of a clear-text init reply with a bulk-data code (4 to 12), as
  // the message that carries such data.
  virtual void DispatchInitData(std::uint8_t code, std::string_view data) = 0;
};

}  // namespace protocol
