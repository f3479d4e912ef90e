/*
 * Tests the AnimationController hub by building it from fakes and mocks and driving it by hand
 * with Tick60 and Step240. Harness owns every collaborator. It hands the controllers to the hub by
 * unique_ptr and keeps raw pointers to them, so tests can set their state and read what the hub
 * did. Popup and window fakes append to one shared `closed` log, which shows the order in which
 * Escape closes things. Requests are a StrictMock, so any send the test did not expect fails it.
 * The clock only moves when a test adds to `now`.
 */
#include "core/animation_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mock_sfx.h"

#include <map>

namespace core {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Return;
using ::testing::StrictMock;

// The steady clock returns `now`, which tests advance by hand to make a delayed request due; the
// other two readings are fixed at zero.
class FakeClock final : public platform::Clock {
 public:
  // Starts above zero, and tests only ever add to it, so elapsed time is whatever they add.
  std::int64_t now = 1000;
  std::int64_t SteadyMilliseconds() const override { return now; }
  std::int64_t UnixSeconds() const override { return 0; }
  std::int32_t CentisecondsOfDay() const override { return 0; }
};

// A plain gmock mock, so calls without an expectation only produce warnings; tests expect just the
// status messages they check.
class MockInterface : public InterfaceControllerService {
 public:
  MOCK_METHOD(void, SetStatusMessage, (std::int32_t, const std::string&), (override));
  MOCK_METHOD(void, Tick, (), (override));
  MOCK_METHOD(void, Tick600, (), (override));
  MOCK_METHOD(void, LeaveGame, (), (override));
  MOCK_METHOD(void, RequestFullRepaint, (int), (override));
  MOCK_METHOD(void, RequestPanelRepaint, (), (override));
  MOCK_METHOD(void, RefreshCurrentTab, (), (override));
};

// Held as a StrictMock in Harness, so every send must be matched by an EXPECT_CALL.
class MockRequests : public CoreRequestService {
 public:
  MOCK_METHOD(void, SendAccount2, (const std::string&, const std::string&), (override));
  MOCK_METHOD(void, SendAccount6Basic, ((const std::array<std::string, 5>&)), (override));
  MOCK_METHOD(void, SendRefresh1, (), (override));
};

// Tests expect FreeIntroGraphics at the intro hand-over and LoadMenuBackground(true) when the
// credits roll ends.
class MockGraphics : public GfxControllerService {
 public:
  MOCK_METHOD(void, FreeIntroGraphics, (), (override));
  MOCK_METHOD(void, LoadMenuBackground, (bool), (override));
};

// Plain recorders for the state-holding collaborators.
struct FakeMenu final : MenuControllerService {
  // Read by BusyShowing; the busy-box test sets it before asking for request progress.
  bool busyShowing = false;
  int busyFrame = 0;
  bool busyWaiting = false;
  int busyFlagRaised = 0;
  // Tests set it before starting a delayed request; the hub drops the request once it reads false
  // here.
  bool pending = false;
  int inputFlagRaised = 0;
  int startFlagRaised = 0;
  int characterCountDowns = 0;
  int screenChangeCleared = 0;
  bool BusyShowing() const override { return busyShowing; }
  // Wraps in 0..7, so ten steps leave the frame at 10 % 8 = 2.
  void StepBusyFrame() override { busyFrame = (busyFrame + 1) % 8; }
  void SetBusyWaiting(bool waiting) override { busyWaiting = waiting; }
  void RaiseBusyFlag() override { ++busyFlagRaised; }
  bool AccountCreationPending() const override { return pending; }
  void ClearAccountCreationPending() override { pending = false; }
  void RaiseInputFlag() override { ++inputFlagRaised; }
  void RaiseStartFlag() override { ++startFlagRaised; }
  void CountDownCharacterScreen() override { ++characterCountDowns; }
  void ClearScreenChangeCountDowns() override { ++screenChangeCleared; }
};

// Records only the last white and logo requests, so the intro test sees the current on/off state
// at each step.
struct FakeIntro final : IntroControllerService {
  bool white = false;
  bool logo = false;
  void SetWhiteRequest(bool on) override { white = on; }
  void SetLogoRequest(bool on) override { logo = on; }
};

// Logs Remove, RemoveAll and Focus as text such as "remove 13", compared against
// EscapeCase::expectedEdits.
struct FakeEdits final : EditsService {
  bool enabled = false;
  std::vector<std::string> calls;
  void SetInputEnabled(bool on) override { enabled = on; }
  bool InputEnabled() const override { return enabled; }
  void Remove(std::int32_t id) override { calls.push_back("remove " + std::to_string(id)); }
  void RemoveAll() override { calls.push_back("remove all"); }
  void Focus(std::int32_t id) override { calls.push_back("focus " + std::to_string(id)); }
  // Both are inert: Tick does nothing and FocusClicked never reports a hit.
  void Tick() override {}
  bool FocusClicked(platform::Point) override { return false; }
};

// Popups of the game controller, recording what was closed.
struct FakeGame final : GameControllerService {
  // Keyed by popup name as used in EscapeCase; a missing name counts as closed.
  std::map<std::string, bool> open;
  // Dereferenced by Close and ClosePlayerMenu, so Harness points it at its own log before handing
  // the fake to the hub.
  std::vector<std::string>* closed = nullptr;
  // Uses find rather than operator[] so that the const query adds no entry to the map.
  bool Is(const std::string& name) const {
    const auto it = open.find(name);
    return it != open.end() && it->second;
  }
  // Marks the popup closed and appends its name to the shared log, so later queries see it shut
  // and tests see the order.
  void Close(const std::string& name) {
    open[name] = false;
    closed->push_back(name);
  }
  bool MessageBoxOpen() const override { return Is("message"); }
  void CloseMessageBox() override { Close("message"); }
  bool QuestionOpen() const override { return Is("question"); }
  void CloseQuestion() override { Close("question"); }
  bool InputBoxOpen() const override { return Is("input"); }
  void CloseInputBox() override { Close("input"); }
  bool FormOpen() const override { return Is("form"); }
  void CloseForm() override { Close("form"); }
  bool AmountBoxOpen() const override { return Is("amount"); }
  void CloseAmountBox() override { Close("amount"); }
  // Has no open state of its own; it only logs, which makes it the visible fallback when nothing
  // else is open.
  void ClosePlayerMenu() override { closed->push_back("player menu"); }
  void ShowMessage(std::int32_t, std::int32_t, const std::string&, const std::string&) override {}
};

// `name` is the text logged when the hub closes this window; IsOpen reads `open`, which tests set
// directly.
struct FakeWindow final : GameWindowService {
  std::string name;
  bool open = false;
  std::vector<std::string>* closed = nullptr;
  bool IsOpen() const override { return open; }
  void Close() override {
    open = false;
    closed->push_back(name);
  }
  void Tick() override {}
};

// Returns a reference to its own roll, so the test edits the very object the hub advances.
struct FakeCredits final : CreditsControllerService {
  CreditsRoll roll;
  CreditsRoll& Roll() override { return roll; }
};

// A hub with every collaborator faked; the pointers stay valid for its life.
struct Harness {
  FakeClock clock;
  // Points into the mock now owned by the hub; it stays valid as long as `hub` lives.
  MockInterface* interface = nullptr;
  StrictMock<MockRequests> requests;
  MockSfx sfx;
  MockGraphics graphics;
  FakeMenu* menu = nullptr;
  FakeIntro* intro = nullptr;
  FakeGame* game = nullptr;
  FakeCredits* credits = nullptr;
  FakeEdits edits;
  // Shared by the game fake and every window fake, in the order the hub closed them.
  std::vector<std::string> closed;
  // Maps each GameWindow value to its fake, so tests open windows by enum.
  std::map<GameWindow, FakeWindow*> windows;
  // Counted by the raiseViewportRedraw callback; the Escape cases compare it with expectedRedraws.
  int viewportRedraws = 0;
  // Declared last so it is destroyed first, before the clock, mocks and edits it holds pointers
  // to.
  std::unique_ptr<AnimationController> hub;

