#pragma once

// The real client, as the program assembles it on the sample data set, in
// the game: what the fuzz targets of server bytes feed and press. Its socket
// never opens (a connection the presses start is refused), so what it sends
// goes nowhere; the server's side (the accepted init reply, the character
// chosen and the enter reply) is played to it here.
//
// Made once a process, as starting the client costs far more than an input:
// an input finds the client as the inputs before it left it, and enters the
// game again first when one of them took it out of the game or the
// connection.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>

#include "app/quarvel_assembly.h"
#include "core/animation_controller.h"
#include "core/game_loops.h"
#include "core/main_form.h"
#include "core/program_state.h"
#include "core/sdl_devices.h"
#include "core/ui_services.h"
#include "dispatch/nearby_record.h"
#include "fuzz_folder.h"
#include "platform/geometry.h"
#include "platform/key_codes.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/fluid_synth_library.h"
#include "platform/sdl/mixer_library.h"
#include "platform/sdl/window.h"
#include "platform/url_opener.h"
#include "protocol/client.h"
#include "protocol/data_file_steps.h"
#include "protocol/number_code.h"
#include "protocol/packet_scrambler.h"
#include "support/refusing_port.h"
#include "support/scoped_environment.h"
#include "ui/menu_controller.h"

namespace fuzz {

class GameClient {
 public:
  static constexpr std::uint8_t kWelcome = 5;
  static constexpr std::uint8_t kReply = 3;

  // The one client of this process, in the game; anew, it leaves the game
  // first as the player's confirmed leave button has it do (every window,
  // popup and text box gone, and the windows back in their places) and
  // enters it again, which costs as much as a thousand inputs.
  static GameClient& InTheGame(bool anew = false) {
    static GameClient client;
    if (anew) client.Leave();
    client.EnterIfOut();
    return client;
  }

  // Every popup and window closes, as Escape pressed again and again closes
  // them one at a time, and the close buttons of those it leaves open.
  void CloseWindows() {
    std::lock_guard lock(form_.WorldMutex());
    core::AnimationController& hub = *assembly_.Hub();
    if (hub.GetState() != core::kStateGame) return;
    for (int press = 0; press < kPopups + static_cast<int>(core::GameWindow::Count); ++press)
      hub.HandleEscape();
    for (const auto& window : hub.Controllers().windows)
      if (window && window->IsOpen()) window->Close();
  }

  // The bytes as one socket read brings them, and every frame of them
  // handled: the reads the budget leaves frames to come at the next ticks.
  void Receive(std::string_view bytes) {
    std::lock_guard lock(form_.WorldMutex());
    if (connection_.OnReceive(bytes))
      while (connection_.OnRead()) {
      }
  }

  // One message as the server sends it: scrambled with the receive key
  // of the connection, in a frame of its own.
  void Send(std::uint8_t action, std::uint8_t family, std::string_view fields) {
    std::string payload{static_cast<char>(action), static_cast<char>(family)};
    payload += fields;
    Receive(
        Frame(protocol::PacketScrambler::ScramblePayload(connection_.GetReceiveKey(), payload)));
  }

  // An init reply's bulk data of the code, in the clear.
  void SendInitData(std::uint8_t code, std::string_view data) {
    Receive(Frame(std::string{'\xFF', '\xFF', static_cast<char>(code)} + std::string(data)));
  }

  // The server's init reply comes again with a wrong answer: it no longer
  // proves itself, until the next input.
  void DisproveServer() { Accept(ServerAnswer() + 1); }

  // The connection ends, and a new one starts: it waits for its init reply.
  void Reconnect() {
    Disconnect();
    std::lock_guard lock(form_.WorldMutex());
    connection_.OnConnect();
  }

  void Disconnect() {
    std::lock_guard lock(form_.WorldMutex());
    connection_.OnDisconnect();
  }

  // What a message's effect waits for: a render tick draws and runs what
  // it started, a logic tick moves and counts down.
  void Ticks() {
    form_.OnRenderTick();
    LogicTick();
  }

