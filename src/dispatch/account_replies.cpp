/*
 * Applies the server's answers on the account screens. Account220 stores a delay and a request
 * kind on the hub, and the session branch of Account3 later reads that kind back to choose its
 * notice. Account2 and Account3 branch on a reply code in the first two bytes. Each branch is a
 * fixed run of ReplySteps calls on message boxes, typing, input boxes and the menu's confirm
 * flags. A missing hub or menu skips only the steps that need it.
 */
#include "dispatch/account_replies.h"

#include "core/animation_controller.h"
#include "dispatch/reply_steps.h"

namespace dispatch {

namespace {

// Box numbers of the account screens.
constexpr std::int32_t kAccountNameBox = 1;
constexpr std::int32_t kChangePasswordBox = 5;
constexpr std::int32_t kEmailBox = 10;
constexpr std::int32_t kCodeBox = 22;

// Raises the menu's account-confirm flag. Without a menu it does nothing.
void SetAccountConfirm(const DispatchServices& services) {
  if (services.menu) services.menu->SetAccountConfirm(true);
}

// The answers that hand the e-mail field back for another try.
void RetrySignup(const DispatchServices& services, const std::string& title,
                 const std::string& text) {
  // The box is shown first, then typing is turned back on and the confirm flag raised. Focus moves
  // to the e-mail box last, so the user can edit the address at once.
  ReplySteps steps(services);
  steps.Show(1, title, text);
  steps.TypingOn();
  SetAccountConfirm(services);
  steps.FocusBox(kEmailBox);
}

// The server took the account request and hands out a session: the delayed
// request starts.
void StartSession(const DispatchServices& services, const MessageFields& fields,
                  std::int32_t sessionId) {
  ReplySteps steps(services);
  // A handshake answer that does not match drops the whole reply: no session id is stored and
  // nothing is shown.
  if (!steps.HandshakeAnswerMatches()) return;
  services.client->SetSessionId(sessionId);
  // The sequence start is read only when the message holds a third byte. A two-byte message leaves
  // the sequence start as it was.
  if (fields.Size() > 2) services.client->SetSequenceStart(fields.Number(3, 1));
  if (services.hub) services.hub->StartDelayedRequest();
  steps.TypingOff();
  // With no hub, or with the kind from Account220 at zero, the paired text is shown. Otherwise the
  // e-mail validation notice is shown.
  if (!services.hub || !services.hub->RequestKind())
    steps.ShowPaired(2, 29);
  else
    steps.Show(2, "Account Validation", "Email validation required by server.");
}

}  // namespace

void AccountReplies::Account220(const DispatchServices& services, const Message& message) {
  if (!services.hub) return;
  services.hub->SetRequestDelay(static_cast<std::int16_t>(message.fields.Number(1, 2)));
  // Any nonzero byte counts as true.
  services.hub->SetRequestKind(message.fields.Number(3, 1) != 0);
}

void AccountReplies::Account2(const DispatchServices& services, const Message& message) {
  const std::int32_t code = message.fields.Number(1, 2);
  // Code 0 and codes of 2 or more both hand the e-mail field back. They differ only in the box's
  // title and text.
  if (code == 0) {
    RetrySignup(services, "Too many Signups",
                "Too many signup attempts on this email, Please try again tomorrow");
  } else if (code == 1) {
    if (services.menu) {
      // The box is closed before the code screen is entered at step 0.
      services.menu->CloseMessageBox();
      services.menu->EnterSignupCodeScreen(0);
    }
  } else if (code >= 2) {
    RetrySignup(services, "Too Busy",
                "Sorry, the server currently too busy. Please try again in a minute.");
  }
}

void AccountReplies::Account3(const DispatchServices& services, const Message& message) {
  // Runs before the switch, so the timers are cleared for every code, including those that do
  // nothing else.
  if (services.hub) services.hub->ClearMenuTimers();
  ReplySteps steps(services);
  const std::int32_t code = message.fields.Number(1, 2);
  switch (code) {
    case 1:
    case 2:
      steps.TypingOff();
      // Codes 1 and 2 share their steps and differ only in the paired text shown.
      steps.ShowPaired(1, code == 1 ? 24 : 25);
      SetAccountConfirm(services);
      steps.EmptyBox(kAccountNameBox);
      steps.FocusBox(kAccountNameBox);
      return;
    case 3:
      steps.RemoveAllBoxes();
      steps.LoadMenuBackground();
      steps.SetMenuScreen(1);
      steps.TypingOff();
      steps.ShowPaired(1, 26);
      return;
    case 5:
      // Both the name box and the change-password box are emptied, and focus returns to the name
      // box.
      steps.EmptyBox(kAccountNameBox);
      steps.EmptyBox(kChangePasswordBox);
      steps.FocusBox(kAccountNameBox);
      if (services.menu) services.menu->SetPasswordConfirm(true);
      steps.TypingOff();
      steps.ShowPaired(1, 27);
      return;
    case 6:
      steps.RemoveAllBoxes();
      if (services.menu) services.menu->ClosePrompt();
      steps.TypingOff();
      steps.ShowPaired(1, 28);
      return;
    case 7:
      // Sets the client's reason flag 3 and removes the boxes without showing any message.
      if (services.client) services.client->SetReasonFlag(3, true);
      steps.RemoveAllBoxes();
      steps.TypingOff();
      return;
    case 8:
      // Keeps the user on the code screen, at step 2, with focus on the code box.
      steps.Show(1, "Wrong PIN", "Please enter the 7-digit code you received in your email.");
      steps.TypingOn();
      SetAccountConfirm(services);
      steps.FocusBox(kCodeBox);
      if (services.menu) services.menu->SetSignupCodeStep(2);
      return;
    default:
      // Codes 0, 4 and 9 reach this line and do nothing more. Any code from 10 up is used as the
      // session id itself: code 12 becomes session 12.
      if (code >= 10) StartSession(services, message.fields, code);
      return;
  }
}

}  // namespace dispatch
