// The PlayerLookup family: the player-list tab filled from the server's list,
// the friends window's online names, a player who left, characters for the
// map and the one-line answers, against the real player list and friends
// lists and recording fakes of the rest.
#include "dispatch/player_lookups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/dispatch_fixture.h"
#include "dispatch/game_fakes.h"
#include "ui/group_controller.h"
#include "ui/playerlist_controller.h"
#include "windows/social_controller.h"
#include "world/class_values.h"
#include "world/table_fixtures.h"

namespace dispatch::test {
namespace {

// Family byte shared by every lookup message below; the action byte selects the handler.
constexpr std::uint8_t kLookup = 22;

struct LookupFixture : DispatchFixture {
  // Text lookups start with a space, so a name followed by text reads "Bob L430". The class table
  // holds two records, warrior and mage.
  LookupFixture() {
    recorder.Connect(services);
    services.text = [](std::int32_t n) { return " L" + std::to_string(n); };
    services.classTable = &classes;
    services.playerList = &list;
    services.social = &social;
    services.group = &party;
    services.raiseViewportRedraw = [this] { log.push_back("viewport redraw"); };
  }

  RecordingGame recorder{log};
  world::ClassValues classes = world::fixtures::LoadedFrom<world::ClassValues>(
      {world::fixtures::OnePiece(world::fixtures::Numbered<world::ClassValue>(
                                     {world::fixtures::Named<world::ClassValue>("warrior"),
                                      world::fixtures::Named<world::ClassValue>("mage")}),
                                 2)});
  ui::PlayerlistController list;
  windows::SocialController social;
  ui::GroupController party;
};

// One entry of the player list: name, title and the record token.
std::string Entry(const std::string& name, const std::string& title, std::uint32_t numberA,
                  std::uint32_t icon, std::uint32_t classId, const std::string& tag) {
  return name + kSep + title + kSep + Num(numberA, 1) + Num(icon, 1) + Num(classId, 1) + tag;
}

// A two-byte count and a separator, then the entries joined by separators. The count need not
// match how many entries follow.
std::string List(std::uint32_t count, const std::vector<std::string>& entries) {
  std::string fields = Num(count, 2) + kSep;
  for (std::size_t i = 0; i < entries.size(); ++i) fields += (i ? kSep : "") + entries[i];
  return fields;
}

// The list replaces the old entry, resets the filter to kAll and shows entries in name order:
// Anna, Bob, Zed. Names, titles and class names are capitalised, and an empty title shows "-".
// Class 1 reads Warrior. The sub state becomes 12, and the panel shows, repaints and is enabled.
TEST(PlayerLookupsTest, ThePlayerListFillsAndShowsItsTab) {
  LookupFixture f;
  f.list.SetFilter(ui::PlayerlistController::kIconCodes);
  f.list.AddPlayer("1", 4, "old", "", "", "");
  f.Dispatch(kLookup, 18,
             List(3, {Entry("zed", "the bold", 7, 4, 2, "AB "), Entry("anna", "", 3, 9, 1, "   "),
                      Entry("Bob", "x", 1, 6, 9, "0  ")}));
  EXPECT_EQ(f.list.GetFilter(), ui::PlayerlistController::kAll);
  const std::vector<ui::PlayerListEntry>& shown = f.list.Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].name, "Anna");
  EXPECT_EQ(shown[0].title, "-");
  EXPECT_EQ(shown[0].guild, "-");
  EXPECT_EQ(shown[0].className, "Warrior");
  EXPECT_EQ(shown[0].icon, "9");
  EXPECT_EQ(shown[0].numberA, "3");
  EXPECT_EQ(shown[1].name, "Bob");
  EXPECT_EQ(shown[1].guild, "-");
  EXPECT_EQ(shown[1].className, "Mage");  // a class past the table takes its last record
  EXPECT_EQ(shown[2].name, "Zed");
  EXPECT_EQ(shown[2].title, "The bold");
  EXPECT_EQ(shown[2].guild, "AB ");
  EXPECT_EQ(f.hub.GetSubState(), 12);
  EXPECT_EQ(f.log, (std::vector<std::string>{"panel 136", "status 2 ' L19'", "panel repaint",
                                             "panel enabled"}));
  EXPECT_TRUE(f.list.TakeRedraw());
}

