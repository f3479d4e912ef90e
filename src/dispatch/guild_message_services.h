#pragma once

#include "core/service_ptr.h"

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
  core::ServicePtr<windows::GuildController> window{"dispatch::GuildMessageServices::window"};
  // The own guild tag, name, rank and rank name.
  core::ServicePtr<windows::OwnGuildService> member{"dispatch::GuildMessageServices::member"};
  // The message boxes, questions and forms the messages open.
  core::ServicePtr<ui::GamePopups> popups{"dispatch::GuildMessageServices::popups"};
};

}  // namespace dispatch
