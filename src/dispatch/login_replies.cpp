/*
 * Handles the server's replies to the login, soft-pad and account recovery screens by driving the
 * menu, its edit boxes, the player list and the client's failure count, mostly through ReplySteps.
 * Login3 branches on a 2-byte code: a wrong account or password counts a failure and may send the
 * menu back to its main screen, code 3 enters character selection, and codes from 4 up prepare the
 * disconnect that follows. The recover replies only show message boxes or move the menu to a
 * recover step. Any step whose service is absent is skipped.
 */
#include "dispatch/login_replies.h"

#include <algorithm>
#include <cctype>

#include "core/animation_controller.h"
#include "dispatch/character_replies.h"
#include "dispatch/reply_steps.h"
#include "protocol/token_reader.h"
#include "world/players.h"

namespace dispatch {

namespace {

constexpr std::int32_t kAccountNameBox = 1;
constexpr std::int32_t kPasswordBox = 2;

// Menu screens the login replies test or set.
constexpr std::int32_t kMainScreen = 1;
constexpr std::int32_t kSelectionScreen = 5;
constexpr std::int32_t kAccountOnlyLoginScreen = 7;
constexpr std::int32_t kSoftPadScreen = 8;

constexpr std::int32_t kLoggedInSound = 5;
constexpr std::int32_t kRecoverFoundSound = 2;

// Adds one to the client's failed-login count and returns the new total; without a client it
// returns 0, so RefuseLogin never leaves the login screen.
std::int32_t CountFailedLogin(const DispatchServices& services) {
  if (!services.client) return 0;
  const std::int32_t failures = services.client->GetFailedLogins() + 1;
  services.client->SetFailedLogins(failures);
  return failures;
}

void SetLoginConfirm(const DispatchServices& services, bool on) {
  if (services.menu) services.menu->SetLoginConfirm(on);
}

// Codes 1 and 2: the account or the password was wrong. After too many tries
// the menu goes back to its main screen.
void RefuseLogin(const DispatchServices& services, std::int32_t pair, std::int32_t triesAllowed) {
  ReplySteps steps(services);
  const std::int32_t failures = CountFailedLogin(services);
  // Typing goes off before the paired message shows; the password box is then emptied and focused
  // for the next try.
  steps.TypingOff();
  steps.ShowPaired(1, pair);
  steps.EmptyBox(kPasswordBox);
  steps.FocusBox(kPasswordBox);
  SetLoginConfirm(services, true);
  // The test is strict: with 3 tries allowed, failures 1 to 3 stay on the login screen and the
  // fourth removes the boxes and returns to the main screen; with 2 allowed, the third does.
  if (failures > triesAllowed) {
    steps.RemoveAllBoxes();
    steps.LoadMenuBackground();
    steps.SetMenuScreen(kMainScreen);
  }
}

// The soft-pad password screen starts over from the account name.
void ReturnFromSoftPad(const DispatchServices& services) {
  ReplySteps steps(services);
  if (services.menu) {
    services.menu->SetSoftPadAccountName("");
    services.menu->SetSoftPadPassword("");
  }
  steps.RemoveAllBoxes();
  // Resetting the count gives the account-name screen a fresh series of tries.
  if (services.client) services.client->SetFailedLogins(0);
  if (services.graphics) services.graphics->LoadMenuListScreen2();
  steps.SetMenuScreen(kAccountOnlyLoginScreen);
  // The account box is built again because RemoveAllBoxes just removed it; it takes filter 2 and
  // at most 16 characters.
  if (services.edits) {
    services.edits->Add(kAccountNameBox, 2, 402, 353, 161, 20);
    services.edits->SetFilter(kAccountNameBox, 2);
    services.edits->SetMaxLength(kAccountNameBox, 16);
  }
  steps.FocusBox(kAccountNameBox);
}

void EnterSelectionScreen(const DispatchServices& services, const MessageFields& fields) {
  ReplySteps steps(services);
  // A handshake answer that does not match stops the reply here, before any list or screen is
  // touched.
  if (!steps.HandshakeAnswerMatches()) return;
  steps.RemoveAllBoxes();
  // The player and effect lists are emptied first, so the player list holds only the selection
  // characters afterwards.
  if (services.players) services.players->Clear();
  if (services.effects) services.effects->Clear();
  if (services.players) services.players->AddSelectionCharacters();
  if (services.graphics) services.graphics->LoadMenuScreenTriple();
  steps.SetMenuScreen(kSelectionScreen);
  steps.PlayEffect(kLoggedInSound);
  SetLoginConfirm(services, true);
  if (services.menu) services.menu->SetSelectedSlot(0);
  // The character list begins at byte 3, after the 2-byte code, and is read only when Size()
  // reaches 3.
  if (fields.Size() >= 3) CharacterReplies::ReadCharacterList(services, fields.From(3));
}

// Lowers ASCII capitals only; every other byte passes through unchanged, independent of the
// locale.
std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return text;
}

}  // namespace