  // 120 ms of the game as its two loops spend them: twenty logic ticks of
  // 6 ms with the twelve render ticks of 10 ms among them. The logic raises
  // one game frame in such a step, which the next render tick draws with
  // the windows on it, and the windows and the cache take their steps.
  void Step() {
    for (int tick = 0; tick < kLogicTicksPerStep; ++tick) {
      LogicTick();
      if ((tick + 1) * kRenderTicksPerStep / kLogicTicksPerStep !=
          tick * kRenderTicksPerStep / kLogicTicksPerStep)
        form_.OnRenderTick();
    }
  }

  protocol::Client& Connection() { return connection_; }

  // What the player does with the mouse and the keyboard.
  enum class PressKind { Down, Up, Click, Wheel, Key, Move, DoubleClick };
  struct Press {
    PressKind kind = PressKind::Click;
    // In the window's client pixels.
    platform::Point at;
    // The mouse button (0 left, 1 right, 2 middle), the wheel's step as a
    // signed byte, or the key's number.
    std::uint8_t code = 0;
    platform::Modifiers modifiers;
  };

  // A press handed to the client as the window's event pump hands the
  // player's events on: the keyboard takes each key before the window hears
  // of it, and the modifier keys go down first and up last, as the player's
  // fingers do. The logic tick that follows sees a key that went down and up
  // between two ticks.
  void Play(const Press& press) {
    platform::Modifiers held;
    // SDL counts a modifier key held in its own event already.
    if (press.modifiers.shift) {
      held.shift = true;
      KeyDown(platform::DIK_LSHIFT, held);
    }
    if (press.modifiers.ctrl) {
      held.ctrl = true;
      KeyDown(platform::DIK_LCONTROL, held);
    }
    if (press.modifiers.alt) {
      held.alt = true;
      KeyDown(platform::DIK_LMENU, held);
    }
    // The pointer comes to the place before a button or the wheel acts
    // there, as SDL reports it.
    if (press.kind != PressKind::Key) form_.OnMouseMove(press.at, held);
    const auto button = static_cast<platform::MouseButton>(press.code % 3);
    switch (press.kind) {
      case PressKind::Down:
        form_.OnMouseDown(button, press.at, held);
        break;
      case PressKind::Up:
        form_.OnMouseUp(button, press.at, held);
        break;
      case PressKind::Click:
        form_.OnMouseDown(button, press.at, held);
        form_.OnMouseUp(button, press.at, held);
        break;
      case PressKind::DoubleClick:
        for (int click = 0; click < 2; ++click) {
          form_.OnMouseDown(button, press.at, held);
          form_.OnMouseUp(button, press.at, held);
        }
        break;
      case PressKind::Wheel:
        form_.OnMouseWheel(static_cast<std::int8_t>(press.code), press.at, held);
        break;
      case PressKind::Key:
        KeyDown(press.code, held);
        form_.GetKeyboard().KeyUp(press.code);
        break;
      case PressKind::Move:
        break;
    }
    if (held.alt) form_.GetKeyboard().KeyUp(platform::DIK_LMENU);
    if (held.ctrl) form_.GetKeyboard().KeyUp(platform::DIK_LCONTROL);
    if (held.shift) form_.GetKeyboard().KeyUp(platform::DIK_LSHIFT);
  }

  // The size of the window's client area, where the mouse stays.
  platform::Size WindowSize() { return form_.GetWindow().ClientSize(); }

 private:
  static constexpr int kLogicTicksPerStep = 20;
  static constexpr int kEnterRequestTicks = 2000;
  // The message box, the question, the input box, the form and the amount box.
  static constexpr int kPopups = 5;
  static constexpr int kRenderTicksPerStep = 12;
  static constexpr std::int32_t kOwnId = 1;
  static constexpr char kReceiveKey = 11;
  static constexpr std::uint32_t kSessionId = 2468;
  static constexpr std::uint32_t kEnterId = 8086420;
  static constexpr std::uint8_t kReplyChosen = 1;
  static constexpr std::uint8_t kReplyEnter = 2;
  // The own character's cell, in the middle of the sample harbour map.
  static constexpr std::uint32_t kOwnCell = 7;

