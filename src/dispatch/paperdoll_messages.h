#pragma once

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Paperdoll family: a character's paperdoll to show, the own class, and
// the answers to equipping and taking off, which move the item between the
// inventory and its slot and carry the new statistics. None sends a request.
class PaperdollMessages {
 public:
  // The view record: six texts and the numbers of the window.
  static void ReadPaperdollView(const DispatchServices& services, const MessageFields& fields);

  // A paperdoll to show; dropped while the window is open.
  static void Paperdoll3(const DispatchServices& services, const Message& message);
  // The own class changed.
  static void Paperdoll240(const DispatchServices& services, const Message& message);
  // An item equipped (35: in place of another).
  static void Paperdoll5(const DispatchServices& services, const Message& message);
  // An item taken off: exactly one comes back to the inventory.
  static void Paperdoll4(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