  // skipIntro defaults to true, so most tests start in the menu with the intro already over.
  explicit Harness(bool skipIntro = true) {
    HubControllers controllers;
    auto interfaceMock = std::make_unique<MockInterface>();
    // The raw pointer is taken before the move, because the move leaves the unique_ptr empty.
    interface = interfaceMock.get();
    controllers.interface = std::move(interfaceMock);
    auto menuFake = std::make_unique<FakeMenu>();
    menu = menuFake.get();
    controllers.menu = std::move(menuFake);
    auto introFake = std::make_unique<FakeIntro>();
    intro = introFake.get();
    controllers.intro = std::move(introFake);
    auto gameFake = std::make_unique<FakeGame>();
    game = gameFake.get();
    // Set before the move so the fake can log closes from its very first use by the hub.
    game->closed = &closed;
    controllers.game = std::move(gameFake);
    auto creditsFake = std::make_unique<FakeCredits>();
    credits = creditsFake.get();
    controllers.credits = std::move(creditsFake);
    // Window i gets names[i] and is filed under static_cast<GameWindow>(i), so this order must
    // follow the GameWindow enum.
    const char* names[] = {"visualdoc", "hotkeys", "paperdoll", "book",     "bank",
                           "musician",  "jukebox", "learn",     "crafter",  "shop",
                           "locker",    "law",     "inn",       "guild",    "report",
                           "dialog",    "memo",    "chest",     "barber",   "stat",
                           "quest",     "social",  "msgboard",  "captcha",  "trade",
                           "priest"};
    for (std::size_t i = 0; i < controllers.windows.size(); ++i) {
      auto window = std::make_unique<FakeWindow>();
      window->name = names[i];
      window->closed = &closed;
      windows[static_cast<GameWindow>(i)] = window.get();
      controllers.windows[i] = std::move(window);
    }
    HubServices services;
    services.clock = &clock;
    services.requests = &requests;
    services.sfx = &sfx;
    services.graphics = &graphics;
    services.edits = &edits;
    // Turns a text id into "text N", so status messages can be checked by id, as in "text 43".
    services.text = [](std::int32_t n) { return "text " + std::to_string(n); };
    // Captures this, so the callback counts into this Harness for as long as the hub lives.
    services.raiseViewportRedraw = [this] { ++viewportRedraws; };
    hub = std::make_unique<AnimationController>(skipIntro, std::move(controllers),
                                                std::move(services));
  }
  // One call per 60-step tick; the cooldowns, action credits and credits roll advance here.
  void Ticks60(int n) {
    for (int i = 0; i < n; ++i) hub->Tick60();
  }
  // One call per 240-step step; the intro timeline, timed flags, delayed request and busy box
  // advance here.
  void Steps240(int n) {
    for (int i = 0; i < n; ++i) hub->Step240();
  }
};

// Without skipping, the hub starts at intro step 0. Skipping puts it straight into the menu at
// step 54, and any SetState resets the step to 0.
TEST(AnimationControllerTest, StartsInTheIntroOrSkipsIt) {
  Harness intro(false);
  EXPECT_EQ(intro.hub->GetState(), kStateIntro);
  EXPECT_EQ(intro.hub->GetSubState(), kScreenMain);
  EXPECT_EQ(intro.hub->GetStep(), 0);
  Harness skipped(true);
  EXPECT_EQ(skipped.hub->GetState(), kStateMenu);
  EXPECT_EQ(skipped.hub->GetSubState(), kScreenMain);
  EXPECT_EQ(skipped.hub->GetStep(), 54);
  skipped.hub->SetState(kStateGame);
  EXPECT_EQ(skipped.hub->GetStep(), 0);
}

// Traced step by step: two steps turn white on; the third turns the logo on and plays effect 1; by
// step 13 the logo is off and white is on again; step 19 starts music 1, frees the intro graphics
// and enters the menu once.
TEST(AnimationControllerTest, IntroTimelineHandsOverToTheMenuAtStep19) {
  Harness h(false);
  h.Steps240(2);
  EXPECT_TRUE(h.intro->white);
  EXPECT_FALSE(h.intro->logo);
  EXPECT_CALL(h.sfx, PlayEffectFull(1));
  h.Steps240(1);
  EXPECT_TRUE(h.intro->logo);
  h.Steps240(10);  // step 13
  EXPECT_FALSE(h.intro->logo);
  EXPECT_TRUE(h.intro->white);
  h.Steps240(5);  // step 18
  EXPECT_EQ(h.hub->GetState(), kStateIntro);
  EXPECT_CALL(h.sfx, RequestMusic(1));
  EXPECT_CALL(h.graphics, FreeIntroGraphics());
  h.Steps240(1);
  EXPECT_EQ(h.hub->GetState(), kStateMenu);
  EXPECT_EQ(h.hub->GetSubState(), kScreenMain);
  EXPECT_EQ(h.hub->GetStep(), 19) << "the hand-over does not restart the step counter";
  EXPECT_EQ(h.menu->startFlagRaised, 1);
  h.Steps240(10);  // no second hand-over
  EXPECT_EQ(h.menu->startFlagRaised, 1);
}

// Six actions are allowed. The seventh is refused, and the refusal and the extra UseAction each
// post status 3, text 43, so the count stays at six. Counted from the first tick, which starts the
// round, 25 more ticks are not enough and the 26th returns one credit.
TEST(AnimationControllerTest, SixActionsThenRefusalUntilACreditComesBack) {
  Harness h;
  h.Ticks60(1);  // the regain count starts its first 25-tick round
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(h.hub->AllowAction());
    h.hub->UseAction();
  }
  EXPECT_CALL(*h.interface, SetStatusMessage(3, "text 43")).Times(2);
  EXPECT_FALSE(h.hub->AllowAction());
  h.hub->UseAction();  // never counts past six
  EXPECT_EQ(h.hub->ActionsUsed(), 6);
  h.Ticks60(25);
  EXPECT_FALSE(h.hub->AllowAction());
  h.Ticks60(1);
  EXPECT_TRUE(h.hub->AllowAction());
  EXPECT_EQ(h.hub->ActionsUsed(), 5);
}