  // Leaving closes the socket, whose disconnect handling runs while the
  // client is still in the game; this socket never opened, so the
  // connection hears of it here, first.
  void Leave() {
    std::lock_guard lock(form_.WorldMutex());
    core::AnimationController& hub = *assembly_.Hub();
    if (hub.GetState() != core::kStateGame) return;
    connection_.OnDisconnect();
    if (core::InterfaceControllerService* ui = hub.Controllers().interface.get()) ui->LeaveGame();
  }

  bool InMenu() {
    std::lock_guard lock(form_.WorldMutex());
    return assembly_.Hub()->GetState() == core::kStateMenu;
  }

  void LogicTick() {
    std::lock_guard lock(form_.WorldMutex());
    if (core::GameLoops* loops = form_.Loops()) loops->LogicTick();
  }

  // The window starts active under the dummy video driver: its message
  // loop tells the client so first, which takes the keyboard then.
  GameClient() { form_.OnActivate(); }

  void KeyDown(std::uint8_t key, platform::Modifiers modifiers) {
    form_.GetKeyboard().KeyDown(key);
    // Keys SDL has no number for reach the keyboard only.
    if (key != 0) form_.OnKeyDown(key, modifiers);
  }

  // A copy of the build's sample data set, which the client may write to,
  // whose settings send a connection the player's presses start to a port
  // of this machine that refuses it (the sample server's may be in use).
  static std::filesystem::path DataFolder(int port) {
    const std::filesystem::path data = Folder().Path() / "data";
    if (!std::filesystem::is_directory(QUARVEL_SAMPLE_SET)) {
      std::fputs("fuzz: no sample data set at " QUARVEL_SAMPLE_SET
                 " (ctest writes it: ctest -R sample_data_set)\n",
                 stderr);
      std::abort();
    }
    std::filesystem::copy(QUARVEL_SAMPLE_SET, data, std::filesystem::copy_options::recursive);
    std::ofstream(data / "config/setup.ini", std::ios::binary | std::ios::app)
        << "\r\nPort=" << port << "\r\n";
    std::filesystem::create_directories(Folder().Path() / "home");
    std::filesystem::create_directory(Folder().Path() / "run");
    std::filesystem::permissions(Folder().Path() / "run", std::filesystem::perms::owner_all);
    // The client reads its data files from the working folder; the paths
    // libFuzzer was given were made absolute first (AbsoluteArguments).
    std::filesystem::current_path(data);
    return data;
  }

  // The report window's button of the web page starts the desktop's
  // browser: a program that does nothing stands in for it, first on the
  // PATH.
  static std::string PathWithoutBrowser() {
    const std::filesystem::path programs = Folder().Path() / "programs";
    std::filesystem::create_directory(programs);
    std::filesystem::create_symlink("/bin/true", programs / platform::UrlOpener::kProgram);
    const char* path = std::getenv("PATH");
    return programs.string() + (path != nullptr ? ":" + std::string(path) : std::string());
  }

  static std::string Frame(std::string_view payload) {
    return protocol::NumberCode::EncodeNumber(static_cast<std::uint32_t>(payload.size()), 2) +
           std::string(payload);
  }

  static std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // The map and the data tables as the sample set holds them, put back
  // before each entry: an input may have had the client replace or remove
  // its copies (a download the server seemed to answer).
  static void RestoreDataFiles() {
    for (const char* folder : {"maps", "pub"})
      std::filesystem::copy(std::filesystem::path(QUARVEL_SAMPLE_SET) / folder, folder,
                            std::filesystem::copy_options::recursive |
                                std::filesystem::copy_options::overwrite_existing);
  }

