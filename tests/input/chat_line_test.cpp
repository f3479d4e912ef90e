/*
 * Tests ChatLine by wiring it to a real chat controller, a client with a word filter loaded from a
 * temporary folder, a players list, edit boxes and an animation hub, plus fakes that write every
 * status line, sound and owner call into one shared log. Say puts text in the chat edit, calls
 * Handle and empties the box, and Sent reads what reached the rig's sink with each '\xff'
 * separator shown as "|". The table test runs every row from a plain player and resets privilege,
 * filter, group, guild, chat, count-down and slow limiter after it. ChatEnterKeysTest adds a
 * keyboard driven in 6 ms ticks to check how Enter reaches the line.
 */
#include "input/chat_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/program_state.h"
#include "input/chat_enter_keys.h"
#include "input/key_board.h"
#include "platform/key_codes.h"
#include "platform/random_source.h"
#include "protocol/client.h"
#include "protocol/number_code.h"
#include "protocol/word_filter.h"
#include "support/chat_test_support.h"
#include "support/logging_sfx.h"
#include "ui/edit.h"
#include "ui/edits.h"
#include "world/character_fakes.h"
#include "world/item_values.h"
#include "world/players.h"
#include "world/table_fixtures.h"

namespace input {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The player's own id, given to the client and to the players list's own-id callback; the "private
// to oneself" row shows that a private line to this player's name sends nothing.
constexpr std::int32_t kOwnId = 7;

// Expected requests build their numeric fields through the same encoder the client uses, so the
// tests never spell out encoded bytes.
std::string Num(std::uint32_t value, int width) {
  return protocol::NumberCode::EncodeNumber(value, width);
}

// The hub's interface controller; only SetStatusMessage records, as "status <kind> <text>", which
// gives rows entries such as "status 3 T15", and the other calls do nothing.
class RecordingStatusLine final : public core::InterfaceControllerService {
 public:
  explicit RecordingStatusLine(std::vector<std::string>& log) : log_(log) {}
  void SetStatusMessage(std::int32_t kind, const std::string& text) override {
    log_.push_back("status " + std::to_string(kind) + " " + text);
  }
  void Tick() override {}
  void Tick600() override {}
  void LeaveGame() override {}
  void RequestFullRepaint(int) override {}
  void RequestPanelRepaint() override {}
  void RefreshCurrentTab() override {}

 private:
  std::vector<std::string>& log_;
};

// The owners the chat line reaches through interfaces, all in one log.
class Owners final : public OwnStatusService,
                     public GroupListService,
                     public InfoPagesService,
                     public CaptchaService,
                     public GameActionsService {
 public:
  explicit Owners(std::vector<std::string>& log) : log_(log) {}
  bool HasGuildTag() const override { return guildTag; }
  std::int32_t PlayedMinutes() const override { return playedMinutes; }
  void SetPingTime(std::int64_t ms) override { log_.push_back("ping at " + std::to_string(ms)); }
  std::int32_t MemberCount() const override { return members; }
  void ShowItem(std::int32_t id) override { log_.push_back("item page " + std::to_string(id)); }
  void ShowNpc(std::int32_t id) override { log_.push_back("npc page " + std::to_string(id)); }
  void OpenLocal(std::int32_t kind, std::int32_t value) override {
    log_.push_back("captcha " + std::to_string(kind) + " " + std::to_string(value));
  }
  void Submit() override { log_.push_back("captcha answer"); }
  void ResetIdle() override { log_.push_back("idle reset"); }
  void ToggleAltWalk() override { log_.push_back("walk mode"); }

  // Rows set these in setUp and the table loop puts them back: guildTag decides whether an "&"
  // line goes to the guild, members whether a "'" line is sent at all, and playedMinutes feeds
  // "#played", where 135 shows as "2h 15min".
  bool guildTag = false;
  std::int32_t playedMinutes = 0;
  std::int32_t members = 0;

 private:
  std::vector<std::string>& log_;
};

// An item with only its name set; items_ holds "Short Bow" and "Long Sword", so "#item sword"
// finds one and "#item zzz" finds none.
world::ItemValue Item(const char* name) {
  world::ItemValue item;
  item.name = name;
  return item;
}

// Members are built in declaration order, so rig_ comes before chat_, which it makes, and folder_
// comes before client_, whose services hold the filter path inside it; line_ is made last, in the
// constructor body, because ChatLine takes pointers to all the others.
class ChatLineTest : public ::testing::Test {
 public:
  // The filter file is written before LoadWordFilter reads it, which makes "blorf" the one
  // filtered word; the own player is stored as "mira" and is shown as "Mira" on the tabs.
  ChatLineTest() {
    folder_.Write("filter.qdf", protocol::WordFilter::StoreWords({"blorf"}));
    client_.LoadWordFilter();
    config_.SetShowBaloons(true);
    client_.SetOwnId(kOwnId);
    world::CharacterEntry own;
    own.id = kOwnId;
    own.name = "mira";
    players_.Add(own);
    edits_.Add(ui::kEditChatLine, ui::kGroupPanel, 16, 309, 400, 14);
    edits_.SetMaxLength(ui::kEditChatLine, 128);
    edits_.Focus(ui::kEditChatLine);
    // No command count-down runs until a "$" line starts one.
    hub_.SetServerCooldown(0);

    // map is left null; text turns a number n into "T<n>", which is why status lines read "T15" or
    // "T149", and version is the text "#version" shows.
    ChatLineServices s;
    s.hub = &hub_;
    s.edits = &edits_;
    s.chat = &chat_;
    s.client = &client_;
    s.requests = &rig_.requests;
    s.players = &players_;
    s.sfx = &sfx_;
    s.config = &config_;
    s.items = &items_;
    s.map = nullptr;
    s.clock = &rig_.clock;
    s.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    s.version = "1.2.3a";
    s.status = &owners_;
    s.group = &owners_;
    s.infoPages = &owners_;
    s.captcha = &owners_;
    s.game = &owners_;
    line_ = std::make_unique<ChatLine>(s);
  }

