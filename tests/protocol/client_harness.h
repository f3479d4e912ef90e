/*
 * Builds a Client wired to fakes that all append to one CallLog owned by ClientFakes, so a test
 * reads a single ordered record of the client's calls across screens, sound, game controller and
 * dispatcher. Wire creates a fresh AnimationController hub whose only controller is a recording
 * game controller, and returns ClientServices pointing at every fake. ClientHarness::Make resets
 * the fakes' state, writes a settings file, builds a Config from it and then constructs the Client
 * from those services. Take hands back the calls recorded since the previous Take and empties the
 * log. Forwarder relays socket events to the client and needs its client pointer set before the
 * socket raises any event.
 */
#pragma once

// A connection client wired to recording screens: the menu, the credits,
// the text boxes, the menu graphics, the sound, the game's message box and
// the dispatcher each write one line per call into one log, in call order.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/ui_services.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/stream_socket.h"
#include "protocol/client.h"
#include "protocol/connection_services.h"
#include "support/fake_clock.h"
#include "support/fake_machine_identity.h"
#include "support/logging_sfx.h"
#include "support/temp_folder.h"

namespace protocol::clienttest {

using CallLog = std::vector<std::string>;

// Joins the words with one space between them and none at either end, e.g. {"edits.max", "1",
// "16"} gives "edits.max 1 16". While the line is still empty no separator is added, so an empty
// first word adds nothing.
inline std::string Line(std::initializer_list<std::string> words) {
  std::string line;
  for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
  return line;
}
// Bools promote to 0 or 1 here, so a logged flag such as "menu.busy 0" shows true as 1.
inline std::string N(std::int64_t n) { return std::to_string(n); }

class FakeMenu final : public MenuConnectionService {
 public:
  explicit FakeMenu(CallLog& log) : log_(log) {}
  // Indexed by the PendingRequest value; tests set slots directly, and the client clears them
  // through ClearPending, which writes nothing to the log.
  bool pending[3] = {};
  bool IsPending(PendingRequest which) const override { return pending[which]; }
  void ClearPending(PendingRequest which) override { pending[which] = false; }
  void SetBusyWaiting(bool waiting) override { log_.push_back(Line({"menu.busy", N(waiting)})); }
  void ClearBusyFlag() override { log_.push_back("menu.clearBusyFlag"); }
  void ShowMessage(std::int32_t type, const std::string& title, const std::string& text) override {
    // The "|" word splits title from text, so expected lines read like "menu.message 1 P15a |
    // P15b".
    log_.push_back(Line({"menu.message", N(type), title, "|", text}));
  }
  void OpenListBox() override { log_.push_back("menu.openList"); }
  void AddWrappedText(const std::string& text, bool newParagraph) override {
    log_.push_back(Line({"menu.addText", text, N(newParagraph)}));
  }
  void CloseListBox() override { log_.push_back("menu.closeList"); }
  void ClosePrompt() override { log_.push_back("menu.closePrompt"); }
  void RestoreSavedLogin() override { log_.push_back("menu.restoreLogin"); }

 private:
  CallLog& log_;
};

class FakeCredits final : public CreditsConnectionService {
 public:
  explicit FakeCredits(CallLog& log) : log_(log) {}
  // IsRunning reports whatever the test set; Stop both clears the flag and logs "credits.stop".
  bool running = false;
  bool IsRunning() const override { return running; }
  void Stop() override {
    running = false;
    log_.push_back("credits.stop");
  }

