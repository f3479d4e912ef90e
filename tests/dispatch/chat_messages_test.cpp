/*
 * Checks that Talk-family messages, sent through the dispatch fixture, land in the right chat
 * tabs. For each message the tests check the tab, icon, colour, log letter, sound or request, and
 * speech balloon. The constructor wires a recording game, the chat rig's controller (through
 * ChatAdapter), a fake ignore list and a party controller holding bob into the fixture's services.
 * It then adds the own character and bob. Each test sends messages with Talk and compares Tabs(),
 * Effects(), the rig's log lines and the balloon state with fixed strings. The table test resets
 * the shared chat, lock, player list, ignore list and log before every case so that cases cannot
 * leak into each other.
 */
#include "dispatch/chat_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "dispatch/chat_adapter.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/game_fakes.h"
#include "support/chat_test_support.h"
#include "ui/chat_controller.h"
#include "ui/group_controller.h"
#include "world/name_search.h"

namespace dispatch::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Family byte handed to f_.Dispatch; the action byte passed to Talk picks the message within the
// family.
constexpr std::uint8_t kTalk = 18;
constexpr std::int32_t kOwnId = 1;
constexpr std::int32_t kBob = 5;

// IsIgnored lowercases the asked name with NameSearch::Lower before the lookup, so names must be
// stored lowercase; a sender written "Troll" matches the stored "troll".
class IgnoreList final : public IgnoreListService {
 public:
  bool IsIgnored(const std::string& name) const override {
    return names.count(world::NameSearch::Lower(name)) != 0;
  }
  std::set<std::string> names{"troll"};
};

// Every token is followed by kSep, so the result always ends in a separator: Tokens({"cid", "hi"})
// is "cid" + kSep + "hi" + kSep.
std::string Tokens(std::initializer_list<std::string> tokens) {
  std::string out;
  for (const std::string& t : tokens) out += t + kSep;
  return out;
}

class ChatMessagesTest : public ::testing::Test {
 protected:
  ChatMessagesTest() {
    // The chat, ignore list, group and config slots are assigned after Connect, so the dispatcher
    // reaches these fakes through them.
    game_.Connect(f_.services);
    f_.services.chat = &adapter_;
    f_.services.ignoreList = &ignore_;
    f_.services.group = &party_;
    // Bob starts as a party member; party speech from him is shown only while the party exists, as
    // the last test shows by clearing it.
    party_.AddMember(kBob, "bob", 1, 0, 100, false);
    f_.services.config = &f_.config;
    // Text number n becomes "T" followed by n, so strings such as "T119" in the expectations are
    // just text numbers passed through.
    f_.services.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    f_.client.ownId = kOwnId;
    // "blorf" is a filtered word, which is why the speech case expects "hello ****".
    f_.client.words.LoadStored(protocol::WordFilter::StoreWords({"blorf"}));
    f_.config.SetShowBaloons(true);
    f_.config.SetHearWhisper(true);
    AddCharacter(kOwnId, "me");
    AddCharacter(kBob, "bob");
    // The per-case checks compare only that case's log lines without ever clearing the rig log, so
    // reading Lines() here takes the setup lines out of it.
    rig_.log.Lines();
    // Drops setup entries so Effects() sees only what the messages under test cause.
    f_.log.clear();
  }

  void AddCharacter(std::int32_t id, const std::string& name) {
    world::CharacterEntry entry;
    entry.id = id;
    entry.name = name;
    f_.players.Add(entry);
  }
  void Talk(std::uint8_t action, const std::string& fields) { f_.Dispatch(kTalk, action, fields); }

