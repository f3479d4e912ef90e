#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Board family: a board's post list, and one post's text. The board
// window reads the fields itself. None sends a request.
class BoardMessages {
 public:
  static constexpr std::int32_t kStatusKind = 2;
  static constexpr std::int32_t kOpenedText = 273;

  static void Board13(const DispatchServices& services, const Message& message);
  static void Board8(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
