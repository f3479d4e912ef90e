#include "dispatch/packet_processor.h"

#include <algorithm>
#include <exception>

#include "dispatch/character_replies.h"
#include "dispatch/family_table.h"
#include "dispatch/message_fields.h"
#include "protocol/number_code.h"

namespace dispatch {

void PacketProcessor::Dispatch(std::uint8_t action, std::uint8_t family,
                               std::string_view fields) {
  const MessageHandler handler = FamilyTable::Find(family, action);
  if (!handler) return;
  // The handler works on its own copy: what it reads may be kept in a model
  // while the caller's buffer moves on.
  const std::string copy(fields);
  try {
    handler(services_, Message{action, family, MessageFields(copy)});
  } catch (const MessageEnded&) {
    // A direct byte read past the end: the rest of this message is dropped.
  } catch (const std::exception&) {
    // Any other failure drops this message alone as well.
  }
}

void PacketProcessor::DispatchInitData(std::uint8_t code, std::string_view data) {
  if (!services_.client || !services_.client->IsAccepted()) return;
  if (const InitPseudoMessage* pseudo = FamilyTable::FindInitCode(code))
    Dispatch(pseudo->action, pseudo->family, data);
}

std::string PacketProcessor::PercentText(std::int32_t rate) {
  // A stray zero byte decodes below 0; no rate is.
  rate = std::max(rate, 0);
  std::string text = std::to_string(rate / 100);
  if (const std::int32_t rest = rate % 100; rest != 0) {
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
  }
  return text + "%";
}

std::int32_t PacketProcessor::DecodeNumber(std::string_view field) {
  return protocol::NumberCode::DecodeNumber(field);
}

std::string PacketProcessor::EncodeNumber(std::uint32_t number, int width) {
  return protocol::NumberCode::EncodeNumber(number, width);
}

void PacketProcessor::ReadCharacterList(std::string_view record) {
  try {
    CharacterReplies::ReadCharacterList(services_, record);
  } catch (const MessageEnded&) {
  }
}

}  // namespace dispatch
