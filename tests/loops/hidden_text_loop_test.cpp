// Server texts of soft hyphens, which draw nothing, in the whole client on
// the sample data: status-line notices of them alone and between letters,
// and a guild's invitation from a name of them, each as long as a message
// carries. The client shows them (in the status line, the chat and a
// question) without handing the hyphens to the font library at any frame.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>

#include "core/sdl_devices.h"
#include "graphics/fonts.h"
#include "loops/sample_session.h"

namespace core {
namespace {

using loop_test::SampleClient;
using loop_test::Session;

// Nearly what a message carries, as the server sends them.
constexpr std::size_t kTextLength = 60000;

TEST(HiddenTextLoopTest, SoftHyphensFromTheServerNeverReachTheFontLibrary) {
  SampleClient sample;
  test_support::LoopbackServer server({"--menu", "--data", sample.data.string(), "--guild",
                                       "--long-texts", "hidden", "--timeout", "120"});
  ASSERT_NE(server.Port(), 0);
  sample.WriteSettings(server.Port());

  SdlDevices devices;
  app::QuarvelAssembly assembly(devices);
  TMainForm form(assembly, devices, {});
  ASSERT_TRUE(form.Started());
  const auto handedOver = [&] {
    std::lock_guard lock(form.WorldMutex());
    return assembly.Fonts()->CharactersHandedOver();
  };
  std::string failed;
  std::size_t inTheGame = 0;
  std::size_t afterTheTexts = 0;
  std::thread player([&] {
    Session session(form, assembly);
    if (!session.WaitForScreen(1) || !session.Play(server, "Quill7") || !session.Enter()) {
      failed = "entering the game";
    } else {
      // The server sends the first text once the client answers a ping
      // that follows its entering.
      inTheGame = handedOver();
      // Each text is followed by a ping, a pause of more than two frames
      // and another ping, all answered.
      if (server.WaitFor("long texts done"))
        afterTheTexts = handedOver();
      else
        failed = "the texts' pings";
    }
    loop_test::PushQuit();
  });
  form.Run();
  player.join();
  ASSERT_EQ(failed, "") << server.Log();
  // The notices and the question are drawn at their frames, with the chat
  // and the rest of the game: all of it hands over less than one text holds.
  EXPECT_LT(afterTheTexts - inTheGame, kTextLength);
}

}  // namespace
}  // namespace core
