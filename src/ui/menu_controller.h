#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "core/sound_service.h"
#include "core/ui_services.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "protocol/connection_services.h"
#include "ui/menu_view.h"

namespace ui {

class Edits;
class MenuScreenGraphics;

// The type of the menu message box, which decides its buttons and what its
// right button does.
enum MenuMessageType : std::int32_t {
  kMessageNotice = 1,
  // One (cancel) button and the bar of the delayed account request.
  kMessageRequestProgress = 2,
  kMessageQuestion = 3,
  // Its button on the recovery screen returns to the main screen.
  kMessageRecoverRefused = 4,
  // Its button starts the wait before the code step of the recovery.
  kMessageRecoverCodeSent = 5,
};

enum MenuPromptKind : std::int32_t {
  kPromptChangePassword = 1,
  kPromptCreateCharacter = 2,
};

// What the menu controller calls. Every pointer may be empty; the call is
// then left out.
struct MenuControllerServices {
  core::ServicePtr<Edits> edits{"ui::MenuControllerServices::edits"};
  core::ServicePtr<MenuScreenGraphics> graphics{"ui::MenuControllerServices::graphics"};
  core::ServicePtr<core::SfxControllerService> sfx{"ui::MenuControllerServices::sfx"};
  core::ServicePtr<platform::RandomSource> random{"ui::MenuControllerServices::random"};
  core::ServicePtr<const platform::Clock> clock{"ui::MenuControllerServices::clock"};
  // Width in pixels of a text in the menu font (MS Sans Serif, 8 points).
  core::Hook<int(std::string_view)> menuTextWidth{"ui::MenuControllerServices::menuTextWidth"};
  // The hub's sub-screen: the menu screen while the menu is shown.
  core::Hook<std::int32_t()> getSubState{"ui::MenuControllerServices::getSubState"};
  core::Hook<void(std::int32_t)> setSubState{"ui::MenuControllerServices::setSubState"};
  // The account name of the recovery request, which the recovery screen shows.
  core::Hook<std::string()> recoveryAccount{"ui::MenuControllerServices::recoveryAccount"};
};

// The state of the menu screens before the game: the message box, the list
// box, the input prompt and the busy box with their positions and drags, the
// hover bytes of every menu button, the soft keypad, the steps of the
// recovery and sign-up-code screens, the download flags and the menu's
// timers. It never draws and reads no input itself: the mouse and keyboard
// handlers and the server messages call it and read and write its public
// fields; Tick runs every 120 ms on the logic tick, under the world lock
// like everything else.
class MenuController final : public core::MenuControllerService,
                             public protocol::MenuConnectionService,
                             public MenuView {
 public:
  // Box sizes; a box is hit with both edges of its rectangle included.
  static constexpr std::int32_t kMessageWidth = 290;
  static constexpr std::int32_t kMessageHeight = 157;
  static constexpr std::int32_t kPromptWidth = 465;
  static constexpr std::int32_t kPromptHeight = 257;
  static constexpr std::int32_t kListWidth = 360;
  static constexpr std::int32_t kListHeight = 240;
  static constexpr std::int32_t kMessageStartX = 175;
  static constexpr std::int32_t kMessageStartY = 166;
  static constexpr std::int32_t kPromptStartX = 100;
  static constexpr std::int32_t kPromptStartY = 112;
  static constexpr std::int32_t kListStartX = 140;
  static constexpr std::int32_t kListStartY = 110;
  // The list box shows this many lines; its thumb runs over 72 pixels.
  static constexpr std::int32_t kListVisibleLines = 7;
  static constexpr std::int32_t kThumbTravel = 72;
  static constexpr int kListTextWidth = 280;
  static constexpr std::size_t kSoftpadMaxLength = 16;
  static constexpr std::int32_t kSoftpadKeys = 6;
  static constexpr std::int64_t kRecoverTimeoutMs = 2200;
  static constexpr std::int32_t kRecoveryWaitTicks = 70;
  static constexpr std::int32_t kSignupWaitTicks = 40;
  static constexpr std::int32_t kSelectCooldown = 10;
  static constexpr std::int32_t kLoginCooldownAfterDisconnect = 500;

  enum DragKind : std::int32_t { kDragNone = 0, kDragMessage = 1, kDragPrompt = 2, kDragList = 3 };

  explicit MenuController(MenuControllerServices services = {});
  // The text boxes and the other services are made after the hub that owns
  // the menu: the composition root hands them over once they exist.
  void Connect(MenuControllerServices services) { services_ = std::move(services); }

  // The hub's side.
  bool BusyShowing() const override { return busyBoxOpen; }
  void StepBusyFrame() override;
  void SetBusyWaiting(bool waiting) override { busyWaiting_ = waiting; }
  void RaiseBusyFlag() override {
    nextFilePause_ = 1;
    resendWait_ = 0;
  }
  // The delayed account request waits while its progress box is shown.
  bool AccountCreationPending() const override;
  void ClearAccountCreationPending() override;
  void RaiseInputFlag() override { accountFormReady = true; }
  void RaiseStartFlag() override { started = true; }
  void CountDownCharacterScreen() override;
  void ClearScreenChangeCountDowns() override;

  // The connection's side: what to show once it is accepted, and what its
  // end closes.
  bool IsPending(PendingRequest which) const override;
  void ClearPending(PendingRequest which) override;
  void CloseListBox() override { listBoxOpen = false; }
  void ClosePrompt() override { promptOpen = false; }
  // A refused login makes the login screens wait before they log in again.
  void RestoreSavedLogin() override { loginCooldown = kLoginCooldownAfterDisconnect; }

  // The drawing's side: the state as it is now, once per render pass. What
  // the last pass wrote back (the step markers' counts, the message lines it
  // wrapped) is taken first, unless a new message has come since.
  MenuDrawState& DrawState() override;

  // Boxes.
  void ShowMessage(std::int32_t type, const std::string& title, const std::string& text) override;
  void OpenPrompt(std::int32_t kind);
  void OpenListBox() override;
  // Appends the text to the list, broken at blanks into lines narrower than
  // the list box; with addEmptyLine an empty line follows it.
  void AddWrappedText(const std::string& text, bool addEmptyLine) override;
  const std::vector<std::string>& ListLines() const { return listLines_; }
  std::int32_t ListTopLine() const { return listTopLine_; }
  std::int32_t ListThumbPos() const { return listThumb_; }
  void ListScrollUp();
  void ListScrollDown();
  bool ListUpHover() const { return listUpHover_; }
  bool ListDownHover() const { return listDownHover_; }
  // The warning the game's pictures leave when one of them is missing.
  void SetWarningText(const std::string& text) { warningText_ = text; }
  const std::string& WarningText() const { return warningText_; }

  // Presses, moves and releases of the pointer over the open boxes.
  void MouseDown(std::int32_t x, std::int32_t y);
  void MouseMove(std::int32_t x, std::int32_t y);
  void MouseUp();
  bool Dragging() const { return dragging_; }

  // Busy box and downloads. Reasons: 1 map, 2 items, 3 NPCs, 4 skills,
  // 5 classes out of date, and a sixth the busy text can name.
  bool BusyWaiting() const { return busyWaiting_; }
  // Steps the pause before the next data-file request while it runs; true
  // when it has run out.
  bool BusyAnimationStep() override;
  std::int32_t NextFilePause() const { return nextFilePause_; }
  // Also ends the wait for an awaited file: nothing more is asked for.
  void ClearBusyFlag() override {
    nextFilePause_ = 0;
    resendWait_ = 0;
  }
  void SetBusyReason(std::int32_t reason, bool outOfDate);
  bool BusyReason(std::int32_t reason) const;
  // Character chosen: the busy box replaces the prompt and the message box.
  void OpenBusyBox(std::string hint);
  // The busy box closes and its requests stop.
  void CloseBusyBox();
  // A data file was asked for. A file that never comes (a lost message)
  // would hold the busy box for ever, so when nothing raised the busy flag
  // within kResendSteps busy steps it is raised again.
  void AwaitFile() { resendWait_ = 1; }
  std::int32_t ResendWait() const { return resendWait_; }
  static constexpr std::int32_t kResendSteps = 25;

  // Screens, steps and the keypad.
  void Tick();
  void StartRecoverTimeout();
  // Recovery steps 0 (account), 2 (code) and 3 (new password).
  void EnterRecoverStep(std::int32_t step);
  // Sign-up-code steps 0 (the wait) and 1 (the code box).
  void EnterSignupCodeScreen(std::int32_t step);
  void SoftpadType();
  void SoftpadSpace();
  void SoftpadBackspace();
  static char SoftpadKey(std::int32_t column, std::int32_t row);

  std::int32_t BackgroundCount() const { return backgroundCount_; }
  std::int32_t RecoveryWait() const { return recoveryWait_; }
  std::int32_t SignupWait() const { return signupWait_; }
  std::int64_t RecoverRequestTime() const { return recoverRequestTime_; }

  // --- Fields the handlers and server messages read and write directly ---

  // The message box; softpadHelp shows its icon beside the keypad help.
  bool messageBoxOpen = false;
  bool softpadHelp = false;
  std::int32_t messageBoxX = kMessageStartX;
  std::int32_t messageBoxY = kMessageStartY;
  std::string messageTitle;
  // The drawing wraps the text into the two lines and writes them back.
  std::string messageLine1;
  std::string messageLine2;
  std::int32_t messageType = kMessageNotice;

  bool listBoxOpen = false;
  std::int32_t listBoxX = kListStartX;
  std::int32_t listBoxY = kListStartY;

  bool promptOpen = false;
  std::int32_t promptX = kPromptStartX;
  std::int32_t promptY = kPromptStartY;
  std::int32_t promptKind = kPromptChangePassword;

  bool busyBoxOpen = false;
  std::int32_t busyFrame = 0;
  std::string busyText;

  // What to show once a connection opened by a menu button is accepted.
  bool connectThenAccount = false;
  bool connectThenOther = false;
  bool connectThenLogin = false;

  // One-shot permissions: each form is sent once, until the server allows
  // another try.
  bool accountFormReady = false;
  bool loginFormReady = false;
  bool passwordFormReady = false;
  bool characterFormReady = false;

  // Character screen: 240 ms steps before the slot buttons act again, the
  // slot whose delete button was pressed once, and the server's token for
  // the delete it asked about.
  std::int32_t selectCooldown = 0;
  std::int32_t deleteSlot = 0;
  std::int32_t deleteToken = 0;
  std::int32_t selectedSlot = 0;
  // Sent with the request that enters the game.
  std::int32_t enterId = 0;

  // Recovery: a request waits for its answer; step 0 account, 1 waiting for
  // the code step, 2 code, 3 new password.
  bool recoverPending = false;
  std::int32_t recoverStep = 0;
  std::int32_t recoveryArrow = 0;
  // Sign-up code: 0 none, 1 waiting, 2 the code may be sent.
  std::int32_t signupStep = 0;
  std::int32_t signupArrow = 0;

  // The character being created.
  std::int16_t previewGender = 0;
  std::int16_t previewHairStyle = 1;
  std::int16_t previewHairColour = 0;
  std::int16_t previewSkin = 0;
  std::int16_t hairStylePage = 0;
  std::int16_t hairStyleCount = 20;
  std::int16_t skinCount = 4;

  // The soft keypad: the account and the typed password, the selected key
  // (column and row 0 to 5), its blink count and how long a typed key stays
  // marked.
  std::string softpadAccount;
  std::string softpadText;
  std::int32_t softpadColumn = 0;
  std::int32_t softpadRow = 0;
  std::int32_t softpadFlash = 0;
  std::int32_t softpadPress = 0;

  // Menu ticks before the login screens may log in again after a refusal.
  std::int32_t loginCooldown = 0;
  // The intro has handed over to the menu.
  bool started = false;

  // Hover bytes, written by the mouse handler's hover pass.
  bool listCloseHover = false;
  bool messageBoxRightHover = false;
  bool messageBoxLeftHover = false;
  std::array<bool, 4> promptRowHover{};
  bool pageLeftHover = false;
  bool pageRightHover = false;
  bool baldHover = false;
  bool promptOkHover = false;
  bool promptCancelHover = false;
  bool cornerHover = false;
  bool changePasswordHover = false;
  bool newCharacterHover = false;
  std::array<bool, 3> selectHover{};
  std::array<bool, 3> deleteHover{};
  bool loginHover = false;
  bool loginCancelHover = false;
  bool recoverHover = false;
  // Row up, row down, column left, column right, blank, type, backspace.
  std::array<bool, 7> keypadHover{};
  bool createHover = false;
  bool createCancelHover = false;
  bool codeOkHover = false;
  bool codeCancelHover = false;
  // Create account, play, credits, exit.
  std::array<bool, 4> mainButtonHover{};

 private:
  void ClearButtonHover();
  void ClearCharacterHover();
  void StartDrag(DragKind kind, std::int32_t x, std::int32_t y, std::int32_t boxX,
                 std::int32_t boxY);
  void MoveThumb(std::int32_t y);
  std::int32_t ThumbForTopLine() const;
  void WrapInto(std::string text);
  void RotateBackground();
  void PlayEffect(std::int32_t effect);
  std::int32_t SubState() const;
  void SetSubState(std::int32_t screen);

  MenuControllerServices services_;
  MenuDrawState drawState_;
  // The message text as the last render pass was given it.
  std::string drawnLine1_;
  bool drawn_ = false;

  std::vector<std::string> listLines_;
  std::string warningText_;
  std::int32_t listTopLine_ = 0;
  std::int32_t listThumb_ = 0;
  bool listUpPressed_ = false;
  bool listDownPressed_ = false;
  std::int32_t listRepeatDelay_ = 0;
  bool listUpHover_ = false;
  bool listDownHover_ = false;

  bool dragging_ = false;
  DragKind dragKind_ = kDragNone;
  std::int32_t dragDx_ = 0;
  std::int32_t dragDy_ = 0;
  bool thumbGrabbed_ = false;
  std::int32_t thumbGrabOffset_ = 0;

  std::int64_t recoverRequestTime_ = 0;
  std::int32_t recoveryWait_ = 0;
  std::int32_t signupWait_ = 0;
  std::int32_t backgroundCount_ = 40;
  std::int32_t backgroundStep_ = 0;

  std::int32_t nextFilePause_ = 0;
  std::int32_t resendWait_ = 0;
  bool busyWaiting_ = false;
  std::array<bool, 6> busyReasons_{};
};

}  // namespace ui
