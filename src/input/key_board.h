#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/animation_controller.h"
#include "core/client_assembly.h"
#include "core/config.h"
#include "core/hook.h"
#include "core/service_ptr.h"
#include "core/sound_service.h"
#include "input/input_services.h"
#include "platform/keyboard.h"
#include "ui/edits.h"

namespace input {

// What the keyboard reads and calls besides its device. These are made
// after the keyboard, so the composition root hands them over once they
// exist; a stage that is not there lets the chain go on.
struct KeyBoardLinks {
  core::ServicePtr<core::AnimationController> hub{"input::KeyBoardLinks::hub"};
  core::ServicePtr<ui::Edits> edits{"input::KeyBoardLinks::edits"};
  core::ServicePtr<core::SfxControllerService> sfx{"input::KeyBoardLinks::sfx"};
  core::ServicePtr<MinimapToggleService> minimap{"input::KeyBoardLinks::minimap"};
  core::ServicePtr<KeyWalkService> walker{"input::KeyBoardLinks::walker"};
  core::ServicePtr<KeyStage> menuKeys{"input::KeyBoardLinks::menuKeys"};
  // The chat stage after its Tab: Enter on the chat line, the captcha and the login screens.
  core::ServicePtr<KeyStage> chatEnterKeys{"input::KeyBoardLinks::chatEnterKeys"};
  core::ServicePtr<KeyStage> shortcutKeys{"input::KeyBoardLinks::shortcutKeys"};
};

// Turns the polled key state into key presses. Every 6 ms logic tick it
// reads the whole state once and runs the four keyboard stages in turn (menu
// keys, chat line, in-game shortcuts, typing), each able to stop the chain.
// Per-key repeat counters, locks that keep a held key from acting on every
// tick, the Delete latch, the action flags of this tick and the direction
// state of walking by keys live in its record, which the stages share.
class KeyBoard final : public core::KeyBoardService {
 public:
  static constexpr int kCounterCount = 68;
  // The counters that typing lowers; F1 to F8 (60 to 67) are never lowered.
  static constexpr int kTypingCounters = 60;
  static constexpr int kCounterEscape = 34;
  // Also gates Ctrl+V.
  static constexpr int kCounterV = 43;
  static constexpr int kCounterF1 = 60;
  static constexpr std::uint8_t kAltLockTicks = 48;
  static constexpr std::uint8_t kTabLockTicks = 60;
  static constexpr std::int32_t kTabSound = 4;

  // The record the stages share; every field counts 6 ms ticks or is a flag.
  struct Fields {
    // 0: the key may fire now.
    std::array<std::uint8_t, kCounterCount> keyCounters{};
    // By direction: 0 down, 1 left, 2 up, 3 right.
    std::array<std::uint8_t, 4> directionKeys{};
    std::uint8_t altLock = 0;
    std::uint8_t backspaceRepeat = 0;
    std::uint8_t tabLock = 0;
    std::uint8_t enterLock = 0;
    std::uint8_t menuEnterLock = 0;
    std::uint8_t softpadLock = 0;
    std::uint8_t wasdUsed = 0;
    std::uint8_t ctrlAttack = 0;
    std::uint8_t spaceAttack = 0;
    std::uint8_t deleteLatch = 0;
    std::uint8_t direction = 0;
    std::uint8_t lastDirection = 0;
  };

  // isActive: the window is active and not minimized.
  KeyBoard(platform::Keyboard& device, const core::Config& config, std::function<bool()> isActive);

  void Connect(const KeyBoardLinks& links) { links_ = links; }
  const KeyBoardLinks& Links() const { return links_; }

  // The logic tick.
  void Tick();

  // The main thread's side.
  bool TakeDeleteLatch() override;
  void SetClipboardText(std::string text) override { clipboard_ = std::move(text); }
  // The clipboard as the main thread last read it, for the paste keys.
  const std::string& ClipboardText() const { return clipboard_; }

  // The four stages; true lets the next one run.
  bool MenuKeys();
  bool ChatKeys();
  bool ShortcutKeys();
  bool TypingKeys();

  // The repeat gate: a key acts when first seen down, again 74 ticks later,
  // then every 10 ticks while its counter is lowered once a tick.
  bool KeyFires(int counter);
  void ResetKey(int counter) { fields_.keyCounters[static_cast<std::size_t>(counter)] = 0; }
  // One Alt shortcut per 48 ticks.
  bool TakeAltLock();
  // Walks in the direction of the held direction keys; false when none is held.
  bool WalkKeys();
  void ClearActionFlags();

  // Whether the key was down in this tick's state.
  bool IsDown(std::uint8_t key) const { return (state_[key] & 0x80) != 0; }
  Fields& GetFields() { return fields_; }
  const Fields& GetFields() const { return fields_; }
  std::int32_t ProgramState() const;
  // The KEYBOARD setting: 0 english, 1 dutch, 2 swedish, 3 azerty.
  std::int32_t Layout() const;

 private:
  bool RunStage(KeyStage* stage);
  bool TextInputOpen() const;

  platform::Keyboard& device_;
  const core::Config& config_;
  core::Hook<bool()> isActive_{"input::KeyBoard::isActive_"};
  KeyBoardLinks links_;
  platform::Keyboard::State state_{};
  Fields fields_;
  std::string clipboard_;
};

}  // namespace input
