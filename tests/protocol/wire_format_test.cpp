/*
 * Unit tests for the wire format: the scrambling steps and the full payload round trip, packet
 * framing with its sequence counter, the clear-text init request, frame cutting in ReceiveBuffer,
 * init-reply parsing and the handshake arithmetic. Frames carry a two-byte length prefix in the
 * clear, followed by the payload. ReadBack decodes that prefix with NumberCode and unscrambles the
 * rest with the same key, so the tests compare plain payload bytes. The packet tests call
 * SetSequenceStart and then ResetSequence before building, and they rely on the builder keeping
 * its counter between calls.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "protocol/handshake.h"
#include "protocol/init_reply.h"
#include "protocol/number_code.h"
#include "protocol/packet_builder.h"
#include "protocol/packet_scrambler.h"
#include "protocol/receive_buffer.h"
#include "protocol/wire_test_util.h"

namespace protocol {
namespace {

using wiretest::Bytes;
using wiretest::Text;
using wiretest::ToBytes;

std::string Unscramble(std::uint8_t key, const std::string& payload) {
  std::string out;
  // A refused unscramble is reported as a test failure, but the output is still returned so the
  // calling test can go on.
  EXPECT_TRUE(PacketScrambler::UnscramblePayload(key, payload, out));
  return out;
}

// Each step of the scrambling on small inputs whose result is easy to check
// by hand, in both directions where the step has one.
TEST(WireFormatTest, ScramblingStepsOnWorkedExamples) {
  enum class Step { kReversal, kInterleave, kFlip, kDeinterleave };
  const struct {
    const char* name;
    Step step;
    std::uint8_t key;
    Bytes in;
    Bytes out;
  } cases[] = {
      // Key 7 divides none of these bytes: only the interleave acts.
      {"interleave odd length", Step::kInterleave, 7, {8, 6, 4, 3, 9}, {8, 9, 6, 3, 4}},
      {"interleave even length", Step::kInterleave, 7, {1, 2, 3, 4}, {1, 4, 2, 3}},
      {"de-interleave odd length", Step::kDeinterleave, 7, {8, 9, 6, 3, 4}, {8, 6, 4, 3, 9}},
      {"de-interleave even length", Step::kDeinterleave, 7, {1, 4, 2, 3}, {1, 2, 3, 4}},
      {"high bits of the interleaved example",
       Step::kFlip,
       0,
       {8, 9, 6, 3, 4},
       {136, 137, 134, 131, 132}},
      {"high bit: 128 stays, 0, 127, 255 move",
       Step::kFlip,
       0,
       {128, 0, 127, 255},
       {128, 128, 255, 127}},
      {"reversal of a leading run", Step::kReversal, 2, {4, 6, 8, 3, 9}, {8, 6, 4, 3, 9}},
      {"reversal of a trailing run", Step::kReversal, 2, {3, 4, 6, 10}, {3, 10, 6, 4}},
      {"reversal of two runs",
       Step::kReversal,
       3,
       {3, 6, 1, 9, 12, 15, 2},
       {6, 3, 1, 15, 12, 9, 2}},
      {"key 1 reverses everything", Step::kReversal, 1, {1, 2, 3}, {3, 2, 1}},
      {"0 is divisible by every key", Step::kReversal, 200, {0, 200, 5}, {200, 0, 5}},
      {"one byte: reversal", Step::kReversal, 1, {42}, {42}},
      {"one byte: interleave", Step::kInterleave, 1, {42}, {42}},
      {"empty", Step::kInterleave, 1, {}, {}},
  };
  // In the interleave, the bytes are taken alternately from the front and the back. For example,
  // {8,6,4,3,9} gives 8, 9, 6, 3 and then the middle 4. The flip toggles the high bit of every
  // byte except 128, which stays, so 0 and 128 both end as 128.
  for (const auto& c : cases) {
    const std::string in = Text(c.in);
    std::string out;
    switch (c.step) {
      case Step::kReversal:
        // Each run of consecutive bytes divisible by the key is reversed in place. With key 2,
        // {4,6,8,3,9} has the run 4,6,8 and gives {8,6,4,3,9}; with key 1 every byte is divisible.
        out = PacketScrambler::MultipleReversal(c.key, in);
        // Its own inverse.
        EXPECT_EQ(PacketScrambler::MultipleReversal(c.key, out), in) << c.name;
        break;
      case Step::kInterleave:
        out = PacketScrambler::ReverseAndInterleave(c.key, in);
        break;
      case Step::kFlip:
        out = PacketScrambler::FlipHighBits(in);
        break;
      case Step::kDeinterleave:
        out = PacketScrambler::DeinterleaveAndReverse(c.key, in);
        break;
    }
    EXPECT_EQ(ToBytes(out), c.out) << c.name;
  }
}

TEST(WireFormatTest, ScrambledPayloadComesBackWithTheSameKey) {
  std::mt19937 random(4101);
  for (int round = 0; round < 500; ++round) {
    // The keys cover 1 to 255, the lengths 0 to 299 and the bytes 1 to 255.
    const auto key = static_cast<std::uint8_t>(1 + random() % 255);
    std::string payload(random() % 300, '\0');
    // No byte 0: the high-bit step folds it onto 128.
    for (char& c : payload) c = static_cast<char>(1 + random() % 255);
    const std::string scrambled = PacketScrambler::ScramblePayload(key, payload);
    // The full scramble is the interleave followed by the flip.
    EXPECT_EQ(scrambled,
              PacketScrambler::FlipHighBits(PacketScrambler::ReverseAndInterleave(key, payload)));
    EXPECT_EQ(Unscramble(key, scrambled), payload) << "key " << int(key);
    // Unscrambling runs the steps in reverse. The flip undoes itself on every byte except 0, which
    // is why 0 is excluded above.
    EXPECT_EQ(
        PacketScrambler::DeinterleaveAndReverse(key, PacketScrambler::FlipHighBits(scrambled)),
        payload);
  }
}

TEST(WireFormatTest, UnscrambleRefusesKeyZero) {
  std::string out = "kept";
  // A key of 0 is refused, and the output string keeps its earlier contents.
  EXPECT_FALSE(PacketScrambler::UnscramblePayload(0, "\x81\x82\x83", out));
  EXPECT_EQ(out, "kept");
}

// Reads a built frame back: length prefix, then the unscrambled payload.
struct ReadFrame {
  // The length decoded from the two-byte prefix, which counts payload bytes only.
  std::int32_t length;
  Bytes payload;
};
ReadFrame ReadBack(std::uint8_t key, const std::string& frame) {
  // The scrambled payload starts right after the two prefix bytes.
  return {NumberCode::DecodeFrameLength(frame), ToBytes(Unscramble(key, frame.substr(2)))};
}

TEST(WireFormatTest, BuildPacketFramesActionFamilySequenceAndFields) {
  PacketBuilder builder;
  builder.SetSequenceStart(100);
  builder.ResetSequence();
  // The key used for scrambling is passed first, then the action and the family, which open the
  // payload ahead of the sequence byte.
  const std::string frame = builder.BuildPacket(6, 8, 6, Text({4, 144, 158, 16, 11, 21}));
  const ReadFrame read = ReadBack(6, frame);
  // There are 9 payload bytes (action, family, sequence, six fields), so the frame is 2 + 9 = 11
  // bytes.
  EXPECT_EQ(read.length, 9);
  EXPECT_EQ(frame.size(), 11u);
  // The sequence byte is start + counter + 1: 100 + 1 + 1 = 102.
  EXPECT_EQ(read.payload, (Bytes{8, 6, 102, 4, 144, 158, 16, 11, 21}));
  EXPECT_EQ(builder.SequenceCounter(), 1);
  // The payload travels scrambled, the length in the clear.
  EXPECT_EQ(frame.substr(2), PacketScrambler::ScramblePayload(6, Text(read.payload)));
}

TEST(WireFormatTest, SequenceCounterRunsOneToNineThenZero) {
  PacketBuilder builder;
  builder.SetSequenceStart(40);
  builder.ResetSequence();
  const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2};
  for (int i = 0; i < 12; ++i) {
    const ReadFrame read = ReadBack(9, builder.BuildPacket(9, 1, 2, ""));
    ASSERT_EQ(read.payload.size(), 3u);
    // After 9 the counter wraps to 0, and the byte is still start + counter + 1, for example 40 +
    // 9 + 1 = 50 for the ninth frame.
    EXPECT_EQ(read.payload[2] - 1, 40 + expected[i]) << "frame " << i + 1;
  }
}

TEST(WireFormatTest, SequenceFieldGrowsToTwoBytesFrom253) {
  PacketBuilder builder;
  builder.SetSequenceStart(250);
  builder.ResetSequence();
  // With start 250, counters 1 and 2 give the bytes 252 and 253. A sequence value of 253 no longer
  // fits one byte, so the field becomes two bytes.
  EXPECT_EQ(ReadBack(3, builder.BuildPacket(3, 1, 2, "")).payload, (Bytes{1, 2, 252}));
  EXPECT_EQ(ReadBack(3, builder.BuildPacket(3, 1, 2, "")).payload, (Bytes{1, 2, 253}));
  EXPECT_EQ(ReadBack(3, builder.BuildPacket(3, 1, 2, "")).payload, (Bytes{1, 2, 1, 2}));
}

TEST(WireFormatTest, FailedBuildsGiveNothingAndKeepTheCounter) {
  PacketBuilder builder;
  builder.ResetSequence();
  builder.BuildPacket(5, 1, 1, "");  // counter 1
  const struct {
    const char* name;
    std::uint8_t key, action, family;
    std::size_t fieldBytes;
  } cases[] = {
      {"action 0", 5, 0, 1, 0},
      {"family 0", 5, 1, 0, 0},
      {"send key 0", 0, 1, 1, 0},
      // 3 header bytes + 64,006 = 64,009: one more than a width-2 length holds.
      {"payload too long", 5, 1, 1, 64'006},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(builder.BuildPacket(c.key, c.action, c.family, std::string(c.fieldBytes, 'x')), "")
        << c.name;
    // A refused build returns an empty string and does not move the counter.
    EXPECT_EQ(builder.SequenceCounter(), 1) << c.name;
  }
  // The longest payload that fits is still built.
  const std::string longest = builder.BuildPacket(5, 1, 1, std::string(64'005, 'x'));
  EXPECT_EQ(ReadBack(5, longest).length, 64'008);
  // Only the successful build moves the counter, from 1 to 2.
  EXPECT_EQ(builder.SequenceCounter(), 2);
}

TEST(WireFormatTest, InitRequestTravelsInTheClear) {
  const std::string frame = PacketBuilder::BuildInitRequest(999'999, 0, 3, 29, "1234567890");
  const Bytes expected = {255, 255, 144, 158, 16,  1,   4,   30,  113, 11,
                          '1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
  // The init request is not scrambled: its 20 payload bytes are 10 header bytes plus the 10
  // characters of the id.
  EXPECT_EQ(NumberCode::DecodeFrameLength(frame), 20);
  EXPECT_EQ(ToBytes(frame.substr(2)), expected);

  const std::string longId(40, '7');
  const std::string cut = PacketBuilder::BuildInitRequest(0, 0, 3, 29, longId);
  EXPECT_EQ(ToBytes(cut.substr(2, 10)), (Bytes{255, 255, 1, 254, 254, 1, 4, 30, 113, 33}));
  // An id longer than 32 characters is cut to 32, and the header bytes that count its length show
  // the cut length.
  EXPECT_EQ(cut.substr(12), std::string(32, '7'));
}

TEST(WireFormatTest, ReceiveBufferCutsWholeFramesOnly) {
  ReceiveBuffer buffer;
  std::string_view payload;
  const std::string first = Text({6, 254, 'a', 'b', 'c', 'd', 'e'});
  const std::string second = Text({4, 254, 'x', 'y', 'z'});
  // One and a half frames: the first comes out, the rest waits.
  buffer.Append(first + second.substr(0, 3));
  EXPECT_TRUE(buffer.HasFrame());
  // A whole frame is cut even while part of the next frame is buffered.
  ASSERT_TRUE(buffer.NextPayload(payload));
  EXPECT_EQ(payload, "abcde");
  EXPECT_FALSE(buffer.HasFrame());
  EXPECT_FALSE(buffer.NextPayload(payload));
  // The 3 bytes left over are the start of the second frame, kept for the next Append.
  EXPECT_EQ(buffer.Size(), 3u);
  buffer.Append(second.substr(3));
  ASSERT_TRUE(buffer.NextPayload(payload));
  EXPECT_EQ(payload, "xyz");
  EXPECT_EQ(buffer.Size(), 0u);

  // Fewer than 3 bytes wait, even when they are a whole empty frame.
  buffer.Append(Text({1, 254}));
  // Nothing is cut until at least 3 bytes are buffered, even though these 2 bytes already form an
  // empty frame.
  EXPECT_FALSE(buffer.NextPayload(payload));
  buffer.Append(Text({2, 254, 'q'}));
  ASSERT_TRUE(buffer.NextPayload(payload));
  // The waiting empty frame comes out once later bytes arrive, and the frame after it follows on
  // the next call.
  EXPECT_EQ(payload, "");
  ASSERT_TRUE(buffer.NextPayload(payload));
  EXPECT_EQ(payload, "q");

  // A length larger than what has arrived waits; Clear drops it.
  buffer.Append(Text({253, 253, 1, 2, 3}));
  // A frame whose stated length exceeds what has arrived waits, and Clear drops it along with
  // everything else.
  EXPECT_FALSE(buffer.NextPayload(payload));
  buffer.Clear();
  EXPECT_EQ(buffer.Size(), 0u);
}

TEST(WireFormatTest, InitRepliesByCodeAndLength) {
  using Kind = InitReply::Kind;
  const struct {
    const char* name;
    Bytes payload;
    Kind kind;
  } cases[] = {
      {"ordinary payload", {8, 6, 1}, Kind::kNotInit},
      {"one 255 only", {255, 6, 1}, Kind::kNotInit},
      {"too short to be anything", {255}, Kind::kNotInit},
      {"init without a code", {255, 255}, Kind::kIgnored},
      {"refusal: code 1, exactly 3 bytes", {255, 255, 1}, Kind::kRefused},
      {"code 1 with 4 bytes", {255, 255, 1, 1}, Kind::kIgnored},
      {"code 1 with 5 bytes", {255, 255, 1, 1, 4}, Kind::kIgnored},
      {"code 1 with 6 bytes", {255, 255, 1, 1, 4, 30}, Kind::kOldClient},
      {"code 2 too short", {255, 255, 2, 1, 2, 3, 4, 5, 6, 7, 8}, Kind::kIgnored},
      {"code 2", {255, 255, 2, 10, 20, 5, 9, 6, 254, 144, 158, 16}, Kind::kAccepted},
      {"code 3 without kind", {255, 255, 3}, Kind::kIgnored},
      {"code 3", {255, 255, 3, 1}, Kind::kBanned},
      {"code 20", {255, 255, 20, 6}, Kind::kProtocolMismatch},
      {"code 20 too short", {255, 255, 20}, Kind::kIgnored},
      {"bulk code 4", {255, 255, 4}, Kind::kBulkData},
      {"bulk code 12", {255, 255, 12, 7, 8}, Kind::kBulkData},
      {"unknown code 13", {255, 255, 13, 7}, Kind::kIgnored},
  };
  for (const auto& c : cases) {
    // Two 255 bytes mark an init reply, and the third byte picks the kind. Each code needs a
    // minimum length, and anything shorter, or an unknown code such as 13, is kIgnored. Code 1 is
    // a refusal only at exactly 3 bytes, and 6 bytes make it kOldClient.
    EXPECT_EQ(InitReply::Read(Text(c.payload)).kind, c.kind) << c.name;
  }

  // These version bytes match the ones BuildInitRequest writes for 0, 3, 29 in the test above.
  const InitReply old = InitReply::Read(Text({255, 255, 1, 1, 4, 30}));
  EXPECT_EQ(old.major, 0);
  EXPECT_EQ(old.minor, 3);
  EXPECT_EQ(old.revision, 29);

  const InitReply accepted =
      InitReply::Read(Text({255, 255, 2, 10, 20, 5, 9, 6, 254, 144, 158, 16}));
  EXPECT_EQ(accepted.sequenceInput1, 10);
  EXPECT_EQ(accepted.sequenceInput2, 20);
  EXPECT_EQ(accepted.receiveKey, 5);
  EXPECT_EQ(accepted.sendKey, 9);
  EXPECT_EQ(accepted.ownId, 5);
  EXPECT_EQ(accepted.serverAnswer, 999'999);

  // A ban kind of 2 is permanent and 1 is temporary; the minutes are read from the byte after the
  // kind.
  const InitReply permanent = InitReply::Read(Text({255, 255, 3, 2, 30}));
  EXPECT_TRUE(permanent.permanent);
  const InitReply temporary = InitReply::Read(Text({255, 255, 3, 1, 30}));
  EXPECT_FALSE(temporary.permanent);
  EXPECT_EQ(temporary.banMinutes, 30);
  // Without that byte, banMinutes stays empty rather than zero.
  EXPECT_FALSE(InitReply::Read(Text({255, 255, 3, 1})).banMinutes.has_value());

  EXPECT_EQ(InitReply::Read(Text({255, 255, 20, 6})).protocolNumber, 5);
  // Bulk data is every byte after the code, and is empty when nothing follows.
  EXPECT_EQ(InitReply::Read(Text({255, 255, 5, 7, 8})).bulk, Text({7, 8}));
  EXPECT_EQ(InitReply::Read(Text({255, 255, 5})).bulk, "");
}

TEST(WireFormatTest, HandshakeArithmeticAsPublished) {
  // docs/protocol.md states these numbers for server authors.
  EXPECT_EQ(Handshake::SequenceStartFromInitReply(10, 20), 10 * 7 + 20 - 11);
  // With both inputs 0 the start is -11, so the result may be negative.
  EXPECT_EQ(Handshake::SequenceStartFromInitReply(0, 0), -11);
  EXPECT_EQ(Handshake::ComputeHandshakeAnswer(0), 5'311);
  // The product is formed in 64 bits: 999,999 × 37 overflows no int64 before the modulo by
  // 16,194,277.
  EXPECT_EQ(Handshake::ComputeHandshakeAnswer(999'999), (999'999LL * 37 + 5'311) % 16'194'277);
  EXPECT_EQ(Handshake::ComputeHandshakeAnswer(437'539), (437'539LL * 37 + 5'311) % 16'194'277);
  // Always a width-3 value, for any 32-bit input.
  for (std::int32_t challenge : {-1, INT32_MIN, INT32_MAX}) {
    const std::int32_t answer = Handshake::ComputeHandshakeAnswer(challenge);
    // Negative challenges still give an answer from 0 to 16,194,276, so the remainder is never
    // negative.
    EXPECT_GE(answer, 0);
    EXPECT_LE(answer, 16'194'276);
  }
}

}  // namespace
}  // namespace protocol
