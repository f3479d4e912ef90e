// The start-up sequence of the main window, against a recording composition
// root and scripted devices, in a folder holding the required data files.
#include <SDL.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/file_controller.h"
#include "core/main_form.h"
#include "support/child_process.h"
#include "support/client_folder.h"
#include "support/counting_screen.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace core {
namespace {

namespace fs = std::filesystem;

// Requests and drag images, written to the same log as the assembly.
class RecordingRequests final : public CoreRequestService {
 public:
  // Each recorder writes into the fixture's log by reference, so that log must outlive it. Request
  // and drag events then interleave with the assembly's entries in one sequence.
  explicit RecordingRequests(std::vector<std::string>& log) : log_(log) {}
  void SendAccount2(const std::string&, const std::string&) override { log_.push_back("account2"); }
  void SendAccount6Basic(const std::array<std::string, 5>&) override {
    log_.push_back("account6");
  }
  void SendRefresh1() override { log_.push_back("refresh"); }

 private:
  std::vector<std::string>& log_;
};

class RecordingDrags final : public DragImageService {
 public:
  explicit RecordingDrags(std::vector<std::string>& log) : log_(log) {}
  std::array<bool, 3> asks{};
  // Each panel's request is answered true at most once, because exchange clears it as it is taken.
  bool TakeDragRedraw(Panel panel) override {
    log_.push_back("take " + std::to_string(static_cast<int>(panel)));
    return std::exchange(asks[static_cast<int>(panel)], false);
  }
  void DrawDrag(Panel panel) override {
    log_.push_back("draw " + std::to_string(static_cast<int>(panel)));
  }
  void UndoDrag(Panel panel) override {
    log_.push_back("undo " + std::to_string(static_cast<int>(panel)));
  }

 private:
  std::vector<std::string>& log_;
};

class RecordingMouser final : public MouserService {
 public:
  explicit RecordingMouser(std::vector<std::string>& log) : log_(log) {}
  // Points are logged as x,y after the form has mapped them, so tests see logical coordinates.
  void StoreMove(platform::Point p) override { Log("move", p); }
  void MouseDown(platform::Point p, bool notLeft) override {
    Log(notLeft ? "down other" : "down left", p);
  }
  void MouseUp() override { log_.push_back("up"); }
  void Wheel(std::int32_t direction) override {
    log_.push_back("wheel " + std::to_string(direction));
  }
  void Play() override { log_.push_back("play"); }

