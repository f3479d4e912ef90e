// Presses on the menu screens without an open box: the main buttons, Play,
// the login screens and the keypad.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "input/menu_input_fixture.h"

namespace menu_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The four main-menu buttons share x 100 and sit 40 pixels apart in y, so each test presses the
// same points; the exit test below shows that their zones can overlap at a shared edge.
constexpr platform::Point kCreateAccount{100, 300};
constexpr platform::Point kPlay{100, 340};
constexpr platform::Point kCredits{100, 380};
constexpr platform::Point kExit{100, 420};

// Uses MenuInputTest's default constructor, under which the login screen skips the keypad;
// KeypadSettingTest passes false to get the keypad screens instead.
class MenuScreensTest : public MenuInputTest {};

// Exit leaves the screen on main and only raises closeRequests_.
TEST_F(MenuScreensTest, ExitAsksTheMainWindowToCloseAndTheLowerEdgeOfCreditsIsExitsToo) {
  Press(kExit.x, kExit.y);
  EXPECT_EQ(closeRequests_, 1);
  EXPECT_EQ(Screen(), core::kScreenMain);
  // y 400 lies in both the credits and the exit zones, so one press runs both: a second close
  // request is counted and the screen also moves to credits.
  Press(100, 400);
  EXPECT_EQ(closeRequests_, 2);
  EXPECT_EQ(Screen(), core::kScreenCredits) << "y 400 is also the credits button";
}

TEST_F(MenuScreensTest, CreditsStartOnceAndRollOn) {
  int samples = 0;
  // The counting hook is stored in services_ and Connect is called again, so the mouser uses the
  // hook that counts colour samples.
  services_.sampleCreditNameColor = [&samples] { ++samples; };
  mouser_->Connect(services_);
  // A box is added beforehand so the test can see that opening the credits removes every box.
  AddBox(ui::kEditAccount, "x");
  Press(kCredits.x, kCredits.y);
  EXPECT_EQ(Screen(), core::kScreenCredits);
  EXPECT_TRUE(credits_.IsRunning());
  EXPECT_EQ(edits_.Count(), 0);
  EXPECT_THAT(graphics_.calls, ElementsAre("ReloadMenuBackground"));
  EXPECT_EQ(samples, 1);
  EXPECT_THAT(sound_.effects, ElementsAre(2));
  // A second press while the credits run must not reload the background, so the call list still
  // holds one entry.
  Press(kCredits.x, kCredits.y);
  EXPECT_THAT(graphics_.calls, ElementsAre("ReloadMenuBackground")) << "already running";
}

TEST_F(MenuScreensTest, CreateAccountWhenConnectedShowsTheAccountScreenBehindItsRules) {
  // Accept() gives the connected state this test needs, and the running credits show that leaving
  // for the account screen stops them.
  Accept();
  credits_.Start();
  Press(kCreateAccount.x, kCreateAccount.y);
  EXPECT_EQ(Screen(), core::kScreenAccountCreation);
  EXPECT_FALSE(credits_.IsRunning());
  EXPECT_TRUE(menu_->accountFormReady);
  EXPECT_THAT(graphics_.calls, ElementsAre("LoadMenuScreen"));
  // Six boxes, ids 1, 3, 4, 8, 9 and 10, all at x 358; y runs 69, 120, 171, then 260, 311, 362,
  // which is steps of 51 with one 89-pixel gap before the fourth box; the last field is 16 for the
  // first three boxes and 64 for the other three.
  ExpectBoxes(edits_, {{1, 358, 69, 242, false, false, true, 4, 0, 16},
                       {3, 358, 120, 242, true, true, false, 3, 0, 16},
                       {4, 358, 171, 242, true, false, false, 3, 0, 16},
                       {8, 358, 260, 242, false, false, true, 5, 0, 64},
                       {9, 358, 311, 242, false, false, true, 5, 0, 64},
                       {10, 358, 362, 221, false, false, false, 2, 0, 64}});
  const std::vector<ui::Edit> boxes = Boxes(edits_);
  // Indices 0, 3 and 4 are the boxes with ids 1, 8 and 9 in the list above.
  for (const std::size_t i : {0u, 3u, 4u}) {
    EXPECT_TRUE(boxes[i].noLeadingBlank && boxes[i].noDoubleBlank) << boxes[i].id;
  }
  EXPECT_EQ(FocusedId(edits_), ui::kEditAccount);
  // While the rules list box is open the boxes take no typing; its lines are text 358, 359 and 360
  // with blank lines between them.
  EXPECT_FALSE(edits_.InputEnabled()) << "typing waits for the rules to be closed";
  EXPECT_TRUE(menu_->listBoxOpen);
  EXPECT_THAT(menu_->ListLines(), ElementsAre("text 358", "", "text 359", "", "text 360"));
}

