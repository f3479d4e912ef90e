/*
 * Carries out the menu steps that several inputs share, reaching the program only through the
 * pointers and callbacks of the MenuInputServices copy it holds. Each helper checks its service
 * first and does nothing, or returns an empty or default value, when that service is absent.
 * Screen changes follow one order: remove the text boxes, load the screen's graphics, set the
 * sub-state, then add and set up the new boxes and focus one. The password checks combine
 * CheckPassword's strength result with a comparison of two boxes and report each failure through
 * ShowMessage, which can also stop typing until the message is closed. Play decides between
 * opening the login screen at once and starting a connection, leaving a connectThen flag set for
 * what follows.
 */
#include "input/menu_actions.h"

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/program_state.h"
#include "core/win_register.h"
#include "platform/random_source.h"
#include "platform/stream_socket.h"
#include "protocol/client.h"
#include "protocol/packet_operator.h"
#include "protocol/text_services.h"
#include "themes/file_themes.h"
#include "ui/credits_controller.h"
#include "ui/edit.h"
#include "ui/edits.h"
#include "ui/menu_controller.h"
#include "ui/menu_screen_graphics.h"

namespace input {

namespace {

// Language pair numbers for ShowPaired: the mismatch, too-short and too-simple captions and
// messages.
constexpr std::int32_t kMismatchPair = 3;
constexpr std::int32_t kTooShortPair = 4;
constexpr std::int32_t kTooSimplePair = 5;
// StrengthPasses shows these fixed messages under the caption of kTooSimplePair.
constexpr const char* kNoUpperText =
    "At least 1 uppercase character ( A,B etc..) is required in your new password";
// The digit 1 in place of the l is the message as players know it.
constexpr const char* kNoLowerText =
    "At least 1 1owercase character ( a,b etc..) is required in your new password";
constexpr const char* kNoDigitText =
    "At least 1 number or token ( 1,2,#,$ etc..) is required in your new password";

// The rules shown in the list box of the account screen.
constexpr std::int32_t kRuleTexts[] = {358, 359, 360};

// Where OpenAccountScreen places each text box; every box is kBoxHeight tall.
struct BoxSetUp {
  std::int32_t id;
  std::int32_t x, y, width;
};

constexpr std::int32_t kBoxHeight = 20;
// The length limit set on the account and password boxes of the menu screens.
constexpr std::int32_t kNameLength = 16;

// Two groups of three boxes at one x, each 51 pixels below the last (69, 120, 171 and 260, 311,
// 362). The e-mail box is 221 wide, so it ends at x 579, just left of the account screen's @ zone
// at 580.
constexpr BoxSetUp kAccountBoxes[] = {
    {ui::kEditAccount, 358, 69, 242},           {ui::kEditNewPassword, 358, 120, 242},
    {ui::kEditNewPasswordAgain, 358, 171, 242}, {ui::kEditAccountName1, 358, 260, 242},
    {ui::kEditAccountName2, 358, 311, 242},     {ui::kEditEmail, 358, 362, 221},
};

}  // namespace

void MenuActions::PlayEffect(std::int32_t effect) const {
  if (services_.sfx) services_.sfx->PlayEffectFull(effect);
}

void MenuActions::SetInputEnabled(bool enabled) const {
  if (services_.edits) services_.edits->SetInputEnabled(enabled);
}

// An absent edits service reads as empty text, which the login and form checks treat as a box left
// blank.
std::string MenuActions::BoxText(std::int32_t id) const {
  return services_.edits ? services_.edits->GetText(id) : std::string();
}

// Used after a refusal, so the player retypes in the box at fault.
void MenuActions::EmptyAndFocus(std::int32_t id) const {
  if (!services_.edits) return;
  services_.edits->SetText(id, "");
  services_.edits->Focus(id);
}

// The hub's sub-state is the current menu screen; it reads 0 without the hub.
std::int32_t MenuActions::Screen() const {
  return services_.hub ? services_.hub->GetSubState() : 0;
}

void MenuActions::SetScreen(std::int32_t screen) const {
  if (services_.hub) services_.hub->SetSubState(screen);
}

// The box is always the notice kind. With inputOff, typing stays off until BoxClicks closes the
// box with its right button and switches input back on.
void MenuActions::ShowMessage(const std::string& title, const std::string& text,
                              bool inputOff) const {
  if (services_.menu) services_.menu->ShowMessage(ui::kMessageNotice, title, text);
  if (inputOff) SetInputEnabled(false);
}

// Without the pairedText callback the box still opens, with an empty caption and text, so the
// refusal is still visible and typing still stops.
void MenuActions::ShowPaired(std::int32_t pair, bool inputOff) const {
  if (!services_.pairedText) {
    ShowMessage({}, {}, inputOff);
    return;
  }
  ShowMessage(services_.pairedText(pair, false), services_.pairedText(pair, true), inputOff);
}

// Input is switched back on because a refusal may have left it off. Removing every box and
// reloading the background leaves the main screen without the previous screen's boxes.
void MenuActions::BackToMainScreen() const {
  if (services_.hub) services_.hub->ClearMenuTimers();
  PlayEffect(kClickSound);
  SetInputEnabled(true);
  if (services_.edits) services_.edits->RemoveAll();
  if (services_.graphics) services_.graphics->LoadMenuBackground(true);
  SetScreen(core::kScreenMain);
}

// Without the layouts service nothing is stored. Without the config, the stored server and port
// stay as they were and only the account changes.
void MenuActions::RememberAccount(const std::string& account) const {
  if (!services_.layouts) return;
  if (services_.config) {
    services_.layouts->SetServer(services_.config->GetHost());
    services_.layouts->SetPort(services_.config->GetPort());
  }
  services_.layouts->SetAccount(account);
}

// loginFormReady stops a second send: it is cleared before the request and set again by Play. With
// no menu, or an empty account or password, nothing is sent and the flag stays set.
void MenuActions::SendBoxLogin() const {
  ui::MenuController* menu = services_.menu;
  const std::string account = BoxText(ui::kEditAccount);
  const std::string password = BoxText(ui::kEditLoginPassword);
  if (!menu || !menu->loginFormReady || account.empty() || password.empty()) return;
  menu->loginFormReady = false;
  RememberAccount(account);
  PlayEffect(kClickSound);
  if (services_.requests) services_.requests->SendLogin1(account, password);
}

// The keypad's column and row each start at Next(4) + 1. The account is kept capitalised for the
// keypad screen, and the keypad text starts empty.
void MenuActions::OpenKeypadScreen() const {
  const std::string account = BoxText(ui::kEditAccount);
  RememberAccount(account);
  if (ui::MenuController* menu = services_.menu) {
    menu->softpadAccount = protocol::TextServices::Capitalize(account);
    if (services_.random) {
      menu->softpadColumn = services_.random->Next(4) + 1;
      menu->softpadRow = services_.random->Next(4) + 1;
    }
    menu->softpadText.clear();
  }
  if (services_.edits) services_.edits->RemoveAll();
  ResetFailedLogins();
  if (services_.graphics) services_.graphics->LoadMenuListScreen();
  SetScreen(core::kScreenSoftpad);
}

// Running credits are stopped first, because the create-account button can also be pressed from
// the credits screen.
void MenuActions::OpenAccountScreen() const {
  if (services_.credits && services_.credits->IsRunning()) services_.credits->Stop();
  PlayEffect(kClickSound);
  ui::Edits* edits = services_.edits;
  if (edits) edits->RemoveAll();
  SetScreen(core::kScreenAccountCreation);
  if (services_.graphics) services_.graphics->LoadMenuScreen();
  if (edits) {
    for (const BoxSetUp& box : kAccountBoxes)
      edits->Add(box.id, ui::kGroupMenu, box.x, box.y, box.width, kBoxHeight);
    edits->SetPassword(ui::kEditNewPassword, true);
    edits->SetPassword(ui::kEditNewPasswordAgain, true);
    edits->SetStrengthMeter(ui::kEditNewPassword, true);
    edits->SetAllowSpace(ui::kEditAccount, true);
    // Spaces are allowed in the account box only; the password and e-mail boxes refuse them, and
    // the two name boxes keep their default.
    for (const std::int32_t id : {ui::kEditNewPassword, ui::kEditNewPasswordAgain, ui::kEditEmail})
      edits->SetAllowSpace(id, false);
    for (const std::int32_t id : {ui::kEditAccount, ui::kEditAccountName1, ui::kEditAccountName2}) {
      edits->SetNoLeadingSpace(id);
      edits->SetNoDoubleSpace(id);
    }
    edits->SetFilter(ui::kEditAccount, ui::kFilterAlphanumeric);
    edits->SetFilter(ui::kEditNewPassword, ui::kFilterWithTokens);
    edits->SetFilter(ui::kEditNewPasswordAgain, ui::kFilterWithTokens);
    edits->SetFilter(ui::kEditAccountName1, ui::kFilterLetters);
    edits->SetFilter(ui::kEditAccountName2, ui::kFilterLetters);
    edits->SetFilter(ui::kEditEmail, ui::kFilterWithPeriod);
    for (const std::int32_t id :
         {ui::kEditAccount, ui::kEditNewPassword, ui::kEditNewPasswordAgain})
      edits->SetMaxLength(id, kNameLength);
    edits->Focus(ui::kEditAccount);
    // Typing waits until the rules in the list box have been closed.
    edits->SetInputEnabled(false);
  }
  // The three rule texts fill the list box; the second argument is false only for the last one.
  if (ui::MenuController* menu = services_.menu) {
    menu->OpenListBox();
    for (const std::int32_t rule : kRuleTexts) {
      const std::string text = services_.text ? services_.text(rule) : std::string();
      menu->AddWrappedText(text, rule != kRuleTexts[2]);
    }
  }
}

// Without the edits service every password counts as acceptable, so only the mismatch test can
// fail.
std::int32_t MenuActions::CheckPassword(std::int32_t id) const {
  return services_.edits ? services_.edits->CheckPassword(id) : ui::kPasswordAcceptable;
}

// A failing result shows its own message and then empties both boxes. An unknown result shows
// nothing but still fails and still empties them.
bool MenuActions::StrengthPasses(std::int32_t strength, std::int32_t first, std::int32_t second,
                                 bool keepInput) const {
  if (strength == ui::kPasswordAcceptable) return true;
  const std::string caption =
      services_.pairedText ? services_.pairedText(kTooSimplePair, false) : std::string();
  switch (strength) {
    case ui::kPasswordTooShort:
      ShowPaired(kTooShortPair, !keepInput);
      break;
    case ui::kPasswordTooSimple:
      ShowPaired(kTooSimplePair, !keepInput);
      break;
    case ui::kPasswordNoUpper:
      ShowMessage(caption, kNoUpperText, !keepInput);
      break;
    case ui::kPasswordNoLower:
      ShowMessage(caption, kNoLowerText, !keepInput);
      break;
    case ui::kPasswordNoDigitOrToken:
      ShowMessage(caption, kNoDigitText, !keepInput);
      break;
    default:
      break;
  }
  EmptyBoth(first, second);
  return false;
}

void MenuActions::EmptyBoth(std::int32_t first, std::int32_t second) const {
  if (services_.edits) services_.edits->SetText(second, "");
  EmptyAndFocus(first);
}

bool MenuActions::PasswordChecks(std::int32_t first, std::int32_t second,
                                 bool keepInputOnStrength) const {
  // The strength is judged on the password as typed, before a mismatch
  // empties the boxes; its message comes last and stays in front.
  const std::int32_t strength = CheckPassword(first);
  bool passed = true;
  if (BoxText(first) != BoxText(second)) {
    ShowPaired(kMismatchPair);
    EmptyBoth(first, second);
    passed = false;
  }
  // StrengthPasses comes first in the && so that it runs even after a mismatch; with the operands
  // swapped, a mismatch would skip it.
  return StrengthPasses(strength, first, second, keepInputOnStrength) && passed;
}

// loginFormReady is set on every press, so that SendBoxLogin can go out once the login screen is
// open.
void MenuActions::Play() const {
  ui::MenuController* menu = services_.menu;
  if (menu) menu->loginFormReady = true;
  if (Accepted()) {
    OpenLoginScreen();
    return;
  }
  // While a connection is already under way for login, account or another screen, the press is
  // ignored, so repeated presses do not start a second connection.
  if (menu && (menu->connectThenAccount || menu->connectThenOther || menu->connectThenLogin))
    return;
  // A socket that is active but not accepted is closed first, and pauseUnlocked is called with
  // kReconnectPause before the new connect.
  if (SocketActive()) {
    CloseSocket();
    if (services_.pauseUnlocked) services_.pauseUnlocked(kReconnectPause);
  }
  PlayEffect(kClickSound);
  OpenSocket();
  // Only the login follow-up stays set, so the accepted connection leads to the login screen and
  // not to the account screen.
  if (menu) {
    menu->connectThenLogin = true;
    menu->connectThenAccount = menu->connectThenOther = false;
  }
}

bool MenuActions::Accepted() const {
  return services_.client && services_.client->IsAccepted();
}

bool MenuActions::SocketActive() const {
  return services_.socket && services_.socket->IsActive();
}

void MenuActions::CloseSocket() const {
  if (services_.socket) services_.socket->Close();
}

void MenuActions::OpenSocket() const {
  if (services_.client) services_.client->Connect();
}

bool MenuActions::HasServer() const {
  return services_.client && services_.client->HasServer();
}

void MenuActions::ResetFailedLogins() const {
  if (services_.client) services_.client->SetFailedLogins(0);
}

// GetSkipSoftPad chooses the form. With it set, account and password boxes sit together for
// SendBoxLogin. Without it there is a single letters-only account box, and a press then leads on
// to the keypad.
void MenuActions::OpenLoginScreen() const {
  if (services_.credits && services_.credits->IsRunning()) services_.credits->Stop();
  PlayEffect(kClickSound);
  ui::Edits* edits = services_.edits;
  if (edits) edits->RemoveAll();
  ResetFailedLogins();
  if (services_.graphics) services_.graphics->LoadMenuListScreen2();
  const bool withPassword = services_.config && services_.config->GetSkipSoftPad();
  SetScreen(withPassword ? core::kScreenLogin : core::kScreenAccountLogin);
  if (!edits) return;
  if (withPassword) {
    edits->Add(ui::kEditAccount, ui::kGroupMenu, 402, 308, 141, kBoxHeight);
    edits->Add(ui::kEditLoginPassword, ui::kGroupMenu, 402, 339, 141, kBoxHeight);
    edits->SetFilter(ui::kEditAccount, ui::kFilterAlphanumeric);
    edits->SetFilter(ui::kEditLoginPassword, ui::kFilterWithTokens);
    edits->SetAllowSpace(ui::kEditAccount, true);
    edits->SetAllowSpace(ui::kEditLoginPassword, false);
    edits->SetPassword(ui::kEditLoginPassword, true);
    edits->SetMaxLength(ui::kEditLoginPassword, kNameLength);
  } else {
    edits->Add(ui::kEditAccount, ui::kGroupMenu, 402, 353, 161, kBoxHeight);
    edits->SetFilter(ui::kEditAccount, ui::kFilterLetters);
    edits->SetAllowSpace(ui::kEditAccount, true);
  }
  // Both forms share the account length limit and start with the account box focused.
  edits->SetMaxLength(ui::kEditAccount, kNameLength);
  edits->Focus(ui::kEditAccount);
}

}  // namespace input