 private:
  void Log(const std::string& what, platform::Point p) {
    log_.push_back(what + " " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
  std::vector<std::string>& log_;
};

// The keyboard handler as the main window sees it.
class RecordingKeyBoard final : public KeyBoardService {
 public:
  // Refuses every take and only counts them.
  bool TakeDeleteLatch() override {
    ++latchTakes;
    return false;
  }
  void SetClipboardText(std::string text) override { clipboards.push_back(std::move(text)); }
  int latchTakes = 0;
  std::vector<std::string> clipboards;
};

class RecordingAssembly final : public ClientAssembly {
 public:
  // The recorders get the log from the parameter, so they do not depend on the order in which
  // members are initialized.
  explicit RecordingAssembly(std::vector<std::string>& log)
      : requests(log), drags(log), mouser(log), log_(log) {}
  RecordingRequests requests;
  RecordingDrags drags;
  RecordingMouser mouser;
  RecordingKeyBoard keyBoard;
  // Only the Hub gets a real object, built with the skip-intro setting from the form's config;
  // every other singleton is only logged.
  void Create(Singleton which, TMainForm& form) override {
    log_.push_back("create " + std::to_string(static_cast<int>(which)));
    if (which == Singleton::Hub)
      hub_ = std::make_unique<AnimationController>(form.GetConfig().GetSkipIntro(),
                                                   HubControllers{}, HubServices{});
  }
  void UseThemeModules(const std::string& first, const std::string& second) override {
    log_.push_back("theme " + first + " " + second);
  }
  // Returns null until the Hub singleton has been created.
  AnimationController* Hub() override { return hub_.get(); }
  // No sound controller or edits service is supplied.
  SfxControllerService* Sfx() override { return nullptr; }
  MouserService* Mouser() override { return &mouser; }
  EditsService* Edits() override { return nullptr; }
  KeyBoardService* KeyBoard() override { return &keyBoard; }
  SocketEventService* SocketEvents() override { return &socketEvents_; }
  CoreRequestService* Requests() override { return &requests; }
  DragImageService* DragImages() override { return &drags; }
  // Only the render slot is filled, so each render tick adds just render to the log from the loop
  // work.
  LoopWork BuildLoopWork(TMainForm&) override {
    log_.push_back("loops");
    LoopWork work;
    work.render = [this] { log_.push_back("render"); };
    return work;
  }
  void Release() override { log_.push_back("release"); }

 private:
  // The connection's socket events, logged.
  class SocketRecorder final : public SocketEventService {
   public:
    explicit SocketRecorder(std::vector<std::string>& log) : log_(log) {}
    void OnConnect() override { log_.push_back("socket connect"); }
    // Reports that nothing was read.
    bool OnRead() override {
      log_.push_back("socket read");
      return false;
    }
    void OnDisconnect() override { log_.push_back("socket disconnect"); }
    void OnError() override { log_.push_back("socket error"); }

   private:
    std::vector<std::string>& log_;
  };

  std::vector<std::string>& log_;
  std::unique_ptr<AnimationController> hub_;
  // Initialized after log_, which is declared before it.
  SocketRecorder socketEvents_{log_};
};

class ScriptedDevices final : public DeviceFactory {
 public:
  explicit ScriptedDevices(std::vector<std::string>& log) : log_(log) {}
  bool input = true;
  std::vector<bool> soundDevices = {true};
  bool draw = true;
  bool surfaces = true;
  bool CreateInput() override {
    log_.push_back("input");
    return input;
  }
  void ReleaseInput() override { log_.push_back("release input"); }
  std::vector<std::string> EnumerateSoundDevices() override {
    log_.push_back("enumerate sound");
    // Gives one name per scripted entry; CreateSoundDevice(i) then answers entry i.
    return std::vector<std::string>(soundDevices.size(), "device");
  }
  bool CreateSoundDevice(std::size_t index) override {
    log_.push_back("sound " + std::to_string(index));
    return soundDevices[index];
  }
  void ReleaseSound() override { log_.push_back("release sound"); }
  bool CreateDraw(platform::Window&) override {
    log_.push_back("draw");
    return draw;
  }
  bool CreateSurfaces(platform::Window& window) override {
    log_.push_back("surfaces");
    // The counting screen is installed even when creation is scripted to fail. Its counts land in
    // screen, where the tests read them.
    window.UseScreen(std::make_unique<test_support::CountingScreen>(screen));
    return surfaces;
  }
  // What the window asked of its screen.
  test_support::CountingScreen::Counts screen;

 private:
  std::vector<std::string>& log_;
};

class MainFormStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Dummy drivers let the window, audio and clipboard run without a display or sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    previous_ = fs::current_path();
    // The form reads its files relative to the working folder, which stays the temporary folder
    // until TearDown.
    fs::current_path(folder_.Path());
    test_support::WriteRequiredFiles(folder_.Path());
    WriteSettings("");
  }
  // Runs before folder_ is destroyed, so the process does not sit in a deleted folder.
  void TearDown() override { fs::current_path(previous_); }

  static void WriteSettings(const std::string& extraLines) {
    fs::create_directories("config");
    // Rewrites the settings each time; extra lines fall under the client section, after SKIPINTRO.
    std::ofstream("config/setup.ini") << "[client]\nSKIPINTRO=on\n" << extraLines;
  }
  static void WriteTheme(const std::string& base, const std::string& target) {
    fs::create_directories("gfx/themes");
    // For the target 0.2, the major version is the first character, 0, and the minor version is
    // the text after the dot, 2.
    std::ofstream("gfx/themes/" + base + "000.ini")
        << "ThemeName=" << base << "\nThemeDesc=Falling leaves\nThemeAuthor=Anonymous\nThemeVersion=1\n"
        << "TargetMajorVersion=" << target.substr(0, 1)
        << "\nTargetMinorVersion=" << target.substr(2) << "\n";
    // These are the two graphics files the theme hands to the assembly.
    std::ofstream("gfx/themes/" + base + "001.qgf") << "m";
    std::ofstream("gfx/themes/" + base + "002.qgf") << "m";
  }

