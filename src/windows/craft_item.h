#pragma once

#include <array>
#include <cstdint>

namespace windows {

// One recipe of a shop: the crafted item and up to four ingredients; an
// ingredient counts when its id and its amount are both above 0.
struct CraftItem {
  static constexpr std::size_t kIngredients = 4;
  std::int32_t resultId = 0;
  std::array<std::int32_t, kIngredients> ingredientIds{};
  std::array<std::int32_t, kIngredients> amounts{};

  bool Counts(std::size_t i) const { return ingredientIds[i] > 0 && amounts[i] > 0; }
  std::int32_t CountedIngredients() const {
    std::int32_t n = 0;
    for (std::size_t i = 0; i < kIngredients; ++i) n += Counts(i) ? 1 : 0;
    return n;
  }
};

}  // namespace windows
