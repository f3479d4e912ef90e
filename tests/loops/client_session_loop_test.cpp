// The whole client in one process, on the sample data: its real objects, both
// loops and the connection, played through the window's event queue against
// the loopback test server, started and closed twice. Under ThreadSanitizer
// in CI, where a race anywhere on the way fails the test.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/quarvel_assembly.h"
#include "core/main_form.h"
#include "core/program_state.h"
#include "core/sdl_devices.h"
#include "loops/loop_events.h"
#include "loops/sample_client.h"
#include "support/loopback_server.h"
#include "ui/edit.h"
#include "ui/edits.h"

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
    if (!TabToPassword()) return false;
    TypeBatch(password);
    Tap(SDL_SCANCODE_RETURN);
    return server.WaitFor("character list sent") && WaitForScreen(kCharacterScreen);
  }

 private:
  // Tab moves to the next box at most once in 60 ticks with boxes shown, and
  // the first login's Tab may still hold that lock on the second login
  // screen, for longer than any fixed pause on a loaded machine: as a
  // player, look, and press Tab again while the focus has not moved.
  bool TabToPassword() {
    for (int press = 0; press < 20; ++press) {
      Tap(SDL_SCANCODE_TAB);
      for (int look = 0; look < 100; ++look) {
        {
          std::lock_guard lock(form_.WorldMutex());
          if (static_cast<ui::Edits*>(assembly_.Edits())->HasFocus(ui::kEditLoginPassword))
            return true;
        }
        std::this_thread::sleep_for(5ms);
      }
    }
    return false;
  }

  TMainForm& form_;
  app::QuarvelAssembly& assembly_;
};

TEST(ClientSessionLoopTest, LogsInToTheCharacterListTwiceInARow) {
  loop_test::SampleClient sample;

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    test_support::LoopbackServer server({"--menu", "--timeout", "120"});
    ASSERT_NE(server.Port(), 0);
    sample.WriteSettings(server.Port());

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

// How often the server's log says it.
std::size_t Count(const std::string& log, const std::string& text) {
  std::size_t count = 0;
  for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
  return count;
}

bool WaitForCount(const test_support::LoopbackServer& server, const std::string& text,
                  std::size_t count) {
  for (int i = 0; i < 2000 && Count(server.Log(), text) < count; ++i)
    std::this_thread::sleep_for(5ms);
  return Count(server.Log(), text) >= count;
}

TEST(ClientSessionLoopTest, LeavingTheGameShowsTheMainScreenAndPlayLogsInAgain) {
  loop_test::SampleClient sample;
  test_support::LoopbackServer server(
      {"--menu", "--data", sample.data.string(), "--connections", "2", "--timeout", "120"});
  ASSERT_NE(server.Port(), 0);
  sample.WriteSettings(server.Port());

  SdlDevices devices;
  app::QuarvelAssembly assembly(devices);
  TMainForm form(assembly, devices, {});
  ASSERT_TRUE(form.Started());
  AnimationController& hub = *assembly.Hub();
  std::string failed;
  std::thread player([&] {
    Session session(form, assembly);
    if (!session.WaitForScreen(1) || !session.Play(server, "Quill7")) {
      failed = "the first login";
    } else {
      {
        std::lock_guard lock(form.WorldMutex());
        assembly.Mouser()->MouseDown({535, 106}, false);
      }
      if (!loop_test::WaitFor(form, [&] { return hub.GetState() == kStateGame; })) {
        failed = "entering the game";
      } else {
        std::lock_guard lock(form.WorldMutex());
        hub.Controllers().interface->LeaveGame();
        // The connection's end left no lost-connection box and typing on.
        if (hub.GetState() != kStateMenu || hub.GetSubState() != kScreenMain)
          failed = "the main screen after leaving";
        else if (!assembly.Edits()->InputEnabled())
          failed = "typing after leaving";
      }
      if (failed.empty() && !session.Play(server, "Quill7")) failed = "the second login";
      if (failed.empty() && !WaitForCount(server, "character list sent", 2))
        failed = "the second character list";
    }
    loop_test::PushQuit();
  });
  form.Run();
  player.join();
  EXPECT_EQ(failed, "") << server.Log();
  EXPECT_EQ(Count(server.Log(), "client connected"), 2u) << server.Log();
}

}  // namespace
}  // namespace core