// Two slow actions cost one each and the third costs two, giving 4. Two regains of 551 ticks each
// bring it to 2, which is still refused; a third regain brings it to 1, which is allowed.
TEST(AnimationControllerTest, AThirdSlowActionCostsDouble) {
  Harness h;
  h.Ticks60(1);
  h.hub->UseSlowAction();
  h.hub->UseSlowAction();
  EXPECT_EQ(h.hub->SlowActionsUsed(), 2);
  h.hub->UseSlowAction();
  EXPECT_EQ(h.hub->SlowActionsUsed(), 4);
  EXPECT_CALL(*h.interface, SetStatusMessage(3, "text 149")).Times(::testing::AtLeast(1));
  EXPECT_FALSE(h.hub->AllowSlowAction());
  // Credits come back every 551 ticks of this round: two regains leave two in use.
  h.Ticks60(2 * 551);
  EXPECT_EQ(h.hub->SlowActionsUsed(), 2);
  EXPECT_FALSE(h.hub->AllowSlowAction());
  h.Ticks60(551);
  EXPECT_TRUE(h.hub->AllowSlowAction());
}

// A server cooldown of 2 is still active after 29 ticks and ends on the 30th. INT32_MAX must stay
// active rather than wrap. The click cooldown is over within 4 ticks, the key cooldown after 5,
// and game cooldown A after 14.
TEST(AnimationControllerTest, CountDownsAndTheirClamps) {
  Harness h;
  h.hub->SetServerCooldown(2);
  h.Ticks60(29);
  EXPECT_TRUE(h.hub->ServerCooldownActive());
  h.Ticks60(1);
  EXPECT_FALSE(h.hub->ServerCooldownActive());
  h.hub->RestartServerCooldown();
  EXPECT_TRUE(h.hub->ServerCooldownActive());
  h.hub->SetServerCooldown(INT32_MAX);  // from the server: no overflow
  EXPECT_TRUE(h.hub->ServerCooldownActive());

  h.hub->StartClickCooldown();
  h.hub->StartKeyCooldown();
  h.hub->StartGameCooldownA();
  h.hub->StartGameCooldownB();
  h.Ticks60(4);
  EXPECT_FALSE(h.hub->ClickCooldownActive());
  EXPECT_FALSE(h.hub->KeyCooldownOver());
  h.Ticks60(1);
  EXPECT_TRUE(h.hub->KeyCooldownOver());
  h.Ticks60(8);
  EXPECT_TRUE(h.hub->GameCooldownAActive());
  h.Ticks60(1);
  EXPECT_FALSE(h.hub->GameCooldownAActive());
  EXPECT_FALSE(h.hub->GameCooldownBActive());

  // Seconds become milliseconds, clamped to 10000..600000: 5 and -7 rise to 10000, 30 gives 30000,
  // and 1000 is capped at 600000.
  const std::pair<int, int> delays[] = {{5, 10000}, {10, 10000}, {30, 30000}, {1000, 600000},
                                        {-7, 10000}};
  for (const auto& [seconds, ms] : delays) {
    h.hub->SetRequestDelay(seconds);
    EXPECT_EQ(h.hub->RequestDelay(), ms) << seconds;
  }
  // The name length limit is clamped to 12..14: 5 becomes 12 and 99 becomes 14.
  for (const auto& [given, kept] : std::vector<std::pair<int, int>>{{5, 12}, {13, 13}, {99, 14}}) {
    h.hub->SetNameLengthLimit(given);
    EXPECT_EQ(h.hub->NameLengthLimit(), kept);
  }
}

