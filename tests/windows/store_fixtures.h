#pragma once

// What the bank, locker and chest tests share: the popup a press left open
// and a stored list in short words, read back; the take's checks over the
// fixtures; a drop's case.

#include <cstdint>
#include <string>
#include <vector>

#include "item_fixtures.h"
#include "platform/geometry.h"
#include "shop_fakes.h"
#include "ui/game_popups.h"
#include "windows/take_check.h"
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

// The take's checks over the fixtures' items, inventory and popups; each
// status line logged as "status KIND TEXT".
inline TakeCheck::Services TakeServices(const world::ItemValues& items,
                                        FakeShopInventory& inventory, ui::GamePopups& popups,
                                        std::vector<std::string>& log) {
  TakeCheck::Services s;
  s.items = &items;
  s.inventory = &inventory;
  s.purse = &inventory;
  s.popups = &popups;
  s.statusMessage = [&log](std::int32_t kind, const std::string& text) {
    log.push_back("status " + std::to_string(kind) + " " + text);
  };
  s.text = Text;
  return s;
}

// An item dropped at a point with an amount held: the requests sent, the
// popup left open and what else was logged.
struct DropCase {
  std::string name;
  std::int32_t item;
  std::int32_t held;
  platform::Point at;
  std::vector<std::string> sent;
  std::string box;
  std::vector<std::string> log;
};

}  // namespace windows::fixtures
