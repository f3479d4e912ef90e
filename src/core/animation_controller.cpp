/*
 * Runs the program-state hub: it holds the state and sub-screen, a step counter, several
 * count-downs and two credit limiters, and it owns the screen and window controllers. Tick60
 * counts down the cooldowns, hands back limiter credits and rolls the credits while the menu
 * shows. Step240 expires timed flags, advances the step counter and drives the busy box, the
 * delayed account request and the intro timeline. HandleEscape closes at most one popup or window
 * per call, in a fixed priority, and closes the player menu when none is open.
 */
#include "core/animation_controller.h"

#include <algorithm>
#include <string>

#include "platform/trace.h"

namespace core {

namespace {

// The status-line label kind of the limiters' refusals.
constexpr std::int32_t kRefusalStatusKind = 3;
// These language text numbers are passed to the text hook when an action limiter refuses.
constexpr std::int32_t kActionRefusedText = 43;
constexpr std::int32_t kSlowActionRefusedText = 149;

// The intro hands over to the menu at this 240 ms step; a skipped intro
// starts the step counter past it.
constexpr std::int32_t kIntroLastStep = 19;
// The skipped intro starts the step counter well past kIntroLastStep, together with the menu state
// the constructor sets.
constexpr std::int32_t kSkippedIntroStep = 54;

// Step240 raises busyWaitCount_ from 1 while the busy box shows. On the eleventh such step it
// reaches 12, which marks the menu as waiting.
constexpr std::int32_t kBusyWaitSteps = 12;
// requestProgress_ runs from 0 to this value, which means the request is complete.
constexpr std::int32_t kFullProgress = 256;

// Text boxes the amount box's Escape removes and focuses.
constexpr std::int32_t kAmountBoxId = 13;
constexpr std::int32_t kChatLineId = 11;

// The order in which Escape closes the windows while no amount box is open.
constexpr GameWindow kEscapeOrder[] = {
    GameWindow::VisualDoc, GameWindow::Hotkeys, GameWindow::Paperdoll, GameWindow::Book,
    GameWindow::Bank,      GameWindow::Musician, GameWindow::Jukebox,  GameWindow::Learn,
    GameWindow::Crafter,   GameWindow::Shop,     GameWindow::Locker,   GameWindow::Law,
    GameWindow::Inn,       GameWindow::Guild,    GameWindow::Report,   GameWindow::Dialog,
    GameWindow::Memo,      GameWindow::Chest,    GameWindow::Barber,   GameWindow::Stat,
    GameWindow::Quest};

void CountDown(std::int32_t& counter) {
  // Stops at zero, so a count-down never goes negative.
  if (counter > 0) --counter;
}

// One credit back every regainTicks ticks while any is in use.
void Regain(std::int32_t& regainCount, std::int32_t& used, std::int32_t regainTicks) {
  // At zero, a credit comes back and the count reloads to regainTicks. Otherwise one tick passes,
  // so with 25 a credit returns every 26 ticks. The reload happens even when nothing is used.
  if (regainCount <= 0) {
    if (used > 0) --used;
    regainCount = regainTicks;
  } else {
    --regainCount;
  }
}

}  // namespace

AnimationController::AnimationController(bool skipIntro, HubControllers controllers,
                                         HubServices services)
    : controllers_(std::move(controllers)), services_(std::move(services)) {
  if (skipIntro) {
    state_ = kStateMenu;
    // The state is set directly rather than through ChangeState; the trace below records it.
    step_ = kSkippedIntroStep;
  }
  platform::Trace::Line("state", std::to_string(state_));
}

// ChangeState runs before the reset so its trace shows the step the old state had reached.
void AnimationController::SetState(std::int32_t state) {
  ChangeState(state);
  step_ = 0;
}

void AnimationController::SetSubState(std::int32_t subState) {
  // A trace line is written only when the sub-screen actually changes.
  if (subState != subState_) platform::Trace::Line("screen", std::to_string(subState));
  subState_ = subState;
}

void AnimationController::ChangeState(std::int32_t state) {
  if (state != state_) platform::Trace::Line("state", std::to_string(state) + " step " + std::to_string(step_));
  state_ = state;
}

void AnimationController::SetNameLengthLimit(std::int32_t limit) {
  // For example, 20 is stored as 14 and 5 as 12.
  nameLengthLimit_ = static_cast<std::uint8_t>(std::clamp(limit, 12, 14));
}

void AnimationController::SetServerCooldown(std::int32_t n) {
  // The value comes from the server: keep the product inside 32 bits.
  const std::int64_t ticks = std::clamp<std::int64_t>(std::int64_t{n} * 15, 0, INT32_MAX);
  // Setting the current value too starts the cooldown at once.
  serverCooldown_ = serverCooldownReload_ = static_cast<std::int32_t>(ticks);
}

void AnimationController::UseAction() { actionsUsed_ = std::min(actionsUsed_ + 1, kMaxActions); }

bool AnimationController::AllowAction() {
  // Refuses only once all kMaxActions credits are used, and shows the refusal text when it does.
  if (actionsUsed_ < kMaxActions) return true;
  ShowRefusal(kActionRefusedText);
  return false;
}

void AnimationController::UseSlowAction() {
  // A third use in a row costs double: the count jumps to 4.
  if (++slowUsed_ > 2) slowUsed_ = 4;
}

bool AnimationController::AllowSlowAction() {
  if (slowUsed_ < 2) return true;
  ShowRefusal(kSlowActionRefusedText);
  return false;
}

void AnimationController::ShowRefusal(std::int32_t textNumber) {
  // The refusal is shown only when both the interface controller and the text hook are present.
  if (controllers_.interface && services_.text)
    controllers_.interface->SetStatusMessage(kRefusalStatusKind, services_.text(textNumber));
}

void AnimationController::SetTimedFlag(int index, std::int32_t steps) {
  // Step240 decrements the count and lowers the flag when it reaches zero, so 1 step or fewer
  // lasts a single step.
  timedFlags_[index] = 1;
  timedFlagCounts_[index] = steps;
}

void AnimationController::SetRequestDelay(std::int32_t seconds) {
  // For example, 5 seconds becomes 10000 ms and 900 becomes 600000.
  requestDelayMs_ = std::clamp(seconds, 10, 600) * 1000;
}

void AnimationController::StartDelayedRequest() {
  // Without a clock the start is 0, and RunDelayedRequest then measures from 0 as well.
  requestStartMs_ = services_.clock ? services_.clock->SteadyMilliseconds() : 0;
  requestActive_ = 1;
}

void AnimationController::ClearMenuTimers() {
  if (controllers_.menu) controllers_.menu->ClearScreenChangeCountDowns();
  // Cancels a pending delayed request without sending it.
  requestActive_ = 0;
}

void AnimationController::ReenableInput() {
  if (services_.edits) services_.edits->SetInputEnabled(true);
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
}

void AnimationController::HandleEscape() {
  GameControllerService* game = controllers_.game.get();
  // A message box or a question closes and re-enables input. An input box and a form close without
  // doing so.
  if (game && game->MessageBoxOpen()) {
    game->CloseMessageBox();
    ReenableInput();
    return;
  }
  if (game && game->QuestionOpen()) {
    game->CloseQuestion();
    ReenableInput();
    return;
  }
  if (game && game->InputBoxOpen()) {
    game->CloseInputBox();
    return;
  }
  if (game && game->FormOpen()) {
    game->CloseForm();
    return;
  }
  // The social window and the message board come before the amount box and before every window in
  // kEscapeOrder.
  for (const GameWindow first : {GameWindow::Social, GameWindow::MsgBoard}) {
    if (GameWindowService* window = Window(first); window && window->IsOpen()) {
      window->Close();
      return;
    }
  }
  if (game && game->AmountBoxOpen()) {
    game->CloseAmountBox();
    if (services_.edits) {
      // The amount box's text box is removed before the chat line is focused, so focus lands on
      // the chat line.
      services_.edits->Remove(kAmountBoxId);
      services_.edits->Focus(kChatLineId);
    }
    ReenableInput();
    return;
  }
  for (const GameWindow which : kEscapeOrder) {
    if (GameWindowService* window = Window(which); window && window->IsOpen()) {
      window->Close();
      return;
    }
  }
  // Reached only when nothing earlier was open.
  if (game) game->ClosePlayerMenu();
}

void AnimationController::Tick60() {
  for (std::int32_t* counter :
       {&clickCooldown_, &serverCooldown_, &gameCooldownA_, &gameCooldownB_, &keyCooldown_})
    CountDown(*counter);
  Regain(actionRegain_, actionsUsed_, kActionRegainTicks);
  Regain(slowRegain_, slowUsed_, kSlowRegainTicks);
  // Credits roll only in the menu state and only while the roll is running.
  if (state_ == kStateMenu && controllers_.credits) {
    CreditsRoll& roll = controllers_.credits->Roll();
    if (roll.running) RollCredits(roll);
  }
}

void AnimationController::RollCredits(CreditsRoll& roll) {
  ++roll.tickCount;
  if (roll.nextLine < roll.prepared.size()) {
    const CreditLine& next = roll.prepared[roll.nextLine];
    // The next line appears at the bottom after 1 tick for marker "h", 22 for "t" and 10 for any
    // other marker.
    const std::int32_t wait = next.marker == "h" ? 1 : next.marker == "t" ? 22 : 10;
    if (roll.tickCount >= wait) {
      roll.tickCount = 0;
      CreditLine shown = next;
      shown.y = roll.bottomY;
      roll.shown.push_back(std::move(shown));
      ++roll.nextLine;
    }
  } else if (std::int64_t{roll.tickCount} * 3 >= std::int64_t{roll.bottomY} - roll.topY + 10) {
    if (services_.graphics) services_.graphics->LoadMenuBackground(true);
    roll.running = false;
  }
  for (CreditLine& line : roll.shown) line.y -= 3;
  // At most one line is removed per tick: the oldest, once it reaches topY.
  if (!roll.shown.empty() && roll.shown.front().y <= roll.topY) roll.shown.erase(roll.shown.begin());
}

void AnimationController::Step240() {
  // Only raised flags are counted down, in the order 1, 0, 2, 3.
  for (const int flag : {1, 0, 2, 3}) {
    if (timedFlags_[flag] != 0 && --timedFlagCounts_[flag] <= 0) timedFlags_[flag] = 0;
  }
  ++step_;
  MenuControllerService* menu = controllers_.menu.get();
  const bool busyShowing = menu && menu->BusyShowing();
  if (busyShowing) menu->StepBusyFrame();
  // The wait only advances while the count is at least 1 and the busy box shows. It goes back to 0
  // once it triggers.
  if (busyWaitCount_ >= 1 && busyShowing && ++busyWaitCount_ >= kBusyWaitSteps) {
    menu->SetBusyWaiting(true);
    menu->RaiseBusyFlag();
    busyWaitCount_ = 0;
  }
  if (requestActive_ > 0) RunDelayedRequest();
  if (state_ == kStateMenu && subState_ == kScreenCharacters && menu)
    menu->CountDownCharacterScreen();
  // The intro timeline runs only in the intro state, so it stops running once the state switches
  // to the menu.
  if (state_ == kStateIntro) RunIntroTimeline();
}

void AnimationController::RunDelayedRequest() {
  MenuControllerService* menu = controllers_.menu.get();
  if (!menu) return;
  // Once account creation is no longer pending, input is re-enabled and the request ends without
  // anything being sent.
  if (!menu->AccountCreationPending()) {
    if (services_.edits) services_.edits->SetInputEnabled(true);
    menu->RaiseInputFlag();
    requestActive_ = 0;
    return;
  }
  const std::int64_t now = services_.clock ? services_.clock->SteadyMilliseconds() : 0;
  // A negative elapsed time, when now is before the start, is treated as 0.
  const std::int64_t elapsed = std::max<std::int64_t>(now - requestStartMs_, 0);
  if (elapsed < requestDelayMs_) {
    // For example, 30 s of a 120 s delay gives 30000 * 256 / 120000 = 64.
    requestProgress_ = static_cast<std::int32_t>(elapsed * kFullProgress / requestDelayMs_);
    return;
  }
  requestProgress_ = kFullProgress;
  // A nonzero kind sends only entries 0 and 4 and keeps the texts and the pending mark. Kind 0
  // sends all five, then clears them and the pending mark.
  if (requestKind_ != 0) {
    services_.requests->SendAccount2(accountTexts_[0], accountTexts_[4]);
  } else {
    services_.requests->SendAccount6Basic(accountTexts_);
    for (std::string& text : accountTexts_) text.clear();
    menu->ClearAccountCreationPending();
  }
  requestActive_ = 0;
}

void AnimationController::RunIntroTimeline() {
  IntroControllerService* intro = controllers_.intro.get();
  // The timeline runs from the step number: white on steps 1 and 2, the sound and logo on step 3,
  // white again on steps 13 to 15, and the menu on step 19.
  if (step_ == 1 || step_ == 2) {
    if (intro) intro->SetWhiteRequest(true);
  } else if (step_ == 3) {
    if (services_.sfx) services_.sfx->PlayEffectFull(1);
    if (intro) intro->SetLogoRequest(true);
  } else if (step_ >= 13 && step_ <= 15) {
    if (intro) {
      intro->SetLogoRequest(false);
      intro->SetWhiteRequest(true);
    }
  } else if (step_ == kIntroLastStep) {
    if (services_.sfx) services_.sfx->RequestMusic(1);
    // The step counter keeps counting from here.
    ChangeState(kStateMenu);
    // subState_ is set directly, so no screen trace line is written for it.
    subState_ = kScreenMain;
    if (controllers_.menu) controllers_.menu->RaiseStartFlag();
    if (services_.graphics) services_.graphics->FreeIntroGraphics();
  }
}

}  // namespace core