  // What reached the server, separators written "|".
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    // Each request is copied so its separators can be swapped for "|" without touching the sink.
    for (std::string request : test_support::Sent(rig_.sink)) {
      for (char& c : request)
        if (c == '\xff') c = '|';
      out.push_back(request);
    }
    return out;
  }
  std::vector<std::string> Lines(std::int32_t tab) const {
    std::vector<std::string> out;
    for (const ui::ChatLine& line : chat_.Lines(tab)) out.push_back(line.text);
    return out;
  }
  // Emptying the box after each line keeps the next Say from depending on whether Handle cleared
  // it.
  void Say(const std::string& text) {
    edits_.SetText(ui::kEditChatLine, text);
    line_->Handle();
    edits_.SetText(ui::kEditChatLine, "");
  }

  // Sounds, status lines and owner calls all land here in the order they happen, so a row can
  // check their order as well as their content.
  std::vector<std::string> log_;
  test_support::ChatRig rig_;
  ui::ChatController& chat_ = rig_.Make();
  test_support::TempFolder folder_;
  core::Config config_{core::Config::Mode::Client, "/nonexistent/quarvel-chat-line-test"};
  platform::SeededRandom random_{7};
  // The client's services point at config_, random_ and the filter file in folder_, all declared
  // above it, so each exists when the lambda runs.
  protocol::Client client_{[this] {
    protocol::ClientServices s;
    s.config = &config_;
    s.random = &random_;
    s.wordFilterFile = folder_.Path() / "filter.qdf";
    return s;
  }()};
  world::FakeDrawing drawing_;
  world::FakeGameController gameController_;
  world::Players players_{{&drawing_, &gameController_, config_, [] {}, [] { return kOwnId; }}};
  ui::Edits edits_{0};
  test_support::LoggingSfx sfx_{log_};
  // The hub shows its status lines through a RecordingStatusLine writing into log_, and its text
  // service also turns n into "T<n>".
  core::AnimationController hub_{true,
                                 [this] {
                                   core::HubControllers c;
                                   c.interface = std::make_unique<RecordingStatusLine>(log_);
                                   return c;
                                 }(),
                                 [] {
                                   core::HubServices s;
                                   s.text = [](std::int32_t n) { return "T" + std::to_string(n); };
                                   return s;
                                 }()};
  world::ItemValues items_ = world::fixtures::LoadedFrom<world::ItemValues>(
      {world::fixtures::OnePiece(std::vector{Item("Short Bow"), Item("Long Sword")}, 2)});
  Owners owners_{log_};
  std::unique_ptr<ChatLine> line_;
};

