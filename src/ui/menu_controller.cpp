/*
 * Keeps the pre-game menu state that input handlers, server messages and the renderer share, and
 * advances its timers. Pointer presses, moves and releases hit-test the open boxes to start box
 * drags, grab the list thumb or hold the scroll buttons, and MouseMove clamps a dragged box to its
 * limits. Tick, run on each logic tick, counts down the scroll repeat, keypad blink, login
 * cooldown and the waits that move the recovery and sign-up-code screens to their next step, and
 * times out an unanswered recovery request. DrawState copies everything into one MenuDrawState per
 * render pass after taking back what the previous pass wrote into it. Each service and hook is
 * checked before use, so an empty one only skips its call.
 */
#include "ui/menu_controller.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/program_state.h"
#include "platform/trace.h"
#include "ui/edit.h"
#include "ui/edits.h"
#include "ui/menu_screen_graphics.h"

namespace ui {

namespace {

// Both edges of a rectangle belong to it.
bool Inside(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t right,
            std::int32_t bottom) {
  // Example: a list box at x 140 and 360 wide is hit for x from 140 to 500, both ends included.
  return x >= left && x <= right && y >= top && y <= bottom;
}

// Drag limits: a box stays on the 640x480 screen.
constexpr std::int32_t kListMaxX = 280;
// The list's 280 plus its width 360 reaches 640, and 240 plus its height 240 reaches 480.
constexpr std::int32_t kListMaxY = 240;
constexpr std::int32_t kPromptMaxX = 171;
constexpr std::int32_t kPromptMaxY = 220;
constexpr std::int32_t kMessageMaxX = 350;
constexpr std::int32_t kMessageMaxY = 323;

// The list box's scroll column and its parts, relative to the box.
constexpr std::int32_t kScrollLeft = 320;
constexpr std::int32_t kScrollRight = 335;
constexpr std::int32_t kScrollUpTop = 66;
constexpr std::int32_t kScrollUpBottom = 81;
constexpr std::int32_t kScrollDownTop = 170;
constexpr std::int32_t kScrollDownBottom = 185;
// The thumb spans 15 pixels from 81 to 96 and moves down by listThumb_, at most kThumbTravel, so
// its lowest bottom is 168, just above the down button at 170.
constexpr std::int32_t kThumbTop = 81;
constexpr std::int32_t kThumbBottom = 96;
// Menu ticks before a held scroll button repeats.
constexpr std::int32_t kRepeatDelay = 4;

// The main screen's background turns after the count passes 48 and then
// five more ticks: every 53 ticks, the first time 13 ticks after start.
constexpr std::int32_t kBackgroundHold = 48;
constexpr std::int32_t kBackgroundSteps = 4;
constexpr std::int32_t kBlinkCycle = 8;
constexpr std::int32_t kSoftpadPressTicks = 4;
// Menu-frame steps of the pause before the next data-file request.
constexpr std::int32_t kNextFilePauseSteps = 24;

// The 6x6 keypad in rows: the key at row r and column c is character r * 6 + c.
constexpr std::string_view kSoftpadKeyLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

constexpr std::int32_t kTypeSound = 2;
constexpr std::int32_t kEvenTypeSound = 3;

// Shown by Tick when a recovery request has had no answer within kRecoverTimeoutMs.
constexpr const char* kRecoverTimeoutTitle = "Account Recover";
constexpr const char* kRecoverTimeoutText =
    "The account recover feature is not supported on this server.";

// Boxes of the recovery and sign-up-code screens.
constexpr std::int32_t kStepBoxX = 358;
constexpr std::int32_t kStepBoxY = 300;
// The second password box, 51 pixels below the first.
constexpr std::int32_t kStepSecondBoxY = 351;
constexpr std::int32_t kSignupCodeBoxY = 320;
constexpr std::int32_t kWideBox = 242;
constexpr std::int32_t kCodeBox = 80;
constexpr std::int32_t kBoxHeight = 20;
constexpr std::int32_t kNameLength = 16;
constexpr std::int32_t kCodeLength = 7;

}  // namespace

MenuController::MenuController(MenuControllerServices services) : services_(std::move(services)) {}

bool MenuController::AccountCreationPending() const {
  // Pending exactly while the open message box is a progress box; closing it or showing any other
  // type ends it.
  return messageBoxOpen && messageType == kMessageRequestProgress;
}

void MenuController::ClearAccountCreationPending() {
  // The request has gone: its progress box stays until the server's answer
  // replaces or closes it, and the hub asks no more once it has sent.
}

bool MenuController::IsPending(PendingRequest which) const {
  switch (which) {
    case kAccountCreation:
      return connectThenAccount;
    case kOther:
      return connectThenOther;
    case kLogin:
      return connectThenLogin;
  }
  // A value outside the three cases is never pending.
  return false;
}

void MenuController::ClearPending(PendingRequest which) {
  switch (which) {
    case kAccountCreation:
      connectThenAccount = false;
      break;
    case kOther:
      connectThenOther = false;
      break;
    case kLogin:
      connectThenLogin = false;
      break;
  }
}

void MenuController::CountDownCharacterScreen() {
  // Counts down to zero and stays there.
  if (selectCooldown > 0) --selectCooldown;
}

void MenuController::ClearScreenChangeCountDowns() {
  // A screen change that waits is called off; the steps that are already
  // shown stay.
  if (signupStep == 1) signupStep = 0;
  // Step 1 is the only step Tick advances on its own, to step 2 once its wait runs out; setting it
  // back to 0 stops that on both screens.
  if (recoverStep == 1) recoverStep = 0;
}

MenuDrawState& MenuController::DrawState() {
  MenuDrawState& d = drawState_;
  // From the second pass on, the arrows the renderer advanced in drawState_ become the
  // controller's own. The wrapped message lines are taken back only while messageLine1 still
  // equals what the last pass was given; if ShowMessage has put in a new text since, the new text
  // wins and the old wrapped lines are dropped.
  if (drawn_) {
    recoveryArrow = d.recoveryArrow;
    signupArrow = d.signupArrow;
    if (messageLine1 == drawnLine1_) {
      messageLine1 = d.messageLine1;
      messageLine2 = d.messageLine2;
    }
  }
  // Every field is then copied out fresh; the returned reference is drawState_ itself, and what
  // the renderer writes into it is what the next call takes back.
  d.mainButtonHover = mainButtonHover;
  d.backButtonHover = cornerHover;
  d.accountButtonHover = {createHover, createCancelHover};
  d.stepButtonHover = {codeOkHover, codeCancelHover};
  d.characterButtonHover = {changePasswordHover, newCharacterHover, selectHover[0], selectHover[1],
                            selectHover[2],      deleteHover[0],    deleteHover[1], deleteHover[2]};
  d.keypadButtonHover = {loginHover, loginCancelHover, recoverHover};
  d.keypadHover = keypadHover;
  d.recoveryArrow = recoveryArrow;
  d.recoveryStep = recoverStep;
  // An empty hook gives an empty account name.
  d.recoverAccount = services_.recoveryAccount ? services_.recoveryAccount() : std::string();
  d.signupArrow = signupArrow;
  d.signupState = signupStep;
  d.keypadAccount = softpadAccount;
  d.keypadText = softpadText;
  d.keypadColumn = softpadColumn;
  d.keypadRow = softpadRow;
  d.keypadBlink = softpadFlash;
  d.messageOpen = messageBoxOpen;
  d.messageIcon = softpadHelp;
  d.messageX = messageBoxX;
  d.messageY = messageBoxY;
  d.messageTitle = messageTitle;
  d.messageLine1 = messageLine1;
  d.messageLine2 = messageLine2;
  d.messageType = messageType;
  d.messageButtonHover = {messageBoxRightHover, messageBoxLeftHover};
  d.listOpen = listBoxOpen;
  d.listX = listBoxX;
  d.listY = listBoxY;
  d.listLines = listLines_;
  d.listTopLine = listTopLine_;
  d.listThumb = listThumb_;
  d.listButtonHover = listCloseHover;
  d.listScrollHover = {listUpHover_, listDownHover_};
  d.promptOpen = promptOpen;
  d.promptX = promptX;
  d.promptY = promptY;
  d.promptKind = promptKind;
  d.promptButtonHover = {promptOkHover, promptCancelHover};
  d.promptCloseHover = baldHover;
  d.hairArrowHover = {pageLeftHover, pageRightHover};
  d.gender = previewGender;
  d.hairStyle = previewHairStyle;
  d.hairColour = previewHairColour;
  d.skin = previewSkin;
  d.hairPage = hairStylePage;
  d.hairStyleCount = hairStyleCount;
  d.skinCount = skinCount;
  d.busyOpen = busyBoxOpen;
  d.busyFrame = busyFrame;
  d.busyText = busyText;
  d.busyWaiting = busyWaiting_;
  d.busyReasons = busyReasons_;
  // Remember what this pass hands over, so the next call can tell whether messageLine1 was
  // replaced in between.
  drawnLine1_ = messageLine1;
  drawn_ = true;
  return d;
}

void MenuController::ClearButtonHover() {
  // The message box, list, page-arrow, prompt-row and keypad-key hover bytes are left as they are.
  mainButtonHover = {};
  promptOkHover = promptCancelHover = false;
  createHover = createCancelHover = false;
  codeOkHover = codeCancelHover = false;
  loginHover = loginCancelHover = recoverHover = false;
  ClearCharacterHover();
}

void MenuController::ClearCharacterHover() {
  changePasswordHover = newCharacterHover = false;
  selectHover = {};
  deleteHover = {};
}

void MenuController::ShowMessage(std::int32_t type, const std::string& title,
                                 const std::string& text) {
  platform::Trace::Line("menubox", std::to_string(type) + " " + title);
  messageBoxOpen = true;
  softpadHelp = false;
  dragging_ = false;
  messageTitle = title;
  messageLine1 = text;
  messageLine2.clear();
  messageType = type;
  ClearButtonHover();
}

void MenuController::OpenPrompt(std::int32_t kind) {
  promptOpen = true;
  dragging_ = false;
  promptKind = kind;
  // Each opening resets the preview to gender 0, hair style 1, colour 0 on the first page; the
  // skin is kept.
  previewGender = 0;
  previewHairStyle = 1;
  previewHairColour = 0;
  hairStylePage = 0;
  pageLeftHover = pageRightHover = false;
  ClearCharacterHover();
}

void MenuController::OpenListBox() {
  // The list starts empty and scrolled to the top; its text comes through AddWrappedText.
  listLines_.clear();
  listTopLine_ = 0;
  listThumb_ = 0;
  listBoxOpen = true;
  dragging_ = false;
  ClearButtonHover();
}

void MenuController::AddWrappedText(const std::string& text, bool addEmptyLine) {
  try {
    WrapInto(text);
  } catch (const std::exception&) {
    // A text that cannot be measured ends its wrapping where it stands.
  }
  // Lines added before an exception stay in the list, and the empty line is added either way.
  if (addEmptyLine) listLines_.emplace_back();
}

void MenuController::WrapInto(std::string text) {
  const auto width = [this](std::string_view part) {
    // With an empty width hook every text measures 0 and goes in as one line.
    return services_.menuTextWidth ? services_.menuTextWidth(part) : 0;
  };
  for (;;) {
    // The whole remaining text may be exactly kListTextWidth wide; a prefix below must be strictly
    // narrower to end a line.
    if (width(text) <= kListTextWidth) {
      listLines_.push_back(std::move(text));
      return;
    }
    // The candidate line ends at a blank (which it keeps) or at the last
    // character; the first end that reaches the width breaks the text there.
    std::size_t candidate = 0;  // length of the candidate line, 0 for none
    std::size_t reached = 0;    // length at the first end that is too wide
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Only blanks and the last character end a candidate; a blank stays at the end of the line
      // it closes, so the next line starts right after it.
      if (text[i] != ' ' && i + 1 != text.size()) continue;
      if (width(std::string_view(text).substr(0, i + 1)) < kListTextWidth) {
        candidate = i + 1;
      } else {
        reached = i + 1;
        break;
      }
    }
    // No end reached the width: the rest goes in unbroken and the loop ends.
    if (reached == 0) {
      listLines_.push_back(std::move(text));
      return;
    }
    if (candidate == 0) {
      // The first word alone is too wide: it is broken after the most
      // characters that fit, and at least one goes on each line.
      candidate = 1;
      // The break stays below reached, so the rest keeps at least one character and the text
      // always gets shorter; with reached 10, the cut falls between 1 and 9.
      while (candidate + 1 < reached &&
             width(std::string_view(text).substr(0, candidate + 1)) < kListTextWidth)
        ++candidate;
    }
    // Example: if "Hello " measures 200 and "Hello world " 300, candidate is 6 and reached 12, so
    // "Hello " becomes a line and the loop goes on with "world ...".
    listLines_.push_back(text.substr(0, candidate));
    text.erase(0, candidate);
  }
}

