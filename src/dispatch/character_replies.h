#pragma once

#include <string_view>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The character-selection screen: the account's character list and the
// answers to creating and deleting a character.
class CharacterReplies {
 public:
  // The character list record: a count byte, then per character a name token
  // and an entry token whose bytes fill one of the three selection
  // characters. Entries of 8 bytes or fewer leave their character locked.
  static void ReadCharacterList(const DispatchServices& services, std::string_view record);
  // Character 8: the server asks to confirm a deletion (4 bytes or more).
  static void Character8(const DispatchServices& services, const Message& message);
  // Character 3: the answer to a create request; 10 and more opens the
  // create-character prompt with that session id.
  static void Character3(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