// One row: the lines typed in order, an optional setUp run before them, the requests the server
// should get and the log entries they should leave.
struct LineCase {
  const char* what;
  std::vector<std::string> typed;
  std::function<void(ChatLineTest&)> setUp;
  std::vector<std::string> sent;
  std::vector<std::string> shown;  // sounds and status lines
};

// Each row's request reads as "<group>/<kind> <text>"; a plain line goes out as "18/21", and
// prefixes the player may not use are sent unchanged as plain lines.
TEST_F(ChatLineTest, EachLineReachesItsChannel) {
  const std::string sep = "|";
  const std::vector<LineCase> cases = {
      {"plain", {"hello"}, nullptr, {"18/21 hello"}, {}},
      {"filtered out", {"a blorf"}, [](ChatLineTest& t) { t.config_.SetFilterAll(true); }, {},
       {"status 3 T15"}},
      {"filtered", {"a blorf"}, nullptr, {"18/21 a blorf"}, {}},
      {"party line at level 0", {"+hi"}, nullptr, {"18/21 +hi"}, {}},
      {"party line at level 1", {"+hi"}, [](ChatLineTest& t) { t.client_.SetPrivilegeLevel(1); },
       {"18/17 hi"}, {"sound 29"}},
      {"announcement at level 1", {"@hi"}, [](ChatLineTest& t) { t.client_.SetPrivilegeLevel(1); },
       {"18/21 @hi"}, {}},
      {"announcement at level 2", {"@hi"}, [](ChatLineTest& t) { t.client_.SetPrivilegeLevel(2); },
       {"18/22 hi"}, {"sound 14"}},
      {"group without a group", {"'hi"}, nullptr, {}, {}},
      {"group", {"'hi"}, [](ChatLineTest& t) { t.owners_.members = 2; }, {"18/13 hi"}, {}},
      {"guild without a tag", {"&hi"}, nullptr, {"18/21 &hi"}, {}},
      {"guild", {"&hi"}, [](ChatLineTest& t) { t.owners_.guildTag = true; }, {"18/1 hi"},
       {"sound 29"}},
      {"global", {"~hi"}, nullptr, {"18/15 hi"}, {}},
      {"global past the slow limiter", {"~a", "~b", "~c"}, nullptr, {"18/15 a", "18/15 b"},
       {"status 3 T149"}},
      {"short name", {"!bob hi"}, nullptr, {}, {}},
      {"private", {"!Bobby hi"}, nullptr, {"18/20 bobby" + sep + "hi"}, {"sound 19"}},
      {"private to oneself", {"!MIRA hi"}, nullptr, {}, {}},
      {"private without a blank", {"!hi"}, nullptr, {}, {"status 3 T16"}},
      {"private on a partner's tab", {"!hi", "!h"},
       [](ChatLineTest& t) {
         // With Ann's private tab opened and chosen by the press, "!hi" goes to ann as "hi"; the
         // row expects only that one request, so the following "!h" sends nothing.
         t.chat_.OpenPrivateTab("Ann");
         t.chat_.MouseDown(200, 440, false);
       },
       {"18/20 ann" + sep + "hi"}, {"sound 19"}},
      {"command count-down", {"$abc", "$abc", "$v now"},
       [](ChatLineTest& t) {
         // A count-down of 15 ticks that has just run out.
         t.hub_.SetServerCooldown(1);
         for (int i = 0; i < 15; ++i) t.hub_.Tick60();
       },
       {"18/21 $abc", "18/21 $v now"}, {"status 3 T15"}},
      {"item page", {"#item sword"}, nullptr, {"48/9 " + Num(1, 1) + Num(2, 2)}, {"item page 2"}},
      {"unknown item", {"#item zzz"}, nullptr, {}, {}},
      {"one character", {"a"}, nullptr, {"18/21 a"}, {}},
      {"a prefix alone", {"+", "!", "~"}, nullptr, {}, {}},
      {"reserved byte in a name", {"!bob\xff" "by hi"}, nullptr, {"18/20 bobby" + sep + "hi"},
       {"sound 19"}},
      {"lookup", {"#find Bobby", "#find Bob"}, nullptr, {"22/2 Bobby"}, {}},
      {"ping", {"#ping"}, nullptr, {"35/240 " + Num(2, 2)}, {"sound 4", "ping at 1000000"}},
      {"walk mode", {"#walk"}, nullptr, {}, {"sound 4", "walk mode"}},
      {"captcha test", {"#captcha"}, nullptr, {"18/21 #captcha"}, {"captcha 1 0"}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the sink and the log first means each row is checked against only what its own
    // lines did.
    rig_.sink.sent.clear();
    log_.clear();
    if (c.setUp) c.setUp(*this);
    for (const std::string& typed : c.typed) Say(typed);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(log_, c.shown);
    // Back to a plain player for the next row.
    client_.SetPrivilegeLevel(0);
    config_.SetFilterAll(false);
    owners_.members = 0;
    owners_.guildTag = false;
    chat_.Clear();
    hub_.SetServerCooldown(0);
    // Twice kSlowRegainTicks of hub ticks lets the slow limiter recover, so the next "~" row
    // starts fresh; the "global past the slow limiter" row shows the third "~" line being refused
    // with T149.
    for (int i = 0; i < 2 * core::AnimationController::kSlowRegainTicks; ++i) hub_.Tick60();
  }
}

// The server gets the raw text ("18/20 bobby|psst blorf") while the own tabs show it filtered as
// "****"; a local line has icon -1 and an announcement at privilege level 2 appears on the global
// and group tabs with icon 4.
TEST_F(ChatLineTest, TheOwnTabsAndBalloonsShowTheFilteredText) {
  Say("a blorf");
  EXPECT_THAT(Lines(ui::kChatLocal), ElementsAre("Mira  a ****"));
  EXPECT_EQ(chat_.Lines(ui::kChatLocal).front().icon, -1);
  EXPECT_TRUE(players_.HasBalloon(kOwnId));
  // Own lines never mark a tab.
  chat_.SelectGroupTab();
  Say("more");
  EXPECT_FALSE(chat_.Marked(ui::kChatLocal));

  client_.SetPrivilegeLevel(2);
  Say("@big blorf");
  EXPECT_THAT(Lines(ui::kChatGlobal), ElementsAre("Mira  big ****"));
  EXPECT_THAT(Lines(ui::kChatGroup), ElementsAre("Mira  big ****"));
  EXPECT_EQ(chat_.Lines(ui::kChatGlobal).front().icon, 4);

  Say("!Bobby psst blorf");
  EXPECT_EQ(chat_.Partner(ui::kChatPrivate1), "Bobby");
  EXPECT_THAT(Lines(ui::kChatPrivate1), ElementsAre("Mira  psst ****"));
  EXPECT_EQ(Sent().back(), "18/20 bobby|psst blorf");
}

// substr(6) drops the "18/21 " prefix, which is six characters, leaving the slurred text to
// compare against the local tab.
TEST_F(ChatLineTest, ADrunkPlayerSlursWhatTheServerAndTheTabsGet) {
  chat_.SetDrunk(5);
  Say("hello there");
  ASSERT_EQ(Sent().size(), 1u);
  const std::string slurred = Sent()[0].substr(6);
  EXPECT_NE(slurred, "hello there");
  EXPECT_THAT(Lines(ui::kChatLocal), ElementsAre("Mira  " + slurred));
  // A party line is never slurred.
  client_.SetPrivilegeLevel(1);
  Say("+clear");
  EXPECT_EQ(Sent().back(), "18/17 clear");
}

// Both commands answer locally: nothing reaches the server, each plays sound 5, and "#version"
// adds a second line because block transfers are switched on.
TEST_F(ChatLineTest, LocalCommandsAnswerUnderTheCommandLabel) {
  owners_.playedMinutes = 135;
  config_.SetBlockTransfer(true);
  Say("#played");
  Say("#version");
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_THAT(Lines(ui::kChatLocal),
              ElementsAre("Client  Played 2h 15min",
                          "Client  Client version: 1.2.3a", "Client  Drawing: block transfers"));
  EXPECT_EQ(chat_.Lines(ui::kChatLocal).front().icon, 7);
  EXPECT_THAT(log_, ElementsAre("sound 5", "sound 5"));
}

// The keyboard is acquired and linked to the hub, the edits and the Enter keys, and the hub is put
// in the game state so Enter reaches the chat line.
class ChatEnterKeysTest : public ChatLineTest {
 protected:
  ChatEnterKeysTest() {
    device_.Acquire();
    KeyBoardLinks links;
    links.hub = &hub_;
    links.edits = &edits_;
    links.chatEnterKeys = &enter_;
    keys_.Connect(links);
    hub_.SetState(core::kStateGame);
  }
  // One 6 ms tick of the keyboard, with the hub's 60 ms tick every tenth.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) {
      keys_.Tick();
      // tick_ is kept between calls, so the hub keeps ticking on every tenth keyboard tick across
      // several Ticks calls.
      if (++tick_ % 10 == 0) hub_.Tick60();
    }
  }

  platform::Keyboard device_;
  KeyBoard keys_{device_, config_, [] { return true; }};
  // *line_ already exists here because the ChatLineTest constructor body runs before this class's
  // members are built.
  ChatEnterKeys enter_{*line_, nullptr, &owners_, &owners_};
  int tick_ = 0;
};

