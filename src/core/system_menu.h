#pragma once

#include <cstdint>
#include <span>

namespace core {

class Config;

// The window menu's own commands: four submenus that switch settings while
// the client runs (in memory only; the client never writes the settings
// file).
class SystemMenu {
 public:
  enum class Kind : std::uint8_t { Radio, Check, Action, Separator };
  // What the window does after the setting has changed.
  enum class Effect : std::uint8_t { None, Resize, ResetCounter, Refresh };

  struct Entry {
    const char* submenu;
    std::int32_t id;  // 0 for a separator
    const char* caption;
    Kind kind;
    std::int32_t value;  // of a radio entry
  };

  static constexpr std::int32_t kFirstCommand = 170;
  static constexpr std::int32_t kLastCommand = 194;

  // Every entry, submenu by submenu in the order they stand in the menu.
  static std::span<const Entry> Entries();
  static const Entry* Find(std::int32_t id);

  // Applies command id to the settings; ids outside 170 to 194 do nothing.
  static Effect Apply(std::int32_t id, Config& config);
  // The check mark of an entry for the current settings.
  static bool IsChecked(const Entry& entry, const Config& config);
};

}  // namespace core
