/*
 * Runs the in-game keyboard shortcuts once per step, in a fixed order. Delete, Scroll Lock and
 * Escape are handled first. Any open game window ends the step there. An Alt shortcut ends the
 * step and blocks the rest. Ctrl and Space attack, and Ctrl+V pastes into the chat line. Walking
 * reads the arrow and WASD keys, then come the F1–F8 hotkeys, F11 sit, F12 refresh and the numpad
 * emotes. Per-step flags are kept in KeyBoard::Fields, which Walking and WalkKeys read.
 */
#include "input/shortcut_keys.h"

#include <array>
#include <iterator>

#include "core/animation_controller.h"
#include "core/config.h"
#include "input/key_board.h"
#include "platform/key_codes.h"
#include "protocol/packet_operator.h"
#include "ui/edits.h"
#include "ui/game_controller.h"

namespace input {

namespace {

using namespace platform;

// Only kTab, kChatTab and kEmote read the row's value; the other kinds ignore it.
enum class AltKind { kShowBars, kPaperdoll, kHotkeys, kQuests, kTab, kChatTab, kEmote };

struct AltShortcut {
  std::uint8_t key;
  AltKind kind;
  std::int32_t value;  // the tab, chat tab or emote
};

// Stores a BottomTab as an int in the table; RunAltShortcut casts it back.
constexpr std::int32_t Tab(BottomTab tab) { return static_cast<std::int32_t>(tab); }

// With Alt held, the first of these keys that is down decides.
constexpr AltShortcut kAltShortcuts[] = {
    {DIK_E, AltKind::kShowBars, 0},
    {DIK_P, AltKind::kPaperdoll, 0},
    {DIK_H, AltKind::kHotkeys, 0},
    {DIK_Q, AltKind::kQuests, 0},
    {DIK_I, AltKind::kTab, Tab(BottomTab::kInventory)},
    {DIK_W, AltKind::kTab, Tab(BottomTab::kPlayerList)},
    {DIK_S, AltKind::kTab, Tab(BottomTab::kSpells)},
    {DIK_A, AltKind::kTab, Tab(BottomTab::kSkills)},
    {DIK_C, AltKind::kChatTab, 3},
    {DIK_V, AltKind::kChatTab, 4},
    {DIK_B, AltKind::kChatTab, 5},
    {DIK_N, AltKind::kChatTab, 6},
    {DIK_1, AltKind::kEmote, 1},
    {DIK_2, AltKind::kEmote, 2},
    {DIK_3, AltKind::kEmote, 3},
    {DIK_4, AltKind::kEmote, 4},
    {DIK_5, AltKind::kEmote, 5},
    {DIK_6, AltKind::kEmote, 6},
    {DIK_7, AltKind::kEmote, 7},
    {DIK_8, AltKind::kEmote, 8},
    {DIK_9, AltKind::kEmote, 9},
    {DIK_0, AltKind::kEmote, 14},
    {DIK_MINUS, AltKind::kEmote, 10},
    {DIK_F, AltKind::kTab, Tab(BottomTab::kStatus)},
    {DIK_G, AltKind::kTab, Tab(BottomTab::kGroup)},
    {DIK_O, AltKind::kTab, Tab(BottomTab::kSettings)},
};

// Walking keys and the direction each gives.
struct DirectionKey {
  std::uint8_t key;
  std::uint8_t direction;
};
// Each direction index (0 down, 1 left, 2 up, 3 right) selects a slot in Fields::directionKeys.
constexpr DirectionKey kArrows[] = {
    {DIK_DOWN, 0}, {DIK_LEFT, 1}, {DIK_UP, 2}, {DIK_RIGHT, 3}};
// Gives the same direction indices as the arrows, but Walking applies them only under its WASD
// conditions.
constexpr DirectionKey kWasd[] = {{DIK_W, 2}, {DIK_A, 1}, {DIK_D, 3}, {DIK_S, 0}};

// Slot order matches the counters, so slot n uses counter kCounterF1 + n.
constexpr std::uint8_t kHotkeyKeys[] = {DIK_F1, DIK_F2, DIK_F3, DIK_F4,
                                        DIK_F5, DIK_F6, DIK_F7, DIK_F8};

struct EmoteKey {
  std::uint8_t key;
  std::int32_t emote;
};
// Numpad 0 and the decimal key send 14 and 10, the same emotes as Alt+0 and Alt+minus.
constexpr EmoteKey kNumpadEmotes[] = {
    {DIK_NUMPAD1, 1}, {DIK_NUMPAD2, 2}, {DIK_NUMPAD3, 3}, {DIK_NUMPAD4, 4},
    {DIK_NUMPAD5, 5}, {DIK_NUMPAD6, 6}, {DIK_NUMPAD7, 7}, {DIK_NUMPAD8, 8},
    {DIK_NUMPAD9, 9}, {DIK_DECIMAL, 10}, {DIK_NUMPAD0, 14}};

}  // namespace

// Checks every GameElement from 0 to kGameElementCount - 1; with no screen service, no window
// counts as open.
bool ShortcutKeys::AnyWindowOpen() const {
  if (!services_.screen) return false;
  for (int e = 0; e < kGameElementCount; ++e)
    if (services_.screen->IsOpen(static_cast<GameElement>(e))) return true;
  return false;
}

// With no edits linked, the chat line counts as empty, so Space and WASD still act.
bool ShortcutKeys::ChatLineEmpty(const KeyBoard& keys) const {
  const ui::Edits* edits = keys.Links().edits;
  return edits == nullptr || edits->GetLength(kChatLine) == 0;
}

void ShortcutKeys::CancelPath(KeyBoard& keys) const {
  if (KeyWalkService* walker = keys.Links().walker) walker->CancelPath();
}

bool ShortcutKeys::CanAct(KeyBoard& keys) const {
  KeyWalkService* walker = keys.Links().walker;
  return walker != nullptr && walker->CanAct();
}

bool ShortcutKeys::Run(KeyBoard& keys) {
  KeyBoard::Fields& f = keys.GetFields();
  const KeyBoardLinks& links = keys.Links();
  if (keys.IsDown(DIK_DELETE)) f.deleteLatch = 1;
  if (keys.IsDown(DIK_SCROLL) && services_.screen) services_.screen->SaveScreenshot();
  // Releasing Escape resets its counter; while it is held, KeyFires decides from that counter
  // whether this step acts.
  if (!keys.IsDown(DIK_ESCAPE)) {
    keys.ResetKey(KeyBoard::kCounterEscape);
  } else if (keys.KeyFires(KeyBoard::kCounterEscape)) {
    // Escape first goes to the text boxes; the hub handles it only when nothing was emptied or no
    // edits are linked.
    const bool emptied = links.edits != nullptr && links.edits->PressEscape();
    if (!emptied && links.hub != nullptr) links.hub->HandleEscape();
  }
  // Escape and the screenshot still work behind an open window, but every other shortcut is
  // skipped.
  if (AnyWindowOpen()) return true;

  if (f.altLock > 0) --f.altLock;
  if (AltShortcuts(keys)) return false;

  // These flags are cleared each step, so Walking sees only this step's Ctrl or Space attack.
  f.wasdUsed = f.ctrlAttack = f.spaceAttack = 0;
  // A Ctrl+V that pasted nothing ends the step before walking, hotkeys and emotes.
  if (!CtrlAndSpace(keys)) return false;
  Walking(keys);
  Hotkeys(keys);
  SitRefreshAndEmotes(keys);
  return true;
}

bool ShortcutKeys::AltShortcuts(KeyBoard& keys) {
  if (!keys.IsDown(DIK_LMENU) && !keys.IsDown(DIK_RMENU)) return false;
  // Table order decides when several keys are down. With Alt+W and Alt+S, the W row comes first
  // and shows the player list.
  for (std::size_t row = 0; row < std::size(kAltShortcuts); ++row) {
    if (!keys.IsDown(kAltShortcuts[row].key)) continue;
    // The step ends even when TakeAltLock refuses, so holding Alt with a table key blocks walking
    // and attacks.
    if (keys.TakeAltLock()) RunAltShortcut(row);
    return true;
  }
  return false;
}

void ShortcutKeys::RunAltShortcut(std::size_t row) {
  const AltShortcut* shortcut = &kAltShortcuts[row];
  GameShortcutService* screen = services_.screen;
  switch (shortcut->kind) {
    case AltKind::kShowBars:
      if (screen) screen->ShowAllGameBars();
      break;
    case AltKind::kPaperdoll: {
      if (screen) screen->CloseHotkeyBar();
      // The character the right-click menu was on; the own paperdoll while
      // no menu is open.
      std::int32_t id = services_.game ? services_.game->PlayerMenuPlayerId() : -1;
      // A missing game service also gives -1 and falls back to the own id; without ownId, -1 is
      // sent.
      if (id < 0 && services_.ownId) id = services_.ownId();
      if (services_.requests) services_.requests->SendPaperdoll1(id);
      break;
    }
    case AltKind::kHotkeys:
      if (screen) {
        screen->ClosePaperdoll();
        screen->OpenHotkeyBar();
      }
      break;
    case AltKind::kQuests:
      if (screen) screen->RequestQuests();
      break;
    case AltKind::kTab:
      if (screen) screen->ShowTab(static_cast<BottomTab>(shortcut->value));
      break;
    case AltKind::kChatTab:
      if (screen) {
        screen->ShowTab(BottomTab::kChat);
        // The chat page is shown before its sub-tab is selected.
        screen->SelectChatTab(shortcut->value);
      }
      break;
    case AltKind::kEmote:
      if (services_.game) services_.game->Emote(shortcut->value);
      break;
  }
}

bool ShortcutKeys::CtrlAndSpace(KeyBoard& keys) {
  KeyBoard::Fields& f = keys.GetFields();
  const KeyBoardLinks& links = keys.Links();
  if (keys.IsDown(DIK_LCONTROL) || keys.IsDown(DIK_RCONTROL)) {
    if (keys.IsDown(DIK_V)) {
      ui::Edits* edits = links.edits;
      bool pasted = false;
      if (edits != nullptr && edits->HasFocus(kChatLine) && ChatLineEmpty(keys) &&
          links.hub != nullptr && links.hub->AllowAction()) {
        // The action is spent on the look at the clipboard, empty or not.
        links.hub->UseAction();
        // Clipboard text longer than kPasteLength is cut to its first kPasteLength characters.
        const std::string text = keys.ClipboardText().substr(0, kPasteLength);
        pasted = !text.empty();
        if (pasted) edits->TypeText(text);
      }
      // The V itself is never typed.
      keys.KeyFires(KeyBoard::kCounterV);
      // Ctrl+V never attacks, even when it pasted.
      return pasted;
    }
    // ctrlAttack is set only when the walker allows an action. spaceAttack below is set whenever
    // Space is down with an empty chat line.
    if (CanAct(keys)) {
      CancelPath(keys);
      if (services_.game) services_.game->Attack(false);
      f.ctrlAttack = 1;
    }
  }
  if (keys.IsDown(DIK_SPACE) && ChatLineEmpty(keys)) {
    f.spaceAttack = 1;
    if (CanAct(keys)) {
      CancelPath(keys);
      if (services_.game) services_.game->Attack(false);
    }
  }
  return true;
}

void ShortcutKeys::Walking(KeyBoard& keys) {
  KeyBoard::Fields& f = keys.GetFields();
  // On an attack step, directionKeys keeps its previous values and WalkKeys is not called.
  if (f.ctrlAttack != 0 || f.spaceAttack != 0) return;
  f.directionKeys = {0, 0, 0, 0};
  for (const DirectionKey& arrow : kArrows)
    if (keys.IsDown(arrow.key)) f.directionKeys[arrow.direction] = 1;
  // Shift blocks WASD, so Shift+W is left for typing or other keys.
  const bool wasd = services_.config && services_.config->GetWasdKeys() && ChatLineEmpty(keys) &&
                    f.enterLock == 0 && !keys.IsDown(DIK_LSHIFT) && !keys.IsDown(DIK_RSHIFT);
  if (wasd)
    for (const DirectionKey& letter : kWasd)
      if (keys.IsDown(letter.key)) {
        f.directionKeys[letter.direction] = 1;
        f.wasdUsed = 1;
      }
  keys.WalkKeys();
}

void ShortcutKeys::Hotkeys(KeyBoard& keys) {
  // Only the left Alt counts here, next to either Shift. F3 with Shift calls UseHotkey(2, 1).
  const bool secondRow = keys.IsDown(DIK_LSHIFT) || keys.IsDown(DIK_RSHIFT) ||
                         keys.IsDown(DIK_LMENU);
  for (int slot = 0; slot < 8; ++slot) {
    const int counter = KeyBoard::kCounterF1 + slot;
    if (!keys.IsDown(kHotkeyKeys[slot])) {
      keys.ResetKey(counter);
    } else if (keys.KeyFires(counter) && services_.screen) {
      services_.screen->UseHotkey(slot, secondRow ? 1 : 0);
    }
  }
}

void ShortcutKeys::SitRefreshAndEmotes(KeyBoard& keys) {
  core::AnimationController* hub = keys.Links().hub;
  // F11 has no counter, so the sit toggles on every step the key is held.
  if (keys.IsDown(DIK_F11)) {
    CancelPath(keys);
    if (services_.game) services_.game->ToggleSit();
  }
  // TimedFlag0 is set for kRefreshSteps, so holding F12 sends one refresh until that flag clears.
  if (keys.IsDown(DIK_F12) && hub != nullptr && !hub->TimedFlag0()) {
    CancelPath(keys);
    if (services_.requests) services_.requests->SendRefresh1();
    hub->SetTimedFlag0(kRefreshSteps);
  }
  // Emotes also have no counter and are sent on every step a numpad key stays down.
  for (const EmoteKey& pad : kNumpadEmotes)
    if (keys.IsDown(pad.key) && services_.game) services_.game->Emote(pad.emote);
}

}  // namespace input
