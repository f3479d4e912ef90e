#pragma once

// What the world model asks of the subsystems around it. The main window, the
// settings, the connection and the own-character actions implement these; the
// world holds them through these small interfaces only.

#include <cstdint>

namespace world {

// The main window's viewport-redraw flag.
class MainFormService {
 public:
  virtual ~MainFormService() = default;
  // Has the game view drawn again on the next game frame.
  virtual void SetViewportRedraw() = 0;
};

// The settings the world reads while the game runs.
class ConfigService {
 public:
  virtual ~ConfigService() = default;
  // SHOWBALOONS: chat balloons over characters.
  virtual bool GetShowBaloons() const = 0;
};

// The connection to the game server.
class ClientService {
 public:
  virtual ~ClientService() = default;
  // The own character's id, given by the server when the connection starts.
  virtual std::int32_t GetOwnId() const = 0;
};

// The own-character actions: the player right-click menu.
class GameControllerService {
 public:
  virtual ~GameControllerService() = default;
  virtual bool IsPlayerMenuOpen() const = 0;
  // The id of the character the menu was opened on; -1 while closed.
  virtual std::int32_t PlayerMenuPlayerId() const = 0;
  virtual void ClosePlayerMenu() = 0;
};

}  // namespace world
