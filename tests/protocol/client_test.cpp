// The connection client against a scripted socket and recording screens.
#include "protocol/client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/program_state.h"
#include "protocol/client_harness.h"
#include "protocol/handshake.h"
#include "protocol/number_code.h"
#include "protocol/packet_builder.h"
#include "protocol/packet_scrambler.h"
#include "protocol/token_reader.h"
#include "protocol/wire_test_util.h"
#include "protocol/word_filter.h"

namespace protocol {
namespace {

using clienttest::CallLog;
using clienttest::ClientHarness;
using clienttest::Message;
using wiretest::Bytes;
using wiretest::Text;

// The socket as the connection sees it: what was opened and written, bytes
// to hand over, and a close that runs the disconnect event at once.
class FakeSocket final : public platform::StreamSocket {
 public:
  // Close raises OnDisconnect on this at once; ClientTest points it at the client.
  platform::SocketEvents* events = nullptr;
  // Open does nothing while this is true; tests also set it directly to stand for a connect or a
  // peer close without going through Open.
  bool active = false;
  int opens = 0;
  std::string host;
  bool numeric = false;
  int port = 0;
  std::vector<std::string> writes;
  // ReceiveText hands over everything queued here and empties it, so each read event takes all
  // bytes queued so far.
  std::string incoming;

  // A second Open on an active socket is ignored, so opens counts only real openings.
  void Open(const std::string& h, bool n, int p) override {
    if (active) return;
    active = true;
    ++opens;
    host = h;
    numeric = n;
    port = p;
  }
  // Closing an inactive socket does nothing, so the disconnect event fires at most once per
  // connection.
  void Close() override {
    if (!active) return;
    active = false;
    if (events != nullptr) events->OnDisconnect();
  }
  bool IsActive() const override { return active; }
  void Write(std::string_view bytes) override { writes.emplace_back(bytes); }
  std::string ReceiveText() override { return std::exchange(incoming, {}); }
};

// What the test server of these tests hands out.
constexpr std::uint8_t kSequenceInput1 = 10, kSequenceInput2 = 20;
// Derived from the two sequence bytes that AcceptedReply sends, by the handshake's own multiplier
// and offset.
constexpr std::int32_t kSequenceStart = 10 * Handshake::kSequenceMultiplier + 20 -
                                        Handshake::kSequenceOffset;
// The keys differ, so a frame scrambled with the wrong one fails to unscramble in Plain.
constexpr std::uint8_t kReceiveKey = 7, kSendKey = 9;
constexpr std::int32_t kOwnId = 1234;

// Prefixes the payload with its length in two NumberCode characters, e.g. Frame("ok") is
// EncodeNumber(2, 2) followed by "ok".
std::string Frame(const std::string& payload) {
  return NumberCode::EncodeNumber(static_cast<std::uint32_t>(payload.size()), 2) + payload;
}

// Init replies travel unscrambled: the bytes go straight behind the length.
std::string InitFrame(const Bytes& bytes) { return Frame(Text(bytes)); }

// Seven bytes (255, 255, code 2, two sequence bytes, two keys), two characters of own id and three
// of the answer make twelve; a shorter length cuts the tail, as in the "accepted but 11 bytes"
// case.
std::string AcceptedReply(std::uint8_t receiveKey = kReceiveKey, std::uint8_t sendKey = kSendKey,
                          int length = 12) {
  std::string payload = Text({255, 255, 2, kSequenceInput1, kSequenceInput2, receiveKey, sendKey});
  payload += NumberCode::EncodeNumber(kOwnId, 2);
  // The answer is for challenge 123456, which the client draws from FixedRandom's default value,
  // so the reply passes the client's check.
  payload += NumberCode::EncodeNumber(
      static_cast<std::uint32_t>(Handshake::ComputeHandshakeAnswer(123456)), 3);
  return Frame(payload.substr(0, static_cast<std::size_t>(length)));
}

// A message from the server, scrambled with the receive key.
std::string ServerFrame(std::uint8_t action, std::uint8_t family, const std::string& fields) {
  std::string payload = Text({action, family}) + fields;
  return Frame(PacketScrambler::ScramblePayload(kReceiveKey, payload));
}

// A frame the client wrote, unscrambled: action, family, sequence, fields.
std::string Plain(const std::string& frame) {
  std::string plain;
  // substr(2) skips the two length characters; a failed unscramble fails the test and leaves plain
  // as it is.
  EXPECT_TRUE(PacketScrambler::UnscramblePayload(kSendKey, frame.substr(2), plain));
  return plain;
}

std::string ClientPayload(std::uint8_t action, std::uint8_t family, std::int32_t sequence,
                          const std::string& fields) {
  // Action, family, one NumberCode character of sequence number, then the fields.
  return Text({action, family}) + NumberCode::EncodeNumber(sequence, 1) + fields;
}

class ClientTest : public ::testing::Test {
 protected:
  // Cases that loop call Make again, so each one starts from a fresh client and fresh fakes.
  void SetUp() override { Make(""); }

