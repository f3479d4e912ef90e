/*
 * Routes a mouse press on the menu to the screen it was made on, reading and changing the shared
 * MenuController and calling MenuActions for messages, screen changes and requests. An open
 * message box, list box, prompt or busy box takes the press first, and the screens then get
 * nothing. Otherwise the screen's handler runs, and on the main, credits and login screens the
 * left-hand main buttons are tested as well. Most screens test their zones with the press, but the
 * boxes and login screens use the pointer. Forms guard their requests with ready flags that
 * sending clears, and selectCooldown stops repeated actions on the character screen.
 */
#include "input/menu_clicks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "core/win_register.h"
#include "input/menu_zones.h"
#include "protocol/packet_operator.h"
#include "protocol/request_sink.h"
#include "themes/file_themes.h"
#include "ui/credits_controller.h"
#include "ui/edit.h"
#include "ui/edits.h"
#include "ui/menu_controller.h"
#include "ui/menu_screen_graphics.h"
#include "world/players.h"

namespace input {

namespace {

using platform::Point;
using namespace menu_zones;

// Sound numbers passed to PlayEffect.
constexpr std::int32_t kRemoveSound = 19;
constexpr std::int32_t kKeypadMoveSound = 20;
constexpr std::int32_t kBaldSound = 67;

// The create-character prompt, relative to its corner.
constexpr Zone kPreview{335, 38, 448, 202};
// Hair styles, skins and hair colours are rows of equal zones, each shifted right by its step
// times its index. For example, the third skin (index 2) spans x 81 to 102 from the prompt corner.
constexpr Zone kGender{30, 28, 62, 60};
constexpr Zone kFirstHairStyle{45, 127, 76, 160};
// Eight hair styles show per page; kPageLeft and kPageRight change the page.
constexpr int kHairStyleStep = 31;
constexpr int kHairStylesShown = 8;
constexpr Zone kFirstSkin{37, 86, 58, 109};
constexpr int kSkinStep = 22;
constexpr int kSkins = 12;
constexpr Zone kFirstHairColour{56, 164, 77, 187};
constexpr int kColourStep = 22;
constexpr int kHairColours = 10;

// The previews of the three character slots: 124 apart, but the second
// and the third start one pixel lower.
constexpr std::array<Zone, 3> kSlotPreviews = {{
    {345, 45, 450, 150},
    {345, 170, 450, 275},
    {345, 294, 450, 399},
}};
// CharacterScreen uses one index k for both the preview zone and the selection id, so the two
// lists must be the same length.
static_assert(kSlotPreviews.size() == world::Players::kSelectionIds.size());

// Account, sign-up-code and recovery screens.
constexpr Zone kStepOk{358, 416, 476, 455};
constexpr Zone kStepCancel{480, 416, 598, 455};
// The @ zones type an @ into the e-mail box.
constexpr Zone kAccountAt{580, 363, 600, 383};
constexpr Zone kRecoveryAt{580, 353, 600, 373};

// Login screens and the keypad.
constexpr Zone kLogin{360, 394, 450, 426};
constexpr Zone kKeypadLogin{360, 388, 450, 417};
constexpr Zone kLoginCancel{452, 394, 542, 423};
constexpr Zone kKeypadPicture{289, 240, 423, 374};

// The keypad's arrows in the order they are tested: the button, the field
// moved and the step.
struct KeypadArrow {
  std::size_t button;
  bool row;
  int step;
};
// Buttons 0 and 1 step the row by -1 and +1, and buttons 2 and 3 step the column.
constexpr std::array<KeypadArrow, 4> kKeypadArrows = {{
    {0, true, -1},
    {2, false, -1},
    {1, true, +1},
    {3, false, +1},
}};
// Indices into kKeypadButtons for the remaining keys.
constexpr std::size_t kKeypadBlank = 4;
constexpr std::size_t kKeypadType = 5;
constexpr std::size_t kKeypadBackspace = 6;
// Each arrow move sets softpadFlash to kKeypadFlash; kKeypadLast is the highest row or column.
constexpr std::int32_t kKeypadFlash = 5;
constexpr std::int32_t kKeypadLast = 5;

// The main screen's buttons, x 30 to 210; neighbours share their edge row.
constexpr Zone kExit{30, 400, 210, 440};
constexpr Zone kCredits{30, 360, 210, 400};
constexpr Zone kPlay{30, 320, 210, 360};
constexpr Zone kCreateAccount{30, 280, 210, 320};

// Text numbers for the keypad help box, read through the text callback.
constexpr std::int32_t kKeypadHelpTitle = 41;
constexpr std::int32_t kKeypadHelpText = 384;
// Language pair numbers for ShowPaired and pairedText.
constexpr std::int32_t kShortNamePair = 2;
constexpr std::int32_t kMismatchPair = 3;
constexpr std::int32_t kShortAccountPair = 6;
constexpr std::int32_t kSimpleAccountPair = 7;
constexpr std::int32_t kEmailPair = 9;
constexpr std::int32_t kEmptyFieldsPair = 10;
constexpr std::int32_t kDeletePair = 108;
// Account and character names need at least four characters, and codes need seven.
constexpr std::size_t kShortestName = 4;
constexpr std::size_t kCodeLength = 7;
constexpr const char* kSkinLockTitle = "Skin Lock";
constexpr const char* kSkinLockText =
    "The selected skin is not supported on this server, please pick another one.";
constexpr const char* kWrongPinTitle = "Wrong PIN";
constexpr const char* kWrongPinText = "Please enter the 7-digit code you received in your email.";
constexpr const char* kTrailingBlankText =
    "Please remove the last spacebar token from your accountname and try again.";
constexpr const char* kLeadingBlankText =
    "Please remove the first spacebar token from your accountname and try again.";

// Each byte goes to tolower as an unsigned char, so bytes above 127 are never passed as negative
// values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

// Does nothing outside the menu state or without the hub and menu services; the handlers below
// rely on the menu service being present.
void MenuClicks::MouseDown(Point press, Point pointer) {
  const MenuInputServices& s = actions_.Services();
  if (!s.hub || !s.menu || s.hub->GetState() != core::kStateMenu) return;
  const ui::MenuController& menu = *s.menu;
  // Any open box takes the press, so nothing on the screen beneath can be pressed through it.
  if (menu.messageBoxOpen || menu.listBoxOpen || menu.promptOpen || menu.busyBoxOpen) {
    BoxClicks(press, pointer);
    return;
  }
  // The screen as it was pressed: a screen that a zone opens takes no part
  // of the same press.
  const std::int32_t screen = actions_.Screen();
  switch (screen) {
    case core::kScreenCharacters:
      CharacterScreen(press);
      break;
    case core::kScreenAccountCreation:
      AccountScreen(press);
      break;
    case core::kScreenSignupCode:
      SignupCodeScreen(press);
      break;
    case core::kScreenRecovery:
      RecoveryScreen(press);
      break;
    case core::kScreenLogin:
    case core::kScreenAccountLogin:
    case core::kScreenSoftpad:
      LoginScreens(screen, pointer);
      break;
    default:
      break;
  }
  // This switch also uses the screen as it was pressed, so a login screen left through Cancel
  // still has its press tested against the main buttons.
  switch (screen) {
    case core::kScreenMain:
    case core::kScreenCredits:
    case core::kScreenLogin:
    case core::kScreenAccountLogin:
    case core::kScreenSoftpad:
      MainButtons(press);
      break;
    default:
      break;
  }
}

// The menu gets the press first. Each close zone is then placed at its box's stored corner with At
// and tested with the pointer, and closing a box switches typing back on.
void MenuClicks::BoxClicks(Point press, Point pointer) {
  const MenuInputServices& s = actions_.Services();
  ui::MenuController& menu = *s.menu;
  menu.MouseDown(press.x, press.y);
  if (menu.listBoxOpen && kListClose.At(menu.listBoxX, menu.listBoxY).Has(pointer)) {
    actions_.PlayEffect(MenuActions::kCloseSound);
    menu.listBoxOpen = false;
    actions_.SetInputEnabled(true);
  }
  if (menu.messageBoxOpen) {
    const std::int32_t type = menu.messageType;
    if (kMessageRight.At(menu.messageBoxX, menu.messageBoxY).Has(pointer)) {
      actions_.PlayEffect(MenuActions::kCloseSound);
      menu.messageBoxOpen = false;
      actions_.SetInputEnabled(true);
      // A refused recovery also leaves the recovery screen, taking the steps of BackToMainScreen
      // except its click sound, since the close sound has already played.
      if (type == ui::kMessageRecoverRefused && actions_.Screen() == core::kScreenRecovery) {
        if (s.hub) s.hub->ClearMenuTimers();
        if (s.edits) s.edits->RemoveAll();
        if (s.graphics) s.graphics->LoadMenuBackground(true);
        actions_.SetScreen(core::kScreenMain);
      } else if (type == ui::kMessageRecoverCodeSent) {
        menu.recoverStep = 1;
        if (s.edits) s.edits->RemoveAll();
        if (s.graphics) s.graphics->LoadMenuScreenRandom(0, false);
      }
    } else if (type == ui::kMessageQuestion &&
               kMessageLeft.At(menu.messageBoxX, menu.messageBoxY).Has(pointer)) {
      if (s.requests) s.requests->SendCharacter4(menu.deleteToken);
      menu.messageBoxOpen = false;
      actions_.SetInputEnabled(true);
    }
  }
  // While a message box stays open, the prompt under it takes no press.
  if (menu.promptOpen && !menu.messageBoxOpen) PromptClicks(pointer);
}

// promptKind chooses between the create-character and change-password zones. The appearance clicks
// are tested first, then OK, then Cancel, all with the same pointer.
void MenuClicks::PromptClicks(Point pointer) {
  const MenuInputServices& s = actions_.Services();
  ui::MenuController& menu = *s.menu;
  const bool create = menu.promptKind == ui::kPromptCreateCharacter;
  if (create) CreateCharacterClicks(pointer);
  const Zone ok = (create ? kCreateCharacterOk : kChangePasswordOk).At(menu.promptX, menu.promptY);
  if (ok.Has(pointer)) {
    if (create && menu.characterFormReady) {
      actions_.PlayEffect(MenuActions::kClickSound);
      const std::string name = actions_.BoxText(ui::kEditInput);
      if (name.empty()) {
        // Nothing typed: nothing to say.
      } else if (name.size() < kShortestName) {
        actions_.ShowPaired(kShortNamePair);
        actions_.EmptyAndFocus(ui::kEditInput);
      } else if (menu.previewSkin >= menu.skinCount) {
        actions_.ShowMessage(kSkinLockTitle, kSkinLockText, true);
      } else {
        // characterFormReady stays false after sending, so further OK presses do nothing until it
        // is set true again.
        menu.characterFormReady = false;
        if (s.requests)
          s.requests->SendCharacter6(menu.previewGender, menu.previewHairStyle,
                                     menu.previewHairColour, menu.previewSkin, name);
        actions_.SetInputEnabled(false);
      }
    } else if (!create && menu.passwordFormReady) {
      actions_.PlayEffect(MenuActions::kClickSound);
      const std::string account = actions_.BoxText(ui::kEditAccount);
      const std::string current = actions_.BoxText(ui::kEditCurrentPassword);
      const std::string changed = actions_.BoxText(ui::kEditChangedPassword);
      const std::string again = actions_.BoxText(ui::kEditChangedPasswordAgain);
      // All four boxes must be filled before PasswordChecks runs, so an empty box is refused
      // without a message. keepInput is false, so a weak password also stops typing.
      if (!account.empty() && !current.empty() && !changed.empty() && !again.empty() &&
          actions_.PasswordChecks(ui::kEditChangedPassword, ui::kEditChangedPasswordAgain, false)) {
        menu.passwordFormReady = false;
        if (s.requests) s.requests->SendAccount5(account, current, changed);
        actions_.SetInputEnabled(false);
      }
    }
  }
  const Zone cancel =
      (create ? kCreateCharacterCancel : kChangePasswordCancel).At(menu.promptX, menu.promptY);
  // Cancel works whatever the ready flags say: it closes the prompt and drops the preview template
  // and all boxes.
  if (cancel.Has(pointer)) {
    actions_.PlayEffect(MenuActions::kCloseSound);
    menu.promptOpen = false;
    if (s.players) s.players->RemoveTemplate();
    if (s.edits) s.edits->RemoveAll();
  }
}

// The four appearance fields are compared before and after the press, so the template is rebuilt
// once and only when something changed; turning the preview rebuilds nothing.
void MenuClicks::CreateCharacterClicks(Point pointer) {
  const MenuInputServices& s = actions_.Services();
  ui::MenuController& menu = *s.menu;
  const int px = menu.promptX;
  const int py = menu.promptY;
  const std::int32_t before[] = {menu.previewGender, menu.previewHairStyle, menu.previewHairColour,
                                 menu.previewSkin};
  // Bald sets hair style 0. Styles picked from the list are stored as index + 1, so 0 means no
  // hair.
  if (kBald.At(px, py).Has(pointer)) {
    actions_.PlayEffect(kBaldSound);
    if (menu.previewHairStyle != 0) menu.previewHairStyle = 0;
  } else if (kPreview.At(px, py).Has(pointer)) {
    if (s.players) {
      const std::int32_t id = world::Players::kTemplateId;
      // The direction cycles through 0 to 3.
      s.players->SetDirection(id, (s.players->GetDirection(id) + 1) % 4);
    }
    actions_.PlayEffect(MenuActions::kTurnSound);
  }
  if (kGender.At(px, py).Has(pointer)) {
    menu.previewGender = menu.previewGender == 0 ? 1 : 0;
    actions_.PlayEffect(MenuActions::kTurnSound);
  }
  for (int k = 0; k < kHairStylesShown; ++k) {
    if (!kFirstHairStyle.At(px + kHairStyleStep * k, py).Has(pointer)) continue;
    // The page offsets the zone index: on page 1 the third zone (k 2) is style 10 and is stored as
    // 11. An index at or past hairStyleCount is ignored.
    const int index = menu.hairStylePage * kHairStylesShown + k;
    if (index >= 0 && index < menu.hairStyleCount) {
      menu.previewHairStyle = static_cast<std::int16_t>(index + 1);
      actions_.PlayEffect(MenuActions::kTurnSound);
    }
  }
  for (int i = 0; i < kSkins; ++i) {
    if (!kFirstSkin.At(px + kSkinStep * i, py).Has(pointer)) continue;
    menu.previewSkin = static_cast<std::int16_t>(i);
    actions_.PlayEffect(MenuActions::kTurnSound);
  }
  if (kPageLeft.At(px, py).Has(pointer) && menu.hairStylePage > 0) {
    --menu.hairStylePage;
    actions_.PlayEffect(MenuActions::kTurnSound);
  }
  // The last page is (hairStyleCount - 1) / 8, so 17 styles give pages 0 to 2.
  if (kPageRight.At(px, py).Has(pointer) &&
      menu.hairStylePage < (menu.hairStyleCount - 1) / kHairStylesShown) {
    ++menu.hairStylePage;
    actions_.PlayEffect(MenuActions::kTurnSound);
  }
  for (int i = 0; i < kHairColours; ++i) {
    if (!kFirstHairColour.At(px + kColourStep * i, py).Has(pointer)) continue;
    menu.previewHairColour = static_cast<std::int16_t>(i);
    actions_.PlayEffect(MenuActions::kTurnSound);
  }
  const std::int32_t after[] = {menu.previewGender, menu.previewHairStyle, menu.previewHairColour,
                                menu.previewSkin};
  if (!std::equal(std::begin(before), std::end(before), std::begin(after))) ChangeAppearance();
}

// Copies the four preview fields into the template character and resets its sprite state.
void MenuClicks::ChangeAppearance() {
  const MenuInputServices& s = actions_.Services();
  if (!s.players) return;
  const ui::MenuController& menu = *s.menu;
  s.players->SetTemplateGender(menu.previewGender);
  s.players->SetTemplateHairStyle(menu.previewHairStyle);
  s.players->SetTemplateHairColour(menu.previewHairColour);
  s.players->SetTemplateSkin(menu.previewSkin);
  s.players->ResetSpriteState(world::Players::kTemplateId);
}

// Slot k uses selection id kSelectionIds[k], and its select and delete zones are shifted down by
// kSlotStep * k; deleteSlot numbers the slots 1 to 3.
void MenuClicks::CharacterScreen(Point press) {
  const MenuInputServices& s = actions_.Services();
  ui::MenuController& menu = *s.menu;
  // A press in the corner closes an active socket and hides the busy box.
  if (InCorner(press)) {
    if (actions_.SocketActive()) actions_.CloseSocket();
    menu.busyBoxOpen = false;
  }
  for (int k = 0; k < static_cast<int>(world::Players::kSelectionIds.size()); ++k) {
    const std::int32_t id = world::Players::kSelectionIds[static_cast<std::size_t>(k)];
    const int slot = k + 1;
    if (kSlotPreviews[static_cast<std::size_t>(k)].Has(press)) {
      if (s.players) s.players->SetDirection(id, (s.players->GetDirection(id) + 1) % 4);
      actions_.PlayEffect(MenuActions::kTurnSound);
    }
    // A slot acts only while the shared selectCooldown is 0 and the slot's own select lock is 0;
    // without players only the cooldown counts.
    const bool slotReady =
        menu.selectCooldown == 0 && (!s.players || s.players->GetSelectLock(id) == 0);
    const std::string name = s.players ? s.players->GetName(id) : std::string();
    const std::int32_t characterId = s.players ? s.players->GetCharacterId(id) : 0;
    if (kSlotSelect.At(0, kSlotStep * k).Has(press) && slotReady) {
      if (s.layouts) s.layouts->SetCharacter(name);
      actions_.PlayEffect(MenuActions::kClickSound);
      menu.promptOpen = false;
      // Starting the cooldown stops a second selection or deletion from following straight away.
      menu.selectCooldown = ui::MenuController::kSelectCooldown;
      // Reasons 3 and 4 are left as they are, as the selection always did.
      for (const std::int32_t reason : {1, 2, 5, 6}) menu.SetBusyReason(reason, false);
      menu.SetBusyWaiting(false);
      if (s.requests) s.requests->SendWelcome1(characterId);
    }
    if (kSlotDelete.At(0, kSlotStep * k).Has(press) && slotReady) {
      // Deleting takes two presses on the same slot: the first stores the slot and shows the
      // question with typing left on, and the second sends the request. A first press on another
      // slot only moves deleteSlot.
      if (menu.deleteSlot == slot) {
        actions_.PlayEffect(MenuActions::kClickSound);
        menu.promptOpen = false;
        menu.selectCooldown = ui::MenuController::kSelectCooldown;
        if (s.requests) s.requests->SendCharacter9(characterId);
      } else {
        menu.deleteSlot = slot;
        const std::string caption = s.pairedText ? s.pairedText(kDeletePair, false) : "";
        const std::string text = s.pairedText ? s.pairedText(kDeletePair, true) : "";
        actions_.ShowMessage(caption, "Character '" + name + "' " + text, false);
      }
    }
  }
  // The change-password prompt opens whatever the cooldown.
  if (kChangePassword.Has(press)) OpenChangePasswordPrompt();
  if (kNewCharacter.Has(press) && menu.selectCooldown == 0) {
    if (s.edits) s.edits->RemoveAll();
    actions_.PlayEffect(MenuActions::kClickSound);
    menu.selectCooldown = ui::MenuController::kSelectCooldown;
    if (s.requests) s.requests->SendCharacter1();
  }
}

// The boxes are placed from promptX and promptY as they stand before OpenPrompt is called.
// passwordFormReady and typing are switched on so the new form can be used.
void MenuClicks::OpenChangePasswordPrompt() {
  const MenuInputServices& s = actions_.Services();
  ui::MenuController& menu = *s.menu;
  if (s.graphics) s.graphics->LoadMenuBox121();
  menu.passwordFormReady = true;
  actions_.SetInputEnabled(true);
  ui::Edits* edits = s.edits;
  if (edits) edits->RemoveAll();
  actions_.PlayEffect(MenuActions::kClickSound);
  if (edits) {
    for (const PromptBox& box : kChangePasswordBoxes) {
      edits->Add(box.id, ui::kGroupMenu, menu.promptX + box.dx, menu.promptY + box.dy,
                 kChangePasswordBoxWidth, 20);
      edits->SetDrawBackground(box.id, false);
      if (s.theme) edits->SetColor(box.id, s.theme->GetColor(themes::ThemeColorSlot::PopupEdits));
      edits->SetMaxLength(box.id, 16);
      // Only the account box allows spaces and takes alphanumerics; the password boxes take
      // tokens.
      const bool account = box.id == ui::kEditAccount;
      edits->SetAllowSpace(box.id, account);
      edits->SetFilter(box.id, account ? ui::kFilterAlphanumeric : ui::kFilterWithTokens);
    }
    edits->SetPassword(ui::kEditChangedPassword, true);
    edits->SetPassword(ui::kEditChangedPasswordAgain, true);
    edits->SetStrengthMeter(ui::kEditChangedPassword, true);
    edits->Focus(ui::kEditAccount);
  }
  menu.OpenPrompt(ui::kPromptChangePassword);
}

// The corner and Cancel both return to the main screen. OK needs accountFormReady, which
// CreateAccountButton sets and a sent request clears.
void MenuClicks::AccountScreen(Point press) {
  const MenuInputServices& s = actions_.Services();
  if (InCorner(press)) actions_.BackToMainScreen();
  if (kAccountAt.Has(press)) {
    actions_.PlayEffect(MenuActions::kClickSound);
    if (s.edits) {
      s.edits->Focus(ui::kEditEmail);
      s.edits->TypeText("@");
    }
  }
  if (kStepOk.Has(press) && s.menu->accountFormReady) CreateAccount();
  if (kStepCancel.Has(press)) actions_.BackToMainScreen();
}

// The first failing account check skips the later account and mismatch checks, but the strength
// check always runs, so its message comes last. The e-mail is checked only when everything before
// it passed.
void MenuClicks::CreateAccount() {
  const MenuInputServices& s = actions_.Services();
  actions_.PlayEffect(MenuActions::kClickSound);
  const std::string account = actions_.BoxText(ui::kEditAccount);
  const std::string password = actions_.BoxText(ui::kEditNewPassword);
  const std::string again = actions_.BoxText(ui::kEditNewPasswordAgain);
  const std::string name1 = actions_.BoxText(ui::kEditAccountName1);
  const std::string name2 = actions_.BoxText(ui::kEditAccountName2);
  const std::string email = actions_.BoxText(ui::kEditEmail);
  // Judged on the password as typed: the checks before it may empty its box.
  const std::int32_t strength = actions_.CheckPassword(ui::kEditNewPassword);
  // The form is stored before the checks; the signup-code screen later sends these texts with the
  // code through SendAccount6.
  if (s.hub) s.hub->AccountTexts() = {account, password, name1, name2, email};

  if (account.empty() || password.empty() || again.empty() || name1.empty() || name2.empty() ||
      email.empty()) {
    actions_.ShowPaired(kEmptyFieldsPair);
    return;
  }
  bool failed = false;
  if (account.size() < kShortestName) {
    actions_.ShowPaired(kShortAccountPair);
    actions_.EmptyAndFocus(ui::kEditAccount);
    failed = true;
  } else if (account.back() == ' ' || account.front() == ' ') {
    const std::string caption = s.pairedText ? s.pairedText(kShortAccountPair, false) : "";
    if (account.back() == ' ') actions_.ShowMessage(caption, kTrailingBlankText, true);
    if (account.front() == ' ') actions_.ShowMessage(caption, kLeadingBlankText, true);
    if (s.edits) s.edits->Focus(ui::kEditAccount);
    failed = true;
  }
  if (!failed && ui::Edits::IsTooSimple(account)) {
    actions_.ShowPaired(kSimpleAccountPair);
    actions_.EmptyAndFocus(ui::kEditAccount);
    failed = true;
  }
  if (!failed && again != password) {
    actions_.ShowPaired(kMismatchPair);
    actions_.EmptyBoth(ui::kEditNewPassword, ui::kEditNewPasswordAgain);
    failed = true;
  }
  if (!actions_.StrengthPasses(strength, ui::kEditNewPassword, ui::kEditNewPasswordAgain, false))
    failed = true;
  if (!failed && !ui::Edits::LooksLikeEmail(email)) {
    actions_.ShowPaired(kEmailPair);
    actions_.EmptyAndFocus(ui::kEditEmail);
    failed = true;
  }
  if (failed) return;
  // Every account that gets here has at least four characters, so this only refuses a password of
  // five characters or fewer, using the empty-fields message.
  if (account.size() > 3 && password.size() > 5) {
    s.menu->accountFormReady = false;
    if (s.requests) s.requests->SendAccount1(account);
    actions_.SetInputEnabled(false);
  } else {
    actions_.ShowPaired(kEmptyFieldsPair);
  }
}

void MenuClicks::ShowWrongPin() {
  actions_.ShowMessage(kWrongPinTitle, kWrongPinText, true);
  actions_.EmptyAndFocus(ui::kEditCode);
}

// OK acts only from signupStep 2 with the form ready. A code shorter than seven characters shows
// the wrong-PIN box and empties the code box.
void MenuClicks::SignupCodeScreen(Point press) {
  const MenuInputServices& s = actions_.Services();
  ui::MenuController& menu = *s.menu;
  if (kStepOk.Has(press)) {
    actions_.PlayEffect(MenuActions::kClickSound);
    if (menu.signupStep >= 2 && menu.accountFormReady) {
      const std::string code = actions_.BoxText(ui::kEditCode);
      if (code.size() >= kCodeLength) {
        menu.accountFormReady = false;
        if (s.requests && s.hub) s.requests->SendAccount6(s.hub->AccountTexts(), code);
        actions_.SetInputEnabled(false);
      } else {
        ShowWrongPin();
      }
    }
  }
  if (InCorner(press)) actions_.BackToMainScreen();
  if (kStepCancel.Has(press)) actions_.BackToMainScreen();
}

void MenuClicks::RecoveryScreen(Point press) {
  const MenuInputServices& s = actions_.Services();
  if (kStepOk.Has(press)) RecoveryOk();
  if (InCorner(press)) actions_.BackToMainScreen();
  if (kRecoveryAt.Has(press)) {
    // This screen has no e-mail box: the press only takes the focus away.
    actions_.PlayEffect(MenuActions::kClickSound);
    if (s.edits) {
      s.edits->Focus(ui::kEditEmail);
      s.edits->TypeText("@");
    }
  }
  if (kStepCancel.Has(press)) actions_.BackToMainScreen();
}

// recoverStep chooses the form: step 0 sends the account, step 2 the code, and step 3 the new
// password with the account and code kept in the first two form texts. Step 1 and other steps do
// nothing. Without the hub, the texts go into a local array and are lost on return.
void MenuClicks::RecoveryOk() {
  const MenuInputServices& s = actions_.Services();
  ui::MenuController& menu = *s.menu;
  actions_.PlayEffect(MenuActions::kClickSound);
  std::array<std::string, 5> empty;
  std::array<std::string, 5>& form = s.hub ? s.hub->AccountTexts() : empty;
  switch (menu.recoverStep) {
    case 0: {
      const std::string account = actions_.BoxText(ui::kEditAccount);
      form[0] = account;
      // An empty account is still stored in the form, but nothing is sent and no message is shown.
      if (account.empty()) break;
      if (account.size() < kShortestName) {
        actions_.ShowPaired(kShortAccountPair);
        actions_.EmptyAndFocus(ui::kEditAccount);
        break;
      }
      menu.accountFormReady = false;
      if (s.requests) s.requests->SendLogin6(account);
      actions_.SetInputEnabled(false);
      break;
    }
    case 2: {
      const std::string code = actions_.BoxText(ui::kEditCode);
      form[1] = code;
      if (code.size() < kCodeLength) {
        ShowWrongPin();
        break;
      }
      menu.accountFormReady = false;
      if (s.requests) s.requests->SendLogin2(code);
      actions_.SetInputEnabled(false);
      break;
    }
    case 3: {
      const std::string password = actions_.BoxText(ui::kEditNewPassword);
      // The password is read before PasswordChecks, because that call may empty its box; keepInput
      // is true, so a weak password leaves typing on.
      if (!actions_.PasswordChecks(ui::kEditNewPassword, ui::kEditNewPasswordAgain, true)) break;
      menu.accountFormReady = false;
      if (s.requests) s.requests->SendLogin5(form[0], form[1], password);
      actions_.SetInputEnabled(false);
      break;
    }
    default:
      break;
  }
}

// These screens test the pointer, not the press.
void MenuClicks::LoginScreens(std::int32_t screen, Point pointer) {
  const MenuInputServices& s = actions_.Services();
  ui::MenuController& menu = *s.menu;
  if (screen == core::kScreenLogin) {
    if (kLogin.Has(pointer)) actions_.SendBoxLogin();
    // The recovery link sends only while no recovery is pending; StartRecoverTimeout runs before
    // the send.
    if (kRecoverLink.Has(pointer) && !menu.recoverPending) {
      menu.StartRecoverTimeout();
      if (s.connectionSink) s.connectionSink->Send(9, protocol::PacketFamily::Login, "R");
    }
  }
  if (screen == core::kScreenSoftpad && kKeypadLogin.Has(pointer) && menu.loginFormReady &&
      !menu.softpadAccount.empty() && !menu.softpadText.empty()) {
    menu.loginFormReady = false;
    actions_.PlayEffect(MenuActions::kClickSound);
    // The account and the keypad text are both lower-cased before they are sent.
    if (s.requests) s.requests->SendLogin1(Lower(menu.softpadAccount), Lower(menu.softpadText));
    // Sent: the password is not kept where the rest of the menu can read it.
    menu.softpadText.clear();
  }
  // Any press here moves on to the keypad once an account is typed.
  if (screen == core::kScreenAccountLogin && !actions_.BoxText(ui::kEditAccount).empty())
    actions_.OpenKeypadScreen();
  // Cancel removes the boxes and returns to the main screen without the timer clearing, sound or
  // input reset of BackToMainScreen.
  if (kLoginCancel.Has(pointer)) {
    if (s.edits) s.edits->RemoveAll();
    if (s.graphics) s.graphics->LoadMenuBackground(true);
    actions_.SetScreen(core::kScreenMain);
  }
  // The keypad controls run with the screen as it was pressed, even after Cancel has moved the
  // sub-state to main.
  if (screen == core::kScreenSoftpad) KeypadControls(pointer);
}

// Each arrow is tested on its own and moves only within 0 to kKeypadLast. For example, row 5 with
// the +1 arrow stays at 5 and plays no sound.
void MenuClicks::KeypadControls(Point pointer) {
  const MenuInputServices& s = actions_.Services();
  ui::MenuController& menu = *s.menu;
  if (kKeypadPicture.Has(pointer)) {
    const std::string title = s.text ? s.text(kKeypadHelpTitle) : "";
    const std::string text = s.text ? s.text(kKeypadHelpText) : "";
    menu.ShowMessage(ui::kMessageNotice, title, text);
    // softpadHelp marks the open message as the keypad help; typing stays off until it is closed.
    menu.softpadHelp = true;
    actions_.SetInputEnabled(false);
  }
  for (const KeypadArrow& arrow : kKeypadArrows) {
    if (!kKeypadButtons[arrow.button].Has(pointer)) continue;
    std::int32_t& field = arrow.row ? menu.softpadRow : menu.softpadColumn;
    const std::int32_t moved = field + arrow.step;
    if (moved < 0 || moved > kKeypadLast) continue;
    actions_.PlayEffect(kKeypadMoveSound);
    field = moved;
    menu.softpadFlash = kKeypadFlash;
  }
  if (kKeypadButtons[kKeypadBlank].Has(pointer)) {
    actions_.PlayEffect(MenuActions::kClickSound);
    menu.SoftpadSpace();
  }
  // The type key plays no sound here.
  if (kKeypadButtons[kKeypadType].Has(pointer)) menu.SoftpadType();
  if (kKeypadButtons[kKeypadBackspace].Has(pointer)) {
    actions_.PlayEffect(kRemoveSound);
    menu.SoftpadBackspace();
  }
}

// Exit only calls requestClose. The credits start only when they are not running, so a second
// press only sets the screen again.
void MenuClicks::MainButtons(Point press) {
  const MenuInputServices& s = actions_.Services();
  if (kExit.Has(press) && s.requestClose) s.requestClose();
  if (kCredits.Has(press)) {
    actions_.PlayEffect(MenuActions::kClickSound);
    if (s.edits) s.edits->RemoveAll();
    actions_.SetScreen(core::kScreenCredits);
    if (s.credits && !s.credits->IsRunning()) {
      if (s.graphics) s.graphics->ReloadMenuBackground();
      s.credits->Start();
      if (s.sampleCreditNameColor) s.sampleCreditNameColor();
    }
  }
  if (kPlay.Has(press)) actions_.Play();
  if (kCreateAccount.Has(press)) CreateAccountButton();
}

// accountFormReady is set on every press. An accepted connection opens the account screen at once;
// otherwise a new connection starts, unless one is already under way for login or account or the
// settings name no server.
void MenuClicks::CreateAccountButton() {
  const MenuInputServices& s = actions_.Services();
  ui::MenuController& menu = *s.menu;
  menu.accountFormReady = true;
  if (actions_.Accepted()) {
    actions_.OpenAccountScreen();
    return;
  }
  if (menu.connectThenLogin || menu.connectThenAccount || !actions_.HasServer()) return;
  // A stale socket is closed without the pause that Play makes.
  if (actions_.SocketActive()) actions_.CloseSocket();
  actions_.PlayEffect(MenuActions::kClickSound);
  actions_.OpenSocket();
  // Only the account follow-up is set, so the accepted connection leads to the account screen.
  menu.connectThenLogin = false;
  menu.connectThenAccount = true;
}

}  // namespace input
