/*
 * Wires a real menu controller, animation hub, text boxes, character list and layout store into
 * one input::Mouser, and captures every effect that leaves them. Requests pass through a real
 * PacketOperator into a RecordingRequestSink. Socket opens and closes share one log with the
 * pauses between them, and close requests are counted. The menu is built first and handed to the
 * hub, which owns it. The menu's screen callbacks reach the hub through the fixture, so they only
 * work once hub_ is set. The helpers press, switch screens, add boxes, fill character slots and
 * turn requests into text, so a test can compare what the menu sent with a direct builder call.
 */
#pragma once

// A menu with every neighbour its input reaches: the hub, the text boxes,
// the character list, the layout store, the real request builders writing to
// a recorder, and recorders of sounds, pictures, the connection and pauses.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/program_state.h"
#include "core/win_register.h"
#include "input/menu_input_services.h"
#include "input/mouser.h"
#include "platform/machine_identity.h"
#include "platform/registry_store.h"
#include "platform/stream_socket.h"
#include "protocol/action_throttle.h"
#include "protocol/client.h"
#include "protocol/packet_operator.h"
#include "support/recording_request_sink.h"
#include "support/temp_folder.h"
#include "ui/credits_controller.h"
#include "ui/edits.h"
#include "ui/menu_controller.h"
#include "ui/menu_fakes.h"
#include "world/character_fakes.h"
#include "world/players.h"

namespace menu_test {

using Request = test_support::RecordingRequestSink::Request;

// A request as family, action and its field bytes, readable when a test fails.
inline std::string Describe(const Request& r) {
  // Family and action print as integers, so family 3 with action 7 starts the text as "3/7:".
  std::string text = std::to_string(int(r.family)) + "/" + std::to_string(int(r.action)) + ":";
  // Each byte goes through unsigned char so that a byte 0xFF shows as " 255", not " -1"; fields
  // {1, 255} append " 1 255".
  for (const char c : r.fields) text += " " + std::to_string(int(static_cast<unsigned char>(c)));
  return text;
}

// Keeps the order of sending, so a failed comparison shows exactly which request differs.
inline std::vector<std::string> Describe(const std::vector<Request>& requests) {
  std::vector<std::string> texts;
  for (const Request& r : requests) texts.push_back(Describe(r));
  return texts;
}

// Both the fixture's builder and the one in RequestsOf use this identity, so any machine data the
// builder reads is the same on both sides of a comparison.
class FixedMachine final : public platform::MachineIdentity {
 public:
  std::uint32_t VolumeSerial() const override { return 4242; }
  std::string ComputerName() const override { return "box"; }
};

// The connection's socket: its opens and closes, and the pauses between
// them, go into one log, in order.
class SocketRecorder final : public platform::StreamSocket {
 public:
  // Address, flag and port are ignored; only the fact of opening is logged.
  void Open(const std::string&, bool, int) override {
    log.push_back("open");
    active = true;
  }
  void Close() override {
    // Closing a socket that is not open logs nothing, so a redundant close does not appear in the
    // log.
    if (!active) return;
    log.push_back("close");
    active = false;
  }
  bool IsActive() const override { return active; }
  void Write(std::string_view) override {}
  std::string ReceiveText() override { return {}; }

  bool active = false;
  std::vector<std::string> log;
};

// The fixture's sink and RequestsOf use the same id, so the sent and expected requests carry the
// same session.
constexpr std::int32_t kSession = 77;

// The requests a builder call makes, for comparing with what the menu sent.
inline std::vector<std::string> RequestsOf(
    const std::function<void(protocol::PacketOperator&)>& call) {
  // A fresh sink, throttle and clock for each call keep the result to this one call's requests,
  // untouched by the fixture's throttle state.
  test_support::RecordingRequestSink sink;
  sink.sessionId = kSession;
  ManualClock clock;
  protocol::ActionThrottle throttle(clock);
  FixedMachine machine;
  protocol::PacketOperator builder(sink, throttle, clock, machine);
  call(builder);
  return Describe(sink.sent);
}

// A connection on the recorded socket; without settings it has no server.
inline protocol::ClientServices MakeClient(SocketRecorder& socket, core::Config* config,
                                           const test_support::TempFolder& folder) {
  // Only socket, settings and word-list path are set; the fixture never creates the word-list file
  // in the folder.
  protocol::ClientServices services;
  services.socket = &socket;
  services.config = config;
  services.wordFilterFile = folder.Path() / "no-word-list";
  return services;
}

class MenuInputTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so folder_ exists before WriteSettings writes into it,
  // and clock_, sink_ and machine_ exist before throttle_ and requests_ take them.
  explicit MenuInputTest(bool skipSoftPad = true)
      : config_(WriteSettings(skipSoftPad)),
        throttle_(clock_),
        requests_(sink_, throttle_, clock_, machine_),
        registryStore_(folder_.Path() / "registry.ini"),
        layouts_(registryStore_) {
    // Matches kSession so that Sent() and RequestsOf() agree on the session field.
    sink_.sessionId = kSession;
    ui::MenuControllerServices menuServices;
    menuServices.edits = &edits_;
    menuServices.graphics = &graphics_;
    menuServices.sfx = &sound_;
    menuServices.random = &random_;
    menuServices.clock = &clock_;
    // A fixed 6 units per character, so "Play" measures 24.
    menuServices.menuTextWidth = [](std::string_view t) { return static_cast<int>(t.size()) * 6; };
    // These lambdas read hub_ when called, which is only valid after hub_ is assigned below.
    menuServices.getSubState = [this] { return hub_->GetSubState(); };
    menuServices.setSubState = [this](std::int32_t n) { hub_->SetSubState(n); };
    auto menu = std::make_unique<ui::MenuController>(menuServices);
    // The raw pointer is taken before ownership moves into the hub, and it stays valid for as long
    // as hub_ lives.
    menu_ = menu.get();
    core::HubControllers controllers;
    controllers.menu = std::move(menu);
    hub_ = std::make_unique<core::AnimationController>(true, std::move(controllers),
                                                       core::HubServices{});
    players_.AddSelectionCharacters();

    services_.hub = hub_.get();
    services_.menu = menu_;
    services_.edits = &edits_;
    services_.graphics = &graphics_;
    services_.credits = &credits_;
    services_.sfx = &sound_;
    services_.config = &config_;
    services_.layouts = &layouts_;
    services_.players = &players_;
    services_.requests = &requests_;
    services_.connectionSink = &sink_;
    services_.client = &client_;
    services_.socket = &socket_;
    services_.random = &random_;
    // Text ids come back as "text N", so a test can check which id was shown, as "text 41".
    services_.text = [](std::int32_t n) { return "text " + std::to_string(n); };
    services_.pairedText = [](std::int32_t n, bool second) {
      return (second ? "message " : "caption ") + std::to_string(n);
    };
    // Pauses share the socket log, so their order among opens and closes is visible; a 500 ms
    // pause logs as "pause 500".
    services_.pauseUnlocked = [this](std::chrono::milliseconds pause) {
      socket_.log.push_back("pause " + std::to_string(pause.count()));
    };
    services_.requestClose = [this] { ++closeRequests_; };
    // The Mouser is built last, after every service it is given is filled in.
    mouser_ = std::make_unique<input::Mouser>(services_);
  }

