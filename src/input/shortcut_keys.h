#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "input/input_services.h"

namespace core {
class Config;
}
namespace protocol {
class PacketOperator;
}
namespace ui {
class GameController;
}

namespace input {

// What the in-game shortcuts reach besides the keyboard's own links; a
// missing one leaves out what it would do.
struct ShortcutServices {
  core::ServicePtr<GameShortcutService> screen{"input::ShortcutServices::screen"};
  core::ServicePtr<ui::GameController> game{"input::ShortcutServices::game"};
  core::ServicePtr<protocol::PacketOperator> requests{"input::ShortcutServices::requests"};
  core::ServicePtr<const core::Config> config{"input::ShortcutServices::config"};
  core::Hook<std::int32_t()> ownId{"input::ShortcutServices::ownId"};
};

// The keyboard stage of the game screen (program state 3): the Delete latch,
// screenshots, Escape, and while no popup or window is open the Alt
// shortcuts, attacking with Ctrl or Space, pasting into the chat line,
// walking with the arrows or W A S D, the hotkeys, sitting, refreshing and
// the numpad emotes.
class ShortcutKeys final : public KeyStage {
 public:
  // The chat line's text box.
  static constexpr std::int32_t kChatLine = 11;
  static constexpr std::size_t kPasteLength = 128;
  // The refresh key acts at most once per this many 240 ms steps.
  static constexpr std::int32_t kRefreshSteps = 14;

  explicit ShortcutKeys(ShortcutServices services) : services_(std::move(services)) {}
  void Connect(ShortcutServices services) { services_ = std::move(services); }

  bool Run(KeyBoard& keys) override;
  bool AnyWindowOpen() const;

 private:
  // True when an Alt shortcut key was down (the chain then stops).
  bool AltShortcuts(KeyBoard& keys);
  // Row of the Alt shortcut table.
  void RunAltShortcut(std::size_t row);
  // False when a Ctrl+V was refused.
  bool CtrlAndSpace(KeyBoard& keys);
  void Walking(KeyBoard& keys);
  void Hotkeys(KeyBoard& keys);
  void SitRefreshAndEmotes(KeyBoard& keys);
  bool ChatLineEmpty(const KeyBoard& keys) const;
  void CancelPath(KeyBoard& keys) const;
  bool CanAct(KeyBoard& keys) const;

  ShortcutServices services_;
};

}  // namespace input