// hasServer false swaps in a client built without settings, active marks the socket as already
// open, pendingLogin presets connectThenLogin, and log is the exact list of socket calls expected.
struct ConnectCase {
  const char* name;
  bool hasServer;
  bool active;
  bool pendingLogin;
  std::vector<std::string> log;
};

class CreateAccountConnectTest : public MenuInputTest,
                                 public ::testing::WithParamInterface<ConnectCase> {};

TEST_P(CreateAccountConnectTest, CreateAccountConnectsFirstWhenNotConnected) {
  // Without settings the connection knows no server.
  protocol::Client noServer(MakeClient(socket_, nullptr, folder_));
  // services_ stores the address of noServer, so it must be declared before Connect and stay alive
  // until the press has run.
  if (!GetParam().hasServer) services_.client = &noServer;
  mouser_->Connect(services_);
  socket_.active = GetParam().active;
  menu_->connectThenLogin = GetParam().pendingLogin;
  Press(kCreateAccount.x, kCreateAccount.y);
  EXPECT_EQ(socket_.log, GetParam().log);
  EXPECT_TRUE(menu_->accountFormReady);
  EXPECT_EQ(Screen(), core::kScreenMain);
  // A non-empty log means a connection was started; only then is connectThenAccount set, any
  // pending login cleared and one sound played, while the screen stays on main until the
  // connection is accepted.
  const bool connecting = !GetParam().log.empty();
  EXPECT_EQ(menu_->connectThenAccount, connecting);
  if (connecting) {
    EXPECT_FALSE(menu_->connectThenLogin);
  }
  EXPECT_EQ(sound_.effects.size(), connecting ? 1u : 0u);
}