  // Every tab's lines as "tab icon colour text".
  std::vector<std::string> Tabs() const {
    std::vector<std::string> out;
    // Tabs are numbered from 1 to kTabCount; each line is prefixed by its tab number, so one
    // message shown in two tabs gives two strings.
    for (std::int32_t tab = 1; tab <= ui::ChatController::kTabCount; ++tab)
      for (const ui::ChatLine& line : rig_.chat->Lines(tab))
        out.push_back(std::to_string(tab) + " " + std::to_string(line.icon) + " " +
                      std::to_string(line.colour) + " " + line.text);
    return out;
  }
  // Sounds, requests, status lines and locks, in order.
  std::vector<std::string> Effects() const {
    std::vector<std::string> out;
    // rfind(prefix, 0) == 0 is a starts-with test; log entries with any other prefix are left out.
    for (const std::string& entry : f_.log)
      if (entry.rfind("sound", 0) == 0 || entry.rfind("request", 0) == 0 ||
          entry.rfind("raw send", 0) == 0 || entry.rfind("status", 0) == 0 ||
          entry.rfind("lock", 0) == 0)
        out.push_back(entry);
    return out;
  }

  // Members are built in declaration order: game_ needs f_.log, chat_ comes from rig_.Make(), and
  // adapter_ wraps chat_, so this order must be kept.
  DispatchFixture f_;
  RecordingGame game_{f_.log};
  test_support::ChatRig rig_;
  ui::ChatController& chat_ = rig_.Make();
  ChatAdapter adapter_{chat_};
  IgnoreList ignore_;
  ui::GroupController party_;
};

// One table row: tabs are Tabs() strings, logged are rig log lines, effects are Effects() entries,
// and balloons lists the ids expected to carry a balloon afterwards.
struct TalkCase {
  const char* what;
  std::uint8_t action;
  std::string fields;
  std::vector<std::string> tabs;
  std::vector<std::string> logged;
  std::vector<std::string> effects;
  std::vector<std::int32_t> balloons;
};

