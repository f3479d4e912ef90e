// The barber's, the jukebox's and the message board's messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../windows/item_fixtures.h"
#include "map_fixture.h"
#include "support/recording_own_values.h"
#include "windows/barber_controller.h"
#include "windows/inventory_controller.h"
#include "windows/jukebox_controller.h"
#include "windows/msg_board_controller.h"

namespace dispatch::test {
namespace {

using windows::fixtures::Items;

// Family numbers of the jukebox, barber and message board messages.
constexpr std::uint8_t kJukebox = 21;
constexpr std::uint8_t kBarber = 38;
constexpr std::uint8_t kBoard = 43;
// Byte 255, used to end the text fields of board posts.
constexpr char kEnd = static_cast<char>(255);

class ServiceNpcMessagesTest : public ::testing::Test {
 protected:
  ServiceNpcMessagesTest() {
    DispatchServices& s = f_.services;
    // Turns text number n into "T" plus n, so status records read like "T280".
    s.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    s.inventory = &inventory_;
    s.itemMessages.own = &own_;
    s.serviceNpcs.barber = &barber_;
    s.serviceNpcs.jukebox = &jukebox_;
    s.serviceNpcs.board = &board_;
    // The music callbacks log into the same log as the rest, so their order against other records
    // can be checked.
    s.serviceNpcs.stopMusic = [this] { f_.log.push_back("stop music"); };
    s.serviceNpcs.requestMusic = [this](std::int32_t n) {
      f_.log.push_back("music " + std::to_string(n));
    };
    s.serviceNpcs.requestSong = [this](std::int32_t n) {
      f_.log.push_back("song " + std::to_string(n));
    };
    s.serviceNpcs.playNote = [this](std::int32_t instrument, std::int32_t note) {
      f_.log.push_back("note " + std::to_string(instrument) + " " + std::to_string(note));
    };
    f_.client.ownId = 1;
    // Places own character id 1 on the map; the note and haircut tests act on it.
    f_.Add(1, 2, 2);
    // Gold is held, so its amount can be set.
    inventory_.AddAmount(1, 1);
  }
  void Dispatch(std::uint8_t family, std::uint8_t action, const std::string& fields) {
    // Clears the log so each expectation covers a single message.
    f_.log.clear();
    f_.Dispatch(family, action, fields);
  }