// A count of 5 with two entries reads both, while a count of 0 or an empty body reads none. In the
// friends list, action 3 marks names online up to the count, matching case-insensitively (carla
// and CARLA), and each message replaces the previous online set.
TEST(PlayerLookupsTest, ListsTakeOnlyTheEntriesPresent) {
  LookupFixture f;
  f.Dispatch(kLookup, 18,
             List(5, {Entry("anna", "", 3, 9, 1, "AB "), Entry("bob", "", 1, 4, 1, "")}));
  EXPECT_EQ(f.list.Shown().size(), 2u);
  f.Dispatch(kLookup, 18, List(0, {Entry("anna", "", 3, 9, 1, "AB ")}));
  EXPECT_TRUE(f.list.Shown().empty());
  EXPECT_EQ(f.hub.GetSubState(), 12);
  f.Dispatch(kLookup, 18, "");
  EXPECT_TRUE(f.list.Shown().empty());

  f.social.AddFriend("carla");
  f.Dispatch(kLookup, 3, List(2, {"carla", "dora", "emil"}));
  EXPECT_TRUE(f.social.IsOnline("CARLA"));
  EXPECT_TRUE(f.social.IsOnline("dora"));
  EXPECT_FALSE(f.social.IsOnline("emil"));
  f.Dispatch(kLookup, 3, List(9, {"emil"}));
  EXPECT_FALSE(f.social.IsOnline("carla"));
  EXPECT_TRUE(f.social.IsOnline("emil"));
  EXPECT_FALSE(f.social.IsOnline(""));
}

// A tag shows "-" when it is empty, all spaces, or "0" followed only by spaces. Any other tag is
// kept as sent, trailing spaces included.
TEST(PlayerLookupsTest, GuildTagsWithoutAGuildShowADash) {
  const struct {
    std::string raw;
    std::string shown;
  } cases[] = {{"0  ", "-"},   {"   ", "-"},   {"0", "-"},    {"", "-"},
               {"AB ", "AB "}, {"0A ", "0A "}, {"XYZ", "XYZ"}};
  for (const auto& c : cases) EXPECT_EQ(PlayerLookups::GuildTagOf(c.raw), c.shown) << c.raw;
}

// The leaver is removed from the map and the party, and a viewport redraw is requested. With
// members 1, 7 and 8, removing 7 leaves two.
TEST(PlayerLookupsTest, APlayerWhoLeftLeavesThePartyAndTheMap) {
  LookupFixture f;
  world::CharacterEntry entry;
  entry.id = 7;
  f.players.Add(entry);
  for (const std::int32_t id : {1, 7, 8}) f.party.AddMember(id, "m", 1, 0, 100, false);
  f.party.SetPendingRequester(5);
  f.Dispatch(kLookup, 4, Num(7, 2));
  EXPECT_FALSE(f.players.Exists(7));
  EXPECT_FALSE(f.party.IsMember(7));
  EXPECT_EQ(f.party.MemberCount(), 2);
  EXPECT_EQ(f.log, (std::vector<std::string>{"viewport redraw"}));
  // At one member left the party is gone; the waiting request stays.
  f.Dispatch(kLookup, 4, Num(8, 2));
  EXPECT_EQ(f.party.MemberCount(), 0);
  EXPECT_EQ(f.party.PendingRequester(), 5);
}

// Actions 240 to 242 each play sound 5 and write a quiet local line with icon 7 under "Lookup".
// The line holds the capitalised name and that action's answer text.
TEST(PlayerLookupsTest, AnswersGoQuietlyToTheLocalTab) {
  for (const std::uint8_t action : {240, 241, 242}) {
    LookupFixture f;
    f.Dispatch(kLookup, action, "bob");
    EXPECT_EQ(f.log, (std::vector<std::string>{
                         "sound 5", "quiet local line 7 0 'Lookup' 'Bob L" +
                                        std::to_string(PlayerLookups::AnswerText(action)) + "'"}))
        << int(action);
  }
  EXPECT_EQ(PlayerLookups::AnswerText(241), 430);
}

TEST(PlayerLookupsTest, CharactersForTheMapAreAddedToThoseThere) {
  LookupFixture f;
  world::CharacterEntry entry;
  entry.id = 7;
  f.players.Add(entry);
  // One character: its name, then an entry of the 42 bytes it needs.
  const std::string character = Num(44, 2) + std::string(40, '\x01');
  // A one-byte count of 1, then the name and the 42-byte record as separated tokens. Character 44
  // is added with the name "nia", and 7 stays listed.
  f.Dispatch(kLookup, 5, Num(1, 1) + kSep + "nia" + kSep + character);
  EXPECT_TRUE(f.players.Exists(7));
  EXPECT_TRUE(f.players.Exists(44));
  EXPECT_EQ(f.players.GetName(44), "nia");
}

}  // namespace
}  // namespace dispatch::test
