#pragma once

#include <ostream>

#include "platform/geometry.h"

namespace platform {

// How a failed expectation prints a size: width x height.
inline void PrintTo(const Size& size, std::ostream* os) {
  *os << size.width << "x" << size.height;
}

}  // namespace platform