void MenuController::ListScrollUp() {
  const auto count = static_cast<std::int32_t>(listLines_.size());
  // Scrolling needs more than the seven visible lines; the thumb is recomputed from the new top
  // line.
  if (count <= kListVisibleLines || listTopLine_ <= 0) return;
  --listTopLine_;
  listThumb_ = ThumbForTopLine();
}

void MenuController::ListScrollDown() {
  const auto count = static_cast<std::int32_t>(listLines_.size());
  // The top line stops at count minus 7, so the last page is always full: with 10 lines it runs
  // from 0 to 3.
  if (count <= kListVisibleLines || listTopLine_ >= count - kListVisibleLines) return;
  ++listTopLine_;
  listThumb_ = ThumbForTopLine();
}

std::int32_t MenuController::ThumbForTopLine() const {
  const auto hidden = static_cast<std::int32_t>(listLines_.size()) - kListVisibleLines;
  return hidden > 0 ? listTopLine_ * kThumbTravel / hidden : 0;
}

void MenuController::MoveThumb(std::int32_t y) {
  listThumb_ = std::clamp(y - thumbGrabOffset_ - listBoxY, 0, kThumbTravel);
  const auto hidden = static_cast<std::int32_t>(listLines_.size()) - kListVisibleLines;
  // A list that does not scroll keeps its first line on top.
  listTopLine_ = hidden > 0 ? hidden * listThumb_ / kThumbTravel : 0;
}