// An active socket with no pending login is closed and reopened with no pause, unlike Play below,
// which pauses 60; an active socket with a login pending, or no server at all, makes no socket
// call.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreateAccountConnectTest,
    ::testing::Values(ConnectCase{"Opens", true, false, false, {"open"}},
                      ConnectCase{
                          "ClosesAStaleSocketWithoutAPause", true, true, false, {"close", "open"}},
                      ConnectCase{"NoServerNoConnection", false, false, false, {}},
                      ConnectCase{"AConnectionIsAlreadyUnderWay", true, true, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuScreensTest, PlayWhenConnectedShowsTheLoginWithAccountAndPassword) {
  // Three failed logins are set first so the test can see Play reset the count to 0.
  client_.SetFailedLogins(3);
  Accept();
  credits_.Start();
  Press(kPlay.x, kPlay.y);
  EXPECT_EQ(Screen(), core::kScreenLogin);
  EXPECT_TRUE(menu_->loginFormReady);
  EXPECT_FALSE(credits_.IsRunning());
  EXPECT_EQ(client_.GetFailedLogins(), 0);
  EXPECT_THAT(graphics_.calls, ElementsAre("LoadMenuListScreen2"));
  // Two boxes, ids 1 and 2, at x 402 and y 308 and 339, which is 31 apart, each 141 wide.
  ExpectBoxes(edits_, {{1, 402, 308, 141, false, false, true, 4, 0, 16},
                       {2, 402, 339, 141, true, false, false, 3, 0, 16}});
  EXPECT_EQ(FocusedId(edits_), ui::kEditAccount);
  EXPECT_THAT(sound_.effects, ElementsAre(2));
}

class KeypadSettingTest : public MenuInputTest {
 protected:
  // false builds the fixture with the keypad in use, so Play stops at the account-only screen.
  KeypadSettingTest() : MenuInputTest(false) {}
};

TEST_F(KeypadSettingTest, PlayWhenConnectedWithoutSkippingTheKeypadAsksForTheAccountOnly) {
  Accept();
  Press(kPlay.x, kPlay.y);
  EXPECT_EQ(Screen(), core::kScreenAccountLogin);
  // One box, id 1, at x 402 and y 353, 161 wide.
  ExpectBoxes(edits_, {{1, 402, 353, 161, false, false, true, 5, 0, 16}});
  EXPECT_EQ(FocusedId(edits_), ui::kEditAccount);
}

TEST_F(MenuScreensTest, PlayReopensAStaleConnectionAfterAPauseWithoutTheWorldLock) {
  socket_.active = true;
  mouser_->Play();
  // Play on an open socket closes it, pauses 60 and opens it again, then leaves connectThenLogin
  // set, so the login appears once the connection is accepted.
  EXPECT_THAT(socket_.log, ElementsAre("close", "pause 60", "open"));
  EXPECT_TRUE(menu_->connectThenLogin);
  EXPECT_FALSE(menu_->connectThenAccount);
  EXPECT_TRUE(menu_->loginFormReady);
  EXPECT_THAT(sound_.effects, ElementsAre(2));
  EXPECT_EQ(Screen(), core::kScreenMain) << "the connection shows the login once accepted";

  socket_.log.clear();
  // With connectThenLogin still set, a second Play makes no socket call.
  mouser_->Play();
  EXPECT_THAT(socket_.log, IsEmpty()) << "a connection for play is already under way";
}

TEST_F(MenuScreensTest, PlayOnAClosedSocketOpensItAtOnce) {
  // With no create-account connection pending and the socket left inactive, Play opens it at once
  // with no close or pause.
  menu_->connectThenAccount = false;
  mouser_->Play();
  EXPECT_THAT(socket_.log, ElementsAre("open"));
}

class LoginScreenTest : public MenuInputTest {
 protected:
  // Starts every test on the login screen with both boxes filled and the form ready, so a press on
  // the login button has something to send.
  LoginScreenTest() {
    Screen(core::kScreenLogin);
    AddBox(ui::kEditAccount, "Alice");
    AddBox(ui::kEditLoginPassword, "Secret1");
    menu_->loginFormReady = true;
  }
};

TEST_F(LoginScreenTest, LoginSendsAccountAndPasswordOnceAndRemembersTheServer) {
  // y 426 lies on the login button; the texts go out as typed, with no case change, and the layout
  // key then names the server.
  Press(400, 426);
  EXPECT_EQ(Sent(), RequestsOf([](auto& p) { p.SendLogin1("Alice", "Secret1"); }));
  EXPECT_FALSE(menu_->loginFormReady);
  EXPECT_THAT(sound_.effects, ElementsAre(2));
  EXPECT_THAT(LayoutKey(), HasSubstr("game.example:8078"));
  // loginFormReady is now false, so this second press inside the login button sends nothing.
  Press(400, 410);
  EXPECT_EQ(sink_.sent.size(), 1u) << "one login until the server answers";
}

TEST_F(LoginScreenTest, LoginWaitsForBothBoxes) {
  // An empty password alone is enough to block the send, and the form stays ready for another try.
  edits_.SetText(ui::kEditLoginPassword, "");
  Press(400, 410);
  EXPECT_THAT(sink_.sent, IsEmpty());
  EXPECT_TRUE(menu_->loginFormReady);
}

TEST_F(LoginScreenTest, TheRecoverLinkAsksOnceAndStartsTheTimeOut) {
  // The recover link sends a single Login request with action 9 and fields "R" and sets
  // recoverPending; while that is set, the same press sends nothing.
  Press(500, 380);
  ASSERT_EQ(sink_.sent.size(), 1u);
  EXPECT_EQ(sink_.sent[0].family, protocol::PacketFamily::Login);
  EXPECT_EQ(sink_.sent[0].action, 9);
  EXPECT_EQ(sink_.sent[0].fields, "R");
  EXPECT_TRUE(menu_->recoverPending);
  Press(500, 380);
  EXPECT_EQ(sink_.sent.size(), 1u);
}

TEST_F(LoginScreenTest, CancelGoesBackWithoutASound) {
  // Cancel at 500,400 returns to main, removes both boxes and reloads the background, with no
  // sound.
  Press(500, 400);
  EXPECT_EQ(Screen(), core::kScreenMain);
  EXPECT_EQ(edits_.Count(), 0);
  EXPECT_THAT(graphics_.calls, ElementsAre("LoadMenuBackground new"));
  EXPECT_THAT(sound_.effects, IsEmpty());
}

TEST_F(LoginScreenTest, TheZonesTestThePointerPositionOfTheLastMove) {
  // The press is reported at 10,10, but the stored move is 400,410, inside the login button, and
  // one login is still sent; the zones test the stored move, not the press point.
  mouser_->StoreMove({400, 410});
  mouser_->MouseDown({10, 10}, false);
  EXPECT_EQ(sink_.sent.size(), 1u);
}

TEST_F(MenuScreensTest, AnyPressOnTheAccountOnlyScreenMovesOnToTheKeypadOnceAnAccountIsTyped) {
  client_.SetFailedLogins(3);
  // The first press, with the account box empty, leaves the screen where it is.
  Screen(core::kScreenAccountLogin);
  AddBox(ui::kEditAccount, "");
  Press(5, 5);
  EXPECT_EQ(Screen(), core::kScreenAccountLogin);
  edits_.SetText(ui::kEditAccount, "alice");
  // With the random source giving 2 and then 0, the keypad cursor starts at column 3, row 1; the
  // account is kept capitalised as "Alice", the boxes go, and the failed logins are reset.
  random_.values = {2, 0};
  Press(5, 5);
  EXPECT_EQ(Screen(), core::kScreenSoftpad);
  EXPECT_EQ(menu_->softpadAccount, "Alice");
  EXPECT_EQ(menu_->softpadColumn, 3);
  EXPECT_EQ(menu_->softpadRow, 1);
  EXPECT_EQ(menu_->softpadText, "");
  EXPECT_EQ(edits_.Count(), 0);
  EXPECT_EQ(client_.GetFailedLogins(), 0);
  EXPECT_THAT(graphics_.calls, ElementsAre("LoadMenuListScreen"));
  EXPECT_THAT(LayoutKey(), HasSubstr("game.example:8078"));
}

// Each case gives a press point, the starting cursor and text, and the state expected after the
// press; flash means softpadFlash must become 5.
struct KeypadCase {
  const char* name;
  platform::Point press;
  std::int32_t column, row;
  std::string text;
  // After the press:
  std::int32_t wantColumn, wantRow;
  std::string wantText;
  std::vector<std::int32_t> sounds;
  bool flash;
};

class KeypadClickTest : public MenuInputTest, public ::testing::WithParamInterface<KeypadCase> {};

TEST_P(KeypadClickTest, KeypadButtons) {
  Screen(core::kScreenSoftpad);
  menu_->softpadColumn = GetParam().column;
  menu_->softpadRow = GetParam().row;
  menu_->softpadText = GetParam().text;
  // The flash is cleared first, so any value of 5 afterwards comes from this press.
  menu_->softpadFlash = 0;
  Press(GetParam().press.x, GetParam().press.y);
  EXPECT_EQ(menu_->softpadColumn, GetParam().wantColumn);
  EXPECT_EQ(menu_->softpadRow, GetParam().wantRow);
  EXPECT_EQ(menu_->softpadText, GetParam().wantText);
  EXPECT_EQ(sound_.effects, GetParam().sounds);
  EXPECT_EQ(menu_->softpadFlash, GetParam().flash ? 5 : 0);
  EXPECT_FALSE(menu_->messageBoxOpen);
}

// Column and row both run 0 to 5, and a step past either edge does nothing, with no sound and no
// flash. The backspace zone starts at x 558 (the hover test lights it there), so a press at 557
// leaves the text alone.
INSTANTIATE_TEST_SUITE_P(
    Buttons, KeypadClickTest,
    ::testing::Values(
        KeypadCase{"RowUp", {470, 340}, 2, 2, "", 2, 1, "", {20}, true},
        KeypadCase{"RowUpAtTheTopEdge", {470, 340}, 2, 0, "", 2, 0, "", {}, false},
        KeypadCase{"RowDown", {470, 360}, 2, 4, "", 2, 5, "", {20}, true},
        KeypadCase{"RowDownAtTheBottomEdge", {470, 360}, 2, 5, "", 2, 5, "", {}, false},
        KeypadCase{"ColumnLeft", {450, 360}, 1, 0, "", 0, 0, "", {20}, true},
        KeypadCase{"ColumnLeftAtTheEdge", {450, 360}, 0, 0, "", 0, 0, "", {}, false},
        KeypadCase{"ColumnRight", {500, 360}, 4, 0, "", 5, 0, "", {20}, true},
        KeypadCase{"ColumnRightAtTheEdge", {500, 360}, 5, 0, "", 5, 0, "", {}, false},
        KeypadCase{"Blank", {520, 340}, 0, 0, "ab", 0, 0, "ab ", {2}, false},
        KeypadCase{"TypeTheSelectedKey", {520, 360}, 1, 1, "", 1, 1, "h", {2}, false},
        KeypadCase{"Backspace", {560, 290}, 0, 0, "ab", 0, 0, "a", {19}, false},
        KeypadCase{"BackspaceIsFivePixelsWide", {557, 290}, 0, 0, "ab", 0, 0, "ab", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuScreensTest, ThePictureOfTheKeypadExplainsItAndStopsTyping) {
  Screen(core::kScreenSoftpad);
  // A press at 300,300 on the keypad picture opens a help message (title text 41, line text 384),
  // sets softpadHelp and blocks typing.
  Press(300, 300);
  EXPECT_TRUE(menu_->messageBoxOpen);
  EXPECT_TRUE(menu_->softpadHelp);
  EXPECT_EQ(menu_->messageTitle, "text 41");
  EXPECT_EQ(menu_->messageLine1, "text 384");
  EXPECT_FALSE(edits_.InputEnabled());
}

TEST_F(MenuScreensTest, TheKeypadLogsInWithBothTextsInLowerCase) {
  Screen(core::kScreenSoftpad);
  menu_->softpadAccount = "Alice";
  menu_->softpadText = "ab1 Z";
  menu_->loginFormReady = true;
  Press(400, 400);
  // Both the account and the keypad text are sent in lower case; after the send the typed text is
  // cleared and loginFormReady is false, so the second press sends nothing.
  EXPECT_EQ(Sent(), RequestsOf([](auto& p) { p.SendLogin1("alice", "ab1 z"); }));
  EXPECT_FALSE(menu_->loginFormReady);
  EXPECT_EQ(menu_->softpadText, "");  // the password goes once it is sent
  Press(400, 400);
  EXPECT_EQ(sink_.sent.size(), 1u);
}

TEST_F(MenuScreensTest, PressesOutsideTheMenuStateAreNotTheMenus) {
  // In the game state the same Exit point raises no close request.
  hub_->SetState(core::kStateGame);
  Press(kExit.x, kExit.y);
  EXPECT_EQ(closeRequests_, 0);
}

}  // namespace
}  // namespace menu_test