  std::unique_ptr<TMainForm> Start() {
    TMainForm::Options options;
    // No loops are started, so the tests drive the ticks by hand.
    options.startLoops = false;
    // Dialogs are captured instead of shown, and a dialog marker in the log keeps their place
    // among the other events.
    options.showMessage = [this](platform::MessageKind kind, const std::string& text) {
      dialogs_.push_back({kind, text});
      log_.push_back("dialog");
    };
    return std::make_unique<TMainForm>(assembly_, devices_, options);
  }

  std::vector<std::string> CreatedNames() const {
    std::vector<std::string> created;
    for (const auto& line : log_)
      if (line.rfind("create ", 0) == 0) created.push_back(line);
    return created;
  }

  test_support::TempFolder folder_;
  fs::path previous_;
  std::vector<std::string> log_;
  std::vector<std::pair<platform::MessageKind, std::string>> dialogs_;
  // These hold references to log_, which is declared above them, so log_ outlives them.
  RecordingAssembly assembly_{log_};
  ScriptedDevices devices_{log_};
};

std::string Created(Singleton s) { return "create " + std::to_string(static_cast<int>(s)); }

TEST_F(MainFormStartupTest, CreatesEverythingInOrderAndStarts) {
  auto form = Start();
  ASSERT_TRUE(form->Started());
  EXPECT_TRUE(dialogs_.empty());
  // Five singletons are created before the devices, which come in the order input, sound, draw,
  // surfaces. The remaining singletons follow, and the loop work is built last.
  const std::vector<std::string> expected = {
      Created(Singleton::ChatLog),     Created(Singleton::LayoutStore),
      Created(Singleton::Fonts),       Created(Singleton::ModuleStore),
      Created(Singleton::BitmapCopier), "input",
      "enumerate sound",               "sound 0",
      "draw",                          "surfaces",
      Created(Singleton::SoundMapper), Created(Singleton::MagicMapper),
      Created(Singleton::WeaponMapper), Created(Singleton::KeyBoard),
      Created(Singleton::Mouser),      Created(Singleton::SfxController),
      Created(Singleton::Hub),         Created(Singleton::GfxController),
      Created(Singleton::MapController), Created(Singleton::Blender),
      Created(Singleton::Players),     Created(Singleton::Npcs),
      Created(Singleton::Effects),     Created(Singleton::MapItems),
      Created(Singleton::ItemValues),  Created(Singleton::NpcValues),
      Created(Singleton::SkillValues), Created(Singleton::ClassValues),
      Created(Singleton::Edits),       Created(Singleton::EditCanvas),
      Created(Singleton::PrepareGraphics), Created(Singleton::Client),
      "loops"};
  EXPECT_EQ(log_, expected);
  EXPECT_EQ(form->GetConfig().GetSoundBuffers(), 6 + 1) << "default 6, counted up once";
  ASSERT_NE(form->Loops(), nullptr);
}

TEST_F(MainFormStartupTest, AMissingFileEndsStartupWithTheFileDialogOnly) {
  // Two files are removed; the graphics file comes first in the check order and is the one named.
  fs::remove("gfx/gfx025.qgf");
  fs::remove("music/track001.mid");
  auto form = Start();
  EXPECT_FALSE(form->Started());
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].first, platform::MessageKind::Error);
  EXPECT_NE(dialogs_[0].second.find("Corrupt file : gfx/gfx025.qgf\n\n"), std::string::npos);
  // The missing-file dialog has its own text, without the general start-failure header, and no
  // singleton is created.
  EXPECT_EQ(dialogs_[0].second.find("could not start"), std::string::npos);
  EXPECT_TRUE(CreatedNames().empty());
}

struct DeviceFailureCase {
  const char* name;
  void (*script)(ScriptedDevices&);
  const char* reason;
  std::vector<std::string> releases;
};

