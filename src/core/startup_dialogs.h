#pragma once

#include <cstdint>
#include <string>

namespace core {

// The texts of the dialogs start-up may show.
class StartupDialogs {
 public:
  struct Version {
    std::int16_t major = 0;
    std::int16_t minor = 3;
    std::int16_t revision = 29;
    char letter = 'J';
  };

  enum class DeviceFailure { Input, DrawRuntime, Surfaces };

  // "Quarvel Online 0.3.29 J" and two line feeds.
  static std::string Header(const Version& version);
  // The data-file check's dialog: the locator's message, and for a missing
  // sound file ("V3") the sound folders.
  static std::string FileDialog(const std::string& header, const std::string& locatorMessage,
                                const std::string& failingKind);
  static std::string DeviceDialog(const std::string& header, DeviceFailure failure);
  static std::string OutdatedThemeDialog(const std::string& header, const std::string& themeName,
                                         std::int32_t requiredMajor, std::int32_t requiredMinor,
                                         std::int32_t targetMajor, std::int32_t targetMinor);
  static std::string DebugWarning(const std::string& header);
};

}  // namespace core