void MenuController::StartDrag(DragKind kind, std::int32_t x, std::int32_t y, std::int32_t boxX,
                               std::int32_t boxY) {
  dragging_ = true;
  dragKind_ = kind;
  dragDx_ = x - boxX;
  dragDy_ = y - boxY;
}

void MenuController::MouseDown(std::int32_t x, std::int32_t y) {
  // The checks are not exclusive: where boxes overlap each hit calls StartDrag again, so the last
  // in the order prompt, list, message sets the drag.
  if (listBoxOpen && Inside(x, y, listBoxX + kScrollLeft, listBoxY + listThumb_ + kThumbTop,
                            listBoxX + kScrollRight, listBoxY + listThumb_ + kThumbBottom)) {
    thumbGrabbed_ = true;
    // The offset of the press inside the thumb keeps that point under the pointer, so this first
    // MoveThumb leaves the thumb in place and only recomputes the top line.
    thumbGrabOffset_ = y - listThumb_ - listBoxY;
    MoveThumb(y);
  }
  if (promptOpen && Inside(x, y, promptX, promptY, promptX + kPromptWidth, promptY + kPromptHeight))
    StartDrag(kDragPrompt, x, y, promptX, promptY);
  if (listBoxOpen &&
      Inside(x, y, listBoxX, listBoxY, listBoxX + kListWidth, listBoxY + kListHeight)) {
    // A press scrolls once now; Tick repeats while it is held, after kRepeatDelay ticks.
    if (Inside(x, y, listBoxX + kScrollLeft, listBoxY + kScrollUpTop, listBoxX + kScrollRight,
               listBoxY + kScrollUpBottom)) {
      listUpPressed_ = true;
      listRepeatDelay_ = kRepeatDelay;
      ListScrollUp();
    } else if (Inside(x, y, listBoxX + kScrollLeft, listBoxY + kScrollDownTop,
                      listBoxX + kScrollRight, listBoxY + kScrollDownBottom)) {
      listDownPressed_ = true;
      listRepeatDelay_ = kRepeatDelay;
      ListScrollDown();
    }
    // A press on the scroll buttons also drags the box, since they lie inside it; only a grabbed
    // thumb keeps the box still.
    if (!thumbGrabbed_) StartDrag(kDragList, x, y, listBoxX, listBoxY);
  }
  if (messageBoxOpen && Inside(x, y, messageBoxX, messageBoxY, messageBoxX + kMessageWidth,
                               messageBoxY + kMessageHeight))
    StartDrag(kDragMessage, x, y, messageBoxX, messageBoxY);
}

