#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/graphics_service.h"
#include "core/hook.h"
#include "core/program_state.h"
#include "core/request_service.h"
#include "core/service_ptr.h"
#include "core/sound_service.h"
#include "core/ui_services.h"
#include "core/window_services.h"
#include "platform/clock.h"

namespace core {

// The screen and window controllers the hub owns. The running client makes
// every one; one a test leaves empty is never called.
struct HubControllers {
  std::unique_ptr<IntroControllerService> intro;
  std::unique_ptr<MenuControllerService> menu;
  std::unique_ptr<CreditsControllerService> credits;
  std::unique_ptr<InterfaceControllerService> interface;
  std::unique_ptr<GameControllerService> game;
  std::array<std::unique_ptr<GameWindowService>, static_cast<std::size_t>(GameWindow::Count)>
      windows;
};

// Services the hub calls but does not own.
struct HubServices {
  ServicePtr<const platform::Clock> clock{"core::HubServices::clock"};
  ServicePtr<SfxControllerService> sfx{"core::HubServices::sfx"};
  ServicePtr<CoreRequestService> requests{"core::HubServices::requests"};
  ServicePtr<GfxControllerService> graphics{"core::HubServices::graphics"};
  ServicePtr<EditsService> edits{"core::HubServices::edits"};
  // Language text by number.
  Hook<std::string(std::int32_t)> text{"core::HubServices::text"};
  // Raises the main window's viewport-redraw flag.
  Hook<void()> raiseViewportRedraw{"core::HubServices::raiseViewportRedraw"};
};

// The program-state hub: program state and sub-screen, the step counter that
// drives the intro, the count-downs and rate limiters that throttle player
// actions, four timed flags, the delayed account request, and the owner of
// every screen and window controller. Tick60 and Step240 run on the logic
// tick.
class AnimationController {
 public:
  static constexpr std::int32_t kMaxActions = 6;
  static constexpr std::int32_t kActionRegainTicks = 25;
  static constexpr std::int32_t kSlowRegainTicks = 550;

  AnimationController(bool skipIntro, HubControllers controllers, HubServices services);

  std::int32_t GetState() const { return state_; }
  // Also restarts the step counter.
  void SetState(std::int32_t state);
  std::int32_t GetSubState() const { return subState_; }
  void SetSubState(std::int32_t subState);
  std::int32_t GetStep() const { return step_; }
  void SetStep(std::int32_t step) { step_ = step; }

  HubControllers& Controllers() { return controllers_; }
  // The text boxes and the connection are made after the hub, and joined to
  // it then.
  void ConnectEdits(EditsService* edits) { services_.edits = edits; }
  void ConnectRequests(CoreRequestService* requests) { services_.requests = requests; }
  GameWindowService* Window(GameWindow which) {
    return controllers_.windows[static_cast<std::size_t>(which)].get();
  }

  std::array<std::string, 5>& AccountTexts() { return accountTexts_; }
  std::uint8_t NameLengthLimit() const { return nameLengthLimit_; }
  void SetNameLengthLimit(std::int32_t limit);

  // Count-downs, in 60 ms ticks.
  void StartClickCooldown() { clickCooldown_ = 4; }
  bool ClickCooldownActive() const { return clickCooldown_ > 0; }
  void SetServerCooldown(std::int32_t n);
  void RestartServerCooldown() { serverCooldown_ = serverCooldownReload_; }
  bool ServerCooldownActive() const { return serverCooldown_ > 0; }
  void StartGameCooldownA() { gameCooldownA_ = 14; }
  bool GameCooldownAActive() const { return gameCooldownA_ > 0; }
  void StartGameCooldownB() { gameCooldownB_ = 14; }
  bool GameCooldownBActive() const { return gameCooldownB_ > 0; }
  void StartKeyCooldown() { keyCooldown_ = 5; }
  bool KeyCooldownOver() const { return keyCooldown_ <= 0; }

  // Rate limiters: six actions, one back every 1.5 s; two slow actions, one
  // back every 33 s.
  void UseAction();
  bool AllowAction();
  void UseSlowAction();
  bool AllowSlowAction();
  std::int32_t ActionsUsed() const { return actionsUsed_; }
  std::int32_t SlowActionsUsed() const { return slowUsed_; }

  // Timed flags, raised for a number of 240 ms steps.
  void SetTimedFlag0(std::int32_t steps) { SetTimedFlag(0, steps); }
  void SetTimedFlag1(std::int32_t steps) { SetTimedFlag(1, steps); }
  void SetTimedFlag2(std::int32_t steps) { SetTimedFlag(2, steps); }
  void SetTimedFlag3(std::int32_t steps) { SetTimedFlag(3, steps); }
  bool TimedFlag0() const { return timedFlags_[0] != 0; }
  bool TimedFlag1() const { return timedFlags_[1] != 0; }
  bool TimedFlag2() const { return timedFlags_[2] != 0; }
  bool TimedFlag3() const { return timedFlags_[3] != 0; }

  // The delayed account request and the menu's busy box.
  void SetRequestDelay(std::int32_t seconds);
  void SetRequestKind(bool kind) { requestKind_ = kind ? 1 : 0; }
  bool RequestKind() const { return requestKind_ != 0; }
  std::int32_t RequestDelay() const { return requestDelayMs_; }
  void StartDelayedRequest();
  bool DelayedRequestActive() const { return requestActive_ > 0; }
  std::int32_t RequestProgress() const { return requestProgress_; }
  void ClearMenuTimers();
  void ShowRequestProgress() { busyWaitCount_ = 1; }
  void HideRequestProgress() { busyWaitCount_ = 0; }
  std::int32_t BusyWaitCount() const { return busyWaitCount_; }

  // Closes one popup or window: the first that is open.
  void HandleEscape();

  void Tick60();
  void Step240();

 private:
  void ChangeState(std::int32_t state);
  void SetTimedFlag(int index, std::int32_t steps);
  void RollCredits(CreditsRoll& roll);
  void RunIntroTimeline();
  void RunDelayedRequest();
  void ShowRefusal(std::int32_t textNumber);
  void ReenableInput();

  HubControllers controllers_;
  HubServices services_;

  std::array<std::string, 5> accountTexts_;
  std::uint8_t nameLengthLimit_ = 12;
  std::int32_t state_ = kStateIntro;
  std::int32_t subState_ = kScreenMain;
  std::int32_t step_ = 0;
  std::int32_t requestActive_ = 0;
  std::int32_t busyWaitCount_ = 0;
  std::int64_t requestStartMs_ = 0;
  std::int32_t requestProgress_ = 0;
  std::int32_t requestDelayMs_ = 120000;
  std::uint8_t requestKind_ = 0;
  std::int32_t keyCooldown_ = 0;
  std::int32_t actionRegain_ = 0;
  std::int32_t actionsUsed_ = 0;
  std::int32_t slowRegain_ = 0;
  std::int32_t slowUsed_ = 0;
  std::array<std::uint8_t, 4> timedFlags_{};
  std::array<std::int32_t, 4> timedFlagCounts_{};
  std::int32_t clickCooldown_ = 0;
  std::int32_t gameCooldownA_ = 0;
  std::int32_t gameCooldownB_ = 0;
  std::int32_t serverCooldown_ = 600;
  std::int32_t serverCooldownReload_ = 600;
};

}  // namespace core