// A timed flag set to n stays on for n steps, so 1 clears after the first step and 3 after the
// third. Flag 1 was never set and stays off.
TEST(AnimationControllerTest, TimedFlagsLastTheirSteps) {
  Harness h;
  h.hub->SetTimedFlag0(1);
  h.hub->SetTimedFlag2(3);
  h.hub->SetTimedFlag3(2);
  EXPECT_TRUE(h.hub->TimedFlag0());
  h.Steps240(1);
  EXPECT_FALSE(h.hub->TimedFlag0());
  EXPECT_TRUE(h.hub->TimedFlag2());
  h.Steps240(1);
  EXPECT_FALSE(h.hub->TimedFlag3());
  EXPECT_TRUE(h.hub->TimedFlag2());
  h.Steps240(1);
  EXPECT_FALSE(h.hub->TimedFlag2());
  EXPECT_FALSE(h.hub->TimedFlag1());
}

// A 10 s delay is 10000 ms. At 5000 ms, progress reads 128 and nothing is sent. At 10000 ms,
// progress reads 256 and the basic request goes out with all five texts. The menu mark is then
// cleared and the texts emptied.
TEST(AnimationControllerTest, DelayedAccountRequestIsSentWhenItsTimeHasCome) {
  Harness h;
  h.hub->AccountTexts() = {"acct", "pass", "name", "place", "mail"};
  h.menu->pending = true;
  h.hub->SetRequestDelay(10);
  h.hub->StartDelayedRequest();
  h.clock.now += 5000;
  h.Steps240(1);
  EXPECT_EQ(h.hub->RequestProgress(), 128);
  EXPECT_TRUE(h.hub->DelayedRequestActive());
  EXPECT_TRUE(h.menu->pending);
  EXPECT_EQ(h.hub->AccountTexts()[0], "acct") << "the form stays until it is sent";
  EXPECT_CALL(h.requests, SendAccount6Basic(ElementsAre("acct", "pass", "name", "place", "mail")));
  h.clock.now += 5000;
  h.Steps240(1);
  EXPECT_EQ(h.hub->RequestProgress(), 256);
  EXPECT_FALSE(h.hub->DelayedRequestActive());
  EXPECT_FALSE(h.menu->pending);
  EXPECT_THAT(h.hub->AccountTexts(), ElementsAre("", "", "", "", ""));
  h.Steps240(3);  // sent once: the strict mock refuses a second
}

