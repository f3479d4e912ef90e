#include "core/main_form.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/animation_controller.h"
#include "core/branding.h"
#include "core/config.h"
#include "core/file_controller.h"
#include "core/program_state.h"
#include "core/request_service.h"
#include "core/string_container.h"
#include "core/system_menu.h"
#include "core/ui_services.h"
#include "core/window_metrics.h"
#include "platform/trace.h"
#include "themes/file_themes.h"

namespace core {

namespace {

constexpr std::chrono::milliseconds kLogicTick{6};
constexpr std::int32_t kRequiredThemeMajor = 0;
constexpr std::int32_t kRequiredThemeMinor = 3;
constexpr std::int32_t kClickSound = 4;
constexpr std::int32_t kQuitQuestionText = 36;
// Message box with confirm and cancel buttons, whose confirmation quits.
constexpr std::int32_t kTwoButtons = 3;
constexpr std::int32_t kQuitPurpose = 2;

constexpr Singleton kBeforeTheme[] = {Singleton::ChatLog, Singleton::LayoutStore, Singleton::Fonts,
                                      Singleton::ModuleStore, Singleton::BitmapCopier};
constexpr Singleton kAfterDevices[] = {
    Singleton::SoundMapper, Singleton::MagicMapper,   Singleton::WeaponMapper,
    Singleton::KeyBoard,    Singleton::Mouser,        Singleton::SfxController,
    Singleton::Hub,         Singleton::GfxController, Singleton::MapController,
    Singleton::Blender,     Singleton::Players,       Singleton::Npcs,
    Singleton::Effects,     Singleton::MapItems,      Singleton::ItemValues,
    Singleton::NpcValues,   Singleton::SkillValues,   Singleton::ClassValues,
    Singleton::Edits,       Singleton::EditCanvas,    Singleton::PrepareGraphics,
    Singleton::Client};

}  // namespace

TMainForm::TMainForm(ClientAssembly& assembly, DeviceFactory& devices, Options options)
    : assembly_(assembly),
      devices_(devices),
      options_(std::move(options)),
      defaultRandom_(static_cast<std::uint32_t>(std::time(nullptr))),
      window_(kProductName, {kScreenWidth, kScreenHeight}),
      offscreenSurface_(kScreenWidth, kScreenHeight) {
  if (options_.random == nullptr) options_.random = &defaultRandom_;
  if (options_.clock == nullptr) options_.clock = &defaultClock_;
  if (!options_.showMessage) {
    options_.showMessage = [](platform::MessageKind kind, const std::string& text) {
      platform::ShowMessage(kind, kProductName, text);
    };
  }
  FormCreate();
}

TMainForm::~TMainForm() {
  FormClose();
  FormDestroy();
}

void TMainForm::ShowDialog(platform::MessageKind kind, const std::string& text) {
  options_.showMessage(kind, text);
}

bool TMainForm::FormCreate() {
  // 1-2: version, the locator and the dialog header (the version before BUILDVERSION).
  version_ = StartupDialogs::Version{};
  files_ = std::make_unique<FileController>(*options_.random);
  header_ = StartupDialogs::Header(version_);

  // 3: the data files the client cannot run without.
  if (!files_->Check()) {
    ShowDialog(platform::MessageKind::Error,
               StartupDialogs::FileDialog(header_, files_->ErrorText(), files_->FailingKind()));
    files_.reset();
    return false;
  }

  // 4: settings, theme reader, texts, then the singletons that come before the theme.
  // The program folder is the working folder: screenshots go beside the data.
  config_ = std::make_unique<Config>(Config::Mode::Client, ".", "./quarvel");
  themes_ = std::make_unique<themes::FileThemes>("gfx/themes/", kRequiredThemeMajor,
                                                 kRequiredThemeMinor);
  texts_ = std::make_unique<StringContainer>(*files_, config_->GetLanguage());
  for (const Singleton which : kBeforeTheme) assembly_.Create(which, *this);

  // 5: the theme; its modules stand in for graphics files 1 and 2.
  if (themes_->Load(config_->GetThemeFile())) {
    if (themes_->IsOutdated()) {
      ShowDialog(platform::MessageKind::Information,
                 StartupDialogs::OutdatedThemeDialog(header_, themes_->GetName(), kRequiredThemeMajor,
                                                     kRequiredThemeMinor, themes_->GetTargetMajor(),
                                                     themes_->GetTargetMinor()));
    }
    assembly_.UseThemeModules(themes_->GetModule1Path(), themes_->GetModule2Path());
  }

  // 7-9: size and the client always in a window; the place follows the
  // final size.
  window_.SetClientSize({kScreenWidth, kScreenHeight});
  frameExtraHeight_ = 0;
  rememberedFullscreen_ = config_->GetFullscreen();
  config_->SetFullscreen(false);

  // 10-13: the devices.
  bool devicesOk = true;
  CreateDevices(devicesOk);
  if (!devicesOk) return false;

  // 14-15: every other singleton, the screens' graphics and the connection.
  for (const Singleton which : kAfterDevices) assembly_.Create(which, *this);

  // 16-18: flags, presentation and the final size.
  present_ = viewportRedraw_ = dragImage_ = 0;
  if (config_->GetSkipIntro()) {
    if (SfxControllerService* sfx = assembly_.Sfx()) sfx->PlayMusic(1);
  }
  frameExtraHeight_ = WindowMetrics::StartupSizing(config_->GetScale(),
                                                   config_->GetForceClientSize(), 500)
                          .frameExtraHeight;
  window_.SetClientSize(WindowMetrics::ClientAreaSize(config_->GetScale()));

  // 20-23.
  if (config_->GetBuildVersion() > 0)
    version_.revision = static_cast<std::int16_t>(config_->GetBuildVersion());
  if (rememberedFullscreen_) window_.SetClientSize(window_.ScreenSize());
  // Placed once its size is final: centred by its scaled size, so that a
  // scaled window lies whole on the screen.
  PlaceWindow();
  if (config_->GetDebug())
    ShowDialog(platform::MessageKind::Warning, StartupDialogs::DebugWarning(header_));
  config_->SetSoundBuffers(config_->GetSoundBuffers() + 1);

  // 25-28: the loops, and the client is started.
  LoopWork work = assembly_.BuildLoopWork(*this);
  work.render = [this, stateRenderer = std::move(work.render)] {
    if (stateRenderer) stateRenderer();
    RenderMainLoop();
  };
  work.paintFullDelayed = [this] { PaintFullDelayed(); };
  work.takePrintScreen = [this] {
    return keyboard_.TakePrintScreen() || keyboard_.IsDown(platform::DIK_SYSRQ);
  };
  loops_ = std::make_unique<GameLoops>(std::move(work), assembly_.Hub(), assembly_.Sfx(),
                                       config_->GetDebug());
  started_ = true;
  counterStartTime_ = options_.clock->UnixSeconds();
  // Last: everything the logic tick reads is in place before its thread
  // starts, and the thread's start orders those writes before its first tick.
  if (options_.startLoops) multimediaTimer_.Start(kLogicTick, [this] { MultimediaTimerProc(); });
  return true;
}

void TMainForm::PlaceWindow() {
  const platform::Point position = config_->GetPosition();
  if (position.x < 0) {
    // DESKTOP (-2) and CENTER (-1): the window manager's desktop is the
    // screen here, so both centre the window on its display.
    window_.Centre();
  } else {
    window_.SetPosition(position);
  }
}

void TMainForm::CreateDevices(bool& ok) {
  inputCreated_ = devices_.CreateInput();
  if (!inputCreated_) {
    FailStartup(StartupDialogs::DeviceFailure::Input);
    ok = false;
    return;
  }
  keyboard_.Acquire();

  if (config_->GetSound() > 0) {
    const std::vector<std::string> devices = devices_.EnumerateSoundDevices();
    for (std::size_t i = 0; i < devices.size() && !soundCreated_; ++i)
      soundCreated_ = devices_.CreateSoundDevice(i);
    if (!soundCreated_) {
      // No sound device: the client runs silently, without a word.
      config_->SetSavedSound(0);
      config_->SetSound(0);
    }
  }

  window_.SetAlwaysOnTop(config_->GetStayOnTop());
  window_.SetResizable(config_->GetSizeable());

  if (!devices_.CreateDraw(window_)) {
    FailStartup(StartupDialogs::DeviceFailure::DrawRuntime);
    ok = false;
    return;
  }
  if (!devices_.CreateSurfaces(window_) || offscreenSurface_.IsEmpty()) {
    FailStartup(StartupDialogs::DeviceFailure::Surfaces);
    ok = false;
  }
}

void TMainForm::FailStartup(StartupDialogs::DeviceFailure failure) {
  ShowDialog(platform::MessageKind::Error, StartupDialogs::DeviceDialog(header_, failure));
  assembly_.Release();
  texts_.reset();
  themes_.reset();
  config_.reset();
  files_.reset();
  if (soundCreated_ || failure != StartupDialogs::DeviceFailure::Input) devices_.ReleaseSound();
  devices_.ReleaseInput();
  soundCreated_ = inputCreated_ = false;
}

void TMainForm::Run() {
  if (!started_) return;
  window_.Show();
  window_.RunMessageLoop(*this, keyboard_);
}

bool TMainForm::TakeViewportRedraw() {
  const bool raised = viewportRedraw_ != 0;
  viewportRedraw_ = 0;
  return raised;
}

void TMainForm::CountDrawError() {
  if (loops_ && loops_->CountDrawError() && !config_->GetBlockTransfer())
    config_->SetBlockTransfer(true);
}

std::string TMainForm::VersionString(std::int32_t major, std::int32_t minor,
                                     std::int32_t revision, char letter) {
  std::string text =
      std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
  if (letter != '0') text += letter;
  return text;
}

std::string TMainForm::FormatClock(std::int32_t n) {
  return (n <= 9 ? "0" : "") + std::to_string(n);
}

void TMainForm::OnRenderTick() {
  std::lock_guard lock(worldMutex_);
  if (!started_) return;
  client_.Poll();
  if (loops_) loops_->RenderTick();
}

void TMainForm::OnConnect() { HandleSocketEvent(&SocketEventService::OnConnect); }

bool TMainForm::OnRead() {
  SocketEventService* events = assembly_.SocketEvents();
  if (!started_ || events == nullptr) return false;
  // A read whose handling threw has nothing left to come back for.
  bool more = false;
  HandleGuarded([&] { more = events->OnRead(); });
  return more;
}

void TMainForm::OnDisconnect() { HandleSocketEvent(&SocketEventService::OnDisconnect); }

void TMainForm::OnError() { HandleSocketEvent(&SocketEventService::OnError); }

void TMainForm::HandleSocketEvent(void (SocketEventService::*event)()) {
  SocketEventService* events = assembly_.SocketEvents();
  if (!started_ || events == nullptr) return;
  HandleGuarded([&] { (events->*event)(); });
}

void TMainForm::MultimediaTimerProc() {
  std::lock_guard lock(worldMutex_);
  if (!started_ || !loops_) return;
  HandleGuarded([this] { loops_->LogicTick(); });
}

void TMainForm::OnException(std::string_view what) {
  std::fprintf(stderr, "quarvel: an event's handling failed and was dropped: %.*s\n",
               static_cast<int>(what.size()), what.data());
  std::fflush(stderr);
}

void TMainForm::RenderMainLoop() {
  RenderDrag();
  if (systemMenu_.IsOpen())
    RenderSystemMenu();
  else
    RenderOffscreenToPrimary();
  RenderDragUndo();
}

void TMainForm::RenderDrag() {
  dragDrawn_ = {};
  DragImageService* drags = assembly_.DragImages();
  AnimationController* hub = assembly_.Hub();
  if (dragImage_ == 0 || drags == nullptr || hub == nullptr) return;
  using Panel = DragImageService::Panel;
  constexpr std::pair<Panel, std::int32_t> kPanels[] = {
      {Panel::Inventory, kTabInventory}, {Panel::Spells, kTabSpells}, {Panel::Skills, kTabSkills}};
  for (std::size_t i = 0; i < std::size(kPanels); ++i) {
    const auto [panel, tab] = kPanels[i];
    // A raised present flag already asks for the image: the panel's own
    // request is then left for a later pass.
    if ((present_ != 0 || drags->TakeDragRedraw(panel)) && hub->GetSubState() == tab) {
      drags->DrawDrag(panel);
      present_ = 1;
      dragDrawn_[i] = true;
    }
  }
}

void TMainForm::RenderDragUndo() {
  DragImageService* drags = assembly_.DragImages();
  if (drags == nullptr) return;
  using Panel = DragImageService::Panel;
  constexpr Panel kOrder[] = {Panel::Inventory, Panel::Spells, Panel::Skills};
  for (std::size_t i = 0; i < std::size(kOrder); ++i)
    if (dragDrawn_[i]) drags->UndoDrag(kOrder[i]);
}

void TMainForm::RenderSystemMenu() {
  // The menu is drawn over the picture for the presentation only: what it
  // covers is put back afterwards, so the renderers never see it.
  const platform::Rect bounds = systemMenu_.Bounds();
  const platform::Rect covered = {std::max(bounds.left, 0), std::max(bounds.top, 0),
                                  std::min(bounds.right, kScreenWidth),
                                  std::min(bounds.bottom, kScreenHeight)};
  platform::Surface saved(covered.Width(), covered.Height());
  saved.BltFast(0, 0, offscreenSurface_, covered);
  systemMenu_.Draw(offscreenSurface_);
  present_ = 1;
  RenderOffscreenToPrimary();
  offscreenSurface_.BltFast(covered.left, covered.top, saved, saved.Bounds());
}

void TMainForm::OpenSystemMenu() {
  if (!started_) return;
  std::vector<platform::PopupMenu::Submenu> submenus;
  for (const SystemMenu::Entry& entry : SystemMenu::Entries()) {
    if (submenus.empty() || submenus.back().name != entry.submenu)
      submenus.push_back({entry.submenu, {}});
    submenus.back().items.push_back(
        {entry.caption, entry.id, SystemMenu::IsChecked(entry, *config_)});
  }
  systemMenu_.Open(std::move(submenus), {0, 0}, menuFonts_);
}

void TMainForm::RenderOffscreenToPrimary() {
  if (present_ == 0) return;
  present_ = 0;
  if (!window_.Present(offscreenSurface_, {0, 0, kScreenWidth, kScreenHeight})) return;
  if (!frameShown_) {
    frameShown_ = true;
    assembly_.FirstFrameShown();
  }
  AnimationController* hub = assembly_.Hub();
  if (!menuFrameShown_ && hub != nullptr && hub->GetState() == kStateMenu) {
    // For the start-up benchmark: when the first menu picture reached the
    // screen, on the steady clock, and what drew it.
    menuFrameShown_ = true;
    const platform::Screen* screen = window_.GetScreen();
    platform::Trace::Line("menu frame", std::to_string(options_.clock->SteadyMilliseconds()) + " " +
                                            (screen ? screen->Name() : ""));
  }
}

void TMainForm::PaintFullDelayed() {
  AnimationController* hub = assembly_.Hub();
  if (hub == nullptr || hub->GetState() != kStateGame) return;
  present_ = viewportRedraw_ = 1;
  if (InterfaceControllerService* ui = hub->Controllers().interface.get()) {
    ui->RequestFullRepaint(1);
    ui->RequestPanelRepaint();
    ui->RefreshCurrentTab();
  }
}

void TMainForm::WMSysCommand(std::int32_t id) {
  if (!started_) return;
  switch (SystemMenu::Apply(id, *config_)) {
    case SystemMenu::Effect::Resize:
      window_.SetClientSize(WindowMetrics::ClientAreaSize(config_->GetScale()));
      break;
    case SystemMenu::Effect::ResetCounter:
      counterStartTime_ = options_.clock->UnixSeconds();
      break;
    case SystemMenu::Effect::Refresh:
      if (CoreRequestService* requests = assembly_.Requests()) requests->SendRefresh1();
      break;
    case SystemMenu::Effect::None:
      break;
  }
}

void TMainForm::OnCloseRequest() {
  std::unique_lock lock(worldMutex_);
  if (!started_) return;
  lock.unlock();
  FormClose();
  window_.Quit();
}

void TMainForm::FormClose() {
  if (closed_) return;
  closed_ = true;
  // The logic tick takes the world lock, so it is stopped without holding it;
  // Stop waits for a tick under way to end.
  multimediaTimer_.Stop();
  window_.Quit();
}

void TMainForm::FormDestroy() {
  {
    std::lock_guard lock(worldMutex_);
    if (!started_) return;
    if (AnimationController* hub = assembly_.Hub(); hub && hub->GetState() == kStateGame) {
      if (InterfaceControllerService* ui = hub->Controllers().interface.get()) ui->LeaveGame();
    }
    started_ = false;
    client_.Close();
  }
  // FormClose stopped the logic tick and the message loop has ended, so no
  // other thread reaches what is released now; the lock is not held while the
  // sound buffers are waited for.
  assembly_.Release();
  keyboard_.Unacquire();
  if (soundCreated_) devices_.ReleaseSound();
  if (inputCreated_) devices_.ReleaseInput();
  soundCreated_ = inputCreated_ = false;
}

void TMainForm::OnActivate() {
  std::lock_guard lock(worldMutex_);
  if (!started_) return;
  // The keyboard device is made anew on every activation.
  keyboard_.Unacquire();
  keyboard_.Acquire();
  KeyBoardService* keys = assembly_.KeyBoard();
  const bool deletePressed = keys != nullptr && keys->TakeDeleteLatch();
  if ((deletePressed || config_->GetForceBuffer()) && loops_) loops_->SetFullRepaintCountDown(2);
  active_ = true;
}

void TMainForm::OnDeactivate() {
  std::lock_guard lock(worldMutex_);
  keyboard_.Unacquire();
  active_ = false;
}

void TMainForm::OnMinimize() {
  std::lock_guard lock(worldMutex_);
  minimized_ = true;
}

void TMainForm::OnRestore() {
  std::lock_guard lock(worldMutex_);
  minimized_ = false;
}

void TMainForm::OnKeyDown(std::uint8_t key, platform::Modifiers modifiers) {
  // A paste is typed by the logic tick when it sees Ctrl+V down. The text is
  // taken here as Ctrl goes down, so that it is in place before V, and again
  // with V in case it changed meanwhile; it is read before the world lock is
  // taken, as the clipboard's owner may be slow to answer.
  const bool ctrlKey = key == platform::DIK_LCONTROL || key == platform::DIK_RCONTROL;
  std::optional<std::string> clipboard;
  if (ctrlKey || (key == platform::DIK_V && modifiers.ctrl)) clipboard = window_.ClipboardText();
  std::unique_lock lock(worldMutex_);
  if (!started_) return;
  if (clipboard) {
    if (KeyBoardService* keys = assembly_.KeyBoard()) keys->SetClipboardText(std::move(*clipboard));
  }
  if (systemMenu_.IsOpen()) {
    // The open menu takes the keys; the game does not see them.
    keyboard_.Withdraw(key);
    if (const auto id = systemMenu_.KeyDown(key)) WMSysCommand(*id);
    return;
  }
  if (key == platform::DIK_APPS || (key == platform::DIK_F10 && modifiers.shift)) {
    keyboard_.Withdraw(key);
    OpenSystemMenu();
    return;
  }
  if (!modifiers.alt || key != platform::DIK_F4) return;
  // F10 and every other Alt combination do nothing here.
  AnimationController* hub = assembly_.Hub();
  const std::int32_t state = hub ? hub->GetState() : kStateMenu;
  if (state == kStateMenu) {
    lock.unlock();
    FormClose();
  } else if (state == kStateGame) {
    GameControllerService* game = hub->Controllers().game.get();
    if (game == nullptr) return;
    const std::string caption = texts_->GetPairedText(kQuitQuestionText, false);
    const std::string message = texts_->GetPairedText(kQuitQuestionText, true);
    game->ShowMessage(kTwoButtons, kQuitPurpose, caption, message);
    if (EditsService* edits = assembly_.Edits()) edits->SetInputEnabled(false);
  }
}

platform::Point TMainForm::ToScreen(platform::Point client) const {
  return WindowMetrics::ScaleMouse(client, window_.ClientSize());
}

void TMainForm::OnMouseMove(platform::Point position, platform::Modifiers) {
  std::lock_guard lock(worldMutex_);
  if (!started_) return;
  if (systemMenu_.IsOpen()) {
    systemMenu_.Hover(ToScreen(position));
    return;
  }
  if (MouserService* mouser = assembly_.Mouser()) mouser->StoreMove(ToScreen(position));
}

void TMainForm::OnMouseDown(platform::MouseButton button, platform::Point position,
                            platform::Modifiers) {
  std::lock_guard lock(worldMutex_);
  if (!started_) return;
  const platform::Point screen = ToScreen(position);
  if (systemMenu_.IsOpen()) {
    if (const auto id = systemMenu_.Click(screen)) WMSysCommand(*id);
    return;
  }
  if (EditsService* edits = assembly_.Edits(); edits && edits->FocusClicked(screen)) {
    if (SfxControllerService* sfx = assembly_.Sfx()) sfx->PlayEffectFull(kClickSound);
  }
  if (MouserService* mouser = assembly_.Mouser())
    mouser->MouseDown(screen, button != platform::MouseButton::Left);
}

void TMainForm::OnMouseUp(platform::MouseButton, platform::Point, platform::Modifiers) {
  std::lock_guard lock(worldMutex_);
  if (!started_) return;
  if (MouserService* mouser = assembly_.Mouser()) mouser->MouseUp();
}

void TMainForm::OnMouseWheel(int delta, platform::Point, platform::Modifiers) {
  std::lock_guard lock(worldMutex_);
  if (!started_ || delta == 0) return;
  if (MouserService* mouser = assembly_.Mouser()) mouser->Wheel(delta > 0 ? 1 : 2);
}

}  // namespace core