  core::Config WriteSettings(bool skipSoftPad) {
    // Host and Port give the config a server, and SkipSoftPad carries the constructor's flag.
    folder_.Write("config/setup.ini", std::string("Host=game.example\nPort=8078\nSkipSoftPad=") +
                                          (skipSoftPad ? "on" : "off") + "\n");
    return core::Config(core::Config::Mode::Client, folder_.Path(), folder_.Path() / "quarvel");
  }

  // A press with the pointer moved there first, as the window delivers it.
  void Press(int x, int y) {
    // The position is stored before the press and release, as the window sends it.
    mouser_->StoreMove({x, y});
    mouser_->MouseDown({x, y}, false);
    mouser_->MouseUp();
  }

  // Both overloads use the hub's sub-state, the same value the menu reads through getSubState.
  void Screen(std::int32_t screen) { hub_->SetSubState(screen); }
  std::int32_t Screen() const { return hub_->GetSubState(); }

  void AddBox(std::int32_t id, const std::string& text) {
    edits_.Add(id, ui::kGroupMenu, 0, 500 + 30 * id, 10, 10);
    // The 64-character limit is what the paste test expects when it pastes 70 characters and keeps
    // 64.
    edits_.SetMaxLength(id, 64);
    edits_.SetText(id, text);
  }

  void FillSlot(std::int32_t slot, const std::string& name, std::int32_t characterNumber) {
    // Slots are counted from 1: slot 1 uses kSelectionIds[0], and slot 0 has no entry.
    const std::int32_t id = world::Players::kSelectionIds[static_cast<std::size_t>(slot - 1)];
    players_.SetName(id, name);
    players_.SetCharacterId(id, characterNumber);
    players_.SetSelectLock(id, 0);
  }

  // The server accepts the connection's handshake.
  void Accept() {
    const unsigned char reply[] = {255, 255, 2, 1, 1, 5, 6, 1, 1, 1, 1, 1};
    client_.HandleInitReply(std::string_view(reinterpret_cast<const char*>(reply), sizeof reply));
    // On failure ASSERT_TRUE returns only from this helper; the calling test is marked failed but
    // keeps running.
    ASSERT_TRUE(client_.IsAccepted());
  }

  std::vector<std::string> Sent() const { return Describe(sink_.sent); }

  std::string LayoutKey() {
    // The paths are rebuilt first, so the key reflects the character chosen last.
    layouts_.BuildPaths();
    return layouts_.CharacterKey();
  }

  test_support::TempFolder folder_;
  core::Config config_;
  ManualClock clock_;
  FixedMachine machine_;
  test_support::RecordingRequestSink sink_;
  protocol::ActionThrottle throttle_;
  protocol::PacketOperator requests_;
  platform::RegistryStore registryStore_;
  core::WinRegister layouts_;
  world::FakeDrawing drawing_;
  world::FakeGameController game_;
  world::Players players_{{&drawing_, &game_, config_, [] {}, [] { return 0; }}};
  ui::Edits edits_{0};
  GraphicsRecorder graphics_;
  SoundRecorder sound_;
  ScriptedRandom random_;
  ui::CreditsController credits_{nullptr};
  SocketRecorder socket_;
  // Declared after socket_, config_ and folder_, so MakeClient receives members that are already
  // built.
  protocol::Client client_{MakeClient(socket_, &config_, folder_)};
  ui::MenuController* menu_ = nullptr;
  std::unique_ptr<core::AnimationController> hub_;
  input::MenuInputServices services_;
  std::unique_ptr<input::Mouser> mouser_;
  // Counts the requestClose calls.
  int closeRequests_ = 0;
};

}  // namespace menu_test