// With the second kind, only the first and fifth texts are sent. The step 60000 ms later is long
// past the 10 s delay, and the menu's pending mark is left set.
TEST(AnimationControllerTest, DelayedRequestOfTheSecondKindSendsAccountAndMail) {
  Harness h;
  h.hub->AccountTexts() = {"acct", "pass", "name", "place", "mail"};
  h.menu->pending = true;
  h.hub->SetRequestKind(true);
  h.hub->SetRequestDelay(10);
  h.hub->StartDelayedRequest();
  EXPECT_CALL(h.requests, SendAccount2("acct", "mail"));
  h.clock.now += 60000;
  h.Steps240(1);
  EXPECT_TRUE(h.menu->pending) << "only the basic request clears the menu's mark";
}

// When the menu stops waiting, the next step drops the request without sending, re-enables input
// and raises the input flag once. ClearMenuTimers also drops a started request and clears the
// screen-change count-downs once.
TEST(AnimationControllerTest, DelayedRequestIsDroppedWhenTheMenuNoLongerWaits) {
  Harness h;  // StrictMock requests: any send fails the test
  h.menu->pending = true;
  h.hub->StartDelayedRequest();
  h.menu->pending = false;
  h.clock.now += 600000;
  h.Steps240(1);
  EXPECT_FALSE(h.hub->DelayedRequestActive());
  EXPECT_TRUE(h.edits.enabled);
  EXPECT_EQ(h.menu->inputFlagRaised, 1);

  h.menu->pending = true;
  h.hub->StartDelayedRequest();
  h.hub->ClearMenuTimers();
  h.Steps240(1);
  EXPECT_FALSE(h.hub->DelayedRequestActive());
  EXPECT_EQ(h.menu->screenChangeCleared, 1);
}

