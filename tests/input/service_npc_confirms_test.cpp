/*
 * Tests that ServiceNpcConfirms::Register adds message actions for the barber and the jukebox.
 * Purpose 11 sends the haircut and purpose 16 sends the song, each through one shared recorder.
 * Each of them closes its box with input enabled. Both controllers are opened first, and the
 * barber's emote callback is logged to check which emote the haircut plays.
 */
#include "input/service_npc_confirms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../windows/item_fixtures.h"
#include "input/popup_confirms.h"
#include "windows/barber_controller.h"
#include "windows/jukebox_controller.h"

namespace input {
namespace {

using namespace windows::fixtures;

// The barber's id, expected back as the four-byte last field of the haircut request.
constexpr std::int32_t kBarber = 70000;

TEST(ServiceNpcConfirmsTest, TheHaircutAndTheSongAreSentAndTheBoxCloses) {
  test_support::RequestRecorder recorder;
  std::vector<std::string> emotes;
  windows::BarberServices barberServices;
  barberServices.requests = &recorder.requests;
  barberServices.emote = [&emotes](std::int32_t n) { emotes.push_back(std::to_string(n)); };
  windows::BarberController barber{std::move(barberServices)};
  windows::JukeboxServices jukeboxServices;
  jukeboxServices.requests = &recorder.requests;
  windows::JukeboxController jukebox{std::move(jukeboxServices)};
  PopupConfirms confirms;
  ServiceNpcConfirms::Register(confirms, barber, jukebox);
  barber.Open(kBarber, 20, 0, 20);
  jukebox.Open(false, "");

  struct Case {
    std::int32_t purpose;
    std::string sent;
  };
  // Without own looks the chosen style is 0: no hair, with its emote.
  const Case cases[] = {
      {11, Request(38, 11, {{1, 0}, {1, 0}, {4, kBarber}})},
      {16, Request(21, 15, {{1, 0}, {1, 0}, {2, 0}})},
  };
  for (const Case& c : cases) {
    // The sink is cleared for each case, so each purpose is checked against just its own line.
    recorder.sink.sent.clear();
    const PopupConfirms::BoxAction* action = confirms.Message(c.purpose);
    ASSERT_NE(action, nullptr) << c.purpose;
    const std::optional<PopupClose> close = (*action)();
    ASSERT_TRUE(close.has_value());
    EXPECT_TRUE(close->enableInput);
    EXPECT_EQ(recorder.sink.Lines(), (std::vector<std::string>{c.sent})) << c.purpose;
  }
  // Across both cases only one emote is played, number 6.
  EXPECT_EQ(emotes, (std::vector<std::string>{"6"}));
}

}  // namespace
}  // namespace input
