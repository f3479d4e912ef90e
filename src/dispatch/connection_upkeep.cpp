/*
 * Runs the keep-alive; each of its two steps runs only when its service exists, so one can happen
 * without the other.
 */
#include "dispatch/connection_upkeep.h"

#include "protocol/packet_operator.h"

namespace dispatch {

void ConnectionUpkeep::Connection8(const DispatchServices& services, const Message& message) {
  const std::int32_t a = message.fields.Number(1, 2);
  const std::int32_t b = message.fields.Number(3, 1);
  if (services.client) services.client->SetSequenceStart(a - b);
  if (services.requests) services.requests->SendConnection240();
}

}  // namespace dispatch