  void Make(const std::string& settings) {
    // The socket is reset before the harness builds the client, and the events pointer is set only
    // once that client exists.
    socket_ = FakeSocket{};
    h_.Make(&socket_, settings);
    socket_.events = h_.client.get();
  }
  Client& client() { return *h_.client; }

  // Skips Open: marks the socket active and raises the connect event, as the socket does once a
  // connection succeeds.
  void Connect() {
    socket_.active = true;
    client().OnConnect();
  }
  // Appends to what is queued and raises one read event; the result of OnRead is ignored here.
  void Receive(const std::string& bytes) {
    socket_.incoming += bytes;
    client().OnRead();
  }
  void Accept() {
    Connect();
    Receive(AcceptedReply());
    ASSERT_TRUE(client().IsAccepted());
  }
  // The server ends the connection: the socket reports the disconnect.
  void PeerCloses() {
    // Unlike FakeSocket::Close, used when the client or a handler closes, this marks the socket
    // inactive before the disconnect event runs.
    socket_.active = false;
    client().OnDisconnect();
  }
  const std::vector<Message>& Dispatched() const { return h_.dispatcher.messages; }

  FakeSocket socket_;
  ClientHarness h_;
};

TEST_F(ClientTest, TheConnectEventSendsTheInitRequestInTheClearAndRestartsTheCounter) {
  h_.version = {0, 3, 31, 'J'};
  Accept();
  for (int i = 0; i < 3; ++i) client().Send(4, 18, "x");
  // The answer frame plus three sends: 1 + 3 = 4.
  EXPECT_EQ(client().GetSequenceCounter(), 4);
  PeerCloses();
  socket_.writes.clear();
  // The next challenge: FixedRandom hands out 777777 for any bound above it.
  h_.random.value = 777'777;

  Connect();
  ASSERT_EQ(socket_.writes.size(), 1u);
  const std::string& frame = socket_.writes[0];
  // The two length characters count every byte after them.
  EXPECT_EQ(static_cast<std::size_t>(NumberCode::DecodeFrameLength(frame)), frame.size() - 2);
  EXPECT_EQ(Text({255, 255}), frame.substr(2, 2));
  // The letter of the version is not part of the request; the serial goes as text.
  EXPECT_EQ(frame, PacketBuilder::BuildInitRequest(777'777, 0, 3, 31, "4242"));
  EXPECT_EQ(client().GetChallenge(), 777'777);
  // The new connect event restarts the counter even though the last connection had reached 4.
  EXPECT_EQ(client().GetSequenceCounter(), 0);
}

TEST_F(ClientTest, InitRepliesSetTheirFlagsAndMessages) {
  const struct {
    const char* name;
    Bytes reply;
    bool refused, banned, permanent;
    std::int32_t minutes;
    bool versionMessage;
    CallLog calls;
  } cases[] = {
      {"refusal", {255, 255, 1}, true, false, false, 1, false, {}},
      {"code 1 with 4 bytes", {255, 255, 1, 1}, false, false, false, 1, false, {}},
      {"code 1 with 5 bytes", {255, 255, 1, 1, 4}, false, false, false, 1, false, {}},
      {"permanent ban", {255, 255, 3, 2, 30}, false, true, true, 30, false, {}},
      {"ban of 30 minutes", {255, 255, 3, 1, 30}, false, true, false, 30, false, {}},
      {"ban without minutes", {255, 255, 3, 1}, false, true, false, 1, false, {}},
      {"protocol number 7",
       {255, 255, 20, 8},
       false,
       false,
       false,
       1,
       true,
       {"edits.input 0", "menu.message 1 P11a | Incompatible server protocol ( 7 ) Use the "
                         "latest client to connect this server."}},
      {"oldest client 0.3.30",
       {255, 255, 1, 1, 4, 31},
       false,
       false,
       false,
       1,
       true,
       {"edits.input 0", "menu.message 1 P11a | P11b 0.3.30."}},
      {"accepted but 11 bytes", {255, 255, 2, 10, 20, 7, 9, 2, 2, 2, 2}, false, false, false, 1,
       false, {}},
      {"bulk data before the handshake", {255, 255, 5, 1, 2, 3}, false, false, false, 1, false, {}},
      {"unknown code", {255, 255, 13, 1, 2, 3}, false, false, false, 1, false, {}},
      {"two bytes only", {255, 255}, false, false, false, 1, false, {}},
  };
  // Each case gets a fresh client, and every reply must leave it unaccepted with only the init
  // request written and nothing dispatched.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make("");
    Connect();
    Receive(InitFrame(c.reply));
    EXPECT_EQ(client().IsRefused(), c.refused);
    EXPECT_EQ(client().IsBanned(), c.banned);
    EXPECT_EQ(client().IsPermanentBan(), c.permanent);
    EXPECT_EQ(client().GetBanMinutes(), c.minutes);
    EXPECT_EQ(client().HasVersionMessage(), c.versionMessage);
    EXPECT_FALSE(client().IsAccepted());
    // Only the version messages log calls at once; refusal and ban only set flags, which are shown
    // at the disconnect.
    EXPECT_EQ(h_.Take(), c.calls);
    EXPECT_EQ(socket_.writes.size(), 1u);  // the init request alone
    EXPECT_TRUE(Dispatched().empty());
    EXPECT_TRUE(h_.dispatcher.initData.empty());
  }
}

TEST_F(ClientTest, AnAcceptedReplyIsAnsweredWithTheFirstScrambledFrame) {
  Accept();
  // Each value is compared with what AcceptedReply put in, and the stored answer with the one
  // computed from the client's own challenge.
  EXPECT_EQ(client().GetSequenceStart(), kSequenceStart);
  EXPECT_EQ(client().GetReceiveKey(), kReceiveKey);
  EXPECT_EQ(client().GetSendKey(), kSendKey);
  EXPECT_EQ(client().GetOwnId(), kOwnId);
  EXPECT_EQ(client().GetServerAnswer(), Client::ComputeHandshakeAnswer(client().GetChallenge()));
  ASSERT_EQ(socket_.writes.size(), 2u);
  // The answer frame echoes the send key, then the receive key, then the own id, two characters
  // each.
  const std::string fields = NumberCode::EncodeNumber(kSendKey, 2) +
                             NumberCode::EncodeNumber(kReceiveKey, 2) +
                             NumberCode::EncodeNumber(kOwnId, 2);
  // The first scrambled frame carries sequence start + 1.
  EXPECT_EQ(Plain(socket_.writes[1]), ClientPayload(2, 1, kSequenceStart + 1, fields));
}

TEST_F(ClientTest, AReplyWithAKeyOfZeroIsNotAccepted) {
  // A zero in either key slot alone is enough to refuse the reply.
  for (const auto& [receiveKey, sendKey] : {std::pair{0, 9}, std::pair{7, 0}}) {
    Make("");
    Connect();
    Receive(AcceptedReply(static_cast<std::uint8_t>(receiveKey),
                          static_cast<std::uint8_t>(sendKey)));
    EXPECT_FALSE(client().IsAccepted());
    // No answer frame follows a refused reply.
    EXPECT_EQ(socket_.writes.size(), 1u);
    // An ordinary frame that follows is not unscrambled with nothing.
    Receive(ServerFrame(8, 1, "ab"));
    EXPECT_TRUE(Dispatched().empty());
  }
}

// Code 5 before the handshake is dropped; after it, codes 4 to 12 reach DispatchInitData, never
// Dispatch.
TEST_F(ClientTest, BulkDataReachesTheDispatcherOnlyAfterTheHandshake) {
  Connect();
  Receive(InitFrame({255, 255, 5, 1, 2, 3}));
  EXPECT_TRUE(h_.dispatcher.initData.empty());
  Receive(AcceptedReply());
  for (std::uint8_t code = 4; code <= 12; ++code) {
    Receive(InitFrame({255, 255, code, 0, 1, 255, 254}));
    // Code n is the (n - 3)th entry, e.g. code 4 the first and code 12 the ninth.
    ASSERT_EQ(h_.dispatcher.initData.size(), code - 3u);
    EXPECT_EQ(h_.dispatcher.initData.back().action, code);
    // The fields are the bytes after the code, 255 and 0 included.
    EXPECT_EQ(h_.dispatcher.initData.back().fields, Text({0, 1, 255, 254}));
  }
  Receive(InitFrame({255, 255, 5}));
  Receive(InitFrame({255, 255, 13, 1}));
  // Nine from the loop plus the empty code-5 frame; code 13 is not bulk data.
  ASSERT_EQ(h_.dispatcher.initData.size(), 10u);
  EXPECT_EQ(h_.dispatcher.initData.back().fields, "");
  EXPECT_TRUE(Dispatched().empty());
}

TEST_F(ClientTest, TheAcceptedReplyOpensTheScreenAskedForBeforeConnecting) {
  // The calls expected when the account-creation request is pending.
  const CallLog accountScreen = {
      "credits.stop",
      "edits.removeAll",
      "gfx.menuScreen",
      "edits.add 1 2 358 69 242 20",
      "edits.add 3 2 358 120 242 20",
      "edits.add 4 2 358 171 242 20",
      "edits.add 8 2 358 260 242 20",
      "edits.add 9 2 358 311 242 20",
      "edits.add 10 2 358 362 221 20",
      "edits.password 3 1",
      "edits.password 4 1",
      "edits.strength 3 1",
      "edits.space 1 1",
      "edits.space 3 0",
      "edits.space 4 0",
      "edits.space 10 0",
      "edits.noLeading 1",
      "edits.noDouble 1",
      "edits.noLeading 8",
      "edits.noDouble 8",
      "edits.noLeading 9",
      "edits.noDouble 9",
      "edits.filter 1 4",
      "edits.filter 3 3",
      "edits.filter 4 3",
      "edits.filter 8 5",
      "edits.filter 9 5",
      "edits.filter 10 2",
      "edits.max 1 16",
      "edits.max 3 16",
      "edits.max 4 16",
      "menu.openList",
      "menu.addText T358 1",
      "menu.addText T359 1",
      "menu.addText T360 0",
      "edits.focus 1",
  };
  // The login screen with the settings in force; the remembered account name adds its own calls
  // after these.
  const CallLog loginScreen = {
      "credits.stop",       "edits.removeAll",
      "gfx.listScreen2",    "edits.add 1 2 402 309 141 20",
      "edits.add 2 2 402 340 141 20", "edits.filter 1 4",
      "edits.filter 2 3",   "edits.space 1 1",
      "edits.space 2 0",    "edits.password 2 1",
      "edits.max 1 16",     "edits.max 2 16",
  };
  // The keypad login screen that SKIPSOFTPAD=off chooses.
  const CallLog keypadScreen = {
      "credits.stop",     "edits.removeAll", "gfx.listScreen2", "edits.add 1 2 402 353 161 20",
      "edits.filter 1 5", "edits.space 1 1", "edits.max 1 16",  "edits.focus 1",
  };
  // Takes the log by value, so each case gets its own copy with the extra calls appended.
  auto with = [](CallLog log, std::initializer_list<std::string> more) {
    log.insert(log.end(), more);
    return log;
  };
  const struct {
    const char* name;
    std::string settings;
    std::int32_t state;
    int pending;  // -1: none
    std::int32_t screen;
    CallLog calls;
  } cases[] = {
      {"account creation", "", core::kStateMenu, 0, core::kScreenAccountCreation, accountScreen},
      {"login with a remembered account", "SKIPSOFTPAD=on\nAUTOACCOUNTNAME=Alice\n",
       core::kStateMenu, 2, core::kScreenLogin,
       with(loginScreen, {"edits.text 1 Alice", "edits.focus 2"})},
      {"login with a one-letter account name", "SKIPSOFTPAD=on\nAUTOACCOUNTNAME=A\n",
       core::kStateMenu, 2, core::kScreenLogin, with(loginScreen, {"edits.focus 1"})},
      {"login on the keypad", "SKIPSOFTPAD=off\n", core::kStateMenu, 2,
       core::kScreenAccountLogin, keypadScreen},
      {"nothing asked for", "", core::kStateMenu, -1, core::kScreenMain, {}},
      {"not in the menu", "", core::kStateGame, 2, core::kScreenMain, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make(c.settings);
    h_.hub->SetState(c.state);
    h_.credits.running = true;
    // The kOther request is always pending, so every case also shows whether it gets cleared.
    h_.menu.pending[MenuConnectionService::kOther] = true;
    if (c.pending >= 0) h_.menu.pending[c.pending] = true;
    // A non-zero count shows when the login request resets it.
    client().SetFailedLogins(3);
    Accept();
    EXPECT_EQ(h_.Take(), c.calls);
    EXPECT_EQ(h_.hub->GetSubState(), c.screen);
    // The pending requests are handled and cleared only in the menu state; in the game they stay
    // as set.
    const bool ran = c.state == core::kStateMenu;
    EXPECT_EQ(h_.menu.pending[MenuConnectionService::kOther], !ran);
    if (c.pending >= 0) {
      EXPECT_EQ(h_.menu.pending[c.pending], !ran);
    }
    // Only a handled login request resets the count to 0; every other case keeps 3.
    EXPECT_EQ(client().GetFailedLogins(), c.pending == 2 && ran ? 0 : 3);
  }
}

TEST_F(ClientTest, EveryDisconnectShowsItsReasonInEveryProgramState) {
  const Bytes refused = {255, 255, 1};
  const Bytes permanentBan = {255, 255, 3, 2, 30};
  const Bytes ban30 = {255, 255, 3, 1, 30};
  const Bytes protocol = {255, 255, 20, 8};
  // Back to the menu background: text boxes removed, background reloaded.
  const CallLog back = {"edits.removeAll", "gfx.background"};
  const CallLog busyOff = {"menu.busy 0", "menu.clearBusyFlag"};
  const CallLog closeBoxes = {"menu.closeList", "menu.closePrompt"};
  auto join = [](std::initializer_list<CallLog> parts) {
    CallLog all;
    for (const CallLog& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  // An accepted connection lost in the menu: busy flag off, background reload unless credits run,
  // input off, the message, then list box and prompt closed.
  auto acceptedMenu = [&](CallLog message, bool creditsRunning = false) {
    return join({busyOff, creditsRunning ? CallLog{} : back, {"edits.input 0"}, message,
                 closeBoxes});
  };
  const struct {
    const char* name;
    std::int32_t state;
    bool accept;
    std::vector<Bytes> replies;
    // Reason flags 3 to 6 each choose a message of their own when an accepted connection ends in
    // the menu.
    int reason;  // 3 to 6, 0 none
    bool creditsRunning;
    CallLog calls;
  } cases[] = {
      {"after a version message", core::kStateMenu, false, {protocol}, 0, false, {}},
      {"after a version message, accepted", core::kStateMenu, true, {protocol}, 0, false, {}},
      {"lost in the game", core::kStateGame, true, {}, 0, false,
       {"game.message 1 1 P35a | P35b", "edits.input 0"}},
      {"lost in the menu", core::kStateMenu, true, {}, 0, false,
       acceptedMenu({"menu.message 1 P15a | P15b"})},
      {"lost in the menu during the credits", core::kStateMenu, true, {}, 0, true,
       acceptedMenu({"menu.message 1 P15a | P15b"}, true)},
      {"accepted, then refused", core::kStateMenu, true, {refused}, 0, false,
       acceptedMenu({"menu.message 1 P109a | P109b"})},
      {"accepted, then banned", core::kStateMenu, true, {ban30}, 0, false,
       acceptedMenu({"menu.message 1 P12a | P12b"})},
      {"accepted, refused and banned", core::kStateMenu, true, {refused, ban30}, 0, false,
       acceptedMenu({"menu.message 1 P109a | P109b", "menu.message 1 P12a | P12b"})},
      {"account reply reason", core::kStateMenu, true, {}, 3, false,
       acceptedMenu({"menu.message 1 P13a | P13b"})},
      {"login reply reason", core::kStateMenu, true, {}, 4, false,
       acceptedMenu({"menu.restoreLogin", "menu.message 1 P14a | P14b"})},
      {"too many lookups", core::kStateMenu, true, {}, 5, false,
       acceptedMenu({"menu.message 1 Login Refused | Too many account lookups from this "
                     "connection. Try again in a few minutes."})},
      {"server busy", core::kStateMenu, true, {}, 6, false,
       acceptedMenu({"menu.message 1 Server Busy | The server is very busy at this moment. "
                     "Please try again shortly."})},
      {"refused", core::kStateMenu, false, {refused}, 0, false,
       join({back, {"edits.input 0", "menu.message 1 P109a | P109b"}})},
      {"permanently banned", core::kStateMenu, false, {permanentBan}, 0, false,
       join({back, {"sound 7", "menu.message 1 P16a | P16b"}})},
      {"banned for 30 minutes", core::kStateMenu, false, {ban30}, 0, false,
       join({back, {"sound 7", "menu.message 1 P17a | P17b 30 minutes"}})},
      {"refused and banned", core::kStateMenu, false, {refused, ban30}, 0, false,
       join({back,
             {"edits.input 0", "menu.message 1 P109a | P109b", "sound 7",
              "menu.message 1 P17a | P17b 30 minutes"}})},
      {"never reached", core::kStateMenu, false, {}, 0, false,
       join({back, {"edits.input 0", "menu.message 1 P18a | P18b"}})},
      {"never reached, during the credits", core::kStateMenu, false, {}, 0, true,
       {"edits.input 0", "menu.message 1 P18a | P18b"}},
      {"never reached, in the intro", core::kStateIntro, false, {}, 0, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make("");
    h_.hub->SetState(c.state);
    h_.credits.running = c.creditsRunning;
    if (c.accept) {
      Accept();
    } else {
      Connect();
    }
    // Replies after acceptance still set their flags, so an accepted connection can end with a
    // refusal or a ban message.
    for (const Bytes& reply : c.replies) Receive(InitFrame(reply));
    if (c.reason != 0) client().SetReasonFlag(c.reason, true);
    // Every pending request set and the characters screen chosen, so that the disconnect's reset
    // of both is visible.
    for (bool& p : h_.menu.pending) p = true;
    h_.hub->SetSubState(core::kScreenCharacters);
    // Drops the calls made while connecting, so only the disconnect's calls are compared.
    h_.Take();

    PeerCloses();
    EXPECT_EQ(h_.Take(), c.calls);
    EXPECT_FALSE(client().IsAccepted());
    EXPECT_FALSE(client().IsBanned());
    EXPECT_FALSE(client().HasVersionMessage());
    // Every disconnect clears every pending request, whatever the state.
    for (const bool p : h_.menu.pending) EXPECT_FALSE(p);
    if (c.accept && c.state == core::kStateMenu && c.replies.empty()) {
      // A reason flag is cleared once its message is shown.
      EXPECT_FALSE(client().GetReasonFlag(c.reason));
    }
    // The sub-state returns to the main screen exactly in the cases that reload the background.
    const bool wentBack = std::find(c.calls.begin(), c.calls.end(), "gfx.background") != c.calls.end();
    EXPECT_EQ(h_.hub->GetSubState(), wentBack ? core::kScreenMain : core::kScreenCharacters);
  }
}

TEST_F(ClientTest, FramesAreCutHoweverTheyArrive) {
  const std::string stream = ServerFrame(1, 3, "first") + ServerFrame(2, 3, "") +
                             ServerFrame(3, 3, Text({255, 0, 254, 128}));
  // The first frame plus three bytes of the second.
  const std::size_t firstAndAHalf = ServerFrame(1, 3, "first").size() + 3;
  const struct {
    const char* name;
    std::vector<std::size_t> cuts;  // where one read ends and the next begins
  } cases[] = {
      {"one read", {}},
      {"one and a half frames, then the rest", {firstAndAHalf}},
      {"a byte at a time", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make("");
    Accept();
    std::vector<std::size_t> cuts = c.cuts;
    // Cuts at every index, so each read carries one byte.
    if (std::string(c.name) == "a byte at a time")
      for (std::size_t i = 1; i < stream.size(); ++i) cuts.push_back(i);
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
      Receive(stream.substr(from, cut - from));
      from = cut;
      // At this cut the first frame is whole and the second is not, so exactly one message is out
      // and three bytes wait.
      if (cut == firstAndAHalf) {
        ASSERT_EQ(Dispatched().size(), 1u);
      }
    }
    Receive(stream.substr(from));
    ASSERT_EQ(Dispatched().size(), 3u);
    EXPECT_EQ(Dispatched()[0].fields, "first");
    EXPECT_EQ(Dispatched()[1].fields, "");
    EXPECT_EQ(Dispatched()[2].fields, Text({255, 128, 254, 128}));  // 0 does not survive the wire
    EXPECT_EQ(Dispatched()[2].action, 3);
    EXPECT_EQ(Dispatched()[2].family, 3);
  }
}

// A message before acceptance is dropped, and so are payloads of zero or one byte, too short for
// action and family; the next frame is handled and the socket stays open.
TEST_F(ClientTest, PayloadsTooShortOrTooEarlyAreDroppedAndTheNextIsHandled) {
  Connect();
  Receive(ServerFrame(5, 5, "early"));
  EXPECT_TRUE(Dispatched().empty());
  Receive(AcceptedReply());
  Receive(Frame("") + Frame("x") + ServerFrame(6, 6, "ok"));
  ASSERT_EQ(Dispatched().size(), 1u);
  EXPECT_EQ(Dispatched()[0].fields, "ok");
  EXPECT_TRUE(socket_.active);
}

TEST_F(ClientTest, FramesBeforeTheAcceptedReplyAreDroppedOnALaterConnectionToo) {
  // The keys of the ended connection are still set: a frame scrambled with
  // them would read as a message if only the keys were checked.
  Accept();
  PeerCloses();
  Connect();
  // Both an ordinary frame and bulk data are dropped until the new accepted reply.
  Receive(ServerFrame(5, 5, "early") + InitFrame({255, 255, 5, 1, 2, 3}));
  EXPECT_TRUE(Dispatched().empty());
  EXPECT_TRUE(h_.dispatcher.initData.empty());
  Receive(AcceptedReply());
  Receive(ServerFrame(6, 6, "ok"));
  ASSERT_EQ(Dispatched().size(), 1u);
  EXPECT_EQ(Dispatched()[0].fields, "ok");
}

TEST_F(ClientTest, TheDisconnectItselfEmptiesTheReceiveBufferAndTheReader) {
  Accept();
  Receive(ServerFrame(1, 1, std::string(100, 'h')).substr(0, 40));
  const std::string sep(1, TokenReader::kFieldDelimiter);
  client().BeginRead("left" + sep + "over", TokenReader::kFieldDelimiter);
  PeerCloses();
  // The reader set up before the disconnect yields nothing after it.
  EXPECT_EQ(client().ReadToken(), "");
  // Bytes handed over before any new connect event start a frame of their
  // own: the half frame is gone.
  client().OnReceive(InitFrame({255, 255, 1}));
  EXPECT_TRUE(client().IsRefused());
}

TEST_F(ClientTest, TheLargestPayloadPassesWhole) {
  Accept();
  // With action and family the payload reaches kMaxPayload exactly.
  const std::string fields(NumberCode::kMaxPayload - 2, 'q');
  Receive(ServerFrame(7, 7, fields));
  ASSERT_EQ(Dispatched().size(), 1u);
  EXPECT_EQ(Dispatched()[0].fields.size(), NumberCode::kMaxPayload - 2);
  EXPECT_TRUE(socket_.active);
}

TEST_F(ClientTest, MoreThanTheLimitWaitingClosesTheSocketAndTheNextConnectionStartsClean) {
  const std::string largest = ServerFrame(7, 7, std::string(NumberCode::kMaxPayload - 2, 'q'));
  std::string atLimit;
  for (int i = 0; i < 6; ++i) atLimit += largest;
  // Subtracts four for the two length characters and the action and family bytes, so the filler
  // frame ends exactly at the limit.
  atLimit += ServerFrame(8, 8, std::string(Client::kReceiveLimit - atLimit.size() - 4, 'r'));
  ASSERT_EQ(atLimit.size(), Client::kReceiveLimit);

  Accept();
  Receive(atLimit);
  // Six largest frames and the filler: seven messages, and the connection stays up.
  EXPECT_EQ(Dispatched().size(), 7u);
  EXPECT_TRUE(socket_.active);

  h_.Take();
  // One byte over the limit closes the socket before any of the frames is handled.
  Receive(atLimit + "z");
  EXPECT_EQ(Dispatched().size(), 7u);  // nothing of it is handled
  EXPECT_FALSE(socket_.active);
  const CallLog calls = h_.Take();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "menu.message 1 P15a | P15b"), calls.end());

  // The accepted reply on the next connection is read from a clean buffer.
  Connect();
  Receive(AcceptedReply());
  EXPECT_TRUE(client().IsAccepted());
}

TEST_F(ClientTest, BytesOfAnEndedConnectionNeverReachTheNextOne) {
  const std::string halfFrame = ServerFrame(1, 1, std::string(100, 'h')).substr(0, 40);
  // Ended by a disconnect, and by a new connect event alone.
  for (const bool disconnect : {true, false}) {
    SCOPED_TRACE(disconnect ? "disconnect" : "connect");
    Make("");
    Accept();
    Receive(halfFrame);
    // Without the disconnect, the connect event alone must drop the half frame.
    if (disconnect) PeerCloses();
    Connect();
    Receive(AcceptedReply());
    EXPECT_TRUE(client().IsAccepted());
    Receive(ServerFrame(2, 2, "after"));
    ASSERT_EQ(Dispatched().size(), 1u);
    EXPECT_EQ(Dispatched()[0].fields, "after");
  }
}

TEST_F(ClientTest, AReadIsHandledForItsBudgetAndTheRestAtTheNextReadEvents) {
  Accept();
  // Each message takes a millisecond.
  h_.dispatcher.handler = [this](const Message&) { h_.clock.Advance(1); };
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += ServerFrame(1, 1, std::to_string(i));
  // Set directly so no read event runs until the test raises one.
  socket_.incoming = ten;
  EXPECT_TRUE(client().OnRead());
  EXPECT_EQ(Dispatched().size(), static_cast<std::size_t>(Client::kReceiveBudgetMs));
  // Bytes that arrive meanwhile wait in the socket behind the frames left.
  const std::string later = ServerFrame(2, 2, "later");
  socket_.incoming = later;
  EXPECT_TRUE(client().OnRead());
  EXPECT_EQ(Dispatched().size(), 2u * Client::kReceiveBudgetMs);
  // While frames from earlier reads remain, the client does not take the socket's new bytes.
  EXPECT_EQ(socket_.incoming, later);
  // False once everything waiting has been handled.
  EXPECT_FALSE(client().OnRead());
  ASSERT_EQ(Dispatched().size(), 11u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Dispatched()[static_cast<std::size_t>(i)].fields, std::to_string(i));
  EXPECT_EQ(Dispatched()[10].fields, "later");

  // A message that takes longer than the budget still goes, one a read.
  h_.dispatcher.handler = [this](const Message&) { h_.clock.Advance(3 * Client::kReceiveBudgetMs); };
  socket_.incoming = ServerFrame(3, 3, "a") + ServerFrame(3, 3, "b");
  EXPECT_TRUE(client().OnRead());
  EXPECT_EQ(Dispatched().size(), 12u);
  EXPECT_FALSE(client().OnRead());
  EXPECT_EQ(Dispatched().size(), 13u);

  // What is left when the connection ends goes with it.
  socket_.incoming = ServerFrame(4, 4, "c") + ServerFrame(4, 4, "d");
  EXPECT_TRUE(client().OnRead());
  PeerCloses();
  EXPECT_FALSE(client().OnRead());
  // 13 earlier plus "c"; "d" is dropped with the connection.
  EXPECT_EQ(Dispatched().size(), 14u);
}

TEST_F(ClientTest, AFailingMessageIsDroppedAloneAndOneThatEndsTheConnectionEndsTheRead) {
  Accept();
  h_.dispatcher.handler = [](const Message& m) {
    if (m.fields == "throws") throw std::runtime_error("handler failed");
  };
  Receive(ServerFrame(1, 1, "throws") + ServerFrame(1, 1, "next"));
  // The throwing message counts as dispatched and "next" still goes through.
  ASSERT_EQ(Dispatched().size(), 2u);

  h_.dispatcher.handler = [this](const Message& m) {
    if (m.fields == "closes") socket_.Close();
  };
  Receive(ServerFrame(1, 1, "closes") + ServerFrame(1, 1, "too late"));
  // The close inside the handler ends the read, so "too late" is never dispatched.
  EXPECT_EQ(Dispatched().size(), 3u);
  EXPECT_FALSE(socket_.active);
  Connect();
  Receive(AcceptedReply());
  EXPECT_TRUE(client().IsAccepted());
}

TEST_F(ClientTest, RandomAndTruncatedBytesLeaveTheClientConnectedOrCleanlyDisconnected) {
  // A fixed seed, so every run feeds the same bytes.
  std::mt19937 random(4102);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    Make("");
    Accept();
    h_.Take();
    for (int read = 0; read < 40 && socket_.active; ++read) {
      std::string bytes;
      if (read % 3 == 0) {
        // A real frame, cut short now and then.
        const std::string frame = ServerFrame(static_cast<std::uint8_t>(random() % 256),
                                              static_cast<std::uint8_t>(random() % 256),
                                              std::string(random() % 300, 'f'));
        // One real frame in four is cut at a random length.
        bytes = frame.substr(0, random() % 4 == 0 ? random() % frame.size() : frame.size());
      } else {
        // The last read can be far larger than the others.
        bytes.resize(random() % (read == 39 ? 450'000 : 3'000));
        for (char& b : bytes) b = static_cast<char>(random());
      }
      Receive(bytes);
    }
    // A closed socket must have shown a menu message; staying connected is also a pass.
    if (!socket_.active) {
      // Whatever the bytes said, the player was told (the version messages
      // are told before the disconnect).
      const CallLog calls = h_.Take();
      EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
        return call.rfind("menu.message 1 ", 0) == 0;
      }));
    }
  }
}

TEST_F(ClientTest, SendsGoOutOnlyOnAnActiveAcceptedConnection) {
  Client& c = client();
  c.Send(5, 18, "off");
  EXPECT_TRUE(socket_.writes.empty());
  // A send with no connection leaves the counter alone.
  EXPECT_EQ(c.GetSequenceCounter(), 0);

  Connect();
  // Connected but not yet accepted: nothing is written and the counter stays 0.
  c.Send(5, 18, "no keys yet");
  EXPECT_EQ(socket_.writes.size(), 1u);
  EXPECT_EQ(c.GetSequenceCounter(), 0);

  Receive(AcceptedReply());
  ASSERT_EQ(socket_.writes.size(), 2u);
  c.Send(0, 18, "no action");
  c.Send(5, 0, "no family");
  // A zero action or a zero family is dropped without a write.
  EXPECT_EQ(socket_.writes.size(), 2u);
  // A send that goes out returns 0.
  EXPECT_EQ(c.Send(5, 18, "hi"), 0);
  ASSERT_EQ(socket_.writes.size(), 3u);
  // The answer frame took start + 1, so this send takes start + 2.
  EXPECT_EQ(Plain(socket_.writes[2]), ClientPayload(5, 18, kSequenceStart + 2, "hi"));

  PeerCloses();
  c.Send(5, 18, "closed");
  EXPECT_EQ(socket_.writes.size(), 3u);
  // The answer frame and "hi": sends after the close do not move it.
  EXPECT_EQ(c.GetSequenceCounter(), 2);
}

TEST_F(ClientTest, SendsFromTwoThreadsUnderOneLockStayWholeAndInSequence) {
  Accept();
  std::mutex world;
  constexpr int kPerThread = 400;
  auto sender = [&](std::uint8_t action) {
    for (int i = 0; i < kPerThread; ++i) {
      // Each Send runs whole under the lock, as the logic tick and the render tick share the world
      // lock.
      std::lock_guard lock(world);
      client().Send(action, 18, std::string(static_cast<std::size_t>(i % 50), 'a'));
    }
  };
  std::thread logic(sender, 1);
  sender(2);
  logic.join();
  // The init request and the answer frame precede the 800 sends.
  ASSERT_EQ(socket_.writes.size(), 2u + 2 * kPerThread);
  for (std::size_t i = 2; i < socket_.writes.size(); ++i) {
    const std::string plain = Plain(socket_.writes[i]);
    // The answer frame was number 1; the counter runs 0 to 9.
    const auto sequence = static_cast<std::int32_t>(kSequenceStart + i % 10);
    ASSERT_EQ(NumberCode::DecodeNumber(plain.substr(2, 1)), sequence) << i;
    ASSERT_TRUE(plain[0] == 1 || plain[0] == 2);
  }
}

TEST_F(ClientTest, ConnectOpensTheSocketToTheServerOfTheSettings) {
  const struct {
    const char* settings;
    bool hasServer;
    std::string host;
    bool numeric;
    int port;
  } cases[] = {
      {"HOST=10.0.0.1\n", true, "10.0.0.1", true, 8078},
      {"HOST=game.example.org\nPORT=9000\n", true, "game.example.org", false, 9000},
      {"HOST=1.2.3\n", true, "1.2.3", false, 8078},
      // The socket itself refuses the empty name, so Play hears of it.
      {"PORT=9000\n", false, "", false, 9000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    Make(c.settings);
    EXPECT_EQ(client().HasServer(), c.hasServer);
    // Connect opens the socket even with no server in the settings.
    client().Connect();
    EXPECT_EQ(socket_.opens, 1);
    EXPECT_EQ(socket_.host, c.host);
    EXPECT_EQ(socket_.numeric, c.numeric);
    EXPECT_EQ(socket_.port, c.port);
  }
}

TEST_F(ClientTest, TheWordFilterComesFromItsFileAndFollowsTheSettings) {
  // Written under an upper-case name while the harness names "data/data003.qdf".
  h_.folder.Write("DATA/Data003.QDF", WordFilter::StoreWords({"blorf"}));
  for (const auto& [settings, expected] :
       {std::pair{"FILTER=on\n", "a **** b"}, std::pair{"FILTER=on\nFILTERALL=on\n", ""},
        std::pair{"FILTER=off\n", "a blorf b"}}) {
    SCOPED_TRACE(settings);
    Make(settings);
    EXPECT_EQ(client().FilterWords("a blorf b"), expected);
  }
}

}  // namespace
}  // namespace protocol
