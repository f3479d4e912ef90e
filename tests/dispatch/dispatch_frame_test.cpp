// The dispatch frame: the family table, the field readers and the routing of
// the init replies' bulk data.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dispatch/family_table.h"
#include "dispatch/message_fields.h"
#include "dispatch_fixture.h"

namespace dispatch::test {
namespace {

// With families 0 to 255, the handled set is 1 to 52 minus the six listed gaps, giving 46, plus
// family 249, giving 47. The loop checks this count, that each family appears once, that
// FindFamily returns that exact row and that no action is listed twice or lacks a handler.
TEST(FamilyTable, HoldsTheFortySevenFamiliesOnceEachWithDistinctHandledActions) {
  const auto families = FamilyTable::Families();
  ASSERT_EQ(families.size(), 47u);
  std::set<int> seen;
  for (const FamilyRow& row : families) {
    EXPECT_TRUE(seen.insert(row.family).second) << row.name;
    EXPECT_EQ(FamilyTable::FindFamily(row.family), &row);
    std::set<int> actions;
    for (const ActionRow& action : row.actions) {
      EXPECT_TRUE(actions.insert(action.action).second) << row.name << " " << int(action.action);
      EXPECT_NE(action.handler, nullptr) << row.name << " " << int(action.action);
    }
  }
  // Request-only families, the gaps and the init marker have no handler.
  for (int family = 0; family < 256; ++family) {
    // Family 249 is the one value above 52 that must be found, since it is excluded from both
    // ranges.
    const bool unhandled = family == 0 || family == 10 || family == 15 || family == 17 ||
                           family == 20 || family == 27 || family == 28 ||
                           (family >= 53 && family <= 248) || family >= 250;
    EXPECT_EQ(FamilyTable::FindFamily(static_cast<std::uint8_t>(family)) == nullptr, unhandled)
        << family;
  }
}

TEST(FamilyTable, TwoActionsThatShareABlockRunTheSameHandler) {
  // Pairs of family and two action numbers whose rows must point to one handler function.
  const std::pair<int, std::pair<int, int>> shared[] = {
      {30, {5, 35}}, {44, {16, 2}}, {26, {16, 2}}, {32, {3, 17}}};
  for (const auto& [family, actions] : shared) {
    const FamilyRow* row = FamilyTable::FindFamily(static_cast<std::uint8_t>(family));
    ASSERT_NE(row, nullptr);
    const ActionRow* first = nullptr;
    const ActionRow* second = nullptr;
    for (const ActionRow& a : row->actions) {
      if (a.action == actions.first) first = &a;
      if (a.action == actions.second) second = &a;
    }
    ASSERT_TRUE(first && second) << row->name;
    EXPECT_EQ(first->handler, second->handler) << row->name;
  }
}

// Codes 4 to 12 are each mapped to a family and action that the table really lists, so routed bulk
// data always reaches a handler; 3 and 13, just outside, map to nothing.
TEST(FamilyTable, EveryBulkDataCodeBecomesAListedMessage) {
  std::set<int> codes;
  for (const InitPseudoMessage& pseudo : FamilyTable::InitPseudoMessages()) {
    codes.insert(pseudo.code);
    const FamilyRow* row = FamilyTable::FindFamily(pseudo.family);
    ASSERT_NE(row, nullptr) << int(pseudo.code);
    bool listed = false;
    for (const ActionRow& a : row->actions) listed = listed || a.action == pseudo.action;
    EXPECT_TRUE(listed) << int(pseudo.code);
  }
  EXPECT_EQ(codes, (std::set<int>{4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(FamilyTable::FindInitCode(3), nullptr);
  EXPECT_EQ(FamilyTable::FindInitCode(13), nullptr);
}

// Notes the messages that bulk data becomes instead of running their handlers.
class RecordingProcessor final : public PacketProcessor {
 public:
  using PacketProcessor::PacketProcessor;
  // Overrides the virtual Dispatch so DispatchInitData's routing can be seen without running any
  // handler.
  void Dispatch(std::uint8_t action, std::uint8_t family, std::string_view fields) override {
    seen.push_back(std::to_string(family) + " " + std::to_string(action) + " " +
                   std::string(fields));
  }
  std::vector<std::string> seen;
};

TEST(BulkData, BecomesItsMessageOnlyOnceTheHandshakeIsAccepted) {
  DispatchFixture f;
  RecordingProcessor processor(f.services);
  // While the handshake is not accepted, no code, not even a valid one, reaches Dispatch.
  f.client.accepted = false;
  for (const InitPseudoMessage& pseudo : FamilyTable::InitPseudoMessages())
    processor.DispatchInitData(pseudo.code, "early");
  EXPECT_TRUE(processor.seen.empty());

  f.client.accepted = true;
  std::vector<std::string> want;
  for (const InitPseudoMessage& pseudo : FamilyTable::InitPseudoMessages()) {
    processor.DispatchInitData(pseudo.code, "data");
    want.push_back(std::to_string(pseudo.family) + " " + std::to_string(pseudo.action) + " data");
  }
  // Codes without a pseudo-message are dropped silently, so want gains nothing for them.
  processor.DispatchInitData(3, "no bulk code");
  processor.DispatchInitData(13, "no bulk code");
  EXPECT_EQ(processor.seen, want);
}

// Each byte is worth its value minus 1, least significant first, 253 per place; 254 is a pad that
// ends the number. For example {1, 1, 2} is 0 + 0·253 + 1·253² = 64009, {0} gives -1, and {2, 254,
// 9} stops at the pad with 1. In {2, 1, 1, 1, 9} the fifth byte adds nothing, giving 1.
TEST(MessageFields, NumbersReadTheBytesPresentAndStopAtThePad) {
  struct Case {
    std::string bytes;
    std::int32_t value;
  } const cases[] = {
      {"", 0},
      {Raw({1}), 0},
      {Raw({2}), 1},
      {Raw({254, 5}), 0},
      {Raw({3, 254}), 2},
      {Raw({1, 2}), 253},
      {Raw({1, 1, 2}), 64009},
      {Raw({1, 1, 1, 2}), 16194277},
      {Raw({253, 253, 253, 253}),
       static_cast<std::int32_t>(252u * (1u + 253u + 64009u + 16194277u))},
      {Raw({0}), -1},
      {Raw({255}), 254},
      {Raw({2, 254, 9}), 1},
      {Raw({2, 1, 1, 1, 9}), 1},
  };
  // The field reader and the static decoder must agree on every case.
  for (const Case& c : cases) {
    EXPECT_EQ(MessageFields(c.bytes).Number(1, c.bytes.size()), c.value);
    EXPECT_EQ(PacketProcessor::DecodeNumber(c.bytes), c.value);
  }
  // 252 in each of four places exceeds the int32 range, and the read wraps to a negative value.
  EXPECT_LT(MessageFields(Raw({253, 253, 253, 253})).Number(1, 4), 0);
  // Fields partly or wholly past the end.
  const std::string bytes = Raw({2, 3, 4});
  const MessageFields fields(bytes);
  // Position 3 holds byte 4, worth 3, and the missing second byte adds nothing.
  EXPECT_EQ(fields.Number(3, 2), 3);
  EXPECT_EQ(fields.Number(4, 2), 0);
  EXPECT_EQ(fields.Number(0, 2), 0);
  // Slice and From clip to the bytes present; From past the end gives an empty string.
  EXPECT_EQ(fields.Slice(2, 9), Raw({3, 4}));
  EXPECT_EQ(fields.From(4), "");
  EXPECT_EQ(fields.From(99), "");
}

// Encoding pads to the width with 254 and grows past it when the number needs more places: 253 at
// width 1 becomes {1, 2}, and 64009 at width 2 takes three bytes.
TEST(MessageFields, NumbersAreWrittenLeastSignificantFirstAndPadded) {
  struct Case {
    std::uint32_t number;
    int width;
    std::string bytes;
  } const cases[] = {
      {0, 1, Raw({1})},
      {0, 2, Raw({1, 254})},
      {252, 2, Raw({253, 254})},
      {253, 1, Raw({1, 2})},
      {64009, 2, Raw({1, 1, 2})},
      {4294967295u, 4, Raw({81, 109, 55, 13, 2})},
  };
  for (const Case& c : cases) EXPECT_EQ(PacketProcessor::EncodeNumber(c.number, c.width), c.bytes);
  // CharOf(255) must give the separator byte that kSep holds.
  EXPECT_EQ(PacketProcessor::CharOf(255), kSep[0]);
}

// Unlike Number, Byte and ByteNumber throw MessageEnded when their position is 0 or past the end.
// ByteNumber reads one byte as value minus 1, so 7 gives 6 and 0 gives -1, while the pad 254 gives
// 0.
TEST(MessageFields, DirectByteReadsInsistOnTheirByte) {
  const std::string bytes = Raw({7, 254, 0});
  const MessageFields fields(bytes);
  EXPECT_EQ(fields.Byte(1), 7);
  EXPECT_EQ(fields.ByteNumber(1), 6);
  EXPECT_EQ(fields.ByteNumber(2), 0);
  EXPECT_EQ(fields.ByteNumber(3), -1);
  EXPECT_THROW(fields.Byte(4), MessageEnded);
  EXPECT_THROW(fields.ByteNumber(0), MessageEnded);
  EXPECT_THROW(MessageFields("").Byte(1), MessageEnded);
}

}  // namespace
}  // namespace dispatch::test
