#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "dispatch/message_fields.h"

namespace dispatch {

// One action a family handles, and its handler.
struct ActionRow {
  std::uint8_t action;
  MessageHandler handler;
};

struct FamilyRow {
  std::uint8_t family;
  std::string_view name;
  // In the order the dispatcher tests them. Two actions that share a block
  // are two rows with the same handler.
  std::span<const ActionRow> actions;
};

// A bulk-data code of a clear-text init reply and the message its data is
// handed on as.
struct InitPseudoMessage {
  std::uint8_t code;
  std::uint8_t action;
  std::uint8_t family;
};

// Which handler each server message runs: the 47 families the server sends
// and, inside each, the actions it handles. Every family and action not
// listed here does nothing at all.
class FamilyTable {
 public:
  static std::span<const FamilyRow> Families();
  static const FamilyRow* FindFamily(std::uint8_t family);
  // Null for an unlisted family or action.
  static MessageHandler Find(std::uint8_t family, std::uint8_t action);

  static std::span<const InitPseudoMessage> InitPseudoMessages();
  // Null for a code that carries no bulk data.
  static const InitPseudoMessage* FindInitCode(std::uint8_t code);
};

}  // namespace dispatch
