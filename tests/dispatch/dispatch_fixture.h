/*
 * Builds a test harness in which a packet dispatcher works against recording fakes and real core
 * objects. Each fake pushes one readable line into a single shared Log as it is called, so a test
 * can compare the whole sequence of effects with an expected list. DispatchFixture declares the
 * log first and every fake after it. It then points a DispatchServices at them and sets the hub to
 * state 2, sub-state 4 before any message is dispatched. The free helpers build field bytes for
 * messages: numbers in the number code, raw bytes and the 255 separator.
 */
#pragma once

// A dispatcher wired to recording fakes of the menu, the text boxes, the
// graphics, the sounds, the connection and the requests, and to the real hub
// and character list. Every fake writes what it was asked into one log, in
// the order it was asked.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/sound_service.h"
#include "platform/machine_identity.h"
#include "dispatch/dispatch_services.h"
#include "dispatch/packet_processor.h"
#include "protocol/handshake.h"
#include "protocol/packet_operator.h"
#include "protocol/request_sink.h"
#include "support/fake_clock.h"
#include "protocol/number_code.h"
#include "protocol/token_reader.h"
#include "protocol/word_filter.h"
#include "support/logging_sfx.h"
#include "world/character_fakes.h"
#include "world/players.h"

namespace dispatch::test {

using Log = std::vector<std::string>;

// Field bytes: numbers in the number code, texts as they stand, separators.
inline std::string Num(std::uint32_t value, int width) {
  // Delegates to the production encoder, so test bytes match what the dispatcher decodes; width is
  // the field's byte count before any growth the encoder applies.
  return protocol::NumberCode::EncodeNumber(value, width);
}

// A stored item record of the locker and chest messages: item id (2 bytes),
// amount (3).
inline std::string StoredRecord(std::int32_t item, std::int32_t amount) {
  // Both values are cast to unsigned before encoding, so a negative item or amount becomes a large
  // number rather than an error; the record is five bytes when both fit their widths.
  return Num(static_cast<std::uint32_t>(item), 2) + Num(static_cast<std::uint32_t>(amount), 3);
}
// Byte 255 is the separator that splits tokens in the text parts of a message, as in OwnRecord and
// the welcome fields.
inline const std::string kSep(1, static_cast<char>(255));
// Each int is narrowed to char, so values above 127 keep their byte pattern even where char is
// signed; a test can name any byte from 0 to 255.
inline std::string Raw(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

// Reads return the public fields below, so a test sets them directly; writes both store the value
// and log a line, which lets a test check either the state or the order of calls.
class FakeConnection : public ConnectionService {
 public:
  explicit FakeConnection(Log& log) : log_(log) {}
  bool IsAccepted() const override { return accepted; }
  std::int32_t GetChallenge() const override { return challenge; }
  std::int32_t GetServerAnswer() const override { return serverAnswer; }
  void SetSessionId(std::int32_t id) override {
    sessionId = id;
    log_.push_back("session " + std::to_string(id));
  }
  void SetSequenceStart(std::int32_t start) override {
    sequenceStart = start;
    log_.push_back("sequence " + std::to_string(start));
  }
  std::int32_t GetFailedLogins() const override { return failedLogins; }
  void SetFailedLogins(std::int32_t count) override {
    failedLogins = count;
    log_.push_back("failures " + std::to_string(count));
  }
  void SetBanned(bool on) override {
    banned = on;
    log_.push_back(on ? "banned" : "not banned");
  }
  void SetReasonFlag(int n, bool on) override {
    log_.push_back("reason " + std::to_string(n) + (on ? " on" : " off"));
  }
  // Token reading is delegated to the embedded TokenReader, so BeginRead must come before
  // ReadToken or ReadRest, and the read position lives in tokens.
  void BeginRead(std::string_view text, char delimiter) override {
    tokens.BeginRead(text, delimiter);
  }
  std::string ReadToken() override { return tokens.ReadToken(); }
  std::string ReadRest() override { return tokens.ReadRest(); }
  std::int32_t GetSessionId() const override { return sessionId; }
  std::int32_t GetOwnId() const override { return ownId; }
  void SetPrivilegeLevel(std::int32_t level) override {
    privilegeLevel = level;
    log_.push_back("privilege " + std::to_string(level));
  }
  std::string FilterWords(std::string_view text) const override {
    return words.FilterWords(text, filter, filterAll);
  }
  // Logs family before action, the reverse of the parameter order; the "raw send" prefix tells
  // these direct connection sends apart from the "send" lines of LoggingRequestSink.
  void Send(std::uint8_t action, std::uint8_t family, std::string_view fields) override {
    log_.push_back("raw send " + std::to_string(family) + " " + std::to_string(action) + " '" +
                   std::string(fields) + "'");
  }

  // The server proves itself unless a test says otherwise.
  void SetAnswerMatches(bool matches) {
    // Recomputes from the current challenge, so a test that changes challenge must call this
    // again; a mismatch is made by adding 1 to the correct answer.
    serverAnswer = protocol::Handshake::ComputeHandshakeAnswer(challenge) + (matches ? 0 : 1);
  }

  bool accepted = true;
  std::int32_t challenge = 4242;
  // Initialised from the same 4242 as challenge, so the handshake check passes by default.
  std::int32_t serverAnswer = protocol::Handshake::ComputeHandshakeAnswer(4242);
  std::int32_t sessionId = 0;
  std::int32_t sequenceStart = 0;
  std::int32_t failedLogins = 0;
  bool banned = false;
  std::int32_t ownId = 0;
  std::int32_t privilegeLevel = 0;
  protocol::TokenReader tokens;
  protocol::WordFilter words;
  // Passed to WordFilter::FilterWords together with filterAll on every FilterWords call.
  bool filter = true;
  bool filterAll = false;

 private:
  Log& log_;
};

// Where the real request builders hand their requests.
class LoggingRequestSink : public protocol::RequestSink {
 public:
  explicit LoggingRequestSink(Log& log) : log_(log) {}
  void Send(protocol::PacketAction action, protocol::PacketFamily family,
            std::string_view fields) override {
    // Uses the same "family action" order as FakeConnection::Send, so both kinds of send read
    // alike in the log.
    log_.push_back("send " + std::to_string(static_cast<int>(family)) + " " +
                   std::to_string(action) + " '" + std::string(fields) + "'");
  }
  // Requests built through this sink see session 0, whatever the connection fake holds.
  std::int32_t GetSessionId() const override { return 0; }

 private:
  Log& log_;
};

// Gives PacketOperator a fixed serial of 1 and the name "box", so any request built from them has
// the same bytes in every run.
class FakeMachine final : public platform::MachineIdentity {
 public:
  std::uint32_t VolumeSerial() const override { return 1; }
  std::string ComputerName() const override { return "box"; }
};

class FakeEdits : public EditsService {
 public:
  explicit FakeEdits(Log& log) : log_(log) {}
  void SetInputEnabled(bool enabled) override {
    log_.push_back(std::string("typing ") + (enabled ? "on" : "off"));
  }
  void RemoveAll() override {
    texts.clear();
    log_.push_back("remove boxes");
  }
  void Add(std::int32_t id, std::int32_t group, std::int32_t x, std::int32_t y, std::int32_t width,
           std::int32_t height) override {
    // Creates an empty entry for the new id, so GetText on a box that was added returns "" and
    // RemoveAll drops it again.
    texts[id];
    log_.push_back("add box " + Join({id, group, x, y, width, height}));
  }
  void Focus(std::int32_t id) override { log_.push_back("focus " + std::to_string(id)); }
  void SetText(std::int32_t id, const std::string& text) override {
    texts[id] = text;
    log_.push_back("text " + std::to_string(id) + " '" + text + "'");
  }
  // An id never added or set reads as an empty string rather than failing.
  std::string GetText(std::int32_t id) const override {
    const auto found = texts.find(id);
    return found == texts.end() ? std::string() : found->second;
  }
  void SetFilter(std::int32_t id, std::int32_t level) override { Set("filter", id, level); }
  void SetMaxLength(std::int32_t id, std::int32_t length) override { Set("max", id, length); }
  // The unsigned colour is cast to a signed value for logging, so a colour above 0x7FFFFFFF
  // appears as a negative number.
  void SetColor(std::int32_t id, std::uint32_t colour) override {
    Set("colour", id, static_cast<std::int32_t>(colour));
  }
  void SetCaseRule(std::int32_t id, std::int32_t rule) override { Set("case", id, rule); }
  // The bool is logged as 0 or 1 through the int parameter of Set.
  void SetAllowSpace(std::int32_t id, bool allowed) override { Set("blanks", id, allowed); }
  void SetOptionByte(std::int32_t id, std::int32_t value) override { Set("option", id, value); }
  void SetDrawBackground(std::int32_t id, bool on) override { Set("background", id, on); }
  bool ChatLockActive() const override { return chatLocked; }
  void LockChatInput() override {
    chatLocked = true;
    log_.push_back("lock chat line");
  }

  std::map<std::int32_t, std::string> texts;
  bool chatLocked = false;

 private:
  // Space-separated values in argument order, as in "add box 11 3 120 309 470 20".
  static std::string Join(std::initializer_list<std::int32_t> values) {
    std::string out;
    for (std::int32_t v : values) out += (out.empty() ? "" : " ") + std::to_string(v);
    return out;
  }
  // Shared by the per-box setters so each logs "what id value".
  void Set(const char* what, std::int32_t id, std::int32_t value) {
    log_.push_back(std::string(what) + " " + std::to_string(id) + " " + std::to_string(value));
  }
  Log& log_;
};

// Logs each menu call; the skin and hair counts, the enter id and the busy reasons are kept in
// fields rather than logged, so tests read them directly.
class FakeMenu : public MenuService {
 public:
  FakeMenu(Log& log, FakeEdits& edits) : log_(log), edits_(edits) {}
  void ShowMessage(std::int32_t type, const std::string& title, const std::string& text) override {
    log_.push_back("message " + std::to_string(type) + " '" + title + "' '" + text + "'");
  }
  void CloseMessageBox() override { log_.push_back("close message"); }
  void OpenPrompt(std::int32_t kind) override { log_.push_back("prompt " + std::to_string(kind)); }
  void ClosePrompt() override { log_.push_back("close prompt"); }
  platform::Point PromptPosition() const override { return prompt; }
  // The recover screen starts with its account box empty.
  void EnterRecoverStep(std::int32_t step) override {
    // Writes into the FakeEdits text map, creating box 1's entry if it is absent, so edits must
    // outlive this menu, which the fixture's declaration order ensures.
    edits_.texts[1].clear();
    log_.push_back("recover step " + std::to_string(step));
  }
  void EnterSignupCodeScreen(std::int32_t step) override {
    log_.push_back("signup screen " + std::to_string(step));
  }
  void SetAccountConfirm(bool on) override { Flag("account confirm", on); }
  void SetLoginConfirm(bool on) override { Flag("login confirm", on); }
  void SetPasswordConfirm(bool on) override { Flag("password confirm", on); }
  void SetCreateConfirm(bool on) override { Flag("create confirm", on); }
  void SetSignupCodeStep(std::int32_t step) override {
    log_.push_back("signup step " + std::to_string(step));
  }
  void SetSkinCount(std::uint16_t count) override { skinCount = count; }
  void SetHairStyleCount(std::uint16_t count) override { hairStyleCount = count; }
  void SetSoftPadAccountName(const std::string& text) override {
    log_.push_back("softpad account '" + text + "'");
  }
  void SetSoftPadPassword(const std::string& text) override {
    log_.push_back("softpad password '" + text + "'");
  }
  void SetSelectedSlot(std::int32_t slot) override { log_.push_back("slot " + std::to_string(slot)); }
  void SetCharacterAwaitingDeletion(std::int32_t number) override {
    log_.push_back("awaiting deletion " + std::to_string(number));
  }
  void OpenBusyBox(const std::string& hint) override {
    log_.push_back("busy box '" + hint + "'");
  }
  void CloseBusyBox() override { log_.push_back("close busy box"); }
  void SetBusyReason(std::int32_t reason, bool outOfDate) override {
    // Only reasons 1 to 5 are stored; index 0 of the six-slot array stays unused. Every call is
    // logged, including reasons outside that range.
    if (reason >= 1 && reason <= 5) reasons[static_cast<std::size_t>(reason)] = outOfDate;
    log_.push_back("busy reason " + std::to_string(reason) + (outOfDate ? " on" : " off"));
  }
  // A reason outside 1 to 5 reads as false, matching what SetBusyReason stores.
  bool BusyReason(std::int32_t reason) const override {
    return reason >= 1 && reason <= 5 && reasons[static_cast<std::size_t>(reason)];
  }
  void RaiseBusyFlag() override { log_.push_back("busy flag"); }
  void AwaitFile() override { log_.push_back("await file"); }
  void SetEnterId(std::int32_t id) override { enterId = id; }
  std::int32_t EnterId() const override { return enterId; }

  // Fixed prompt position returned by PromptPosition; a test may move it before dispatching.
  platform::Point prompt{100, 50};
  std::array<bool, 6> reasons{};
  std::int32_t enterId = 0;
  // Stays -1 unless the dispatcher calls SetSkinCount, so a test can tell "never set" from a count
  // of 0; the same holds for hairStyleCount.
  std::int32_t skinCount = -1;
  std::int32_t hairStyleCount = -1;

 private:
  void Flag(const char* name, bool on) { log_.push_back(std::string(name) + (on ? " on" : " off")); }
  Log& log_;
  FakeEdits& edits_;
};

// Records which menu picture loads were requested; the names in the log are the test's own labels.
class FakeGraphics : public MenuGraphicsService {
 public:
  explicit FakeGraphics(Log& log) : log_(log) {}
  void LoadMenuBackground(bool random) override {
    log_.push_back(std::string("menu background ") + (random ? "random" : "fixed"));
  }
  void LoadMenuListScreen2() override { log_.push_back("list screen"); }
  void LoadMenuScreenTriple() override { log_.push_back("selection screen"); }
  void LoadMenuBox120() override { log_.push_back("prompt picture"); }

 private:
  Log& log_;
};

// Logs each effect as "effect id at x,y" and logs clearing the list as its own line.
class FakeEffects : public EffectsService {
 public:
  explicit FakeEffects(Log& log) : log_(log) {}
  void Clear() override { log_.push_back("clear effects"); }
  void Add(std::int32_t x, std::int32_t y, std::int32_t effect) override {
    log_.push_back("effect " + std::to_string(effect) + " at " + std::to_string(x) + "," +
                   std::to_string(y));
  }

 private:
  Log& log_;
};

struct DispatchFixture {
  // The services are wired in the body because all members, with services last, are built by then;
  // fakes that take the log by reference rely on log being declared first.
  DispatchFixture() {
    services.client = &client;
    services.requests = &requests;
    services.hub = &hub;
    services.menu = &menu;
    services.edits = &edits;
    services.graphics = &graphics;
    services.effects = &effects;
    services.sfx = &sfx;
    services.players = &players;
    // Renders a paired text as "T" or "M" followed by its number, so a log line like "message 1
    // 'T19' 'M19'" shows which pair was chosen and that both halves came from the same number.
    services.pairedText = [](std::int32_t n, bool second) {
      return (second ? "M" : "T") + std::to_string(n);
    };
    // The hub starts in state 2, sub-state 4 for every test; tests of transitions compare against
    // this start.
    hub.SetState(2);
    hub.SetSubState(4);
  }

  void Dispatch(std::uint8_t family, std::uint8_t action, const std::string& fields) {
    // Builds a fresh PacketProcessor over the shared services for each call. Note the swapped
    // argument order: this helper takes family first, the processor takes action first.
    PacketProcessor(services).Dispatch(action, family, fields);
  }
  world::Player Selection(int slot) const {
    // Slot indexes kSelectionIds without a range check, so it must be a valid selection slot.
    return players.GetById(world::Players::kSelectionIds[slot]);
  }

  Log log;
  FakeConnection client{log};
  LoggingRequestSink sink{log};
  test_support::FakeClock clock;
  FakeMachine machine;
  // The throttle and PacketOperator depend on clock, sink and machine, which are declared above
  // them, so member initialisation order satisfies these references.
  protocol::ActionThrottle throttle{clock};
  // The real request builder, which hands its finished requests to the logging sink.
  protocol::PacketOperator requests{sink, throttle, clock, machine};
  FakeEdits edits{log};
  FakeMenu menu{log, edits};
  FakeGraphics graphics{log};
  FakeEffects effects{log};
  test_support::LoggingSfx sfx{log};
  core::AnimationController hub{true, {}, {}};
  world::FakeDrawing drawing;
  world::FakeGameController game;
  core::Config config{core::Config::Mode::Client, "/nonexistent/quarvel-dispatch-test"};
  // The two trailing callbacks do nothing and return 0, so the player list triggers no further
  // effects in these tests.
  world::Players players{{&drawing, &game, config, [] {}, [] { return 0; }}};
  // Left default-constructed here; the constructor fills its pointers, and derived fixtures add
  // more, such as random, map or inventory.
  DispatchServices services;
};

}  // namespace dispatch::test
