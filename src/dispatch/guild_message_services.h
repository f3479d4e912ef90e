#pragma once

namespace ui {
class GamePopups;
}
namespace windows {
class GuildController;
class OwnGuildService;
}  // namespace windows

namespace dispatch {

// What the guild messages reach besides the inventory, the own values and
// the sounds. A missing one leaves out what it would do.
struct GuildMessageServices {
  windows::GuildController* window = nullptr;
  // The own guild tag, name, rank and rank name.
  windows::OwnGuildService* member = nullptr;
  // The message boxes, questions and forms the messages open.
  ui::GamePopups* popups = nullptr;
};

}  // namespace dispatch
