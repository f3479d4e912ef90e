#pragma once

#include <string_view>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// Family Book: another character's book, the answer to the player menu's
// book entry.
class BookMessages {
 public:
  static constexpr std::size_t kTexts = 6;

  // A book to show; dropped while the book window is open.
  static void Book3(const DispatchServices& services, const Message& message);
  // Six capitalised texts, a record of numbers, then the list entries up to
  // the first empty one: opens the book window with them.
  static void ReadBookView(const DispatchServices& services, std::string_view fields);
};

}  // namespace dispatch