  // A character chosen on the character screen forgets the files an
  // earlier choice left awaited, all but the NPC and skill tables, which a
  // real server sends then. This one sends no file: a table an earlier
  // input left awaited would have the next entry ask for it instead of
  // loading the tables RestoreDataFiles put back, and the game would start
  // with that table empty (no spell could be cast).
  void ForgetAwaitedFiles() {
    std::lock_guard lock(form_.WorldMutex());
    auto* menu = dynamic_cast<ui::MenuController*>(assembly_.Hub()->Controllers().menu.get());
    if (menu == nullptr) return;
    for (int reason = protocol::DataFileSteps::kFirstReason;
         reason <= protocol::DataFileSteps::kLastReason; ++reason)
      menu->SetBusyReason(reason, false);
  }

  // The map's and the four tables' revisions and sizes as the client has
  // them after RestoreDataFiles, so that nothing is downloaded.
  static std::string CheckValues() {
    const std::string map = FileBytes("maps/00001.qmf");
    std::string values =
        protocol::NumberCode::EncodeNumber(1, 2) + map.substr(3, 4) +
        protocol::NumberCode::EncodeNumber(static_cast<std::uint32_t>(map.size()), 3);
    for (const char* table :
         {"pub/dat001.qif", "pub/dtn001.qnf", "pub/dsl001.qsf", "pub/dat001.qcf"})
      values += FileBytes(table).substr(3, 6);
    return values;
  }

  static std::string CharacterChosen() {
    using dispatch::test::kSep;
    using dispatch::test::Num;
    std::string numbers(98, static_cast<char>(1));
    numbers[0] = Num(2, 1)[0];           // class
    numbers.replace(1, 3, "QV ");        // guild tag
    numbers.replace(5, 1, Num(7, 1));    // level
    numbers.replace(14, 2, Num(30, 2));  // hit points
    numbers.replace(16, 2, Num(30, 2));
    return Num(kReplyChosen, 2) + Num(kSessionId, 2) + Num(kEnterId, 4) + CheckValues() + "aria" +
           kSep + "Wanderer" + kSep + kSep + kSep + numbers;
  }

  static std::string EnterReply() {
    using dispatch::test::CharacterEntry;
    using dispatch::test::kSep;
    using dispatch::test::Num;
    std::string fields = Num(kReplyEnter, 2) + kSep + "Welcome" + kSep + "News" + kSep;
    for (int n = 1; n < 8; ++n) fields += kSep;
    // Gold and one more item; two spells.
    fields += Num(2, 1) + Num(50, 1) + Num(1, 2) + Num(120, 4) + Num(2, 2) + Num(3, 4) + kSep;
    fields += Num(1, 2) + Num(1, 2) + Num(2, 2) + Num(3, 2) + kSep;
    // The own character and one beside it, an NPC, gold on the ground.
    const std::string npcs =
        Num(1, 1) + Num(1, 2) + Num(kOwnCell, 1) + Num(kOwnCell + 2, 1) + Num(0, 1);
    const std::string items = Num(601, 2) + Num(1, 2) + Num(6, 1) + Num(9, 1) + Num(1, 3);
    return fields +
           dispatch::test::NearbyRecord({{"aria", CharacterEntry(kOwnId, kOwnCell, kOwnCell)},
                                         {"Corin", CharacterEntry(2301, kOwnCell + 2, kOwnCell)}},
                                        npcs, items);
  }

  std::uint32_t ServerAnswer() const {
    return static_cast<std::uint32_t>(
        protocol::Client::ComputeHandshakeAnswer(connection_.GetChallenge()));
  }

  // The init reply that accepts the connection, with the keys and the own
  // id of the game and the server's answer.
  void Accept(std::uint32_t answer) {
    std::string accepted = {'\xFF', '\xFF', 2, 10, 20, kReceiveKey, 13};
    accepted += protocol::NumberCode::EncodeNumber(kOwnId, 2) +
                protocol::NumberCode::EncodeNumber(answer, 3);
    Receive(Frame(accepted));
  }

