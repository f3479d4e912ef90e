#pragma once

namespace windows {
class GuildController;
}

namespace input {

class PopupConfirms;

// What confirming the guild's popups does: leaving, founding and disbanding
// the guild by the message boxes, answering the server's invitation and a
// player's application by the questions, and the guild window's input
// boxes, forms and deposit amount, each sending its guild request.
// The purposes are the guild window's (windows::GuildController::Purpose).
class GuildConfirms {
 public:
  // Registers the purposes; the window outlives the registry.
  static void Register(PopupConfirms& confirms, windows::GuildController& guild);
};

}  // namespace input
