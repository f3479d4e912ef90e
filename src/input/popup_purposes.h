#pragma once

#include <cstdint>
#include <optional>
#include <span>

// What confirming a popup does, by its purpose, as tables that the click
// chain reads. A purpose without a row does nothing: the message box, the
// question and the form then stay open, the input box and the amount box
// close. Rows are added by the windows and panels that open their popups.
namespace input {

// The message box's left (confirm) button.
enum class MessageAction : std::uint8_t {
  // Back to the menu.
  kLeaveGame,
};
struct MessagePurposeRow {
  std::int32_t purpose;
  MessageAction action;
  // The close raises the viewport-redraw flag.
  bool redraw = true;
  // The close gives the hidden text boxes back.
  bool reshow = true;
  // The click sound of the close.
  bool sound = false;
};

// 0 is every notice and 1 the lost connection: their confirm does nothing
// (only the right button closes them). 2 is the quit question.
inline constexpr MessagePurposeRow kMessagePurposes[] = {
    {2, MessageAction::kLeaveGame, false, true, true},
};

// The message box's purpose 1 is the lost connection: its right button
// leaves the game.
inline constexpr std::int32_t kConnectionLostPurpose = 1;

template <typename Row>
constexpr std::optional<Row> FindPurpose(std::span<const Row> rows, std::int32_t purpose) {
  for (const Row& row : rows)
    if (row.purpose == purpose) return row;
  return std::nullopt;
}

}  // namespace input