// After 1 + 20 + 20 = 41 ticks, or 246 ms, the held key has still sent only one line; 10 more
// ticks, 306 ms in all, send the second. Once the key is let go the lock goes down by one per
// tick.
TEST_F(ChatEnterKeysTest, HeldEnterSendsOneLineAndTheNextNoSoonerThan300Ms) {
  edits_.SetText(ui::kEditChatLine, "first");
  device_.KeyDown(platform::DIK_RETURN);
  Ticks(1);
  EXPECT_THAT(Sent(), ElementsAre("18/21 first"));
  EXPECT_EQ(edits_.GetText(ui::kEditChatLine), "");
  EXPECT_EQ(keys_.GetFields().enterLock, ChatEnterKeys::kEnterLockTicks);
  Ticks(20);
  edits_.SetText(ui::kEditChatLine, "second");
  Ticks(20);  // 246 ms after the first
  EXPECT_EQ(Sent().size(), 1u);
  Ticks(10);
  EXPECT_THAT(Sent(), ElementsAre("18/21 first", "18/21 second"));
  device_.KeyUp(platform::DIK_RETURN);
  Ticks(1);
  EXPECT_EQ(keys_.GetFields().enterLock, ChatEnterKeys::kEnterLockTicks - 1);
}

// With all kMaxActions actions used, Enter resets idle and shows T43 but sends nothing, and the
// typed text stays in the box.
TEST_F(ChatEnterKeysTest, TheActionLimiterKeepsTheLineInTheBox) {
  for (int i = 0; i < core::AnimationController::kMaxActions; ++i) hub_.UseAction();
  edits_.SetText(ui::kEditChatLine, "kept");
  device_.KeyDown(platform::DIK_RETURN);
  Ticks(1);
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(edits_.GetText(ui::kEditChatLine), "kept");
  EXPECT_THAT(log_, ElementsAre("idle reset", "status 3 T43"));
}

// A captcha box in the panel makes Enter submit the answer rather than send the chat text, and it
// starts a key cooldown.
TEST_F(ChatEnterKeysTest, EnterInTheCaptchaBoxSubmitsTheAnswer) {
  edits_.Add(ui::kEditCaptcha, ui::kGroupPanel, 0, 0, 50, 14);
  edits_.SetText(ui::kEditChatLine, "not sent");
  device_.KeyDown(platform::DIK_RETURN);
  Ticks(1);
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_THAT(log_, ElementsAre("idle reset", "captcha answer"));
  EXPECT_FALSE(hub_.KeyCooldownOver());
}

// In the menu state Enter sends nothing and starts no key cooldown.
TEST_F(ChatEnterKeysTest, OnTheMenuEnterHoldsNoTypingBack) {
  hub_.SetState(core::kStateMenu);
  edits_.SetText(ui::kEditChatLine, "not sent");
  device_.KeyDown(platform::DIK_RETURN);
  Ticks(1);
  EXPECT_TRUE(hub_.KeyCooldownOver());
  EXPECT_THAT(Sent(), IsEmpty());
}

}  // namespace
}  // namespace input