void MenuController::MouseMove(std::int32_t x, std::int32_t y) {
  if (listBoxOpen) {
    // The thumb follows only the pointer's y.
    if (thumbGrabbed_) MoveThumb(y);
    listUpHover_ = Inside(x, y, listBoxX + kScrollLeft, listBoxY + kScrollUpTop,
                          listBoxX + kScrollRight, listBoxY + kScrollUpBottom);
    listDownHover_ = Inside(x, y, listBoxX + kScrollLeft, listBoxY + kScrollDownTop,
                            listBoxX + kScrollRight, listBoxY + kScrollDownBottom);
  }
  if (!dragging_) return;
  // The box keeps the grabbed point under the pointer within its limits: a message box grabbed 10
  // pixels in, moved to x 400, gives 390 and is clamped to 350.
  const std::int32_t boxX = x - dragDx_;
  const std::int32_t boxY = y - dragDy_;
  switch (dragKind_) {
    case kDragList:
      listBoxX = std::clamp(boxX, 0, kListMaxX);
      listBoxY = std::clamp(boxY, 0, kListMaxY);
      break;
    case kDragPrompt:
      promptX = std::clamp(boxX, 0, kPromptMaxX);
      promptY = std::clamp(boxY, 0, kPromptMaxY);
      break;
    case kDragMessage:
      messageBoxX = std::clamp(boxX, 0, kMessageMaxX);
      messageBoxY = std::clamp(boxY, 0, kMessageMaxY);
      break;
    case kDragNone:
      break;
  }
}