 private:
  CallLog& log_;
};

class FakeEdits final : public EditsConnectionService {
 public:
  explicit FakeEdits(CallLog& log) : log_(log) {}
  // Keeps the last value passed to SetInputEnabled, next to the logged "edits.input" line.
  bool inputEnabled = true;
  void SetInputEnabled(bool enabled) override {
    inputEnabled = enabled;
    log_.push_back(Line({"edits.input", N(enabled)}));
  }
  void RemoveAll() override { log_.push_back("edits.removeAll"); }
  void Add(std::int32_t id, std::int32_t group, std::int32_t x, std::int32_t y, std::int32_t width,
           std::int32_t height) override {
    log_.push_back(Line({"edits.add", N(id), N(group), N(x), N(y), N(width), N(height)}));
  }
  void Focus(std::int32_t id) override { log_.push_back(Line({"edits.focus", N(id)})); }
  void SetPassword(std::int32_t id, bool on) override {
    log_.push_back(Line({"edits.password", N(id), N(on)}));
  }
  void SetStrengthMeter(std::int32_t id, bool on) override {
    log_.push_back(Line({"edits.strength", N(id), N(on)}));
  }
  void SetAllowSpace(std::int32_t id, bool on) override {
    log_.push_back(Line({"edits.space", N(id), N(on)}));
  }
  void SetNoLeadingSpace(std::int32_t id) override {
    log_.push_back(Line({"edits.noLeading", N(id)}));
  }
  void SetNoDoubleSpace(std::int32_t id) override {
    log_.push_back(Line({"edits.noDouble", N(id)}));
  }
  void SetFilter(std::int32_t id, std::int32_t level) override {
    log_.push_back(Line({"edits.filter", N(id), N(level)}));
  }
  void SetMaxLength(std::int32_t id, std::int32_t length) override {
    log_.push_back(Line({"edits.max", N(id), N(length)}));
  }
  void SetText(std::int32_t id, std::string_view text) override {
    log_.push_back(Line({"edits.text", N(id), std::string(text)}));
  }

 private:
  CallLog& log_;
};

class FakeGraphics final : public MenuGraphicsConnectionService {
 public:
  explicit FakeGraphics(CallLog& log) : log_(log) {}
  void ReloadMenuBackground() override { log_.push_back("gfx.background"); }
  void LoadMenuScreen() override { log_.push_back("gfx.menuScreen"); }
  void LoadMenuListScreen2() override { log_.push_back("gfx.listScreen2"); }

 private:
  CallLog& log_;
};

class FakeGame final : public core::GameControllerService {
 public:
  explicit FakeGame(CallLog& log) : log_(log) {}
  void ShowMessage(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                   const std::string& text) override {
    log_.push_back(Line({"game.message", N(buttons), N(purpose), caption, "|", text}));
  }
  // Every box query answers false and every close does nothing without logging, so ShowMessage is
  // the only call of the game controller that reaches the log.
  bool MessageBoxOpen() const override { return false; }
  void CloseMessageBox() override {}
  bool QuestionOpen() const override { return false; }
  void CloseQuestion() override {}
  bool InputBoxOpen() const override { return false; }
  void CloseInputBox() override {}
  bool FormOpen() const override { return false; }
  void CloseForm() override {}
  bool AmountBoxOpen() const override { return false; }
  void CloseAmountBox() override {}
  void ClosePlayerMenu() override {}

 private:
  CallLog& log_;
};

// For ordinary messages action and family are the two bytes before the fields; DispatchInitData
// stores its code in action and 0 in family.
struct Message {
  std::uint8_t action, family;
  std::string fields;
};

class FakeDispatcher final : public PacketProcessorService {
 public:
  explicit FakeDispatcher(CallLog& log) : log_(log) {}
  std::vector<Message> messages;
  // Runs inside Dispatch, as a handler would.
  std::function<void(const Message&)> handler;
  // The message is stored before the handler runs, so a handler already finds it at
  // messages.back(). The log line puts family before action and gives the field length, not the
  // fields.
  void Dispatch(std::uint8_t action, std::uint8_t family, std::string_view fields) override {
    messages.push_back({action, family, std::string(fields)});
    log_.push_back(Line({"dispatch", N(family), N(action), N(static_cast<std::int64_t>(fields.size()))}));
    // The handler runs synchronously inside the client's dispatch call, so anything it throws, or
    // a socket close it performs, reaches the client mid-read.
    if (handler) handler(messages.back());
  }
  void DispatchInitData(std::uint8_t code, std::string_view data) override {
    // Init data is recorded and logged but never passed to the handler.
    initData.push_back({code, 0, std::string(data)});
    log_.push_back(Line({"initData", N(code), N(static_cast<std::int64_t>(data.size()))}));
  }
  // Bulk data by code (action 0).
  std::vector<Message> initData;