// Ten steps advance the busy frame to 2 and leave the normal text. The next step switches to the
// waiting text, raises the busy flag once and leaves BusyWaitCount at 0. Twenty more steps do not
// raise the flag again.
TEST(AnimationControllerTest, BusyBoxSwitchesToItsWaitingTextAtTheTwelfthStep) {
  Harness h;
  h.menu->busyShowing = true;
  h.hub->ShowRequestProgress();
  h.Steps240(10);
  EXPECT_FALSE(h.menu->busyWaiting);
  EXPECT_EQ(h.menu->busyFrame, 10 % 8);
  h.Steps240(1);
  EXPECT_TRUE(h.menu->busyWaiting);
  EXPECT_EQ(h.menu->busyFlagRaised, 1);
  EXPECT_EQ(h.hub->BusyWaitCount(), 0);
  h.Steps240(20);
  EXPECT_EQ(h.menu->busyFlagRaised, 1);
}

// The main screen steps never count down. On the character screen, each step counts down once, so
// two steps give 2.
TEST(AnimationControllerTest, CharacterScreenCountDownRunsOnlyOnThatScreen) {
  Harness h;
  h.Steps240(2);
  EXPECT_EQ(h.menu->characterCountDowns, 0);
  h.hub->SetSubState(kScreenCharacters);
  h.Steps240(2);
  EXPECT_EQ(h.menu->characterCountDowns, 2);
}

// openPopups are keys of FakeGame::open. expectedClosed is the whole shared log after one Escape.
// expectedRedraws also decides whether input should end up enabled.
struct EscapeCase {
  const char* name;
  std::vector<std::string> openPopups;
  std::vector<GameWindow> openWindows;
  std::vector<std::string> expectedClosed;
  std::vector<std::string> expectedEdits;
  int expectedRedraws;
};

