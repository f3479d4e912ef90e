#pragma once

#include <cstdint>

namespace windows {

// One row of a shop list. On the buy list price is the price of one piece
// and amount the most one purchase may take; on the sell list price is what
// one piece fetches and amount, on the sell page, how many are held; on the
// craft page price is the recipe's number of ingredients.
struct ShopItem {
  std::int32_t itemId = 0;
  std::int32_t price = 0;
  std::int32_t amount = 0;
};

}  // namespace windows