  // The connection's events as a server that accepts the client brings
  // them, up to the game; or only the init reply again when the last input
  // left the server unproven.
  void EnterIfOut() {
    {
      std::lock_guard lock(form_.WorldMutex());
      if (connection_.IsAccepted() && assembly_.Hub()->GetState() == core::kStateGame) {
        if (connection_.GetServerAnswer() == static_cast<std::int32_t>(ServerAnswer())) return;
      } else {
        if (connection_.IsAccepted()) connection_.OnDisconnect();
        connection_.OnConnect();
      }
    }
    // A connection lost on the main screen leaves a box there, and typing
    // off until the player closes it, with Escape here.
    if (InMenu()) {
      Play({PressKind::Key, {}, platform::DIK_ESCAPE, {}});
      LogicTick();
    }
    Accept(ServerAnswer());
    if (assembly_.Hub()->GetState() == core::kStateGame) return;
    RestoreDataFiles();
    ForgetAwaitedFiles();
    Send(kReply, kWelcome, CharacterChosen());
    AwaitEnterRequest();
    Send(kReply, kWelcome, EnterReply());
    Ticks();
    std::lock_guard lock(form_.WorldMutex());
    if (assembly_.Hub()->GetState() != core::kStateGame) {
      std::fputs("fuzz: the client did not enter the game\n", stderr);
      std::abort();
    }
  }

  // With every data file at hand, the character screen's busy box waits
  // some 240 ms steps of the logic, then pauses for some of its frames, and
  // the client loads its data tables and asks to enter: the loops run until
  // it has, the logic alone while nothing but the wait is drawn (bounded,
  // for a client that never would).
  void AwaitEnterRequest() {
    const auto pausing = [this] {
      std::lock_guard lock(form_.WorldMutex());
      const auto* menu =
          dynamic_cast<const ui::MenuController*>(assembly_.Hub()->Controllers().menu.get());
      return menu != nullptr && menu->NextFilePause() != 0;
    };
    for (int tick = 0; tick < kEnterRequestTicks && !pausing(); ++tick) LogicTick();
    for (int tick = 0; tick < kEnterRequestTicks && pausing(); ++tick) form_.OnRenderTick();
  }

  // The statics made while the client is made end after it, when the
  // process ends: the mixer's and FluidSynth's tables are made here, not by
  // a sound thread later, for the client's sound threads use them until the
  // client ends.
  const platform::MixerLibrary* mixer_ =
      platform::MixerLibrary::Load(platform::AudioOutput::kMixerLibrary);
  const platform::FluidSynthLibrary* fluid_ = platform::FluidSynthLibrary::Load();
  const test_support::RefusingPort serverPort_;
  const std::filesystem::path data_ = DataFolder(serverPort_.Port());
  test_support::ScopedEnvironment path_{"PATH", PathWithoutBrowser()};
  test_support::ScopedEnvironment video_{"SDL_VIDEODRIVER", "dummy"};
  test_support::ScopedEnvironment audio_{"SDL_AUDIODRIVER", "dummy"};
  test_support::ScopedEnvironment config_{"XDG_CONFIG_HOME", (Folder().Path() / "home").string()};
  test_support::ScopedEnvironment runtime_{"XDG_RUNTIME_DIR", (Folder().Path() / "run").string()};
  core::SdlDevices devices_;
  app::QuarvelAssembly assembly_{devices_};
  core::TMainForm form_{assembly_, devices_, Options()};
  protocol::Client& connection_ = *Started();

  static core::TMainForm::Options Options() {
    core::TMainForm::Options options;
    options.startLoops = false;
    options.showMessage = [](platform::MessageKind, const std::string& text) {
      std::fprintf(stderr, "fuzz: the client's start-up says: %s\n", text.c_str());
    };
    return options;
  }

  protocol::Client* Started() {
    auto* connection =
        form_.Started() ? dynamic_cast<protocol::Client*>(assembly_.SocketEvents()) : nullptr;
    if (connection == nullptr) {
      std::fputs("fuzz: the client did not start on the sample data\n", stderr);
      std::abort();
    }
    return connection;
  }
};

}  // namespace fuzz