 private:
  CallLog& log_;
};

// The next random number is always the same one.
class FixedRandom final : public platform::RandomSource {
 public:
  // Make resets this to 123456. Next answers value % bound, e.g. 123456 with bound 1000 gives 456;
  // a bound of zero or less gives 0.
  int value = 123456;
  int Next(int bound) override { return bound > 0 ? value % bound : 0; }
};

// Texts stand for their numbers: pair 18 reads "P18a" and "P18b", text 358 "T358".
inline std::string PairText(std::int32_t n, bool second) {
  // E.g. PairText(18, false) gives "P18a" and PairText(18, true) gives "P18b".
  return "P" + std::to_string(n) + (second ? "b" : "a");
}

// The recording screens and seams a client is wired to, with a hub whose
// game controller records too.
class ClientFakes {
 public:
  // Declared before the fakes so it is constructed before they bind their references to it.
  CallLog log;
  FakeMenu menu{log};
  FakeCredits credits{log};
  FakeEdits edits{log};
  FakeGraphics graphics{log};
  test_support::LoggingSfx sfx{log};
  FakeDispatcher dispatcher{log};
  FixedRandom random;
  test_support::FakeClock clock;
  test_support::FakeMachineIdentity machine;
  core::StartupDialogs::Version version;
  // Owned here because the services hand the client only a raw pointer to it.
  std::unique_ptr<core::AnimationController> hub;

  // The serial shows up as "4242" in the init request and as "machine 4242" in the loopback
  // server's log.
  ClientFakes() { machine.serial = 4242; }

  // A fresh menu-state hub, and the services that lead to the fakes.
  ClientServices Wire(platform::StreamSocket* socket) {
    core::HubControllers controllers;
    controllers.game = std::make_unique<FakeGame>(log);
    // Only the game controller is supplied; the other hub controllers and HubServices stay
    // default.
    hub = std::make_unique<core::AnimationController>(true, std::move(controllers),
                                                      core::HubServices{});
    ClientServices services;
    services.socket = socket;
    services.hub = hub.get();
    services.sfx = &sfx;
    services.menu = &menu;
    services.credits = &credits;
    services.edits = &edits;
    services.graphics = &graphics;
    services.dispatcher = &dispatcher;
    services.random = &random;
    services.clock = &clock;
    services.machine = &machine;
    services.pairedText = PairText;
    // Text number n reads "T" followed by n, so expected calls name the text number instead of any
    // wording.
    services.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    // Reads the member each time it is called, so a test may set version after Make and before the
    // connect event.
    services.version = [this] { return version; };
    return services;
  }

  // The calls so far; the log starts again empty.
  CallLog Take() {
    // Swapping with an empty vector leaves the log empty and returns everything recorded so far.
    CallLog taken;
    taken.swap(log);
    return taken;
  }
};

// A client on the fakes, with a settings file of its own.
class ClientHarness : public ClientFakes {
 public:
  test_support::TempFolder folder;
  std::unique_ptr<core::Config> config;
  std::unique_ptr<Client> client;

  // settings: lines of the settings file; the socket is the client's.
  void Make(platform::StreamSocket* socket, const std::string& settings = "") {
    // Every fake is a member shared by all clients this harness builds, so each Make clears what a
    // previous client or test case left behind.
    log.clear();
    dispatcher.messages.clear();
    dispatcher.initData.clear();
    dispatcher.handler = nullptr;
    for (bool& p : menu.pending) p = false;
    credits.running = false;
    random.value = 123456;
    version = {};
    // The settings file must exist before Config reads the folder in the next line.
    folder.Write("config/setup.ini", settings);
    config = std::make_unique<core::Config>(core::Config::Mode::Client, folder.Path());
    ClientServices services = Wire(socket);
    services.config = config.get();
    // Points inside this harness's temp folder, so a test that writes the file there before Make
    // controls the filter.
    services.wordFilterFile = folder.Path() / "data/data003.qdf";
    // The previous client, if any, is destroyed only by this assignment, after the new one has
    // been built.
    client = std::make_unique<Client>(std::move(services));
  }
};

// The socket's events go to the client, as the main window hands them on.
class Forwarder final : public platform::SocketEvents {
 public:
  // Each event dereferences this without a check, so it must be set before the socket can raise
  // events.
  Client* client = nullptr;
  void OnConnect() override { client->OnConnect(); }
  bool OnRead() override { return client->OnRead(); }
  void OnDisconnect() override { client->OnDisconnect(); }
  void OnError() override { client->OnError(); }
};

}  // namespace protocol::clienttest
