// Server bytes through the client's wire readers: frame cutting, init
// replies, unscrambling, number fields, the token reader; and word-list
// files through the loader and the filter.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/init_reply.h"
#include "protocol/number_code.h"
#include "protocol/packet_scrambler.h"
#include "protocol/receive_buffer.h"
#include "protocol/token_reader.h"
#include "protocol/word_filter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.empty()) return 0;
  const auto key = static_cast<std::uint8_t>(input[0]);
  const std::string_view stream = input.substr(1);

  protocol::ReceiveBuffer buffer;
  // Arrives in two pieces, split where the key says.
  const std::size_t cut = stream.size() * key / 256;
  buffer.Append(stream.substr(0, cut));
  std::string plain;
  protocol::TokenReader reader;
  for (int piece = 0; piece < 2; ++piece) {
    std::string_view payload;
    while (buffer.NextPayload(payload)) {
      const protocol::InitReply reply = protocol::InitReply::Read(payload);
      if (reply.kind != protocol::InitReply::Kind::kNotInit) continue;
      if (!protocol::PacketScrambler::UnscramblePayload(key, payload, plain)) continue;
      if (plain.size() < 2) continue;
      reader.BeginRead(std::string_view(plain).substr(2), protocol::TokenReader::kFieldDelimiter);
      for (std::string token = reader.ReadToken(); !reader.AtEnd(); token = reader.ReadToken())
        protocol::NumberCode::DecodeNumber(token);
      protocol::NumberCode::DecodeNumber(reader.ReadRest());
    }
    buffer.Append(stream.substr(cut));
  }

  protocol::WordFilter filter;
  filter.LoadStored(stream);
  filter.FilterWords(stream.substr(0, 200), true, key & 1);
  return 0;
}
