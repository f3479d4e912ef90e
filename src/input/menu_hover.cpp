/*
 * Sets the menu's hover flags from each new pointer position. MouseMove sends the move to the box
 * pass while any message, list, prompt or busy box is open, else to the screen pass picked by the
 * hub's sub-state. The box pass first lets the menu controller handle the move, then tests zones
 * placed relative to each box's stored origin. For a prompt, it also moves the edit boxes and the
 * character preview to follow the prompt. The screen pass tests fixed zones and writes only the
 * flags of the current screen.
 */
#include "input/menu_hover.h"

#include <cstddef>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/program_state.h"
#include "input/menu_zones.h"
#include "ui/edit.h"
#include "ui/edits.h"
#include "ui/menu_controller.h"
#include "world/players.h"

namespace input {

namespace {

using platform::Point;
using namespace menu_zones;

// The prompt's rows of choices (gender, skins, hair styles, hair colours)
// light up in one column, relative to the prompt.
constexpr int kRowLeft = 162;
constexpr int kRowRight = 217;
// Each pair is the top and bottom of one row, offset from the prompt's top, and both bounds count
// as inside.
constexpr std::array<std::pair<int, int>, 4> kRows = {
    {{82, 104}, {111, 133}, {138, 160}, {165, 187}}};

// Where the name box and the preview of a dragged create-character prompt
// go, relative to it.
constexpr PromptBox kNameBox{ui::kEditInput, 113, 38};
constexpr int kPreviewDx = 385;
constexpr int kPreviewDy = 94;

constexpr Zone kCreate{358, 416, 478, 455};
constexpr Zone kCreateCancel{480, 416, 598, 455};
// The keypad-area buttons of the login screens, by the SKIPSOFTPAD setting.
constexpr Zone kLogin{360, 394, 450, 423};
constexpr Zone kLoginCancel{452, 394, 542, 423};
constexpr Zone kPadLogin{382, 391, 472, 420};
constexpr Zone kPadLoginCancel{474, 391, 564, 420};
constexpr std::array<Zone, 4> kMainButtons = {{
    {30, 282, 210, 318},
    {30, 322, 210, 358},
    {30, 362, 210, 398},
    {30, 402, 210, 438},
}};

// Linear scan of the listed screens; an empty list gives false.
bool IsOneOf(std::int32_t screen, std::initializer_list<std::int32_t> screens) {
  for (const std::int32_t s : screens)
    if (s == screen) return true;
  return false;
}

}  // namespace

void MenuHover::MouseMove(Point pointer) {
  ui::MenuController* menu = actions_.Services().menu;
  if (!menu) return;
  // While any box is open, the screen flags are not rewritten and keep their last values.
  if (menu->messageBoxOpen || menu->listBoxOpen || menu->promptOpen || menu->busyBoxOpen)
    BoxHover(pointer);
  else
    ScreenHover(pointer);
}

void MenuHover::BoxHover(Point pointer) {
  ui::MenuController& menu = *actions_.Services().menu;
  menu.MouseMove(pointer.x, pointer.y);
  if (menu.listBoxOpen)
    menu.listCloseHover = kListClose.At(menu.listBoxX, menu.listBoxY).Has(pointer);
  if (menu.messageBoxOpen) {
    menu.messageBoxRightHover = kMessageRight.At(menu.messageBoxX, menu.messageBoxY).Has(pointer);
    menu.messageBoxLeftHover = kMessageLeft.At(menu.messageBoxX, menu.messageBoxY).Has(pointer);
  }
  // A message box shown over a prompt takes the pointer, so the prompt flags and edit positions
  // are left as they were.
  if (menu.promptOpen && !menu.messageBoxOpen) PromptHover(pointer);
}

void MenuHover::PromptHover(Point pointer) {
  ui::MenuController& menu = *actions_.Services().menu;
  const int px = menu.promptX;
  const int py = menu.promptY;
  const bool create = menu.promptKind == ui::kPromptCreateCharacter;
  // The edit boxes are placed again on every move, after the controller has handled it, so they
  // keep up with a prompt being dragged. A missing edits or players service only skips this
  // placing.
  if (menu.promptKind == ui::kPromptChangePassword && actions_.Services().edits) {
    for (const PromptBox& box : kChangePasswordBoxes)
      actions_.Services().edits->SetPosition(box.id, px + box.dx, py + box.dy);
  } else if (create) {
    if (actions_.Services().edits)
      actions_.Services().edits->SetPosition(kNameBox.id, px + kNameBox.dx, py + kNameBox.dy);
    if (actions_.Services().players)
      actions_.Services().players->SetTemplatePosition(px + kPreviewDx, py + kPreviewDy);
  }
  // With px = 100 and py = 50, x from 262 to 317 is in the column, and y from 132 to 154 then
  // lights row 0.
  const bool inRowColumn = pointer.x >= px + kRowLeft && pointer.x <= px + kRowRight;
  for (std::size_t n = 0; n < kRows.size(); ++n) {
    menu.promptRowHover[n] =
        inRowColumn && pointer.y >= py + kRows[n].first && pointer.y <= py + kRows[n].second;
  }
  menu.pageLeftHover = kPageLeft.At(px, py).Has(pointer);
  menu.pageRightHover = kPageRight.At(px, py).Has(pointer);
  menu.baldHover = kBald.At(px, py).Has(pointer);
  // Any prompt kind other than create-character uses the change-password OK and cancel zones.
  menu.promptOkHover = (create ? kCreateCharacterOk : kChangePasswordOk).At(px, py).Has(pointer);
  menu.promptCancelHover =
      (create ? kCreateCharacterCancel : kChangePasswordCancel).At(px, py).Has(pointer);
}

void MenuHover::ScreenHover(Point pointer) {
  ui::MenuController& menu = *actions_.Services().menu;
  // With no hub, the screen reads as 0.
  const std::int32_t screen = actions_.Services().hub ? actions_.Services().hub->GetSubState() : 0;
  if (screen == core::kScreenCharacters) {
    menu.cornerHover = InCorner(pointer);
    menu.changePasswordHover = kChangePassword.Has(pointer);
    menu.newCharacterHover = kNewCharacter.Has(pointer);
    // The zones of slot k are the slot-0 zones moved down by k times kSlotStep, for example by 2 *
    // kSlotStep for slot 2.
    for (std::size_t k = 0; k < menu.selectHover.size(); ++k) {
      const int dy = kSlotStep * static_cast<int>(k);
      menu.selectHover[k] = kSlotSelect.At(0, dy).Has(pointer);
      menu.deleteHover[k] = kSlotDelete.At(0, dy).Has(pointer);
    }
  }
  // Which login and cancel zones apply depends on the SKIPSOFTPAD setting. recoverHover is written
  // only when the soft pad is skipped, so otherwise it keeps its old value.
  if (IsOneOf(screen, {core::kScreenLogin, core::kScreenAccountLogin, core::kScreenSoftpad})) {
    if (actions_.Services().config && actions_.Services().config->GetSkipSoftPad()) {
      menu.loginHover = kLogin.Has(pointer);
      menu.loginCancelHover = kLoginCancel.Has(pointer);
      menu.recoverHover = kRecoverLink.Has(pointer);
    } else {
      menu.loginHover = kPadLogin.Has(pointer);
      menu.loginCancelHover = kPadLoginCancel.Has(pointer);
    }
  }
  if (screen == core::kScreenSoftpad) {
    for (std::size_t i = 0; i < kKeypadButtons.size(); ++i)
      menu.keypadHover[i] = kKeypadButtons[i].Has(pointer);
  }
  if (screen == core::kScreenAccountCreation) {
    menu.cornerHover = InCorner(pointer);
    menu.createHover = kCreate.Has(pointer);
    menu.createCancelHover = kCreateCancel.Has(pointer);
  }
  if (screen == core::kScreenRecovery || screen == core::kScreenSignupCode) {
    menu.cornerHover = InCorner(pointer);
    // The recovery and signup-code screens share the account-creation OK and cancel zones.
    menu.codeOkHover = kCreate.Has(pointer);
    menu.codeCancelHover = kCreateCancel.Has(pointer);
  }
  // The login screens also keep the four main buttons live, so their hover flags update there too.
  if (IsOneOf(screen, {core::kScreenMain, core::kScreenCredits, core::kScreenLogin,
                       core::kScreenAccountLogin, core::kScreenSoftpad})) {
    for (std::size_t i = 0; i < kMainButtons.size(); ++i)
      menu.mainButtonHover[i] = kMainButtons[i].Has(pointer);
  }
}

}  // namespace input