// Among the rows, the history (action 18) yields one line per name/text pair. The partner notice
// shows only for code 1. An unknown speaker id 9 makes a raw request carrying that id, but only
// when he says something. Text filtered to nothing and ignored senders show nothing at all.
TEST_F(ChatMessagesTest, EachMessageGoesToItsTabsWithItsIconColourLogLetterSoundAndBalloon) {
  const std::vector<TalkCase> cases = {
      {"speech", 8, Num(kBob, 2) + "hello blorf", {"3 0 0 Bob  hello ****"},
       {"[P] Bob  hello ****"}, {}, {kBob}},
      {"party", 13, Num(kBob, 2) + "hi", {"3 11 1 Bob  hi", "5 11 0 Bob  hi"},
       {"[G] Bob  hi", "[P] Bob  hi"}, {"sound 18"}, {kBob}},
      {"guild", 1, Tokens({"cid", "hi"}), {"5 19 1 Cid  hi"}, {"[G] Cid  hi"}, {"sound 29"}, {}},
      {"group", 17, Tokens({"cid", "hi"}), {"5 12 5 Cid  hi"}, {"[G] Cid  hi"}, {"sound 29"}, {}},
      {"global", 15, Tokens({"cid", "hi"}), {"4 4 0 Cid  hi"}, {"[G] Cid  hi"}, {}, {}},
      {"history", 18, Tokens({"cid", "one", "dee", "two"}), {"4 4 0 Cid  one", "4 4 0 Dee  two"},
       {"[G] Cid  one", "[G] Dee  two"}, {}, {}},
      {"whisper", 20, Tokens({"cid", "psst"}), {"3 1 1 Cid  psst"}, {"[P] Cid  psst"},
       {"sound 9"}, {}},
      {"announcement", 22, Tokens({"cid", "news"}),
       {"3 4 4 Cid  news", "4 4 4 Cid  news", "5 4 4 Cid  news"},
       {"[G] Cid  news", "[G] Cid  news", "[G] Cid  news"}, {"sound 14"}, {kOwnId}},
      {"server line", 23, "going down",
       {"3 6 2 T119  going down", "4 6 4 T119  going down", "6 6 2 going down"},
       {"[P] T119  going down", "[G] T119  going down", "[S] going down"}, {"sound 5"}, {}},
      {"admin", 5, "hear ye", {"3 3 1 Admin.cmd  hear ye", "6 3 1 hear ye"},
       {"[P] Admin.cmd  hear ye", "[S] hear ye"}, {"sound 3"}, {}},
      {"server admin", 250, "hear ye", {"3 2 1 Admin.cmd  hear ye", "6 2 1 hear ye"},
       {"[P] Admin.cmd  hear ye", "[S] hear ye"}, {"sound 54"}, {}},
      {"partner gone", 3, Num(1, 2) + "eve", {"6 2 3 Eve T31"}, {"[S] Eve T31"}, {}, {}},
      {"partner notice of another code", 3, Num(2, 2) + "eve", {}, {}, {}, {}},
      {"chat lock", 16, "calm down", {"3 6 2 T119  T84 Calm down"}, {"[P] T119  T84 Calm down"},
       {"status 2 '5 T85'", "lock chat line"}, {}},
      {"unknown speaker", 8, Num(9, 2) + "hi", {}, {}, {"raw send 27 1 '" + Num(9, 2) + "'"}, {}},
      {"unknown speaker saying nothing", 8, Num(9, 2), {}, {}, {}, {}},
      {"filtered to nothing", 15, Tokens({"cid", ""}), {}, {}, {}, {}},
      {"ignored", 20, Tokens({"Troll", "hi"}), {}, {}, {}, {}},
      {"ignored speech", 8, Num(kBob, 2) + "x", {}, {}, {}, {}},
  };
  // Each case starts from an empty chat, an unlocked chat line, a fresh player list and log, and
  // only "troll" ignored; without the unlock, the chat-lock case would change later ones.
  for (const TalkCase& c : cases) {
    SCOPED_TRACE(c.what);
    ignore_.names = {"troll"};
    // Only the "ignored speech" row ignores bob as well, picked by comparing its description.
    if (std::string(c.what) == "ignored speech") ignore_.names.insert("bob");
    chat_.Clear();
    f_.edits.chatLocked = false;
    f_.players.Clear();
    AddCharacter(kOwnId, "me");
    AddCharacter(kBob, "bob");
    f_.log.clear();
    Talk(c.action, c.fields);
    EXPECT_EQ(Tabs(), c.tabs);
    EXPECT_EQ(rig_.log.Lines(), c.logged);
    EXPECT_EQ(Effects(), c.effects);
    // Each id must have a balloon exactly when the row lists it, so both a missing and an extra
    // balloon fail.
    for (std::int32_t id : {kOwnId, kBob})
      EXPECT_EQ(f_.players.HasBalloon(id),
                std::find(c.balloons.begin(), c.balloons.end(), id) != c.balloons.end())
          << id;
  }
}

// Ann is opened first and Cid second, so Cid's private tab is tab 2. Cid's whisper goes there with
// icon -1 and is logged a second time with [W]. Dee has no tab, so his whisper reaches only the
// local tab.
TEST_F(ChatMessagesTest, APrivateMessageReachesThePartnersTabOnlyWhileHeard) {
  chat_.OpenPrivateTab("Ann");
  chat_.OpenPrivateTab("Cid");
  Talk(20, Tokens({"cid", "psst"}));
  Talk(20, Tokens({"dee", "hey"}));
  EXPECT_THAT(Tabs(), ElementsAre("2 -1 0 Cid  psst", "3 1 1 Cid  psst", "3 1 1 Dee  hey"));
  EXPECT_THAT(rig_.log.Lines(), ElementsAre("[P] Cid  psst", "[W] Cid  psst", "[P] Dee  hey"));

  // With whispers not heard, a further whisper adds no local line and makes no sound.
  f_.config.SetHearWhisper(false);
  f_.log.clear();
  Talk(20, Tokens({"cid", "again"}));
  EXPECT_EQ(chat_.Lines(ui::kChatLocal).size(), 2u);
  EXPECT_THAT(Effects(), IsEmpty());
}