TEST_F(MainFormStartupTest, EachDeviceFailureShowsItsDialogAndEnds) {
  // Each case fails one device. Releases come from the assembly first, then from the devices in
  // reverse order of creation. An input failure releases only input, because no sound device
  // exists yet.
  const DeviceFailureCase cases[] = {
      {"input", [](ScriptedDevices& d) { d.input = false; }, "keyboard or mouse",
       {"release", "release input"}},
      {"draw", [](ScriptedDevices& d) { d.draw = false; }, "(min v.7) runtime",
       {"release", "release sound", "release input"}},
      {"surfaces", [](ScriptedDevices& d) { d.surfaces = false; }, "surfaces could not",
       {"release", "release sound", "release input"}},
  };
  for (const auto& c : cases) {
    log_.clear();
    dialogs_.clear();
    // The shared devices and log are reset, so each case starts from the same script.
    devices_.input = devices_.draw = devices_.surfaces = true;
    c.script(devices_);
    auto form = Start();
    EXPECT_FALSE(form->Started()) << c.name;
    ASSERT_EQ(dialogs_.size(), 1u) << c.name;
    EXPECT_NE(dialogs_[0].second.find("Quarvel could not start, because of error(s)\n\nReason: "),
              std::string::npos);
    EXPECT_NE(dialogs_[0].second.find(c.reason), std::string::npos) << c.name;
    EXPECT_EQ(std::vector<std::string>(log_.end() - c.releases.size(), log_.end()), c.releases)
        << c.name;
    // The five singletons created before the device step exist, and none created after it.
    EXPECT_EQ(CreatedNames().size(), 5u) << c.name << ": nothing after the failing step";
  }
}

TEST_F(MainFormStartupTest, NoSoundDeviceMeansSilenceWithoutADialog) {
  WriteSettings("SOUND=50\n");
  // The first device fails and the second is used, so the sound setting of 50 survives.
  devices_.soundDevices = {false, true};
  {
    auto form = Start();
    EXPECT_EQ(form->GetConfig().GetSound(), 50) << "the second device was taken";
  }
  log_.clear();
  // With no working device, the client starts silent: sound and saved sound drop to 0 without a
  // dialog.
  devices_.soundDevices = {false};
  auto form = Start();
  EXPECT_TRUE(form->Started());
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_EQ(form->GetConfig().GetSound(), 0);
  EXPECT_EQ(form->GetConfig().GetSavedSound(), 0);
}

TEST_F(MainFormStartupTest, SettingsStartupChanges) {
  WriteSettings("SOUNDBUFFERS=4\nFULLSCREEN=on\nBUILDVERSION=31\n");
  auto form = Start();
  // A buffer count of 4 is counted up once to 5, just as the default 6 becomes 7.
  EXPECT_EQ(form->GetConfig().GetSoundBuffers(), 5);
  // FULLSCREEN=on still leaves the form windowed.
  EXPECT_FALSE(form->GetConfig().GetFullscreen());
  // The build revision comes from BUILDVERSION.
  EXPECT_EQ(form->GetVersion().revision, 31);
}

TEST_F(MainFormStartupTest, DebugShowsAWarningAndGoesOn) {
  WriteSettings("DEBUG=on\nBUILDVERSION=31\n");
  auto form = Start();
  EXPECT_TRUE(form->Started());
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].first, platform::MessageKind::Warning);
  EXPECT_EQ(dialogs_[0].second,
            "Quarvel Online 0.3.29 J\n\nDEBUGMODE, Erase config.ini file to fix")
      << "the header keeps the version before BUILDVERSION";
}

TEST_F(MainFormStartupTest, AnOutdatedThemeWarnsAndIsStillUsed) {
  // The theme targets 0.2, which the dialog below reports as not up to date.
  WriteTheme("Autumn", "0.2");
  WriteSettings("THEMEFILE=Autumn000.ini\n");
  auto form = Start();
  EXPECT_TRUE(form->Started());
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].first, platform::MessageKind::Information);
  // The dialog names the theme in lower case.
  EXPECT_NE(dialogs_[0].second.find("Installed theme [autumn ] is not up-to-date."),
            std::string::npos);
  // The outdated theme's two graphics files are still handed to the assembly.
  EXPECT_NE(std::find(log_.begin(), log_.end(),
                      "theme gfx/themes/Autumn001.qgf gfx/themes/Autumn002.qgf"),
            log_.end());
}

TEST_F(MainFormStartupTest, SystemMenuCommandsChangeSettings) {
  auto form = Start();
  Config& config = form->GetConfig();
  // Code 172 sets the scale to 3, 176 sets the status widget to 2, and 193 toggles the WASD keys.
  form->WMSysCommand(172);
  EXPECT_EQ(config.GetScale(), 3);
  form->WMSysCommand(176);
  EXPECT_EQ(config.GetStatusWidget(), 2);
  const bool wasd = config.GetWasdKeys();
  form->WMSysCommand(193);
  EXPECT_NE(config.GetWasdKeys(), wasd);
  form->WMSysCommand(169);  // not ours: nothing
  // 195 leaves the scale at 3.
  form->WMSysCommand(195);
  EXPECT_EQ(config.GetScale(), 3);
}

