#pragma once

// The whole client in one process on the sample data set, played through the
// window's event queue against the loopback test server.

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include "app/quarvel_assembly.h"
#include "core/main_form.h"
#include "core/program_state.h"
#include "loops/loop_events.h"
#include "support/loopback_server.h"
#include "support/sample_data_copy.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "support/working_directory.h"
#include "ui/edit.h"
#include "ui/edits.h"

namespace loop_test {

inline void Tap(SDL_Scancode key) {
  PushKey(key, true);
  PushKey(key, false);
}

// Types a name as one batch of events, capitals with Shift held around them.
inline void TypeBatch(const std::string& text) {
  for (const char c : text) {
    const bool capital = c >= 'A' && c <= 'Z';
    const char lower = capital ? static_cast<char>(c - 'A' + 'a') : c;
    const SDL_Scancode key =
        lower >= 'a' && lower <= 'z'
            ? static_cast<SDL_Scancode>(SDL_SCANCODE_A + (lower - 'a'))
            : (lower == '0' ? SDL_SCANCODE_0
                            : static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (lower - '1')));
    if (capital) PushKey(SDL_SCANCODE_LSHIFT, true, KMOD_LSHIFT);
    PushKey(key, true, capital ? KMOD_LSHIFT : KMOD_NONE);
    if (capital) PushKey(SDL_SCANCODE_LSHIFT, false);
    PushKey(key, false);
  }
}

// Plays one run of the client from the main screen to the character list,
// and on into the game.
class Session {
 public:
  static constexpr std::int32_t kLoginScreen = 4;
  static constexpr std::int32_t kCharacterScreen = 5;
  // The first character's Play button on the character list.
  static constexpr platform::Point kEnterFirstCharacter{535, 106};

  Session(core::TMainForm& form, app::QuarvelAssembly& assembly)
      : form_(form), assembly_(assembly) {}

  bool WaitForScreen(std::int32_t screen) {
    return WaitFor(form_, [&] {
      return assembly_.Hub()->GetState() == core::kStateMenu &&
             assembly_.Hub()->GetSubState() == screen;
    });
  }

  bool Play(test_support::LoopbackServer& server, const std::string& password) {
    return ToLoginScreen() && LogIn(server, password);
  }

  // From the main screen to the login screen.
  bool ToLoginScreen() {
    Tap(SDL_SCANCODE_RETURN);
    return WaitForScreen(kLoginScreen);
  }

  // On the login screen with the account box focused: the account and the
  // password typed, and on to the character list.
  bool LogIn(test_support::LoopbackServer& server, const std::string& password) {
    TypeBatch("aria");
    if (!TabToPassword()) return false;
    TypeBatch(password);
    Tap(SDL_SCANCODE_RETURN);
    return server.WaitFor("character list sent") && WaitForScreen(kCharacterScreen);
  }

  // From the character list into the game with the first character.
  bool Enter() {
    {
      std::lock_guard lock(form_.WorldMutex());
      assembly_.Mouser()->MouseDown(kEnterFirstCharacter, false);
    }
    return WaitFor(form_, [&] { return assembly_.Hub()->GetState() == core::kStateGame; });
  }

 private:
  // Tab moves to the next box at most once in 60 ticks with boxes shown, and
  // the first login's Tab may still hold that lock on the second login
  // screen, for longer than any fixed pause on a loaded machine: as a
  // player, look, and press Tab again while the focus has not moved.
  bool TabToPassword() {
    using namespace std::chrono_literals;
    const auto focused = [&] {
      std::lock_guard lock(form_.WorldMutex());
      return static_cast<ui::Edits*>(assembly_.Edits())->HasFocus(ui::kEditLoginPassword);
    };
    return test_support::WaitUntil([&] {
      Tap(SDL_SCANCODE_TAB);
      return test_support::WaitUntil(focused, 500ms);
    });
  }

  core::TMainForm& form_;
  app::QuarvelAssembly& assembly_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The sample data set in a folder of its own, the working folder meanwhile,
// with the dummy video and audio drivers.
class SampleClient {
 public:
  // The sample settings, pointed at the server on port, without the intro.
  void WriteSettings(int port) const {
    std::ofstream(data / "config/setup.ini", std::ios::binary)
        << settings_ << "\r\nHOST=127.0.0.1\r\nPORT=" << port << "\r\nSKIPINTRO=on\r\n";
  }

 private:
  static std::filesystem::path Written(const std::filesystem::path& folder) {
    test_support::CopySampleDataSet(folder);
    return folder;
  }

  test_support::TempFolder folder_;
  test_support::ScopedEnvironment video_{"SDL_VIDEODRIVER", "dummy"};
  test_support::ScopedEnvironment audio_{"SDL_AUDIODRIVER", "dummy"};
  test_support::ScopedEnvironment config_{"XDG_CONFIG_HOME", (folder_.Path() / "home").string()};

 public:
  const std::filesystem::path data = Written(folder_.Path() / "data");

 private:
  test_support::WorkingDirectory inData_{data};
  const std::string settings_ = ReadFile(data / "config/setup.ini");
};

}  // namespace loop_test
