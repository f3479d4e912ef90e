#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dispatch/dispatch_services.h"
#include "protocol/connection_services.h"

namespace dispatch {

// Applies every server message to the client: selects the handler by family
// and action (FamilyTable) and lets it read the fields. Holds nothing of its
// own; all that handlers change lives in the objects of DispatchServices.
class PacketProcessor : public protocol::PacketProcessorService {
 public:
  explicit PacketProcessor(DispatchServices services) : services_(std::move(services)) {}

  // One message. Unknown families and actions do nothing. A message whose
  // fields end before a byte its handler must read is dropped from that point
  // on; nothing that failure leaves behind reaches the caller.
  void Dispatch(std::uint8_t action, std::uint8_t family, std::string_view fields) override;

  // The data of a clear-text init reply with a bulk-data code (4 to 12), as
  // the message that carries such data. Taken only once the connection's
  // handshake was accepted, so that no peer that never proved itself writes
  // map or table files.
  void DispatchInitData(std::uint8_t code, std::string_view data) override;

  // The number code of the fields, as the connection computes it.
  static std::int32_t DecodeNumber(std::string_view field);
  static std::string EncodeNumber(std::uint32_t number, int width);
  static char CharOf(std::uint8_t byte) { return static_cast<char>(byte); }
  // A rate in hundredths of a per cent: 1205 is "12.05%", 1250 "12.5%".
  static std::string PercentText(std::int32_t rate);

  // The account's characters into the selection screen.
  void ReadCharacterList(std::string_view record);

  const DispatchServices& Services() const { return services_; }

 private:
  DispatchServices services_;
};

}  // namespace dispatch