// One Escape closes exactly one thing. The message box goes before a window, the question before
// input, and the social window before the amount box. The amount box goes before the shop, removes
// edit 13 and focuses 11. Windows go in enum order, and with only the trade window open the player
// menu is closed. Only the message, question and amount box cases redraw.
TEST(AnimationControllerTest, EscapeClosesOneThingAtATime) {
  const EscapeCase cases[] = {
      {"message box before a window", {"message"}, {GameWindow::Shop}, {"message"}, {}, 1},
      {"question before input", {"question", "input"}, {}, {"question"}, {}, 1},
      {"input box", {"input", "form"}, {}, {"input"}, {}, 0},
      {"form", {"form"}, {GameWindow::Social}, {"form"}, {}, 0},
      {"social before amount box", {"amount"}, {GameWindow::Social}, {"social"}, {}, 0},
      {"message board", {}, {GameWindow::MsgBoard, GameWindow::Shop}, {"msgboard"}, {}, 0},
      {"amount box before the shop", {"amount"}, {GameWindow::Shop}, {"amount"},
       {"remove 13", "focus 11"}, 1},
      {"first window in order", {}, {GameWindow::Quest, GameWindow::Bank, GameWindow::Book},
       {"book"}, {}, 0},
      {"hotkey bar after the visual document", {}, {GameWindow::Hotkeys, GameWindow::VisualDoc},
       {"visualdoc"}, {}, 0},
      {"nothing open closes the player menu", {}, {GameWindow::Trade}, {"player menu"}, {}, 0},
  };
  for (const auto& c : cases) {
    // A fresh Harness for each case, so the close log, edit log and redraw count start empty.
    Harness h;
    for (const auto& popup : c.openPopups) h.game->open[popup] = true;
    for (const GameWindow w : c.openWindows) h.windows[w]->open = true;
    h.hub->HandleEscape();
    EXPECT_EQ(h.closed, c.expectedClosed) << c.name;
    EXPECT_EQ(h.edits.calls, c.expectedEdits) << c.name;
    EXPECT_EQ(h.viewportRedraws, c.expectedRedraws) << c.name;
    // Input is expected to be enabled exactly in the cases that raised a redraw.
    EXPECT_EQ(h.edits.enabled, c.expectedRedraws == 1) << c.name;
  }
}

// The first line appears after 22 ticks at y 417, three above bottomY. A line marked "h" waits one
// tick; other lines wait ten. After 126 further ticks the roll is still running; the next tick
// stops it, empties `shown` and loads the menu background. Ticks in the game state leave tickCount
// at 127.
TEST(AnimationControllerTest, CreditsRollWaitsByMarkerAndScrollsUp) {
  Harness h;
  CreditsRoll& roll = h.credits->roll;
  roll.running = true;
  roll.topY = 50;
  roll.bottomY = 420;
  roll.prepared = {{"t", "Title", 0}, {"h", "Heading", 0}, {"n", "Name", 0}};
  h.Ticks60(21);
  EXPECT_TRUE(roll.shown.empty());
  h.Ticks60(1);
  ASSERT_EQ(roll.shown.size(), 1u);
  EXPECT_EQ(roll.shown[0].y, 417);
  h.Ticks60(1);  // "h" waits one tick
  ASSERT_EQ(roll.shown.size(), 2u);
  h.Ticks60(9);
  EXPECT_EQ(roll.shown.size(), 2u);
  h.Ticks60(1);  // others wait ten
  ASSERT_EQ(roll.shown.size(), 3u);
  EXPECT_EQ(roll.shown[0].text, "Title");
  // Lines leave at the top; the roll stops once the last has had time to pass.
  EXPECT_CALL(h.graphics, LoadMenuBackground(true));
  h.Ticks60(126);
  EXPECT_TRUE(roll.running);
  h.Ticks60(1);
  EXPECT_FALSE(roll.running);
  EXPECT_TRUE(roll.shown.empty());
  h.hub->SetState(kStateGame);
  roll.running = true;
  roll.prepared.clear();
  h.Ticks60(5);  // the roll runs only in the menu
  EXPECT_EQ(roll.tickCount, 127);
}

TEST(AnimationControllerTest, AHubWithoutControllersTicksQuietly) {
  // Empty controllers and services: every call must tolerate the missing collaborators. The hub
  // even starts in the menu despite skipIntro being false.
  AnimationController hub(false, HubControllers{}, HubServices{});
  for (int i = 0; i < 30; ++i) {
    hub.Tick60();
    hub.Step240();
  }
  hub.HandleEscape();
  hub.UseAction();
  EXPECT_TRUE(hub.AllowAction());
  EXPECT_EQ(hub.GetState(), kStateMenu);
}

}  // namespace
}  // namespace core
