/*
 * Drives every PacketOperator request builder through the shared name-to-call table against a
 * recording sink, and checks the family, action and exact field bytes of the single request each
 * one sends. A fake clock, a fake machine identity and a fixed session id make those bytes
 * predictable. The fixture lets the throttle accept one action before any builder runs, which
 * fixes the stamp and time-of-day fields too. Further tests cover the removal of bytes 254 and 255
 * from typed text, builders that send nothing on empty text or session 0, and which builders
 * commit the action throttle. Others cover the one-time warning before a large gold drop, and the
 * choice between asking for a data file and entering the game.
 */
#include "protocol/packet_operator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "core/file_controller.h"
#include "core/mock_sfx.h"
#include "core/string_container.h"
#include "core/ui_services.h"
#include "platform/random_source.h"
#include "protocol/data_file_steps.h"
#include "protocol/gold_drop_confirmation.h"
#include "protocol/packet_operator_calls.h"
#include "support/fake_clock.h"
#include "support/fake_machine_identity.h"
#include "support/recording_request_sink.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"

namespace protocol {
namespace {

using calls::CallArgs;
using calls::PacketOperatorCalls;
using test_support::FakeClock;
using test_support::RecordingRequestSink;

// Builds a byte string from integers; values 128 to 255 become the char with that bit pattern, so
// B({255}) is the separator byte used throughout.
std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// The values every case below is built with.
constexpr std::int32_t kSession = 77;           // width 2: 78, 254
// 4,512,345 is 70×64,009 + 125×253 + 90, hence 91, 126, 71.
constexpr std::int32_t kStamp = 4'512'345;      // width 3: 91, 126, 71
// 1,000,000 is 15×64,009 + 157×253 + 144, hence 145, 158, 16.
constexpr std::int32_t kTimeOfDay = 1'000'000;  // width 3: 145, 158, 16

// Members are initialised in declaration order, so clock_, machine_ and sink_ exist before
// throttle_ and operator_, which are built from them. Moving those two above the others would pass
// them objects not yet constructed.
class PacketOperatorTest : public ::testing::Test {
 protected:
  PacketOperatorTest() : throttle_(clock_), operator_(sink_, throttle_, clock_, machine_) {
    sink_.sessionId = kSession;
    // The throttle accepts an action at kStamp; the builders run a little later.
    clock_.dayCs = kStamp;
    // The walk, attack and Spell31 cases expect kStamp's bytes, the day time at which this call
    // accepted an action. Time-of-day fields carry kTimeOfDay, the day time while the builders
    // run.
    EXPECT_TRUE(throttle_.CanAct());
    clock_.dayCs = kTimeOfDay;
  }

  // Looks the builder up by name; at() throws for a name missing from the table.
  void Call(const std::string& name, const CallArgs& args) {
    PacketOperatorCalls().at(name)(operator_, args);
  }

