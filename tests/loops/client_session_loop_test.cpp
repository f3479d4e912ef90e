// The whole client in one process, on the sample data: its real objects, both
// loops and the connection, played through the window's event queue against
// the loopback test server, started and closed twice. Under ThreadSanitizer
// in CI, where a race anywhere on the way fails the test.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/sdl_devices.h"
#include "loops/sample_session.h"
#include "support/wait_until.h"

namespace core {
namespace {

using namespace std::chrono_literals;
using loop_test::SampleClient;
using loop_test::Session;

TEST(ClientSessionLoopTest, LogsInToTheCharacterListTwiceInARow) {
  SampleClient sample;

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
  return test_support::WaitUntil([&] { return Count(server.Log(), text) >= count; });
}

TEST(ClientSessionLoopTest, LeavingTheGameShowsTheMainScreenAndPlayLogsInAgain) {
  SampleClient sample;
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
      if (!session.Enter()) {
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
