// The whole client in one process, on the sample data: its real objects, both
// loops and the connection, played through the window's event queue against
// the loopback test server, started and closed twice. Under ThreadSanitizer
// in CI, where a race anywhere on the way fails the test.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "app/quarvel_assembly.h"
#include "core/main_form.h"
#include "core/program_state.h"
#include "core/sdl_devices.h"
#include "loops/loop_events.h"
#include "sampledata/sample_data_set.h"
#include "support/loopback_server.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"

namespace core {
namespace {

using namespace std::chrono_literals;

constexpr std::int32_t kLoginScreen = 4;
constexpr std::int32_t kCharacterScreen = 5;

using loop_test::PushKey;

void Tap(SDL_Scancode key) {
  PushKey(key, true);
  PushKey(key, false);
}

// Types a name as one batch of events, capitals with Shift held around them.
void TypeBatch(const std::string& text) {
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
// then closes it as its window's close button does.
class Session {
 public:
  Session(TMainForm& form, app::QuarvelAssembly& assembly) : form_(form), assembly_(assembly) {}

  bool WaitForScreen(std::int32_t screen) {
    return loop_test::WaitFor(form_, [&] {
      return assembly_.Hub()->GetState() == kStateMenu && assembly_.Hub()->GetSubState() == screen;
    });
  }

  bool Play(test_support::LoopbackServer& server, const std::string& password) {
    Tap(SDL_SCANCODE_RETURN);
    if (!WaitForScreen(kLoginScreen)) return false;
    TypeBatch("aria");
    Tap(SDL_SCANCODE_TAB);
    TypeBatch(password);
    Tap(SDL_SCANCODE_RETURN);
    return server.WaitFor("character list sent") && WaitForScreen(kCharacterScreen);
  }

 private:
  TMainForm& form_;
  app::QuarvelAssembly& assembly_;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The sample settings, pointed at the server on port, without the intro.
void WriteSettings(const std::filesystem::path& folder, const std::string& sample, int port) {
  std::ofstream(folder / "config/setup.ini", std::ios::binary)
      << sample << "\r\nHOST=127.0.0.1\r\nPORT=" << port << "\r\nSKIPINTRO=on\r\n";
}

TEST(ClientSessionLoopTest, LogsInToTheCharacterListTwiceInARow) {
  test_support::TempFolder folder;
  test_support::ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
  test_support::ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
  test_support::ScopedEnvironment config("XDG_CONFIG_HOME", (folder.Path() / "home").string());
  const std::filesystem::path data = folder.Path() / "data";
  sampledata::WriteSampleDataSet(data);
  test_support::WorkingDirectory inData(data);
  const std::string sampleSettings = ReadFile(data / "config/setup.ini");

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    test_support::LoopbackServer server({"--menu", "--timeout", "120"});
    ASSERT_NE(server.Port(), 0);
    WriteSettings(data, sampleSettings, server.Port());

    SdlDevices devices;
    app::QuarvelAssembly assembly(devices);
    {
      TMainForm form(assembly, devices, {});
      ASSERT_TRUE(form.Started());
      bool played = false;
      std::thread player([&] {
        Session session(form, assembly);
        played = session.WaitForScreen(1) && session.Play(server, "Quill7");
        loop_test::PushQuit();
      });
      form.Run();
      player.join();
      EXPECT_TRUE(played) << server.Log();
      EXPECT_NE(server.Log().find("login account aria"), std::string::npos) << server.Log();
    }
  }
}

}  // namespace
}  // namespace core