  FakeClock clock_;
  test_support::FakeMachineIdentity machine_;
  RecordingRequestSink sink_;
  ActionThrottle throttle_;
  PacketOperator operator_;
};

// One expected request: the builder name and its arguments, then the family number, the action
// number and the exact field bytes it must send.
struct BuilderCase {
  std::string name;
  CallArgs args;
  int family;
  int action;
  std::string fields;
};

// Number codes used below: 300 in width 2 is 48, 2; 1,000 in width 2 is
// 242, 4; 70,000 in width 3 is 173, 24, 2; 100,000 in width 4 is 66, 143, 2,
// 254; 20,202 in width 4 is 216, 80, 254, 254; small numbers are the value + 1.
std::vector<BuilderCase> AllBuilders() {
  // Fragments shared by many cases: 5 in width 4, the stamp and time-of-day bytes set up by the
  // fixture, the session id in width 2, and the 255 separator.
  const std::string w4of5 = B({6, 254, 254, 254});
  const std::string stamp = B({91, 126, 71});
  const std::string time = B({145, 158, 16});
  const std::string session = B({78, 254});
  const std::string sep = B({255});
  // Details the table pins down: in SendItem24 a negative value in either coordinate replaces both
  // with 255, 255. SendGuild2 puts 20,202 in width 4 before its argument. SendGuild6 sends
  // "knights of old" as "Knights of old". The two SendAccount6 texts after the e-mail are the
  // machine name and serial. SendItem24 has three cases, so there are more cases than builders.
  return {
      {"SendConnection240", {}, 1, 240, "k"},
      {"SendAccount1", {"alice"}, 2, 1, "alice"},
      {"SendAccount2", {"alice", "a@b.c"}, 2, 2, session + sep + "alice" + sep + "a@b.c"},
      {"SendAccount5", {"alice", "old", "new"}, 2, 5, "alice" + sep + "old" + sep + "new" + sep},
      {"SendAccount6",
       {"alice", "pw", "pw", "Alice A", "a@b.c", "ABC1234"},
       2,
       6,
       session + sep + "alice" + sep + "pw" + sep + "pw" + sep + "Alice A" + sep + "a@b.c" + sep +
           "gamebox" + sep + "123456789" + sep + "ABC1234" + sep},
      {"SendAccount6Basic",
       {"alice", "pw", "pw", "Alice A", "a@b.c"},
       2,
       6,
       session + sep + "alice" + sep + "pw" + sep + "pw" + sep + "Alice A" + sep + "a@b.c" + sep +
           "gamebox" + sep + "123456789" + sep},
      {"SendCharacter1", {}, 3, 1, "NEW" + sep},
      {"SendCharacter4", {300}, 3, 4, session + B({48, 2})},
      {"SendCharacter6",
       {1, 2, 3, 4, "Brave"},
       3,
       6,
       session + B({2, 254, 3, 254, 4, 254, 5, 254, 255}) + "Brave" + sep},
      {"SendCharacter9", {100000}, 3, 9, B({66, 143, 2, 254})},
      {"SendLogin1", {"alice", "secret"}, 4, 1, "alice" + sep + "secret" + sep},
      {"SendLogin2", {"ABC1234"}, 4, 2, "ABC1234"},
      {"SendLogin5", {"a", "b", "c"}, 4, 5, "a" + sep + "b" + sep + "c" + sep},
      {"SendLogin6", {"alice"}, 4, 6, "alice"},
      {"SendWelcome1", {5}, 5, 1, w4of5},
      {"SendWalk8", {3, 10, 20}, 6, 8, B({4}) + stamp + B({11, 21})},
      {"SendWalk16", {0, 1, 2}, 6, 16, B({1}) + stamp + B({2, 3})},
      {"SendWalk17", {2, 250, 252}, 6, 17, B({3}) + stamp + B({251, 253})},
      {"SendFace8", {1}, 7, 8, B({2})},
      {"SendChair1", {10, 20}, 8, 1, B({2, 11, 21})},
      {"SendChair1_2", {}, 8, 1, B({3})},
      {"SendEmote21", {14}, 9, 21, B({15})},
      {"SendAttack10", {2}, 11, 10, B({3}) + stamp},
      {"SendSpell1", {300}, 12, 1, B({48, 2}) + time},
      {"SendSpell30", {1, 1000}, 12, 30, B({2, 242, 4}) + time},
      // The target (300) goes before the spell (7).
      {"SendSpell31", {7, 300}, 12, 31, B({2}) + stamp + B({48, 2, 8, 254}) + time},
      {"SendSpell31_2", {7, 300}, 12, 31, B({3}) + stamp + B({48, 2, 8, 254}) + time},
      {"SendSpell33", {9}, 12, 33, B({10, 254}) + time},
      {"SendShop6", {300, 5}, 13, 6, B({48, 2}) + w4of5},
      {"SendShop11", {300, 1000, 5}, 13, 11, B({48, 2, 242, 4, 254, 254}) + w4of5},
      {"SendShop12", {300, 1000, 5}, 13, 12, B({48, 2, 242, 4, 254, 254}) + w4of5},
      {"SendShop13", {12}, 13, 13, B({13, 254})},
      {"SendItem10", {300}, 14, 10, B({48, 2})},
      {"SendItem21", {300, "note"}, 14, 21, B({48, 2, 255}) + "note"},
      {"SendItem24", {300, 1000, 10, 20}, 14, 24, B({48, 2, 242, 4, 254, 11, 21})},
      {"SendItem24", {300, 1000, -1, 20}, 14, 24, B({48, 2, 242, 4, 254, 255, 255})},
      {"SendItem24", {300, 1000, 5, -3}, 14, 24, B({48, 2, 242, 4, 254, 255, 255})},
      {"SendItem25", {300, 70000}, 14, 25, B({48, 2, 173, 24, 2})},
      {"SendItem27", {1000}, 14, 27, B({242, 4})},
      {"SendStatSkill4", {5, 300}, 16, 4, w4of5 + B({48, 2})},
      {"SendStatSkill7", {3}, 16, 7, B({2, 4, 254})},
      {"SendStatSkill7_2", {300}, 16, 7, B({3, 48, 2})},
      {"SendStatSkill9", {5, 300}, 16, 9, w4of5 + B({48, 2})},
      {"SendStatSkill13", {12}, 16, 13, B({13, 254})},
      {"SendStatSkill25", {5}, 16, 25, w4of5},
      {"SendToggle4", {}, 17, 4, "n"},
      {"SendToggle8", {}, 17, 8, "y"},
      {"SendToggle13", {}, 17, 13, "y"},
      {"SendToggle14", {}, 17, 14, "n"},
      {"SendTalk1", {"guild hi"}, 18, 1, "guild hi"},
      {"SendTalk13", {"group hi"}, 18, 13, "group hi"},
      {"SendTalk15", {"all hi"}, 18, 15, "all hi"},
      {"SendTalk17", {"admin"}, 18, 17, "admin"},
      {"SendTalk20", {"bob", "psst"}, 18, 20, "bob" + sep + "psst"},
      {"SendTalk21", {"hello"}, 18, 21, "hello"},
      {"SendTalk22", {"announce"}, 18, 22, "announce"},
      {"SendJukebox10", {3, 40}, 21, 10, B({4, 41})},
      {"SendJukebox13", {10, 20}, 21, 13, B({11, 21})},
      {"SendJukebox15", {0, 0, 300}, 21, 15, B({1, 1, 48, 2})},
      {"SendPlayerLookup1", {}, 22, 1, sep},
      {"SendPlayerLookup2", {"Bobby"}, 22, 2, "Bobby"},
      {"SendPlayerLookup18", {}, 22, 18, sep},
      {"SendParty1", {300}, 24, 1, B({1, 48, 2})},
      {"SendParty1_2", {300}, 24, 1, B({2, 48, 2})},
      {"SendParty2", {300}, 24, 2, B({1, 48, 2})},
      {"SendParty2_2", {300}, 24, 2, B({2, 48, 2})},
      {"SendRefresh1", {}, 25, 1, sep},
      {"SendPaperdoll1", {300}, 30, 1, B({48, 2})},
      {"SendPaperdoll4", {300, 1}, 30, 4, B({48, 2, 2})},
      {"SendPaperdoll7", {300, 0}, 30, 7, B({48, 2, 1})},
      {"SendTrade1", {300}, 32, 1, B({139, 48, 2})},
      {"SendTrade2", {300}, 32, 2, B({1, 48, 2})},
      {"SendTrade4", {300}, 32, 4, B({48, 2})},
      {"SendTrade5", {}, 32, 5, B({2})},
      {"SendTrade5_2", {}, 32, 5, B({1})},
      {"SendTrade7", {300, 100000}, 32, 7, B({48, 2, 66, 143, 2, 254})},
      {"SendTrade14", {}, 32, 14, B({1})},
      {"SendChest7", {10, 20, 300, 1000}, 33, 7, B({11, 21, 48, 2, 242, 4, 254})},
      {"SendChest9", {10, 20, 300}, 33, 9, B({11, 21, 48, 2})},
      {"SendChest13", {10, 20}, 33, 13, B({11, 21})},
      {"SendDoor13", {10, 20}, 34, 13, B({11, 21})},
      {"SendCommand240", {}, 35, 240, B({3, 254})},
      {"SendBank7", {100000, 5}, 36, 7, B({66, 143, 2, 254, 6, 254, 254})},
      {"SendBank9", {100000, 5}, 36, 9, B({66, 143, 2, 254, 6, 254, 254})},
      {"SendBank13", {12}, 36, 13, B({13, 254})},
      {"SendLocker7", {10, 20, 300, 1000}, 37, 7, B({11, 21, 48, 2, 242, 4, 254})},
      {"SendLocker9", {10, 20, 300}, 37, 9, B({11, 21, 48, 2})},
      {"SendLocker11", {}, 37, 11, B({2})},
      {"SendLocker13", {10, 20}, 37, 13, B({11, 21})},
      {"SendBarber11", {4, 7, 5}, 38, 11, B({5, 8}) + w4of5},
      {"SendBarber13", {12}, 38, 13, B({13, 254})},
      {"SendGuild1", {5, "Knights", "KN"}, 39, 1, w4of5 + sep + "Knights" + sep + "KN" + sep},
      {"SendGuild2", {300}, 39, 2, B({216, 80, 254, 254, 48, 2})},
      {"SendGuild4", {5, "KN"}, 39, 4, w4of5 + "KN"},
      {"SendGuild5",
       {5, "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9"},
       39,
       5,
       w4of5 + B({3, 254}) + "t1" + sep + "t2" + sep + "t3" + sep + "t4" + sep + "t5" + sep + "t6" +
           sep + "t7" + sep + "t8" + sep + "t9" + sep},
      {"SendGuild5_2", {5, "text"}, 39, 5, w4of5 + B({2, 254}) + "text"},
      {"SendGuild6",
       {5, "Knights", "knights of old", "KN"},
       39,
       6,
       w4of5 + sep + "Knights" + sep + "Knights of old" + sep + "KN" + sep},
      {"SendGuild8", {5, "a", "b"}, 39, 8, w4of5 + sep + "a" + sep + "b" + sep},
      {"SendGuild9", {5, "bob"}, 39, 9, w4of5 + B({2, 254}) + "bob"},
      {"SendGuild9_2", {5}, 39, 9, w4of5 + B({4, 254})},
      {"SendGuild9_3", {5, "bob"}, 39, 9, w4of5 + B({3, 254}) + "bob"},
      {"SendGuild10", {300}, 39, 10, B({48, 2})},
      {"SendGuild11", {5, 100000}, 39, 11, w4of5 + B({66, 143, 2, 254})},
      {"SendGuild13", {12}, 39, 13, B({13, 254})},
      {"SendGuild20", {5, "x"}, 39, 20, w4of5 + "x"},
      {"SendGuild21", {5, "y"}, 39, 21, w4of5 + "y"},
      {"SendGuild25", {5}, 39, 25, w4of5},
      {"SendGuild28", {5, "z"}, 39, 28, w4of5 + "z"},
      {"SendGuild29", {5, 3, "Captain"}, 39, 29, w4of5 + B({4}) + "Captain"},
      {"SendSit1", {10, 20}, 41, 1, B({2, 11, 21})},
      {"SendSit1_2", {}, 41, 1, B({3})},
      {"SendBoard4", {3, 300}, 43, 4, B({4, 254, 48, 2})},
      {"SendBoard6",
       {3, "Subject", "Body"},
       43,
       6,
       B({4, 254, 255}) + "Subject" + sep + "Body" + sep},
      {"SendBoard9", {3, 300}, 43, 9, B({4, 254, 48, 2})},
      {"SendBoard13", {7}, 43, 13, B({8, 254})},
      {"SendPriest1", {5, "I do"}, 46, 1, w4of5 + sep + "I do"},
      {"SendPriest2", {300}, 46, 2, B({48, 2})},
      {"SendPriest10", {5}, 46, 10, w4of5},
      {"SendPriest13", {12}, 46, 13, B({13, 254})},
      {"SendLaw1", {5, "I do"}, 47, 1, B({2}) + w4of5 + sep + "I do"},
      {"SendLaw1_2", {5, "I do"}, 47, 1, B({3}) + w4of5 + sep + "I do"},
      {"SendLaw13", {12}, 47, 13, B({13, 254})},
      {"SendInfo9", {300}, 48, 9, B({2, 48, 2})},
      {"SendInfo9_2", {300}, 48, 9, B({3, 48, 2})},
      {"SendInfo20", {"sword"}, 48, 20, "sword"},
      {"SendInfo21", {"bob", "spam"}, 48, 21, "bob" + sep + "spam"},
      {"SendInn1", {300}, 49, 1, session + B({48, 2})},
      {"SendInn2", {300}, 49, 2, session + B({48, 2})},
      {"SendInn3",
       {300, "a", "b", "c"},
       49,
       3,
       session + B({255, 48, 2, 255}) + "a" + sep + "b" + sep + "c"},
      {"SendInn4", {300}, 49, 4, B({48, 2})},
      {"SendInn13", {12}, 49, 13, B({13, 254})},
      {"SendQuest2", {12, 300, 1000}, 50, 2, session + B({13, 254, 48, 2, 242, 4, 2, 1})},
      {"SendQuest2_2", {12, 300, 1000, 3}, 50, 2, session + B({13, 254, 48, 2, 242, 4, 3, 4})},
      {"SendQuest10", {12, 0}, 50, 10, B({13, 254, 1, 254})},
      {"SendQuest18", {}, 50, 18, B({2})},
      {"SendQuest18_2", {}, 50, 18, B({3})},
      {"SendBook1", {300}, 51, 1, B({48, 2})},
      {"SendCaptcha1", {300}, 249, 1, B({48, 2})},
      {"SendCaptcha3", {"XK4Q"}, 249, 3, B({3, 254}) + "XK4Q"},
  };
}

// Prints the call for failure messages, numbers bare and texts quoted, for example SendItem21(300
// "note" ).
std::string Describe(const BuilderCase& c) {
  std::string text = c.name + "(";
  for (const auto& arg : c.args) {
    if (const auto* n = std::get_if<std::int32_t>(&arg))
      text += std::to_string(*n) + " ";
    else
      text += "\"" + std::get<std::string>(arg) + "\" ";
  }
  return text + ")";
}

// An ASSERT in a void helper returns from this helper only, so on a wrong request count the
// caller's loop still moves on to the next case and one bad builder does not hide the rest.
void ExpectOneRequest(const RecordingRequestSink& sink, const BuilderCase& c) {
  ASSERT_EQ(sink.sent.size(), 1u) << Describe(c);
  const auto& request = sink.sent.front();
  // The family enum is compared as its number to match the table.
  EXPECT_EQ(static_cast<int>(request.family), c.family) << Describe(c);
  EXPECT_EQ(request.action, c.action) << Describe(c);
  EXPECT_EQ(request.fields, c.fields) << Describe(c);
}

// Comparing sets of names fails both when a builder in the table has no case and when a case names
// a builder the table lacks. Repeated names such as SendItem24 collapse to one.
TEST(PacketOperatorTableTest, CoversEveryBuilder) {
  std::set<std::string> tested;
  for (const auto& c : AllBuilders()) tested.insert(c.name);
  std::set<std::string> all;
  for (const auto& [name, call] : PacketOperatorCalls()) all.insert(name);
  EXPECT_EQ(tested, all);
}

// One fixture serves every case, so throttle and clock state carry from case to case; only the
// sink is cleared between calls.
TEST_F(PacketOperatorTest, EveryBuilderSendsItsFamilyActionAndFields) {
  for (const auto& c : AllBuilders()) {
    sink_.sent.clear();
    Call(c.name, c.args);
    ExpectOneRequest(sink_, c);
  }
}

// The same cases with the bytes 254 and 255 typed into every text, at its
// start, in its middle and at its end: they never reach the request.
TEST_F(PacketOperatorTest, TypedReservedBytesNeverReachARequest) {
  // Counts cases that had text to alter. The final check fails if none did, which would otherwise
  // let the test pass without checking anything.
  int withText = 0;
  // c is a copy, so its arguments can be rewritten in place.
  for (auto c : AllBuilders()) {
    bool changed = false;
    for (auto& arg : c.args) {
      if (auto* text = std::get_if<std::string>(&arg)) {
        // For "alice" the middle is 2 and the text becomes 255, "al", 254, 255, "ice", 254, yet
        // the expected fields stay those from AllBuilders.
        const std::size_t middle = text->size() / 2;
        *text = "\xFF" + text->substr(0, middle) + "\xFE\xFF" + text->substr(middle) + "\xFE";
        changed = true;
      }
    }
    // Cases with only numbers would just repeat the previous test, so they are skipped.
    if (!changed) continue;
    ++withText;
    sink_.sent.clear();
    Call(c.name, c.args);
    ExpectOneRequest(sink_, c);
  }
  EXPECT_GT(withText, 0);
}

// Each case must produce no request at all: empty text, text made only of 254 and 255 bytes, or a
// session id of 0 for the account builders that carry the session.
TEST_F(PacketOperatorTest, ConditionalBuildersSendNothingWhenTheirConditionFails) {
  const struct {
    std::string name;
    CallArgs args;
    std::int32_t session;
  } cases[] = {
      {"SendAccount1", {""}, kSession},
      {"SendAccount1", {"\xFF\xFE"}, kSession},
      {"SendAccount2", {"alice", "a@b.c"}, 0},
      {"SendAccount6", {"alice", "pw", "pw", "Alice A", "a@b.c", "ABC1234"}, 0},
      {"SendAccount6Basic", {"alice", "pw", "pw", "Alice A", "a@b.c"}, 0},
      {"SendItem21", {300, ""}, kSession},
      {"SendItem21", {300, "\xFF"}, kSession},
      {"SendTalk1", {""}, kSession},
      {"SendTalk21", {""}, kSession},
      {"SendTalk21", {"\xFF\xFF"}, kSession},
      {"SendPlayerLookup2", {""}, kSession},
      {"SendInfo20", {""}, kSession},
      {"SendInfo21", {"", "spam"}, kSession},
      {"SendInfo21", {"bob", ""}, kSession},
  };
  for (const auto& c : cases) {
    sink_.sent.clear();
    sink_.sessionId = c.session;
    Call(c.name, c.args);
    EXPECT_TRUE(sink_.sent.empty()) << c.name;
  }
}

TEST_F(PacketOperatorTest, AccountCodeIsSentOnlyWithExactlySevenCharacters) {
  // Every SendAccount6 request here starts with the session, a separator, the five texts and the
  // machine name and serial, each followed by 255; only the account code and its separator vary.
  const std::string head = B({78, 254, 255}) + "a" + B({255}) + "b" + B({255}) + "c" + B({255}) +
                           "d" + B({255}) + "e" + B({255}) + "gamebox" + B({255}) + "123456789" +
                           B({255});
  // The last code is split into two literals because a hex escape takes every hex digit that
  // follows. Written as one literal, "\xFF1234" would be read as a single escape rather than byte
  // 255 followed by "1234".
  const struct {
    std::string code;
    std::string tail;
  } cases[] = {
      {"ABC123", ""},
      {"ABC1234", "ABC1234" + B({255})},
      {"ABC12345", ""},
      {"", ""},
      // Seven once the reserved bytes are left out.
      {"ABC\xFF"
       "1234",
       "ABC1234" + B({255})},
  };
  // Codes of six or eight characters, and the empty code, leave out both the code and its
  // separator.
  for (const auto& c : cases) {
    sink_.sent.clear();
    operator_.SendAccount6({"a", "b", "c", "d", "e"}, c.code);
    ASSERT_EQ(sink_.sent.size(), 1u);
    EXPECT_EQ(sink_.sent[0].fields, head + c.tail) << c.code;
  }
}

TEST_F(PacketOperatorTest, MachineTextsAreCut) {
  // Longer than sixteen characters, so the cut shows.
  machine_.name = "a-very-long-host-name-of-a-build-machine";
  // The largest unsigned 32-bit value; read as a signed number it would print as -1 instead of
  // 4294967295.
  machine_.serial = 4'294'967'295u;
  operator_.SendAccount6Basic({"a", "b", "c", "d", "e"});
  ASSERT_EQ(sink_.sent.size(), 1u);
  // The search includes the separators on both sides, so it proves the name ends exactly after
  // sixteen characters rather than merely starting with them.
  const std::string& fields = sink_.sent[0].fields;
  // Sixteen characters of the name; the serial as an unsigned number.
  EXPECT_NE(fields.find(B({255}) + "a-very-long-host" + B({255}) + "4294967295" + B({255})),
            std::string::npos);
}

// Each case gets its own throttle and operator, both reading the shared clock, so a commit in one
// case cannot hold back the next. Walks, Attack10, Spell1 and both Spell31 builders close the
// throttle; Spell30, Spell33 and Face8 send a request but leave it open.
TEST_F(PacketOperatorTest, ActionBuildersCommitTheThrottleAndOthersDoNot) {
  const struct {
    std::string name;
    CallArgs args;
    bool commits;
  } cases[] = {
      {"SendWalk8", {1, 2, 3}, true},  {"SendWalk16", {1, 2, 3}, true},
      {"SendWalk17", {1, 2, 3}, true}, {"SendAttack10", {1}, true},
      {"SendSpell1", {4}, true},       {"SendSpell31", {4, 5}, true},
      {"SendSpell31_2", {4, 5}, true}, {"SendSpell30", {1, 4}, false},
      {"SendSpell33", {4}, false},     {"SendFace8", {1}, false},
  };
  for (const auto& c : cases) {
    ActionThrottle throttle(clock_);
    PacketOperator requests(sink_, throttle, clock_, machine_);
    clock_.steadyMs += 10'000;
    ASSERT_TRUE(throttle.CanAct());
    PacketOperatorCalls().at(c.name)(requests, c.args);
    // Right after a committed action the throttle holds the next one back.
    EXPECT_EQ(throttle.CanAct(), !c.commits) << c.name;
  }
}

// A drop confirmation that starts on with step 4 and switches itself off when cleared, so a test
// can see whether the warning path ran.
class FakeGoldDrop final : public GoldDropConfirmation {
 public:
  bool IsDropConfirmationOn() const override { return on; }
  void ClearDropConfirmation() override { on = false; }
  std::int16_t GoldDropConfirmationStep() const override { return step; }
  bool on = true;
  std::int16_t step = 4;  // drops of 5,000 gold or more ask first
};

// Game-side UI calls. The gold drop tests expect only ShowMessage, and the StrictMock wrapper in
// GoldDropTest fails on any other call.
class MockGame : public core::GameControllerService {
 public:
  MOCK_METHOD(bool, MessageBoxOpen, (), (const, override));
  MOCK_METHOD(void, CloseMessageBox, (), (override));
  MOCK_METHOD(bool, QuestionOpen, (), (const, override));
  MOCK_METHOD(void, CloseQuestion, (), (override));
  MOCK_METHOD(bool, InputBoxOpen, (), (const, override));
  MOCK_METHOD(void, CloseInputBox, (), (override));
  MOCK_METHOD(bool, FormOpen, (), (const, override));
  MOCK_METHOD(void, CloseForm, (), (override));
  MOCK_METHOD(bool, AmountBoxOpen, (), (const, override));
  MOCK_METHOD(void, CloseAmountBox, (), (override));
  MOCK_METHOD(void, ClosePlayerMenu, (), (override));
  MOCK_METHOD(void, ShowMessage,
              (std::int32_t, std::int32_t, const std::string&, const std::string&), (override));
};

// Members are built in declaration order: the seeded random, the temporary folder, the file
// controller, the working-directory helper given the folder's path, then the string container over
// the file controller.
class GoldDropTest : public PacketOperatorTest {
 protected:
  GoldDropTest() : files_(random_), inside_(folder_.Path()), texts_(files_, 0) {
    // Sixty-one CR LF separated caption and message pairs, so that pair 61, the one the large-drop
    // warning shows, exists in data file 5.
    std::string pairs;
    for (int n = 1; n <= 61; ++n)
      pairs += "caption " + std::to_string(n) + "\r\nmessage " + std::to_string(n) + "\r\n";
    folder_.Write(files_.DataFilePath(5), pairs);
    // Hands the operator the confirmation, sound, game and text services that the drop warning
    // uses.
    operator_.SetDropWarningServices({&confirmation_, &sfx_, &game_, &texts_});
  }