TEST_F(MainFormStartupTest, TheRenderTickDeliversTheSocketsEventsToTheConnection) {
  // A loopback port that nothing listens on any more.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size), 0);
  ::close(probe);

  auto form = Start();
  ASSERT_TRUE(form->Started());
  log_.clear();
  // The socket's events reach the connection only when a render tick delivers them.
  form->GetClientSocket().Open("127.0.0.1", true, ntohs(address.sin_port));
  test_support::WaitUntil(
      [&] {
        form->OnRenderTick();
        return !form->GetClientSocket().IsActive();
      },
      test_support::kHangBound, std::chrono::milliseconds(2));
  std::vector<std::string> events;
  for (const std::string& line : log_)
    if (line.rfind("socket ", 0) == 0) events.push_back(line);
  // A refused connection yields an error and then a disconnect, with no connect or read.
  EXPECT_EQ(events, (std::vector<std::string>{"socket error", "socket disconnect"}));
}

}  // namespace
}  // namespace core

namespace core {
namespace {

TEST_F(MainFormStartupTest, TheWindowMenuOpensByKeyAndSendsTheChosenCommand) {
  auto form = Start();
  // F10 without Shift leaves the menu closed.
  form->OnKeyDown(platform::DIK_F10, {});
  EXPECT_FALSE(form->SystemMenuOpen()) << "F10 alone does nothing";
  form->OnKeyDown(platform::DIK_F10, {.shift = true});
  ASSERT_TRUE(form->SystemMenuOpen());
  form->OnKeyDown(platform::DIK_ESCAPE, {});
  EXPECT_FALSE(form->SystemMenuOpen());

  // The menu key opens the menu as well.
  form->OnKeyDown(platform::DIK_APPS, {});
  ASSERT_TRUE(form->SystemMenuOpen());
  // Game, Minimap, Widget, Size: the fourth submenu, its second entry.
  for (const std::uint8_t key : {platform::DIK_DOWN, platform::DIK_DOWN, platform::DIK_DOWN,
                                 platform::DIK_RIGHT, platform::DIK_DOWN})
    form->OnKeyDown(key, {});
  // Moving through the menu changes nothing until Return chooses the entry.
  EXPECT_EQ(form->GetConfig().GetScale(), 1);
  form->OnKeyDown(platform::DIK_RETURN, {});
  EXPECT_FALSE(form->SystemMenuOpen());
  EXPECT_EQ(form->GetConfig().GetScale(), 2);
  // At scale 2, the client area is twice the logical screen: 1280 by 960.
  EXPECT_EQ(form->GetWindow().ClientSize(), (platform::Size{1280, 960}));
}

TEST_F(MainFormStartupTest, MouseEventsReachTheMouseHandlerOnTheLogicalScreen) {
  WriteSettings("SCALE=2\n");
  auto form = Start();
  ASSERT_EQ(form->GetWindow().ClientSize(), (platform::Size{1280, 960}));
  log_.clear();
  // The form divides window coordinates by the scale of 2, so 1279,959 becomes 639,479 and 200,100
  // becomes 100,50.
  form->OnMouseMove({1279, 959}, {});
  form->OnMouseDown(platform::MouseButton::Left, {200, 100}, {});
  // Any button but the left one is logged as down other.
  form->OnMouseDown(platform::MouseButton::Right, {3, 3}, {});
  form->OnMouseUp(platform::MouseButton::Left, {0, 0}, {});
  form->OnMouseWheel(1, {0, 0}, {});
  // A wheel delta of 1 reaches the handler as 1, and -2 reaches it as 2.
  form->OnMouseWheel(-2, {0, 0}, {});
  EXPECT_EQ(log_, (std::vector<std::string>{"move 639,479", "down left 100,50", "down other 1,1",
                                            "up", "wheel 1", "wheel 2"}));
}

TEST_F(MainFormStartupTest, RefreshCommandSendsItsRequest) {
  auto form = Start();
  log_.clear();
  // Code 192 sends only the refresh request.
  form->WMSysCommand(192);
  EXPECT_EQ(log_, (std::vector<std::string>{"refresh"}));
}

TEST_F(MainFormStartupTest, DragImagesAreDrawnForThePresentationAndTakenAwayAfter) {
  auto form = Start();
  AnimationController& hub = *assembly_.Hub();
  // Game state with the spells tab open is the setting in which the log below shows panel 1 drawn.
  hub.SetState(kStateGame);
  hub.SetSubState(kTabSpells);
  form->SetDragImage(true);
  // Only panel 1 has a pending redraw request.
  assembly_.drags.asks = {false, true, false};
  log_.clear();
  form->OnRenderTick();
  // The inventory's own request is asked and refused; the spell image is
  // drawn, and then the present flag stands for the skills' request.
  EXPECT_EQ(log_, (std::vector<std::string>{"render", "take 0", "take 1", "draw 1", "undo 1"}));

  log_.clear();
  form->SetDragImage(false);
  // With the drag image off, no panel is asked.
  form->OnRenderTick();
  EXPECT_EQ(log_, (std::vector<std::string>{"render"}));
}

TEST_F(MainFormStartupTest, TheOpenMenuIsShownOverThePictureAndLeavesItAsItWas) {
  auto form = Start();
  // Clears the picture to one colour, so any pixel the menu leaves behind shows up.
  form->OffscreenSurface().Clear(0x336699);
  form->OnKeyDown(platform::DIK_APPS, {});
  form->OnRenderTick();
  // Every seventh pixel in each direction is sampled across the logical screen.
  for (int y = 0; y < TMainForm::kScreenHeight; y += 7)
    for (int x = 0; x < TMainForm::kScreenWidth; x += 7)
      ASSERT_EQ(form->OffscreenSurface().GetPixel(x, y), 0x336699u) << x << "," << y;
}

TEST_F(MainFormStartupTest, TheClipboardIsHandedToTheKeyboardAsCtrlAndCtrlVGoDown) {
  auto form = Start();
  ASSERT_TRUE(form->Started());
  // Set before Ctrl goes down, so the first hand-over carries this text.
  SDL_SetClipboardText("Gr\xC3\xBC\xC3\x9F" "e");
  const platform::Modifiers ctrl{false, true, false};
  // Ctrl going down hands the clipboard to the keyboard once.
  form->OnKeyDown(platform::DIK_LCONTROL, ctrl);
  // Ctrl+A and a plain V hand nothing over.
  form->OnKeyDown(platform::DIK_A, ctrl);
  form->OnKeyDown(platform::DIK_V, {});
  SDL_SetClipboardText("new");
  // Ctrl+V hands over the new clipboard text.
  form->OnKeyDown(platform::DIK_V, ctrl);
  // The expected bytes differ from those set, so the text is converted on its way to the keyboard.
  const std::vector<std::string> expected = {"Gr\xFC\xDF" "e", "new"};
  EXPECT_EQ(assembly_.keyBoard.clipboards, expected);
}

TEST_F(MainFormStartupTest, ThePictureIsPresentedOnlyWhenDrawnIntoAndAskedFor) {
  using Counts = test_support::CountingScreen::Counts;
  auto form = Start();
  ASSERT_TRUE(form->Started());
  const Counts& counts = devices_.screen;
  form->OnRenderTick();
  form->OnRenderTick();
  EXPECT_EQ(counts, (Counts{0, 0})) << "nothing drawn, nothing asked";

  form->OffscreenSurface().Clear(0x102030);
  form->OnRenderTick();
  EXPECT_EQ(counts, (Counts{0, 0})) << "drawn, but no renderer asked";
  // With a picture drawn and a present requested, both counts reach 1 on the next tick. The
  // following tick adds nothing, because the request was used up.
  form->RaisePresent();
  form->OnRenderTick();
  EXPECT_EQ(counts, (Counts{1, 1}));
  form->OnRenderTick();
  EXPECT_EQ(counts, (Counts{1, 1}));

  form->RaisePresent();
  form->OnRenderTick();
  EXPECT_EQ(counts, (Counts{1, 1})) << "asked, but nothing drawn since";
}

TEST_F(MainFormStartupTest, ActivationTakesTheKeyboardsDeleteLatch) {
  auto form = Start();
  // Activating the window takes the keyboard's delete latch once.
  form->OnActivate();
  EXPECT_EQ(assembly_.keyBoard.latchTakes, 1);
}

}  // namespace
}  // namespace core
