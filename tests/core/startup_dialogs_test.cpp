/*
 * Checks the fixed texts of the startup message boxes: a header carrying the version, followed by
 * a file protection, device, outdated theme or debug body. Each builder takes the header text as
 * its first argument and puts its body after it, so the tests pass kHeader and compare whole
 * strings.
 */
#include "core/startup_dialogs.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// The text Header({}) gives, reused below so that expected texts differ only in their bodies.
const std::string kHeader = "Quarvel Online 0.3.29 J\n\n";

TEST(StartupDialogsTest, HeaderCarriesTheVersionAndLetter) {
  EXPECT_EQ(StartupDialogs::Header({}), kHeader);
  // With '0' as the last field no letter follows the version, unlike the trailing J of the
  // default.
  EXPECT_EQ(StartupDialogs::Header({1, 2, 31, '0'}), "Quarvel Online 1.2.31\n\n");
}

TEST(StartupDialogsTest, FileDialogForAMissingDataFile) {
  EXPECT_EQ(StartupDialogs::FileDialog(kHeader, "Corrupt file : data/data007.qdf", "D"),
            "Quarvel Online 0.3.29 J\n\n"
            "Quarvel File Protection Error\n"
            "Some files are missing or corrupted\n\n"
            "Corrupt file : data/data007.qdf\n\n"
            "Please, completely uninstall Quarvel Online\n"
            "and re-install the correct client version.\n"
            "Goto: https://quarvel.example/");
}

TEST(StartupDialogsTest, FileDialogForAMissingSoundNamesTheSoundFolders) {
  // A third argument of "V3" puts the sound folder list between the corrupt file line and the
  // reinstall advice; "D" in the test above leaves it out.
  const std::string text = StartupDialogs::FileDialog(kHeader, "Corrupt file : x.wav", "V3");
  EXPECT_EQ(text,
            "Quarvel Online 0.3.29 J\n\n"
            "Quarvel File Protection Error\n"
            "Some files are missing or corrupted\n\n"
            "Corrupt file : x.wav\n\n"
            "Missing sound path or files detected.\n"
            "Make sure the following files are present:\n\n"
            "folder: /sfx/client/\n"
            "folder: /sfx/ctrl/\n"
            "folder: /sfx/effect/\n"
            "folder: /sfx/instr/\n\n"
            "Please, completely uninstall Quarvel Online\n"
            "and re-install the correct client version.\n"
            "Goto: https://quarvel.example/");
  // The file dialog has no could-not-start line; that line opens the device dialogs below.
  EXPECT_EQ(text.find("could not start"), std::string::npos);
}

TEST(StartupDialogsTest, DeviceDialogs) {
  // Every device failure shares this opening and differs only in its reason and suggestion lines.
  const std::string start = kHeader + "Quarvel could not start, because of error(s)\n\n";
  EXPECT_EQ(StartupDialogs::DeviceDialog(kHeader, StartupDialogs::DeviceFailure::Input),
            start + "Reason: directX could not find keyboard or mouse.\n"
                    "Suggestion: install or fix your directX runtime files");
  EXPECT_EQ(StartupDialogs::DeviceDialog(kHeader, StartupDialogs::DeviceFailure::DrawRuntime),
            start + "Reason: directX (min v.7) runtime was not found.\n"
                    "Suggestion: install directX runtime package");
  EXPECT_EQ(StartupDialogs::DeviceDialog(kHeader, StartupDialogs::DeviceFailure::Surfaces),
            start + "Reason: directX surfaces could not be initialized properly.\n"
                    "Suggestion: install or fix your directX files");
}

TEST(StartupDialogsTest, OutdatedThemeAndDebugTexts) {
  // The theme name gets a trailing space inside the brackets, and the four numbers print as the
  // needed version 0.3 and the target 0.2.
  EXPECT_EQ(StartupDialogs::OutdatedThemeDialog(kHeader, "Autumn", 0, 3, 0, 2),
            kHeader + "Installed theme [Autumn ] is not up-to-date.\n"
                      "Suggestion: fix or change theme using configuration tool.\n\n"
                      "Min. needed theme version: 0.3\n"
                      "Theme target version: 0.2");
  EXPECT_EQ(StartupDialogs::DebugWarning(kHeader),
            kHeader + "DEBUGMODE, Erase config.ini file to fix");
}

}  // namespace
}  // namespace core