  platform::SeededRandom random_{1};
  test_support::TempFolder folder_;
  core::FileController files_;
  test_support::WorkingDirectory inside_;
  core::StringContainer texts_;
  FakeGoldDrop confirmation_;
  ::testing::StrictMock<core::MockSfx> sfx_;
  ::testing::StrictMock<MockGame> game_;
};

TEST_F(GoldDropTest, LargeGoldDropIsHeldBackOnceWithAWarning) {
  // The warning plays effect 5 and shows text pair 61; any other call on the strict mocks fails
  // the test.
  EXPECT_CALL(sfx_, PlayEffectFull(5));
  EXPECT_CALL(game_, ShowMessage(1, 0, "caption 61", "message 61"));
  // 5,000 gold meets the threshold, so the first call sends nothing and switches the confirmation
  // off.
  operator_.SendItem24(1, 5000, 10, 20);
  EXPECT_TRUE(sink_.sent.empty());
  EXPECT_FALSE(confirmation_.on);

  // Asked once: the same drop now goes out.
  operator_.SendItem24(1, 5000, 10, 20);
  ASSERT_EQ(sink_.sent.size(), 1u);
  // Item 1 in width 2 is 2, 254. 5,000 is 19×253 + 193, so in width 3 it is 194, 20, 254; the
  // coordinates follow as 11, 21.
  EXPECT_EQ(sink_.sent[0].fields, B({2, 254, 194, 20, 254, 11, 21}));
}

// With no expectations set on the strict mocks, any warning sound or message here fails the case.
TEST_F(GoldDropTest, OtherDropsGoOutWithoutAWarning) {
  const struct {
    const char* what;
    bool on;
    std::int32_t itemId;
    std::int32_t amount;
  } cases[] = {
      {"gold below the threshold", true, 1, 4999},
      {"confirmation off", false, 1, 100000},
      {"not gold", true, 2, 100000},
  };
  for (const auto& c : cases) {
    sink_.sent.clear();
    confirmation_.on = c.on;
    operator_.SendItem24(c.itemId, c.amount, 10, 20);
    EXPECT_EQ(sink_.sent.size(), 1u) << c.what;
    // A drop sent without a warning must leave the confirmation setting as it was.
    EXPECT_EQ(confirmation_.on, c.on) << c.what;
  }
}

// The menu, tables and map as the data-file step reads them.
class FakeDataFileSteps final : public DataFileSteps {
 public:
  // Reasons in the set count as missing files. NextPiece returns 10 + reason, so each reason's
  // request carries a different byte.
  bool BusyReason(int reason) const override { return reasons.count(reason) != 0; }
  std::int32_t SessionId() const override { return 300; }
  std::int32_t EnterId() const override { return 70000; }
  std::int32_t CurrentMapId() const override { return 260; }
  std::int32_t NextPiece(int reason) const override { return 10 + reason; }
  void FileRequested() override { ++requested; }
  // Counts each load and reports success or failure as configured.
  bool LoadTables() override {
    ++loads;
    return tablesLoad;
  }
  std::set<int> reasons;
  bool tablesLoad = true;
  int requested = 0;
  int loads = 0;
};

// Only the lowest reason in the set is requested. The first field byte is that reason + 1,
// followed by session 300 in width 2. Reason 1 then adds map 260 (1×253 + 7, so 8, 2). Reasons 2,
// 4 and 5 add NextPiece(reason) as one digit; for reason 2 that is 12 + 1 = 13.
TEST_F(PacketOperatorTest, TheDataFileStepAsksForTheFirstMissingFileOrEnters) {
  // Session 300 in width 2 and 3: 48, 2 (, 254); map 260: 8, 2.
  const std::pair<std::set<int>, std::string> cases[] = {
      {{1, 2, 5}, B({2, 48, 2, 8, 2})},
      {{2, 3}, B({3, 48, 2, 13})},
      {{4, 5}, B({5, 48, 2, 15})},
      {{5}, B({6, 48, 2, 16})},
  };
  for (const auto& [reasons, fields] : cases) {
    sink_.sent.clear();
    FakeDataFileSteps steps;
    steps.reasons = reasons;
    operator_.RequestDataFilesOrEnter(steps);
    ASSERT_EQ(sink_.sent.size(), 1u);
    EXPECT_EQ(sink_.sent[0].family, PacketFamily::Welcome);
    EXPECT_EQ(sink_.sent[0].action, 5);
    EXPECT_EQ(sink_.sent[0].fields, fields);
    // Asking for a file records one request and does not load the tables.
    EXPECT_EQ(steps.requested, 1);
    EXPECT_EQ(steps.loads, 0);
  }
  // Nothing missing: the tables load, then Welcome 15 with the session id
  // in width 3 and the enter id in width 4 (70000: 173, 24, 2, 254).
  sink_.sent.clear();
  FakeDataFileSteps steps;
  // With no reasons set, no file is missing.
  operator_.RequestDataFilesOrEnter(steps);
  ASSERT_EQ(sink_.sent.size(), 1u);
  EXPECT_EQ(sink_.sent[0].action, 15);
  EXPECT_EQ(sink_.sent[0].fields, B({48, 2, 254, 173, 24, 2, 254}));
  // A table that does not load keeps the client out of the game.
  sink_.sent.clear();
  // LoadTables returning false must stop the Welcome 15 request.
  steps.tablesLoad = false;
  operator_.RequestDataFilesOrEnter(steps);
  EXPECT_TRUE(sink_.sent.empty());
}

}  // namespace
}  // namespace protocol
