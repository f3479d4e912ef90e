// The real assembly on the sample data, in the game through the loopback
// test server: every hook and service pointer the running client holds is
// connected.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/hook_census.h"
#include "core/sdl_devices.h"
#include "loops/sample_session.h"

namespace core {
namespace {

std::string Lines(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += "\n  " + name;
  return text;
}

TEST(AssemblyCensusLoopTest, InTheGameEveryHookIsConnected) {
  loop_test::SampleClient sample;
  test_support::LoopbackServer server(
      {"--menu", "--data", sample.data.string(), "--timeout", "120"});
  ASSERT_NE(server.Port(), 0);
  sample.WriteSettings(server.Port());

  SdlDevices devices;
  app::QuarvelAssembly assembly(devices);
  TMainForm form(assembly, devices, {});
  ASSERT_TRUE(form.Started());
  std::vector<std::string> unconnected;
  bool entered = false;
  std::thread player([&] {
    loop_test::Session session(form, assembly);
    entered =
        session.WaitForScreen(kScreenMain) && session.Play(server, "Quill7") && session.Enter();
    if (entered) {
      std::lock_guard lock(form.WorldMutex());
      unconnected = HookCensus::Unconnected();
    }
    loop_test::PushQuit();
  });
  form.Run();
  player.join();
  ASSERT_TRUE(entered) << server.Log();

  EXPECT_TRUE(unconnected.empty()) << "left unconnected:" << Lines(unconnected);
}

}  // namespace
}  // namespace core