void MenuController::MouseUp() {
  // Ends every press state at once, whichever box it belonged to.
  listUpPressed_ = listDownPressed_ = false;
  thumbGrabbed_ = false;
  dragging_ = false;
}

bool MenuController::BusyAnimationStep() {
  // Idle at 0; RaiseBusyFlag starts it at 1, and the 24th call after that returns true and sets it
  // back to idle.
  if (nextFilePause_ <= 0) return false;
  if (++nextFilePause_ <= kNextFilePauseSteps) return false;
  nextFilePause_ = 0;
  return true;
}

void MenuController::StepBusyFrame() {
  // busyFrame cycles 0 to 7. resendWait_ starts at 1 with AwaitFile and reaches 26 after 25 steps
  // without a busy flag; RaiseBusyFlag then starts the pause and sets it back to 0.
  busyFrame = (busyFrame + 1) % 8;
  if (resendWait_ > 0 && ++resendWait_ > kResendSteps) RaiseBusyFlag();
}

void MenuController::OpenBusyBox(std::string hint) {
  ClearButtonHover();
  // The list box is left as it is.
  promptOpen = false;
  messageBoxOpen = false;
  dragging_ = false;
  busyBoxOpen = true;
  busyFrame = 0;
  busyText = std::move(hint);
}

void MenuController::CloseBusyBox() {
  busyBoxOpen = false;
  busyWaiting_ = false;
  // With both counters at 0 neither BusyAnimationStep nor StepBusyFrame asks for anything more;
  // the reasons and the frame are kept.
  nextFilePause_ = 0;
  resendWait_ = 0;
}

void MenuController::SetBusyReason(std::int32_t reason, bool outOfDate) {
  // Reasons are counted from 1; numbers outside 1 to 6 are ignored here and read as false by
  // BusyReason.
  if (reason >= 1 && reason <= static_cast<std::int32_t>(busyReasons_.size()))
    busyReasons_[reason - 1] = outOfDate;
}

bool MenuController::BusyReason(std::int32_t reason) const {
  return reason >= 1 && reason <= static_cast<std::int32_t>(busyReasons_.size()) &&
         busyReasons_[reason - 1];
}