TEST_F(ChatMessagesTest, TheHistoryEndsAtItsFirstEmptyPairAndSkipsIgnoredNamesAndKnownLines) {
  // With filterAll on, the line "a blorf" is filtered to nothing; the history stops at that pair,
  // so dee's "four" is dropped as well.
  f_.client.filterAll = true;
  Talk(18, Tokens({"ann", "one", "bob", "two", "cid", "a blorf", "dee", "four"}));
  EXPECT_THAT(Tabs(), ElementsAre("4 4 0 Ann  one", "4 4 0 Bob  two"));

  f_.client.filterAll = false;
  chat_.Clear();
  // Here "troll" is skipped as ignored. In the next message "ann one" is already shown and is
  // skipped, while "eve five" is added.
  Talk(18, Tokens({"ann", "one", "troll", "two", "cid", "three"}));
  Talk(18, Tokens({"ann", "one", "eve", "five"}));
  EXPECT_THAT(Tabs(), ElementsAre("4 4 0 Ann  one", "4 4 0 Cid  three", "4 4 0 Eve  five"));

  // Seven pairs at most.
  chat_.Clear();
  std::string eight;
  // Eight name/text pairs are sent; only seven reach the global tab.
  for (int i = 1; i <= 8; ++i) eight += Tokens({"n" + std::to_string(i), "t"});
  Talk(18, eight);
  EXPECT_EQ(chat_.Lines(ui::kChatGlobal).size(), 7u);
}

TEST_F(ChatMessagesTest, TheChatLineIsLockedOnceWhileTheLockRuns) {
  // The second lock message, sent while the first lock runs, adds no line, status or lock entry.
  Talk(16, "slow");
  Talk(16, "slow");
  EXPECT_EQ(chat_.Lines(ui::kChatLocal).size(), 1u);
  EXPECT_THAT(Effects(), ElementsAre("status 2 '5 T85'", "lock chat line"));
}

TEST_F(ChatMessagesTest, APartnersNoticeClosesItsTab) {
  chat_.OpenPrivateTab("Eve");
  chat_.OpenPrivateTab("Cid");
  // Code 1 closes the partner's tab regardless of case ("EVE" matches Eve), and the current tab
  // moves to the other private tab.
  Talk(3, Num(1, 2) + "EVE");
  EXPECT_EQ(chat_.Partner(ui::kChatPrivate1), "");
  EXPECT_EQ(chat_.CurrentTab(), ui::kChatPrivate2);

  chat_.OpenPrivateTab("Eve");
  // Once Cid's tab is closed, closing Eve's reopened tab leaves the local tab current.
  chat_.ClosePrivateTab(ui::kChatPrivate2);
  Talk(3, Num(1, 2) + "eve");
  EXPECT_EQ(chat_.Partner(ui::kChatPrivate1), "");
  EXPECT_EQ(chat_.CurrentTab(), ui::kChatLocal);
  // A name without a tab only adds the system line.
  chat_.SelectGroupTab();
  Talk(3, Num(1, 2) + "dee");
  EXPECT_EQ(chat_.CurrentTab(), ui::kChatGroup);
  // Each of the three notices added one system line; a name with no open tab leaves the group tab
  // selected.
  EXPECT_EQ(chat_.Lines(ui::kChatSystem).size(), 3u);
}

TEST_F(ChatMessagesTest, PartySpeechNeedsAPartyAndShowsAStrangerWithoutAName) {
  // Speaker 9 is not among the known characters, yet party speech still shows, with an empty name
  // before the text.
  Talk(13, Num(9, 2) + "who");
  EXPECT_THAT(Tabs(), ElementsAre("3 11 1   who", "5 11 0   who"));
  // Without a party the same speech from bob shows nowhere and gives him no balloon.
  party_.Clear();
  chat_.Clear();
  Talk(13, Num(kBob, 2) + "hi");
  EXPECT_THAT(Tabs(), IsEmpty());
  EXPECT_FALSE(f_.players.HasBalloon(kBob));
}

}  // namespace
}  // namespace dispatch::test
