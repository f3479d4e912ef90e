#include "input/key_board.h"

#include <algorithm>

#include "core/program_state.h"

namespace input {

namespace {

using namespace platform;

constexpr int kLayoutCount = 4;

// A key's character unshifted and shifted, in each layout (english, dutch,
// swedish, azerty), Windows-1252.
struct TypingKey {
  std::uint8_t key;
  std::uint8_t counter;
  std::array<std::array<std::uint8_t, 2>, kLayoutCount> characters;
};

constexpr std::array<std::uint8_t, 2> Same(std::uint8_t c) {
  return {c, c};
}

// In the order in which a tick types them.
constexpr TypingKey kTypingKeys[] = {
    {DIK_SPACE, 0, {{Same(' '), Same(' '), Same(' '), Same(' ')}}},
    {DIK_GRAVE, 1, {{Same('~'), Same('~'), Same('~'), Same('~')}}},
    {DIK_1, 2, {{{'1', '!'}, {'1', '!'}, {'1', '!'}, {'&', '1'}}}},
    {DIK_2, 3, {{{'2', '@'}, {'2', '\''}, {'2', '@'}, {0xE9, '2'}}}},
    {DIK_3, 4, {{{'3', '#'}, {'3', '#'}, {'3', '#'}, {'"', '3'}}}},
    {DIK_4, 5, {{{'4', '$'}, {'4', '$'}, {'4', '$'}, {'\'', '4'}}}},
    {DIK_5, 6, {{{'5', '%'}, {'5', '%'}, {'5', '%'}, {'(', '5'}}}},
    {DIK_6, 7, {{{'6', '^'}, {'6', '&'}, {'6', '&'}, {0xA7, '6'}}}},
    {DIK_7, 8, {{{'7', '&'}, {'7', '_'}, {'7', '/'}, {0xE8, '7'}}}},
    {DIK_8, 9, {{{'8', '*'}, {'8', '('}, {'8', '('}, {'!', '8'}}}},
    {DIK_9, 10, {{{'9', '('}, {'9', ')'}, {'9', ')'}, {0xE7, '9'}}}},
    {DIK_0, 11, {{{'0', ')'}, {'0', '\''}, {'0', '='}, {0xE0, '0'}}}},
    {DIK_MINUS, 12, {{{'-', '_'}, {'/', '?'}, {'+', '?'}, Same(')')}}},
    {DIK_EQUALS, 13, {{{'=', '+'}, {'\'', '~'}, Same('\''), Same('-')}}},
    {DIK_LBRACKET, 14, {{Same('['), {'*', '^'}, {0xE5, 0xC5}, {'[', '^'}}}},
    {DIK_RBRACKET, 15, {{Same(']'), {'*', '|'}, {'\\', '^'}, {']', '*'}}}},
    {DIK_SEMICOLON, 16, {{{';', ':'}, Same('+'), {0xF6, 0xD6}, {'-', 'M'}}}},
    {DIK_APOSTROPHE, 17, {{{'\'', '"'}, {'\'', '"'}, {0xE4, 0xC4}, {'\'', '%'}}}},
    {DIK_BACKSLASH, 18, {{{'\\', '|'}, {'<', '>'}, {'\'', '*'}, {'?', 0xA3}}}},
    {DIK_COMMA, 19, {{{',', '<'}, {',', ';'}, {',', ';'}, {';', '.'}}}},
    {DIK_PERIOD, 20, {{{'.', '>'}, {'.', ':'}, {'.', ':'}, {'/', ':'}}}},
    {DIK_SLASH, 59, {{{'/', '?'}, {'.', '='}, {'-', '_'}, {'=', '+'}}}},
};

// The letter keys from A to Z; counters 21 to 33 and 35 to 47 go by the letter.
constexpr std::uint8_t kLetterKeys[26] = {
    DIK_A, DIK_B, DIK_C, DIK_D, DIK_E, DIK_F, DIK_G, DIK_H, DIK_I, DIK_J, DIK_K, DIK_L, DIK_M,
    DIK_N, DIK_O, DIK_P, DIK_Q, DIK_R, DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X, DIK_Y, DIK_Z};

constexpr int LetterCounter(int letter) {
  return letter < 13 ? 21 + letter : 22 + letter;
}

// The letter a key types in a layout: azerty swaps A with Q and W with Z.
constexpr char LetterOf(int letter, std::int32_t layout) {
  const char c = static_cast<char>('a' + letter);
  if (layout != 3) return c;
  switch (c) {
    case 'a':
      return 'q';
    case 'q':
      return 'a';
    case 'w':
      return 'z';
    case 'z':
      return 'w';
    default:
      return c;
  }
}

// The numeric keypad types digits on the menu screens only (in the game its keys are emotes).
struct KeypadKey {
  std::uint8_t key;
  std::uint8_t counter;
  char character;
};
constexpr KeypadKey kKeypadKeys[] = {
    {DIK_DECIMAL, 48, '.'}, {DIK_NUMPAD0, 49, '0'}, {DIK_NUMPAD1, 50, '1'}, {DIK_NUMPAD2, 51, '2'},
    {DIK_NUMPAD3, 52, '3'}, {DIK_NUMPAD4, 53, '4'}, {DIK_NUMPAD5, 54, '5'}, {DIK_NUMPAD6, 55, '6'},
    {DIK_NUMPAD7, 56, '7'}, {DIK_NUMPAD8, 57, '8'}, {DIK_NUMPAD9, 58, '9'}};

// Backspace acts at the press, 62 ticks later, then every 14 ticks.
constexpr std::uint8_t kBackspaceFirstRepeat = 64;
constexpr std::uint8_t kBackspaceRepeat = 16;

// Walking keys' directions, in the order in which the last held one wins.
constexpr std::uint8_t kDirectionOrder[] = {1, 2, 3, 0};

void CountDown(std::uint8_t& counter) {
  if (counter > 0) --counter;
}

}  // namespace

KeyBoard::KeyBoard(platform::Keyboard& device, const core::Config& config,
                   std::function<bool()> isActive)
    : device_(device), config_(config) {
  isActive_ = std::move(isActive);
}

std::int32_t KeyBoard::ProgramState() const {
  return links_.hub != nullptr ? links_.hub->GetState() : 0;
}

std::int32_t KeyBoard::Layout() const {
  const std::int32_t layout = config_.GetKeyboard();
  return layout >= 0 && layout < kLayoutCount ? layout : 0;
}

bool KeyBoard::TextInputOpen() const {
  return links_.edits != nullptr && links_.edits->Count() > 0 && links_.edits->InputEnabled();
}

void KeyBoard::Tick() {
  CountDown(fields_.softpadLock);
  if (isActive_ && !isActive_()) return;
  // A device lost with the window's activation is made again here, and read
  // from the next tick on.
  if (!device_.IsAcquired()) {
    device_.Acquire();
    return;
  }
  if (!device_.GetDeviceState(state_)) return;
  // Only in-game ticks without an open window lower the Alt shortcuts' lock,
  // and typing waits for it: outside the game it is dropped, or a window
  // still open when the game was left would keep the menu's boxes from
  // taking any typing.
  if (ProgramState() != core::kStateGame) fields_.altLock = 0;
  try {
    if (!MenuKeys()) return;
    if (!ChatKeys()) return;
    if (!ShortcutKeys()) return;
    TypingKeys();
  } catch (...) {
    ClearActionFlags();
  }
}

bool KeyBoard::RunStage(KeyStage* stage) {
  if (stage == nullptr) return true;
  try {
    return stage->Run(*this);
  } catch (...) {
    ClearActionFlags();
    return false;
  }
}

bool KeyBoard::MenuKeys() {
  if (ProgramState() != core::kStateMenu) return true;
  return RunStage(links_.menuKeys);
}

bool KeyBoard::ChatKeys() {
  if (!TextInputOpen()) return true;
  try {
    CountDown(fields_.tabLock);
    if (IsDown(DIK_TAB) && fields_.tabLock == 0) {
      if (links_.edits->Count() >= 2) {
        links_.edits->FocusNext();
        if (links_.sfx != nullptr) links_.sfx->PlayEffectFull(kTabSound);
      } else if (!IsDown(DIK_LMENU) && !IsDown(DIK_RMENU) && links_.minimap != nullptr) {
        // With a single box (the chat line) Tab switches the mini-map; Alt+Tab is the desktop's.
        links_.minimap->ToggleMinimap(true);
      }
      fields_.tabLock = kTabLockTicks;
    }
  } catch (...) {
    ClearActionFlags();
    return false;
  }
  return RunStage(links_.chatEnterKeys);
}

bool KeyBoard::ShortcutKeys() {
  if (ProgramState() != core::kStateGame) return true;
  return RunStage(links_.shortcutKeys);
}

bool KeyBoard::TypingKeys() {
  try {
    // No typing, and no repeat, while an Alt shortcut's lock runs: the
    // shortcut never also types its letter.
    if (fields_.altLock != 0) return true;
    for (int i = 0; i < kTypingCounters; ++i)
      CountDown(fields_.keyCounters[static_cast<std::size_t>(i)]);
    const std::int32_t state = ProgramState();
    if (!TextInputOpen()) return true;
    if (state == core::kStateGame && (fields_.spaceAttack != 0 || fields_.wasdUsed != 0))
      return true;
    // The chat stage holds typing back for 300 ms after a line was sent.
    if (links_.hub != nullptr && !links_.hub->KeyCooldownOver()) return true;

    const bool shift = IsDown(DIK_LSHIFT) || IsDown(DIK_RSHIFT);
    const std::int32_t layout = Layout();
    std::string text;
    auto typeKey = [&](std::uint8_t key, int counter, char character) {
      if (!IsDown(key))
        ResetKey(counter);
      else if (KeyFires(counter))
        text += character;
    };
    for (const TypingKey& row : kTypingKeys)
      typeKey(row.key, row.counter,
              static_cast<char>(row.characters[static_cast<std::size_t>(layout)][shift ? 1 : 0]));
    for (int letter = 0; letter < 26; ++letter) {
      const char c = LetterOf(letter, layout);
      typeKey(kLetterKeys[letter], LetterCounter(letter),
              shift ? static_cast<char>(c - 'a' + 'A') : c);
    }
    if (state == core::kStateMenu)
      for (const KeypadKey& pad : kKeypadKeys) typeKey(pad.key, pad.counter, pad.character);

    CountDown(fields_.backspaceRepeat);
    if (!IsDown(DIK_BACK)) {
      fields_.backspaceRepeat = 0;
    } else if (text.empty() && fields_.backspaceRepeat <= 2) {
      fields_.backspaceRepeat =
          fields_.backspaceRepeat > 0 ? kBackspaceRepeat : kBackspaceFirstRepeat;
      links_.edits->PressBackspace();
    }
    if (!text.empty()) links_.edits->TypeText(text);
  } catch (...) {
    ClearActionFlags();
    return false;
  }
  return true;
}

bool KeyBoard::KeyFires(int counter) {
  std::uint8_t& count = fields_.keyCounters[static_cast<std::size_t>(counter)];
  if (count > 6) return false;
  count = count == 0 ? 80 : 16;
  return true;
}

bool KeyBoard::TakeAltLock() {
  if (fields_.altLock != 0) return false;
  fields_.altLock = kAltLockTicks;
  return true;
}

bool KeyBoard::WalkKeys() {
  int held = 0;
  for (const std::uint8_t d : kDirectionOrder) {
    if (fields_.directionKeys[d] != 0) {
      ++held;
      fields_.direction = d;
    }
  }
  if (held == 0) return false;
  if (held == 2) {
    // Of two keys the one pressed later wins: the other than the last walked.
    if (fields_.directionKeys[fields_.lastDirection] != 0) {
      for (const std::uint8_t d : kDirectionOrder)
        if (fields_.directionKeys[d] != 0 && d != fields_.lastDirection) fields_.direction = d;
    }
  } else {
    fields_.lastDirection = fields_.direction;
  }
  if (links_.walker != nullptr && links_.walker->CanAct()) {
    links_.walker->CancelPath();
    links_.walker->Walk(fields_.direction);
  }
  return true;
}

void KeyBoard::ClearActionFlags() {
  fields_.wasdUsed = 0;
  fields_.ctrlAttack = 0;
  fields_.spaceAttack = 0;
}

bool KeyBoard::TakeDeleteLatch() {
  const bool latched = fields_.deleteLatch != 0;
  fields_.deleteLatch = 0;
  return latched;
}

}  // namespace input
