#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Priest, Law and Inn families: the three NPC services answer mostly
// with message boxes. The priest's messages leave their number with the
// priest for the answer; the law office and the inn open their windows;
// the inn's rest fills the own values and closes the inn. None sends a
// request.
class NpcServiceMessages {
 public:
  static constexpr std::int32_t kOfferPurpose = 20;
  static constexpr std::int32_t kSecondOfferPurpose = 21;
  static constexpr std::int32_t kAskPurpose = 4;
  static constexpr std::int32_t kRestPurpose = 24;
  static constexpr std::int32_t kFailSound = 59;
  static constexpr std::int32_t kRestSound = 23;
  static constexpr std::int32_t kRestSteps = 40;

  // Priest answers by code.
  static void Priest3(const DispatchServices& services, const Message& message);
  // The priest talked to: its number and the question.
  static void Priest13(const DispatchServices& services, const Message& message);
  // Another character's request.
  static void Priest1(const DispatchServices& services, const Message& message);
  // Law office answers by code.
  static void Law3(const DispatchServices& services, const Message& message);
  // The law office opens.
  static void Law13(const DispatchServices& services, const Message& message);
  // The rest's price.
  static void Inn1(const DispatchServices& services, const Message& message);
  // Rested.
  static void Inn2(const DispatchServices& services, const Message& message);
  // The confirmation page's result.
  static void Inn4(const DispatchServices& services, const Message& message);
  // The answers' result.
  static void Inn3(const DispatchServices& services, const Message& message);
  // The inn opens with its three questions.
  static void Inn13(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
