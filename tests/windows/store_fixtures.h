#pragma once

// What the bank, locker and chest tests read back: the popup a press left
// open, and a stored list in short words.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/game_popups.h"
#include "windows/stored_item.h"

namespace windows::fixtures {

// "message buttons purpose caption | text", "amount purpose max n item id"
// or "none".
inline std::string Box(const ui::GamePopups& popups) {
  if (popups.message.open)
    return "message " + std::to_string(popups.message.buttons) + " " +
           std::to_string(popups.message.purpose) + " " + popups.message.caption + " | " +
           popups.message.text;
  if (popups.amount.open)
    return "amount " + std::to_string(popups.amount.purpose) + " max " +
           std::to_string(popups.amount.maximum) + " item " + std::to_string(popups.amount.value1);
  return "none";
}

// "idxamount" words, a lit amount marked "*".
inline std::string Listed(const std::vector<StoredItem>& items) {
  std::string words;
  for (const StoredItem& stored : items)
    words += (words.empty() ? "" : " ") + std::to_string(stored.itemId) + "x" +
             std::to_string(stored.amount) + (stored.highlight > 0 ? "*" : "");
  return words;
}

}  // namespace windows::fixtures
