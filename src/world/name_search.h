#pragma once

#include <string>
#include <string_view>

namespace world {

// Name lookups of the data tables compare ASCII letters without case; other
// bytes of the 8-bit names compare as they stand.
class NameSearch {
 public:
  static std::string Lower(std::string_view text);
  static bool EqualIgnoringCase(std::string_view a, std::string_view b);
  // True when name contains lowerText, which is already lower case.
  static bool ContainsLower(std::string_view name, std::string_view lowerText);
};

}  // namespace world
