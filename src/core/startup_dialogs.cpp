/*
 * Builds the plain texts of the start-up error and warning dialogs; nothing is shown here, each
 * method only returns a string. Header makes the product-name-and-version line, and every other
 * builder takes that line as its first argument and puts it in front of its own fixed wording. A
 * caller therefore builds the header once and passes it to FileDialog, DeviceDialog,
 * OutdatedThemeDialog or DebugWarning.
 */
#include "core/startup_dialogs.h"

#include "core/branding.h"

namespace core {

std::string StartupDialogs::Header(const Version& version) {
  // Each number prints without padding, so major 0, minor 3 and revision 29 give "0.3.29".
  std::string header = std::string(kProductName) + " " + std::to_string(version.major) + "." +
                       std::to_string(version.minor) + "." + std::to_string(version.revision);
  // A letter of '0' means there is no letter, so no trailing space is added; 'J' appends " J".
  if (version.letter != '0') header += std::string(" ") + version.letter;
  return header + "\n\n";
}

std::string StartupDialogs::FileDialog(const std::string& header,
                                       const std::string& locatorMessage,
                                       const std::string& failingKind) {
  std::string text = header + "Quarvel File Protection Error\n" +
                     "Some files are missing or corrupted\n\n" + locatorMessage + "\n\n";
  // Only the kind "V3" adds the list of sound folders. Any other kind, empty included, gets just
  // the locator message and the reinstall advice.
  if (failingKind == "V3") {
    text +=
        "Missing sound path or files detected.\n"
        "Make sure the following files are present:\n\n"
        "folder: /sfx/client/\n"
        "folder: /sfx/ctrl/\n"
        "folder: /sfx/effect/\n"
        "folder: /sfx/instr/\n\n";
  }
  // The text ends with the web address constant and no line break.
  return text +
         "Please, completely uninstall Quarvel Online\n"
         "and re-install the correct client version.\n"
         "Goto: " +
         kWebAddress;
}

std::string StartupDialogs::DeviceDialog(const std::string& header, DeviceFailure failure) {
  // Both parts start empty, so a DeviceFailure value outside the three cases still gives the
  // header and the opening line, with no reason or suggestion.
  const char* reason = "";
  const char* suggestion = "";
  switch (failure) {
    case DeviceFailure::Input:
      reason = "Reason: directX could not find keyboard or mouse.\n";
      suggestion = "Suggestion: install or fix your directX runtime files";
      break;
    case DeviceFailure::DrawRuntime:
      reason = "Reason: directX (min v.7) runtime was not found.\n";
      suggestion = "Suggestion: install directX runtime package";
      break;
    case DeviceFailure::Surfaces:
      reason = "Reason: directX surfaces could not be initialized properly.\n";
      suggestion = "Suggestion: install or fix your directX files";
      break;
  }
  // Each reason ends in a line feed, so the suggestion stands on its own line.
  return header + "Quarvel could not start, because of error(s)\n\n" + reason + suggestion;
}

std::string StartupDialogs::OutdatedThemeDialog(const std::string& header,
                                                const std::string& themeName,
                                                std::int32_t requiredMajor,
                                                std::int32_t requiredMinor,
                                                std::int32_t targetMajor,
                                                std::int32_t targetMinor) {
  // Versions are written as major.minor without padding; a required 1 and 2 gives "1.2".
  return header + "Installed theme [" + themeName + " ] is not up-to-date.\n" +
         "Suggestion: fix or change theme using configuration tool.\n\n" +
         "Min. needed theme version: " + std::to_string(requiredMajor) + "." +
         std::to_string(requiredMinor) + "\n" + "Theme target version: " +
         std::to_string(targetMajor) + "." + std::to_string(targetMinor);
}

std::string StartupDialogs::DebugWarning(const std::string& header) {
  return header + "DEBUGMODE, Erase config.ini file to fix";
}

}  // namespace core