void MenuController::Tick() {
  // A held scroll button repeats on every tick once the delay set by MouseDown has run out.
  if (listRepeatDelay_ > 0) {
    --listRepeatDelay_;
  } else {
    if (listUpPressed_) ListScrollUp();
    if (listDownPressed_) ListScrollDown();
  }
  RotateBackground();
  // softpadFlash counts 1 to 8 and then 0 again, a cycle of nine ticks.
  if (++softpadFlash > kBlinkCycle) softpadFlash = 0;
  if (softpadPress > 0) --softpadPress;
  if (loginCooldown > 0) --loginCooldown;
  // Without a clock it never fires. Example: a request at 10000 ms times out on the first tick
  // after 12200 ms.
  if (recoverPending && services_.clock &&
      services_.clock->SteadyMilliseconds() - recoverRequestTime_ > kRecoverTimeoutMs) {
    recoverPending = false;
    ShowMessage(kMessageRecoverRefused, kRecoverTimeoutTitle, kRecoverTimeoutText);
  }
  // The wait only counts down in step 1: from 40 the code box opens on the 40th tick.
  if (signupStep == 1 && --signupWait_ < 1) {
    signupStep = 2;
    EnterSignupCodeScreen(1);
  }
  // recoveryWait_ is filled to 70 only by EnterRecoverStep(0); the count runs from there.
  if (recoverStep == 1 && --recoveryWait_ < 1) {
    recoverStep = 2;
    EnterRecoverStep(2);
  }
}

void MenuController::RotateBackground() {
  // Off the main screen the count starts over at 0, while backgroundStep_ keeps its value.
  if (SubState() != core::kScreenMain) {
    backgroundCount_ = 0;
    return;
  }
  // backgroundStep_ only advances on ticks where the count has passed the hold; both start over
  // when the background turns.
  if (++backgroundCount_ > kBackgroundHold && ++backgroundStep_ > kBackgroundSteps) {
    if (services_.graphics) services_.graphics->NextMenuBackground();
    backgroundCount_ = 0;
    backgroundStep_ = 0;
  }
}

void MenuController::StartRecoverTimeout() {
  recoverPending = true;
  // Without a clock the time is 0, and Tick, which also needs the clock, never times out.
  recoverRequestTime_ = services_.clock ? services_.clock->SteadyMilliseconds() : 0;
}

void MenuController::EnterRecoverStep(std::int32_t step) {
  // Any call, even with an unknown step, ends the pending timeout and removes every text box
  // before the switch.
  recoverPending = false;
  Edits* edits = services_.edits;
  if (edits) edits->RemoveAll();
  std::int32_t firstBox = 0;
  switch (step) {
    case 0:
      recoverStep = 0;
      // Step 0 also fills the wait that step 1 counts down.
      recoveryWait_ = kRecoveryWaitTicks;
      SetSubState(core::kScreenRecovery);
      if (services_.graphics) services_.graphics->LoadMenuScreenRandom(1, true);
      if (edits) {
        edits->Add(kEditAccount, kGroupMenu, kStepBoxX, kStepBoxY, kWideBox, kBoxHeight);
        edits->SetAllowSpace(kEditAccount, true);
        edits->SetFilter(kEditAccount, kFilterAlphanumeric);
        edits->SetMaxLength(kEditAccount, kNameLength);
      }
      firstBox = kEditAccount;
      break;
    case 2:
      recoverStep = 2;
      SetSubState(core::kScreenRecovery);
      if (services_.graphics) services_.graphics->LoadMenuScreenRandom(2, false);
      if (edits) {
        edits->Add(kEditCode, kGroupMenu, kStepBoxX, kStepBoxY, kCodeBox, kBoxHeight);
        edits->SetAllowSpace(kEditCode, false);
        edits->SetFilter(kEditCode, kFilterAlphanumeric);
        edits->SetCaseRule(kEditCode, kCaseUpperCode);
        edits->SetMaxLength(kEditCode, kCodeLength);
      }
      firstBox = kEditCode;
      break;
    case 3:
      recoverStep = 3;
      SetSubState(core::kScreenRecovery);
      if (services_.graphics) services_.graphics->LoadMenuScreenRandom(3, false);
      if (edits) {
        edits->Add(kEditNewPassword, kGroupMenu, kStepBoxX, kStepBoxY, kWideBox, kBoxHeight);
        edits->Add(kEditNewPasswordAgain, kGroupMenu, kStepBoxX, kStepSecondBoxY, kWideBox,
                   kBoxHeight);
        // Both password boxes get the same rules; only the first shows a strength meter.
        for (const std::int32_t id : {kEditNewPassword, kEditNewPasswordAgain}) {
          edits->SetPassword(id, true);
          edits->SetAllowSpace(id, false);
          edits->SetFilter(id, kFilterWithTokens);
          edits->SetMaxLength(id, kNameLength);
        }
        edits->SetStrengthMeter(kEditNewPassword, true);
      }
      firstBox = kEditNewPassword;
      break;
    default:
      return;
  }
  // Input is turned on and the first box of the step gets the focus.
  if (edits) {
    edits->SetInputEnabled(true);
    edits->Focus(firstBox);
  }
}