  // Declared first because own_ takes f_.log by reference, and members are built in declaration
  // order.
  MapFixture f_;
  world::ItemValues items_ = Items();
  test_support::RecordingOwnValues own_{f_.log};
  windows::InventoryController inventory_{{&items_, nullptr, nullptr, {}, {}}};
  windows::BarberController barber_;
  windows::JukeboxController jukebox_;
  windows::MsgBoardController board_;
};

TEST_F(ServiceNpcMessagesTest, JukeboxOpensBusyOnlyWithANameOfFourBytes) {
  struct Case {
    std::string rest;
    bool busy;
  };
  // Only a requester name of four bytes makes the jukebox open as busy; shorter rests open it idle
  // with an empty requester.
  const Case cases[] = {{"", false}, {"abc", false}, {"abcd", true}};
  for (const Case& c : cases) {
    Dispatch(kJukebox, 13, Num(2, 2) + c.rest);
    EXPECT_TRUE(jukebox_.IsOpen());
    EXPECT_EQ(jukebox_.Busy(), c.busy) << c.rest;
    EXPECT_EQ(jukebox_.Requester(), c.busy ? c.rest : "");
    EXPECT_EQ(f_.log, (Log{"status 4 'T280'"}));
    jukebox_.Close();
  }
  // A one-byte field is too short for the two-byte value and leaves the jukebox closed.
  Dispatch(kJukebox, 13, Num(2, 1));
  EXPECT_FALSE(jukebox_.IsOpen());
}

TEST_F(ServiceNpcMessagesTest, SongsAndMusicStopWhatPlays) {
  // A single byte 5 stops the current music and then asks for music 5.
  Dispatch(kJukebox, 8, std::string(1, '\x05'));
  EXPECT_EQ(f_.log, (Log{"stop music", "music 5"}));
  Dispatch(kJukebox, 10, Num(3, 2));
  EXPECT_EQ(f_.log, (Log{"stop music", "song 3"}));
  EXPECT_TRUE(jukebox_.Busy());
  // A song also marks the jukebox busy and sets its play timer to 800.
  EXPECT_EQ(jukebox_.PlayTimer(), 800);
}

TEST_F(ServiceNpcMessagesTest, PaidServicesSetTheGoldHeldAtTheLargestNumber) {
  jukebox_.Open(false, "");
  // 3000000000 exceeds the largest 32-bit signed value, so the gold is held at 2147483647.
  Dispatch(kJukebox, 5, Num(3000000000u, 4));
  EXPECT_FALSE(jukebox_.IsOpen());
  EXPECT_EQ(inventory_.GetAmount(1), 2147483647);
  EXPECT_EQ(f_.log, (Log{"gold 2147483647", "invalidate", "sound 26"}));
}

TEST_F(ServiceNpcMessagesTest, ANoteIsHeardAndSwingsOnlyAKnownCharacterFacingOneOfFour) {
  struct Case {
    std::uint32_t id, direction;
    bool attack;
  };
  // An unknown id (7) or a direction outside the four (9) still plays the note but sets no pending
  // attack.
  const Case cases[] = {{1, 2, true}, {1, 9, false}, {7, 2, false}};
  for (const Case& c : cases) {
    // Re-adding the character clears any pending attack left by the previous case.
    f_.players.Remove(1);
    f_.Add(1, 2, 2);
    Dispatch(kJukebox, 15, Num(c.id, 2) + Num(c.direction, 1) + Num(49, 1) + Num(12, 1));
    EXPECT_EQ(f_.log, (Log{"note 49 12"}));
    EXPECT_EQ(f_.players.GetById(1).attack.pending, c.attack) << c.id << " " << c.direction;
  }
}

TEST_F(ServiceNpcMessagesTest, BarberOpensWithItsPricesOrTheDefaults) {
  // Four-byte NPC id, then two-byte style count, price and a fourth field.
  Dispatch(kBarber, 13, Num(70000, 4) + Num(24, 2) + Num(50, 2) + Num(5, 2));
  EXPECT_TRUE(barber_.IsOpen());
  EXPECT_EQ(barber_.NpcId(), 70000);
  EXPECT_EQ(barber_.StyleCount(), 24);
  EXPECT_EQ(barber_.Price(), 50);  // the level is 0 without own values
  // Without the fourth field the price falls back to 0.
  Dispatch(kBarber, 13, Num(70000, 4) + Num(24, 2) + Num(50, 2));
  EXPECT_EQ(barber_.Price(), 0);
}

TEST_F(ServiceNpcMessagesTest, TheHaircutSetsGoldAndHairAndCloses) {
  // The barber is opened first so that the haircut reply can be seen closing it.
  barber_.Open(4, 20, 0, 20);
  // Gold 75 in four bytes, character id 1 in two, then four one-byte fields of which the last two
  // become hair style 5 and colour 3.
  Dispatch(kBarber, 5, Num(75, 4) + Num(1, 2) + Num(2, 1) + Num(0, 1) + Num(5, 1) + Num(3, 1));
  EXPECT_FALSE(barber_.IsOpen());
  EXPECT_EQ(inventory_.GetAmount(1), 75);
  EXPECT_EQ(f_.players.GetHairStyle(1), 5);
  EXPECT_EQ(f_.players.GetHairColour(1), 3);
  EXPECT_EQ(f_.log, (Log{"gold 75", "invalidate", "sound 26"}));
}

TEST_F(ServiceNpcMessagesTest, TheBoardListsItsPostsAndFillsAText) {
  // Board id 2 and post count 2, then for each post a two-byte id followed by two texts, every
  // text ending in kEnd; the posts are 9 and 10.
  Dispatch(kBoard, 13, Num(2, 1) + Num(2, 1) + Num(9, 2) + kEnd + "zelda" + kEnd + "hi" + kEnd +
                           Num(10, 2) + kEnd + "link" + kEnd + "yo" + kEnd);
  EXPECT_TRUE(board_.IsOpen());
  EXPECT_EQ(board_.BoardId(), 2);
  ASSERT_EQ(board_.Posts().size(), 2u);
  EXPECT_EQ(f_.log, (Log{"status 2 'T273'"}));
  // Action 8 fills the body of the post with id 10, the second in the list.
  Dispatch(kBoard, 8, Num(10, 2) + "words");
  EXPECT_EQ(board_.Posts()[1].body, "words");
  // Hostile short fields change nothing.
  Dispatch(kBoard, 8, Num(10, 1));
  // An open message that lists no posts leaves the list empty.
  Dispatch(kBoard, 13, Num(2, 1));
  EXPECT_TRUE(board_.Posts().empty());
}

}  // namespace
}  // namespace dispatch::test