void LoginReplies::Login220(const DispatchServices& services, const Message& message) {
  const MessageFields& fields = message.fields;
  if (services.menu) {
    // Both counts are 2-byte numbers narrowed to 16 bits; the menu adapter then caps them at
    // INT16_MAX.
    services.menu->SetSkinCount(static_cast<std::uint16_t>(fields.Number(1, 2)));
    services.menu->SetHairStyleCount(static_cast<std::uint16_t>(fields.Number(3, 2)));
  }
  if (services.hub) services.hub->SetNameLengthLimit(fields.Number(5, 1));
}

void LoginReplies::Login3(const DispatchServices& services, const Message& message) {
  ReplySteps steps(services);
  const std::int32_t code = message.fields.Number(1, 2);
  if (code == 1) {
    RefuseLogin(services, 21, 3);
    // Only a wrong account leaves the soft-pad screen; a wrong password there just empties the
    // soft-pad password.
    if (steps.MenuScreen() == kSoftPadScreen) ReturnFromSoftPad(services);
  } else if (code == 2) {
    RefuseLogin(services, 22, 2);
    if (steps.MenuScreen() == kSoftPadScreen && services.menu)
      services.menu->SetSoftPadPassword("");
  } else if (code == 3) {
    EnterSelectionScreen(services, message.fields);
  } else if (code >= 4) {
    // Codes 4 and 6 to 8 choose the message of the disconnect that follows.
    switch (code) {
      case 4:
        if (services.client) services.client->SetBanned(true);
        break;
      case 5:
        steps.TypingOff();
        steps.ShowPaired(1, 23);
        break;
      case 6:
      case 7:
      case 8:
        // Codes 6, 7 and 8 set reason flags 4, 5 and 6.
        if (services.client) services.client->SetReasonFlag(code - 2, true);
        break;
      default:
        break;
    }
    // Every code from 4 up, unknown ones included, empties both boxes, focuses the password box
    // and turns the login confirm off.
    steps.EmptyBox(kAccountNameBox);
    steps.EmptyBox(kPasswordBox);
    steps.FocusBox(kPasswordBox);
    SetLoginConfirm(services, false);
  }
}

void LoginReplies::Login9(const DispatchServices& services, const Message& message) {
  if (message.fields.Number(1, 2) != 1) return;
  ReplySteps(services).PlayEffect(kRecoverFoundSound);
  // Setting the recover screen up again empties the account box: keep what
  // the player typed.
  const std::string accountName = services.edits ? services.edits->GetText(kAccountNameBox) : "";
  if (services.menu) services.menu->EnterRecoverStep(0);
  if (services.edits) services.edits->SetText(kAccountNameBox, accountName);
}

void LoginReplies::Login6(const DispatchServices& services, const Message& message) {
  ReplySteps steps(services);
  const std::int32_t code = message.fields.Number(1, 2);
  switch (code) {
    case 0: {
      // The first account text is the name being recovered; it is lowered before it goes into the
      // message.
      const std::string account = services.hub ? services.hub->AccountTexts()[0] : std::string();
      steps.Show(4, "Account not found",
                 "Sorry, Account " + LowerCase(account) + " does not exist in the database.");
      return;
    }
    case 1:
      steps.Show(5, "Account recover",
                 "Recover request accepted. You will receive the recovery email shortly.");
      return;
    case 2: {
      std::string address;
      if (services.client) {
        // The address is the second token of the message text; the first is read and dropped.
        services.client->BeginRead(message.fields.Text(), protocol::TokenReader::kFieldDelimiter);
        services.client->ReadToken();
        address = services.client->ReadToken();
      }
      steps.Show(5, "Account recover", "Recover request accepted. Check " + address +
                                           " in a few minutes.");
      return;
    }
    case 3:
      steps.Show(4, "Too many attempts",
                 "Too many account lookups from this connection. Please wait a few minutes.");
      return;
    case 5:
      steps.Show(4, "Too Busy",
                 "Sorry, the recover system is currently too busy. Please try again later.");
      return;
    case 6:
      steps.Show(4, "Too many attempts",
                 "Too many requests have been sent to this email, Please try again tomorrow.");
      return;
    default:
      // Code 4 and codes above 6 show the disabled notice; codes below 0 show nothing.
      if (code >= 4)
        steps.Show(4, "Recover Disabled",
                   "Sorry, the recover system is currently disabled. Please try again later.");
      return;
  }
}

void LoginReplies::Login2(const DispatchServices& services, const Message& message) {
  const std::int32_t code = message.fields.Number(1, 2);
  if (code == 0) {
    ReplySteps(services).Show(
        4, "Wrong code", "Sorry, the code you entered is invalid. Please try a new attempt later.");
  } else if (code == 1 && services.menu) {
    // Any code other than 0 and 1 does nothing, as in Login5.
    services.menu->EnterRecoverStep(3);
  }
}

void LoginReplies::Login5(const DispatchServices& services, const Message& message) {
  const std::int32_t code = message.fields.Number(1, 2);
  if (code == 0) {
    ReplySteps(services).Show(
        4, "Recovery Failed", "An unexpected error occured during recovery. Please try again later.");
  } else if (code == 1) {
    ReplySteps(services).Show(4, "Recovery Complete",
                              "Congratulations, use the new password to login your account.");
  }
}

}  // namespace dispatch