void MenuController::EnterSignupCodeScreen(std::int32_t step) {
  Edits* edits = services_.edits;
  if (edits) edits->RemoveAll();
  // Every call marks the account form as ready to send.
  accountFormReady = true;
  SetSubState(core::kScreenSignupCode);
  // Step 0 only starts the 40-tick wait, with no text box; Tick enters step 1 when it ends.
  if (step == 0) {
    signupStep = 1;
    signupWait_ = kSignupWaitTicks;
    if (services_.graphics) services_.graphics->LoadMenuScreenA(0, true);
    return;
  }
  if (services_.graphics) services_.graphics->LoadMenuScreenA(1, false);
  // Any step other than 0 builds the code box; without the edits service the screen loads with no
  // box.
  if (!edits) return;
  edits->Add(kEditCode, kGroupMenu, kStepBoxX, kSignupCodeBoxY, kCodeBox, kBoxHeight);
  edits->SetAllowSpace(kEditCode, false);
  edits->SetFilter(kEditCode, kFilterAlphanumeric);
  edits->SetCaseRule(kEditCode, kCaseUpperCode);
  edits->SetMaxLength(kEditCode, kCodeLength);
  edits->SetInputEnabled(true);
  edits->Focus(kEditCode);
}

char MenuController::SoftpadKey(std::int32_t column, std::int32_t row) {
  // An out-of-range column or row is clamped onto the grid: column 2 on row 1 gives 'i', column 9
  // on row 9 the last key, '9'.
  column = std::clamp(column, 0, kSoftpadKeys - 1);
  row = std::clamp(row, 0, kSoftpadKeys - 1);
  return kSoftpadKeyLetters[static_cast<std::size_t>(row * kSoftpadKeys + column)];
}

void MenuController::SoftpadType() {
  // A full text of 16 characters ignores the key: no sound, no mark, no move.
  if (softpadText.size() >= kSoftpadMaxLength) return;
  softpadText += SoftpadKey(softpadColumn, softpadRow);
  softpadPress = kSoftpadPressTicks;
  // Odd lengths only play the typing sound; the second, fourth and each further even character
  // plays the other sound and moves the selection.
  if (softpadText.size() % 2 == 1) {
    PlayEffect(kTypeSound);
    return;
  }
  PlayEffect(kEvenTypeSound);
  // After every second character the selection jumps to one of the inner
  // sixteen keys, so that the key pattern does not give the password away.
  if (services_.random) {
    // Without a random source the selection stays where it was.
    softpadColumn = services_.random->Next(4) + 1;
    softpadRow = services_.random->Next(4) + 1;
  }
}

void MenuController::SoftpadSpace() {
  // Under the same 16-character cap, but with no sound and no move of the selection.
  if (softpadText.size() < kSoftpadMaxLength) softpadText += ' ';
}

void MenuController::SoftpadBackspace() {
  // Nothing happens on an empty text.
  if (!softpadText.empty()) softpadText.pop_back();
}

void MenuController::PlayEffect(std::int32_t effect) {
  if (services_.sfx) services_.sfx->PlayEffectFull(effect);
}

std::int32_t MenuController::SubState() const {
  // Reads as 0 when the hook is empty.
  return services_.getSubState ? services_.getSubState() : 0;
}

void MenuController::SetSubState(std::int32_t screen) {
  if (services_.setSubState) services_.setSubState(screen);
}

}  // namespace ui
