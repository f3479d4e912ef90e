// What the account and login replies leave in the hub, the menu and the
// connection: delays, limits, the failed-login count and the session.
#include <gtest/gtest.h>

#include "dispatch_fixture.h"

namespace dispatch::test {
namespace {

// Family numbers of the account and login replies.
constexpr std::uint8_t kAccount = 2, kLogin = 4;

TEST(AccountReplies, TheRequestDelayIsASigned16BitNumberHeldTo10To600Seconds) {
  struct Case {
    std::uint32_t seconds;
    std::int32_t storedMs;
  } const cases[] = {{5, 10000}, {10, 10000}, {300, 300000}, {700, 600000}, {32767, 600000},
                     {32768, 10000}, {64008, 10000}};
  for (const Case& c : cases) {
    DispatchFixture f;
    f.Dispatch(kAccount, 220, Num(c.seconds, 2) + Num(1, 1));
    EXPECT_EQ(f.hub.RequestDelay(), c.storedMs) << c.seconds;
    // The trailing byte 1 sets the request kind in every case.
    EXPECT_TRUE(f.hub.RequestKind());
  }
  DispatchFixture f;
  f.hub.SetRequestKind(true);
  // Without the trailing byte the request kind ends up false, even though it was true before.
  f.Dispatch(kAccount, 220, Num(60, 2));
  EXPECT_FALSE(f.hub.RequestKind());
}

TEST(AccountReplies, TheSessionReplyStartsTheDelayedRequestOnlyForAProvedServer) {
  for (const bool proved : {true, false}) {
    DispatchFixture f;
    f.client.SetAnswerMatches(proved);
    f.hub.SetRequestKind(true);
    // Two-byte session id 77, then a one-byte sequence start of 40.
    f.Dispatch(kAccount, 3, Num(77, 2) + Num(40, 1));
    EXPECT_EQ(f.hub.DelayedRequestActive(), proved);
    // For a server that is not proved, the session id and the sequence start stay 0 and nothing is
    // logged.
    EXPECT_EQ(f.client.sessionId, proved ? 77 : 0);
    EXPECT_EQ(f.client.sequenceStart, proved ? 40 : 0);
    if (proved)
      EXPECT_EQ(f.log.back(),
                "message 2 'Account Validation' 'Email validation required by server.'");
    else
      EXPECT_TRUE(f.log.empty());
  }
}

TEST(AccountReplies, AnyOtherCodeStopsTheDelayedRequestFirst) {
  for (const std::uint32_t code : {1u, 4u, 9u}) {
    DispatchFixture f;
    // The delayed request is started first so that each code can be seen stopping it.
    f.hub.StartDelayedRequest();
    f.Dispatch(kAccount, 3, Num(code, 2));
    EXPECT_FALSE(f.hub.DelayedRequestActive()) << code;
  }
}

TEST(LoginReplies, CreationLimitsAreStoredAndTheNameLengthHeldTo12To14) {
  struct Case {
    std::uint32_t nameLength;
    int stored;
  } const cases[] = {{0, 12}, {12, 12}, {13, 13}, {14, 14}, {20, 14}};
  for (const Case& c : cases) {
    DispatchFixture f;
    // The 40000 hair styles are stored as they are, with no signed reading, unlike the request
    // delay.
    f.Dispatch(kLogin, 220, Num(6, 2) + Num(40000, 2) + Num(c.nameLength, 1));
    EXPECT_EQ(f.hub.NameLengthLimit(), c.stored) << c.nameLength;
    EXPECT_EQ(f.menu.skinCount, 6);
    EXPECT_EQ(f.menu.hairStyleCount, 40000);
  }
}

TEST(LoginReplies, TooManyFailedLoginsGoBackToTheMainScreen) {
  // Code 2 (wrong password) allows two failures, code 1 three.
  struct Case {
    std::uint32_t code;
    std::int32_t failuresBefore;
    std::int32_t screen;
  } const cases[] = {{2, 0, 4}, {2, 1, 4}, {2, 2, 1}, {1, 2, 4}, {1, 3, 1}, {1, 9, 1}};
  for (const Case& c : cases) {
    DispatchFixture f;
    f.client.failedLogins = c.failuresBefore;
    f.Dispatch(kLogin, 3, Num(c.code, 2));
    EXPECT_EQ(f.client.failedLogins, c.failuresBefore + 1);
    EXPECT_EQ(f.hub.GetSubState(), c.screen) << c.code << " after " << c.failuresBefore;
    const bool returned = c.screen == 1;
    // Only a return to screen 1 ends the log with the fixed menu background.
    EXPECT_EQ(f.log.back() == "menu background fixed", returned);
  }
}

TEST(LoginReplies, OnTheSoftPadAWrongAccountStartsOverAndAWrongPasswordClearsThePad) {
  DispatchFixture f;
  f.hub.SetSubState(8);
  f.client.failedLogins = 2;
  // Code 1 with 2 failures before makes 3, so the pads are cleared, the count is reset to 0 and
  // the login box is rebuilt on sub-state 7.
  f.Dispatch(kLogin, 3, Num(1, 2));
  EXPECT_EQ(f.hub.GetSubState(), 7);
  EXPECT_EQ(f.log, (Log{"failures 3", "typing off", "message 1 'T21' 'M21'", "text 2 ''",
                        "focus 2", "login confirm on", "softpad account ''",
                        "softpad password ''", "remove boxes", "failures 0", "list screen",
                        "add box 1 2 402 353 161 20", "filter 1 2", "max 1 16", "focus 1"}));

  DispatchFixture g;
  g.hub.SetSubState(8);
  // Code 2 keeps sub-state 8 and only empties the password pad.
  g.Dispatch(kLogin, 3, Num(2, 2));
  EXPECT_EQ(g.hub.GetSubState(), 8);
  EXPECT_EQ(g.log.back(), "softpad password ''");
  EXPECT_EQ(g.client.failedLogins, 1);
}

}  // namespace
}  // namespace dispatch::test
