// Answers one line per request line on stdin with the client's protocol
// classes, so that the test server's own codec can be checked against them.
// Bytes travel as hex, "-" standing for no bytes.
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "probe_hex.h"
#include "protocol/handshake.h"
#include "protocol/init_reply.h"
#include "protocol/number_code.h"
#include "protocol/packet_builder.h"
#include "protocol/packet_scrambler.h"
#include "protocol/receive_buffer.h"
#include "protocol/token_reader.h"
#include "protocol/word_filter.h"

using namespace protocol;

namespace {

using probe::FromHex;
using probe::ToHex;

// Reads the key as an int and keeps only its low 8 bits, so 257 becomes key 1 and 300 becomes 44;
// a missing or non-numeric key gives 0.
std::uint8_t Key(std::istream& in) {
  int key = 0;
  in >> key;
  return static_cast<std::uint8_t>(key);
}

// Reads one whitespace-free token, so a byte argument must be the last thing a branch reads from
// the line; "-" yields no bytes, and FromHex drops a trailing odd hex digit.
std::string Bytes(std::istream& in) {
  std::string hex;
  in >> hex;
  return FromHex(hex);
}

// Each branch reads its own arguments from the rest of the line. builder and received belong to
// main and persist across lines, so later pkt and feed requests see the state left by earlier seq,
// pkt and feed requests.
std::string Answer(const std::string& op, std::istream& in, PacketBuilder& builder,
                   ReceiveBuffer& received) {
  if (op == "enc") {
    std::uint32_t value = 0;
    int width = 0;
    in >> value >> width;
    return ToHex(NumberCode::EncodeNumber(value, width));
  }
  if (op == "dec") return std::to_string(NumberCode::DecodeNumber(Bytes(in)));
  if (op == "len") return std::to_string(NumberCode::DecodeFrameLength(Bytes(in)));
  if (op == "flip") return ToHex(PacketScrambler::FlipHighBits(Bytes(in)));
  if (op == "rev") {
    // The key is read into its own variable before Bytes(in) is called, because the order in which
    // arguments of a single call are evaluated is unspecified and the line order is KEY then
    // BYTES.
    const auto key = Key(in);
    return ToHex(PacketScrambler::MultipleReversal(key, Bytes(in)));
  }
  if (op == "ri") {
    const auto key = Key(in);
    return ToHex(PacketScrambler::ReverseAndInterleave(key, Bytes(in)));
  }
  if (op == "dr") {
    const auto key = Key(in);
    return ToHex(PacketScrambler::DeinterleaveAndReverse(key, Bytes(in)));
  }
  if (op == "scr") {
    const auto key = Key(in);
    return ToHex(PacketScrambler::ScramblePayload(key, Bytes(in)));
  }
  if (op == "uns") {
    const auto key = Key(in);
    std::string out;
    // "refused" keeps a rejected input distinct from one that unscrambles to nothing, which prints
    // as "-".
    return PacketScrambler::UnscramblePayload(key, Bytes(in), out) ? ToHex(out) : "refused";
  }
  if (op == "seq") {  // seq START: new connection with this sequence start
    std::int32_t start = 0;
    in >> start;
    builder.SetSequenceStart(start);
    builder.ResetSequence();
    return "ok";
  }
  if (op == "pkt") {  // pkt KEY ACTION FAMILY FIELDS
    const auto key = Key(in);
    int action = 0, family = 0;
    in >> action >> family;
    return ToHex(builder.BuildPacket(key, static_cast<std::uint8_t>(action),
                                     static_cast<std::uint8_t>(family), Bytes(in)));
  }
  if (op == "init") {  // init CHALLENGE MAJOR MINOR REVISION MACHINEID
    std::uint32_t challenge = 0, major = 0, minor = 0, revision = 0;
    in >> challenge >> major >> minor >> revision;
    return ToHex(PacketBuilder::BuildInitRequest(challenge, major, minor, revision, Bytes(in)));
  }
  if (op == "reply") {
    const InitReply r = InitReply::Read(Bytes(in));
    std::ostringstream out;
    // Fields are printed as ints and joined with single spaces in a fixed order that the test
    // splits on. The two sequence inputs are printed only as the start derived from them, and an
    // absent ban time prints as -1.
    out << static_cast<int>(r.kind) << ' ' << int(r.code) << ' ' << r.major << ' ' << r.minor << ' '
        << r.revision << ' '
        << Handshake::SequenceStartFromInitReply(r.sequenceInput1, r.sequenceInput2) << ' '
        << int(r.receiveKey) << ' ' << int(r.sendKey) << ' ' << r.ownId << ' ' << r.serverAnswer
        << ' ' << r.permanent << ' ' << (r.banMinutes ? int(*r.banMinutes) : -1) << ' '
        << r.protocolNumber << ' ' << ToHex(r.bulk);
    return out.str();
  }
  if (op == "feed") {  // feed BYTES: the payloads now whole, space-separated
    // Every payload NextPayload yields after this append is listed; if none is whole yet, the
    // answer is just "payloads".
    received.Append(Bytes(in));
    std::string out = "payloads";
    std::string_view payload;
    while (received.NextPayload(payload)) out += ' ' + ToHex(payload);
    return out;
  }
  if (op == "answer") {
    std::int32_t challenge = 0;
    in >> challenge;
    return std::to_string(Handshake::ComputeHandshakeAnswer(challenge));
  }
  if (op == "words") {  // words LIST: the stored form of a ":"-separated list
    TokenReader reader;
    reader.BeginRead(Bytes(in), ':');
    std::vector<std::string> words;
    // The loop stops at the first empty token ReadToken returns, so that token and anything after
    // it are not stored.
    for (std::string w = reader.ReadToken(); !w.empty(); w = reader.ReadToken()) words.push_back(w);
    return ToHex(WordFilter::StoreWords(words));
  }
  if (op == "loadwords") {
    // A fresh filter is used for each request, so the listed words come only from this line's
    // bytes.
    WordFilter filter;
    filter.LoadStored(Bytes(in));
    std::string out = "words";
    for (const auto& w : filter.Words()) out += ' ' + ToHex(w);
    return out;
  }
  return "unknown";
}

}  // namespace

int main() {
  PacketBuilder builder;
  ReceiveBuffer received;
  std::string line;
  while (std::getline(std::cin, line)) {
    // Arguments missing from a line leave their variables at zero, so "enc 5" encodes with width
    // 0.
    std::istringstream in(line);
    std::string op;
    in >> op;
    std::cout << Answer(op, in, builder, received) << std::endl;  // the test waits for each line
  }
  return 0;
}
