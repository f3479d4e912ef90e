// Every account, login, character and upkeep reply against what it asks of
// the menu, the text boxes, the graphics, the sounds and the connection, in
// order; then each message cut short at every length and grown past its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch_fixture.h"

namespace dispatch::test {
namespace {

// Family numbers the rows are dispatched under.
constexpr std::uint8_t kConnection = 1, kAccount = 2, kCharacter = 3, kLogin = 4;

// One message, the exact ordered log it must produce, and the sub-state it must leave.
struct Row {
  const char* name;
  std::uint8_t family;
  std::uint8_t action;
  std::string fields;
  Log expected;
  std::int32_t screen = 4;  // the menu screen after it; every row starts on 4
  // False where bytes past the end would change what the message does (a
  // field that is tested for presence).
  bool complete = true;
};

// Records that every refused login, codes 4 to 9, ends with after its own records.
const std::string kLoginRefusedCommon[] = {"text 1 ''", "text 2 ''", "focus 2", "login confirm off"};

Log WithRefusedCommon(Log head) {
  // Appends the common records after the code's own; code 4 logs "banned" and then these four.
  head.insert(head.end(), std::begin(kLoginRefusedCommon), std::end(kLoginRefusedCommon));
  return head;
}

// The text box that code 12 adds when it opens the name prompt.
const std::string kPromptOpened = "add box 12 2 213 88 132 20";

std::vector<Row> Rows() {
  return {
      {"Connection 8", kConnection, 8, Num(300, 2) + Num(5, 1), {"sequence 295", "send 1 240 'k'"}},
      {"Connection 8 negative start", kConnection, 8, Num(3, 2) + Num(10, 1),
       {"sequence -7", "send 1 240 'k'"}},
      {"Account 2 code 0", kAccount, 2, Num(0, 2),
       {"message 1 'Too many Signups' 'Too many signup attempts on this email, Please try again "
        "tomorrow'",
        "typing on", "account confirm on", "focus 10"}},
      {"Account 2 code 1", kAccount, 2, Num(1, 2), {"close message", "signup screen 0"}},
      {"Account 2 code 5", kAccount, 2, Num(5, 2),
       {"message 1 'Too Busy' 'Sorry, the server currently too busy. Please try again in a minute.'",
        "typing on", "account confirm on", "focus 10"}},
      {"Account 3 code 1", kAccount, 3, Num(1, 2),
       {"typing off", "message 1 'T24' 'M24'", "account confirm on", "text 1 ''", "focus 1"}},
      {"Account 3 code 2", kAccount, 3, Num(2, 2),
       {"typing off", "message 1 'T25' 'M25'", "account confirm on", "text 1 ''", "focus 1"}},
      {"Account 3 code 3", kAccount, 3, Num(3, 2),
       {"remove boxes", "menu background fixed", "typing off", "message 1 'T26' 'M26'"}, 1},
      {"Account 3 code 4", kAccount, 3, Num(4, 2), {}},
      {"Account 3 code 5", kAccount, 3, Num(5, 2),
       {"text 1 ''", "text 5 ''", "focus 1", "password confirm on", "typing off",
        "message 1 'T27' 'M27'"}},
      {"Account 3 code 6", kAccount, 3, Num(6, 2),
       {"remove boxes", "close prompt", "typing off", "message 1 'T28' 'M28'"}},
      {"Account 3 code 7", kAccount, 3, Num(7, 2), {"reason 3 on", "remove boxes", "typing off"}},
      {"Account 3 code 8", kAccount, 3, Num(8, 2),
       {"message 1 'Wrong PIN' 'Please enter the 7-digit code you received in your email.'",
        "typing on", "account confirm on", "focus 22", "signup step 2"}},
      {"Account 3 code 9", kAccount, 3, Num(9, 2), {}},
      {"Account 3 session with sequence", kAccount, 3, Num(12, 2) + Num(9, 1),
       {"session 12", "sequence 9", "typing off", "message 2 'T29' 'M29'"}},
      {"Account 3 session alone", kAccount, 3, Num(4000, 2),
       {"session 4000", "typing off", "message 2 'T29' 'M29'"}, 4, false},
      {"Login 3 code 1", kLogin, 3, Num(1, 2),
       {"failures 1", "typing off", "message 1 'T21' 'M21'", "text 2 ''", "focus 2",
        "login confirm on"}},
      {"Login 3 code 2", kLogin, 3, Num(2, 2),
       {"failures 1", "typing off", "message 1 'T22' 'M22'", "text 2 ''", "focus 2",
        "login confirm on"}},
      {"Login 3 code 3 without a list", kLogin, 3, Num(3, 2),
       {"remove boxes", "clear effects", "selection screen", "sound 5", "login confirm on",
        "slot 0"},
       5, false},
      {"Login 3 code 4", kLogin, 3, Num(4, 2), WithRefusedCommon({"banned"})},
      {"Login 3 code 5", kLogin, 3, Num(5, 2),
       WithRefusedCommon({"typing off", "message 1 'T23' 'M23'"})},
      {"Login 3 code 6", kLogin, 3, Num(6, 2), WithRefusedCommon({"reason 4 on"})},
      {"Login 3 code 7", kLogin, 3, Num(7, 2), WithRefusedCommon({"reason 5 on"})},
      {"Login 3 code 8", kLogin, 3, Num(8, 2), WithRefusedCommon({"reason 6 on"})},
      {"Login 3 code 9", kLogin, 3, Num(9, 2), WithRefusedCommon({})},
      {"Login 3 code 0", kLogin, 3, Num(0, 2), {}},
      {"Login 9 code 1", kLogin, 9, Num(1, 2), {"sound 2", "recover step 0", "text 1 'Mira'"}},
      {"Login 9 code 0", kLogin, 9, Num(0, 2), {}},
      {"Login 6 code 0", kLogin, 6, Num(0, 2),
       {"message 4 'Account not found' 'Sorry, Account mira_b does not exist in the database.'"}},
      {"Login 6 code 1", kLogin, 6, Num(1, 2),
       {"message 5 'Account recover' 'Recover request accepted. You will receive the recovery "
        "email shortly.'"}},
      {"Login 6 code 2", kLogin, 6, Num(2, 2) + kSep + "m***@example.org",
       {"message 5 'Account recover' 'Recover request accepted. Check m***@example.org in a few "
        "minutes.'"}},
      {"Login 6 code 3", kLogin, 6, Num(3, 2),
       {"message 4 'Too many attempts' 'Too many account lookups from this connection. Please "
        "wait a few minutes.'"}},
      {"Login 6 code 4", kLogin, 6, Num(4, 2),
       {"message 4 'Recover Disabled' 'Sorry, the recover system is currently disabled. Please "
        "try again later.'"}},
      {"Login 6 code 5", kLogin, 6, Num(5, 2),
       {"message 4 'Too Busy' 'Sorry, the recover system is currently too busy. Please try again "
        "later.'"}},
      {"Login 6 code 6", kLogin, 6, Num(6, 2),
       {"message 4 'Too many attempts' 'Too many requests have been sent to this email, Please "
        "try again tomorrow.'"}},
      {"Login 6 code 9", kLogin, 6, Num(9, 2),
       {"message 4 'Recover Disabled' 'Sorry, the recover system is currently disabled. Please "
        "try again later.'"}},
      {"Login 2 code 0", kLogin, 2, Num(0, 2),
       {"message 4 'Wrong code' 'Sorry, the code you entered is invalid. Please try a new attempt "
        "later.'"}},
      {"Login 2 code 1", kLogin, 2, Num(1, 2), {"recover step 3"}},
      {"Login 2 code 2", kLogin, 2, Num(2, 2), {}},
      {"Login 5 code 0", kLogin, 5, Num(0, 2),
       {"message 4 'Recovery Failed' 'An unexpected error occured during recovery. Please try "
        "again later.'"}},
      {"Login 5 code 1", kLogin, 5, Num(1, 2),
       {"message 4 'Recovery Complete' 'Congratulations, use the new password to login your "
        "account.'"}},
      {"Login 5 code 2", kLogin, 5, Num(2, 2), {}},
      {"Character 8", kCharacter, 8, Num(33, 2) + Num(5001, 4),
       {"session 33", "close prompt", "awaiting deletion 5001", "typing off",
        "message 3 'T30' 'Character '' M30'"}},
      {"Character 8 short", kCharacter, 8, Num(33, 2) + Num(1, 1), {}, 4, false},
      {"Character 3 code 1", kCharacter, 3, Num(1, 2),
       {"typing off", "message 1 'T31' 'M31'", "create confirm on", "text 12 ''", "focus 12"}},
      {"Character 3 code 2", kCharacter, 3, Num(2, 2),
       {"remove boxes", "close prompt", "typing off", "message 1 'T32' 'M32'"}},
      {"Character 3 code 3", kCharacter, 3, Num(3, 2),
       {"remove boxes", "close prompt", "typing off", "message 1 'T32' 'M32'"}},
      {"Character 3 code 4", kCharacter, 3, Num(4, 2),
       {"typing off", "message 1 'T33' 'M33'", "create confirm on", "text 12 ''", "focus 12"}},
      {"Character 3 code 5 without a list", kCharacter, 3, Num(5, 2),
       {"remove boxes", "close prompt", "typing off", "message 1 'T34' 'M34'"}, 4, false},
      {"Character 3 code 6 without a list", kCharacter, 3, Num(6, 2), {"sound 6"}, 4, false},
      {"Character 3 code 8", kCharacter, 3, Num(8, 2), {}},
      {"Character 3 code 12", kCharacter, 3, Num(12, 2),
       {"prompt picture", "session 12", "remove boxes", kPromptOpened, "filter 12 5", "case 12 5",
        "blanks 12 0", "option 12 0", "background 12 0", "max 12 12", "focus 12",
        "create confirm on", "typing on", "prompt 2"}},
      {"Family 10", 10, 8, Num(300, 2), {}},
      {"Account 9", kAccount, 9, Num(1, 2), {}},
      {"Login 4", kLogin, 4, Num(3, 2), {}},
  };
}

// A fixture in a known menu state: on the login screen, with a typed account
// name in box 1 and the account name of the last request stored.
struct TableFixture : DispatchFixture {
  TableFixture() {
    // The typed account name in box 1.
    edits.texts[1] = "Mira";
    // The stored account name; login 6 code 0 expects it in lowercase as "mira_b".
    hub.AccountTexts()[0] = "Mira_B";
  }
};

void Expect(const Row& row, const std::string& fields, const char* variant) {
  // A fresh fixture for each call, so rows and variants share no state.
  TableFixture f;
  f.Dispatch(row.family, row.action, fields);
  EXPECT_EQ(f.log, row.expected) << row.name << " (" << variant << ")";
  EXPECT_EQ(f.hub.GetSubState(), row.screen) << row.name << " (" << variant << ")";
}

TEST(ReplyTable, EachMessageDoesWhatItsRowSays) {
  for (const Row& row : Rows()) Expect(row, row.fields, "exact");
}

TEST(ReplyTable, BytesPastTheEndChangeNothing) {
  // A separator, some text, and 60000 bytes of 0x07 after the real fields.
  const std::string tail = kSep + "trailing" + kSep + std::string(60000, '\x07');
  for (const Row& row : Rows())
    if (row.complete) Expect(row, row.fields + tail, "oversized");
}

TEST(ReplyTable, EveryCutOfEveryMessageIsHandledAndTheNextOneToo) {
  // Under the sanitizers a read past a cut fails here.
  for (const Row& row : Rows()) {
    // Every proper prefix of the fields, from empty up to one byte short.
    for (std::size_t length = 0; length < row.fields.size(); ++length) {
      TableFixture f;
      f.Dispatch(row.family, row.action, row.fields.substr(0, length));
      // A connection message sent right after the cut one must still reach its "send"; this shows
      // the cut message left dispatching working.
      f.Dispatch(kConnection, 8, Num(20, 2) + Num(1, 1));
      // Checked first because back() on an empty log is undefined.
      ASSERT_FALSE(f.log.empty());
      EXPECT_EQ(f.log.back(), "send 1 240 'k'") << row.name << " cut at " << length;
    }
  }
}

TEST(ReplyTable, EmptyRepliesDoOnlyWhatCodeZeroDoes) {
  struct Empty {
    std::uint8_t family, action;
    Log expected;
  };
  // Connection 8 with no fields computes sequence 0, and login 2 with no fields logs the same
  // message as code 0.
  const Empty cases[] = {
      {kConnection, 8, {"sequence 0", "send 1 240 'k'"}},
      {kAccount, 3, {}},
      {kLogin, 3, {}},
      {kCharacter, 3, {}},
      {kCharacter, 8, {}},
      {kLogin, 2, {"message 4 'Wrong code' 'Sorry, the code you entered is invalid. Please try a "
                   "new attempt later.'"}},
  };
  for (const Empty& c : cases) {
    TableFixture f;
    // Started so each case shows whether its reply clears the delayed request.
    f.hub.StartDelayedRequest();
    f.Dispatch(c.family, c.action, "");
    EXPECT_EQ(f.log, c.expected) << int(c.family) << " " << int(c.action);
    // Account 3 clears the menu timers before it reads its code.
    EXPECT_EQ(f.hub.DelayedRequestActive(), c.family != kAccount);
  }
}

}  // namespace
}  // namespace dispatch::test
