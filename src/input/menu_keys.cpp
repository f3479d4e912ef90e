#include "input/menu_keys.h"

#include <array>
#include <string>

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "core/win_register.h"
#include "input/key_board.h"
#include "platform/key_codes.h"
#include "protocol/packet_operator.h"
#include "ui/edits.h"
#include "ui/menu_controller.h"
#include "world/players.h"

namespace input {

namespace {

using namespace platform;

constexpr std::int32_t kRemoveSound = 19;
constexpr std::int32_t kKeypadMoveSound = 20;
constexpr std::int32_t kKeypadHelpTitle = 41;
constexpr std::int32_t kKeypadHelpText = 384;
constexpr std::int32_t kKeypadFlash = 5;
constexpr std::int32_t kKeypadLast = 5;

// The number keys of the character screen, each set for one slot.
struct SlotKeys {
  std::array<std::uint8_t, 3> keys;
  std::size_t slot;
};
constexpr std::array<SlotKeys, 3> kSlotKeys = {{
    {{DIK_1, DIK_NUMPAD0, DIK_NUMPAD1}, 0},
    {{DIK_2, DIK_NUMPAD2, DIK_NUMPAD2}, 1},
    {{DIK_3, DIK_NUMPAD3, DIK_NUMPAD3}, 2},
}};

// The keypad's arrows: the key, the field moved and the step.
struct ArrowKey {
  std::uint8_t key;
  bool row;
  int step;
};
constexpr std::array<ArrowKey, 4> kArrowKeys = {{
    {DIK_LEFT, false, -1},
    {DIK_RIGHT, false, +1},
    {DIK_UP, true, -1},
    {DIK_DOWN, true, +1},
}};

// Keys that would type into a box: on the keypad screen they explain the
// keypad instead. Only every other digit, as the keypad always did.
constexpr std::array<std::uint8_t, 32> kTypingKeys = {
    DIK_0, DIK_1, DIK_3, DIK_5, DIK_7, DIK_9, DIK_A, DIK_B, DIK_C, DIK_D, DIK_E,
    DIK_F, DIK_G, DIK_H, DIK_I, DIK_J, DIK_K, DIK_L, DIK_M, DIK_N, DIK_O, DIK_P,
    DIK_Q, DIK_R, DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X, DIK_Y, DIK_Z};

}  // namespace

bool MenuKeys::Run(KeyBoard& keys) {
  const MenuInputServices& s = actions_.Services();
  if (!s.menu) return true;
  if (Enter(keys)) return true;
  if (Paste(keys)) return true;
  Escape(keys);
  if (actions_.Screen() == core::kScreenCharacters) CharacterKeys(keys);
  if (actions_.Screen() == core::kScreenSoftpad && !s.menu->messageBoxOpen) SoftpadKeys(keys);
  return true;
}

void MenuKeys::CloseMessage() {
  actions_.PlayEffect(MenuActions::kCloseSound);
  actions_.Services().menu->messageBoxOpen = false;
  actions_.SetInputEnabled(true);
}

bool MenuKeys::Enter(KeyBoard& keys) {
  std::uint8_t& lock = keys.GetFields().menuEnterLock;
  if (lock > 0) --lock;
  if (!keys.IsDown(DIK_RETURN)) {
    lock = 0;
    return false;
  }
  if (lock != 0) return false;
  lock = kEnterLockTicks;
  if (actions_.Services().menu->messageBoxOpen) {
    CloseMessage();
    return true;
  }
  // The socket is driven from the main thread only: the main window runs
  // Play on its next render cycle.
  if (actions_.Screen() == core::kScreenMain && actions_.Services().deferPlay)
    actions_.Services().deferPlay();
  return false;
}

bool MenuKeys::Paste(KeyBoard& keys) {
  const MenuInputServices& s = actions_.Services();
  if (!(keys.IsDown(DIK_LCONTROL) || keys.IsDown(DIK_RCONTROL)) || !keys.IsDown(DIK_V))
    return false;
  if (!s.hub || !s.hub->AllowAction() || !keys.KeyFires(KeyBoard::kCounterV)) return false;
  s.hub->UseAction();
  const std::string text = keys.ClipboardText().substr(0, kPasteLength);
  if (text.empty()) return false;
  if (s.edits) s.edits->TypeText(text);
  return true;
}

void MenuKeys::Escape(KeyBoard& keys) {
  if (!keys.IsDown(DIK_ESCAPE)) return;
  if (actions_.Services().menu->messageBoxOpen) {
    CloseMessage();
  } else if (ui::Edits* edits = actions_.Services().edits) {
    edits->PressEscape();
  }
}

void MenuKeys::CharacterKeys(KeyBoard& keys) {
  const MenuInputServices& s = actions_.Services();
  ui::MenuController& menu = *s.menu;
  for (const SlotKeys& set : kSlotKeys) {
    bool down = false;
    for (const std::uint8_t key : set.keys) down = down || keys.IsDown(key);
    const std::int32_t id = world::Players::kSelectionIds[set.slot];
    if (!down || menu.selectCooldown != 0 || menu.messageBoxOpen || menu.promptOpen ||
        menu.busyBoxOpen || (s.players && s.players->GetSelectLock(id) != 0))
      continue;
    // The layouts are kept per character: the choice by key names it as the
    // choice by mouse does, or they would go under the last one chosen.
    if (s.layouts && s.players) s.layouts->SetCharacter(s.players->GetName(id));
    actions_.PlayEffect(MenuActions::kClickSound);
    menu.promptOpen = false;
    menu.selectCooldown = ui::MenuController::kSelectCooldown;
    if (s.requests) s.requests->SendWelcome1(s.players ? s.players->GetCharacterId(id) : 0);
  }
}

void MenuKeys::SoftpadKeys(KeyBoard& keys) {
  ui::MenuController& menu = *actions_.Services().menu;
  std::uint8_t& lock = keys.GetFields().softpadLock;
  bool anyDown = false;
  if (keys.IsDown(DIK_RETURN)) {
    anyDown = true;
    if (lock == 0) menu.SoftpadType();
    // Also while locked: a held Enter types one key.
    lock = kSoftpadTypeLock;
  }
  if (keys.IsDown(DIK_BACK)) {
    anyDown = true;
    if (lock == 0) {
      actions_.PlayEffect(kRemoveSound);
      menu.SoftpadBackspace();
    }
    lock = kSoftpadTypeLock;
  }
  for (const ArrowKey& arrow : kArrowKeys) {
    if (!keys.IsDown(arrow.key)) continue;
    anyDown = true;
    if (lock != 0) continue;
    std::int32_t& field = arrow.row ? menu.softpadRow : menu.softpadColumn;
    const std::int32_t moved = field + arrow.step;
    if (moved >= 0 && moved <= kKeypadLast) {
      actions_.PlayEffect(kKeypadMoveSound);
      field = moved;
      menu.softpadFlash = kKeypadFlash;
    }
    lock = kSoftpadMoveLock;
  }
  for (const std::uint8_t key : kTypingKeys) {
    if (!keys.IsDown(key)) continue;
    const MenuInputServices& s = actions_.Services();
    menu.ShowMessage(ui::kMessageNotice, s.text ? s.text(kKeypadHelpTitle) : "",
                     s.text ? s.text(kKeypadHelpText) : "");
    menu.softpadHelp = true;
    actions_.SetInputEnabled(false);
    break;
  }
  if (!anyDown) lock = 0;
}

}  // namespace input
