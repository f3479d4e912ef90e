#include "app/quarvel_assembly.h"

#include <chrono>
#include <thread>

#include "core/config.h"
#include "core/file_controller.h"
#include "core/main_form.h"
#include "core/string_container.h"
#include "protocol/text_services.h"
#include "themes/file_themes.h"
#include "ui/credits_controller.h"
#include "input/world_lock_pause.h"
#include "ui/intro_controller.h"

namespace app {

namespace {
constexpr const char* kDataFolder = "pub";
}

QuarvelAssembly::QuarvelAssembly(const core::SdlDevices& devices)
    : devices_(devices),
      random_(static_cast<std::uint32_t>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {}

void QuarvelAssembly::Create(core::Singleton which, core::TMainForm& form) {
  switch (which) {
    case core::Singleton::ChatLog:
      chatLog_ = std::make_unique<core::FFileLog>(form.GetConfig().GetLogChat(),
                                                  form.GetConfig().GetLogFile());
      break;
    case core::Singleton::LayoutStore:
      registryStore_ =
          std::make_unique<platform::RegistryStore>(platform::RegistryStore::DefaultPath());
      layoutStore_ = std::make_unique<core::WinRegister>(*registryStore_);
      break;
    case core::Singleton::Mouser:
      // What it reaches is handed over once the connection, the last, is made.
      mouser_ = std::make_unique<input::Mouser>();
      menuKeys_ = std::make_unique<input::MenuKeys>(mouser_->Actions());
      loginKeys_ = std::make_unique<input::LoginKeys>(mouser_->Actions());
      break;
    case core::Singleton::KeyBoard:
      keyBoard_ = std::make_unique<input::KeyBoard>(form.GetKeyboard(), form.GetConfig(),
                                                    [&form] { return form.isActive(); });
      break;
    case core::Singleton::SfxController:
      CreateSound(form);
      break;
    case core::Singleton::SoundMapper:
      // The sound controller is made after the tables; the sounds reach it
      // once it exists.
      soundMapper_ = std::make_unique<graphics::SoundMapper>(
          [this](std::int32_t n, std::int32_t v) {
            if (sfx_) sfx_->PlayEffect2(n, v);
          },
          [this](std::int32_t n, std::int32_t v) {
            if (sfx_) sfx_->PlayEffect4(n, v);
          });
      break;
    case core::Singleton::MagicMapper:
      magicMapper_ = std::make_unique<graphics::MagicMapper>();
      break;
    case core::Singleton::WeaponMapper:
      weaponMapper_ = std::make_unique<graphics::WeaponMapper>();
      break;
    case core::Singleton::Fonts:
      fonts_ = std::make_unique<graphics::Fonts>(true, form.OffscreenSurface());
      break;
    case core::Singleton::ModuleStore:
      moduleStore_ = std::make_unique<graphics::GfxVault>(form.GetConfig(), form.GetFiles());
      break;
    case core::Singleton::BitmapCopier:
      bitmapCopier_ = std::make_unique<graphics::GfxTransfers>(form.GetConfig());
      break;
    case core::Singleton::Hub: {
      core::HubServices services;
      services.clock = &clock_;
      services.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
      services.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
      services.graphics = &lateGraphics_;
      core::HubControllers controllers;
      auto intro = std::make_unique<ui::IntroController>();
      intro_ = intro.get();
      controllers.intro = std::move(intro);
      auto credits = std::make_unique<ui::CreditsController>(&form.GetThemes());
      credits_ = credits.get();
      controllers.credits = std::move(credits);
      auto menu = std::make_unique<ui::MenuController>();
      menu_ = menu.get();
      controllers.menu = std::move(menu);
      hub_ = std::make_unique<core::AnimationController>(form.GetConfig().GetSkipIntro(),
                                                         std::move(controllers), services);
      break;
    }
    case core::Singleton::GfxController:
      // The menu's compositions blend, so the blender comes with it.
      if (!blender_) blender_ = std::make_unique<graphics::ExtBlts>(form.OffscreenSurface());
      gfx_ = std::make_unique<graphics::GfxController>(form.OffscreenSurface(), *moduleStore_,
                                                       *bitmapCopier_, *blender_, *fonts_, random_);
      break;
    case core::Singleton::Blender:
      if (!blender_) blender_ = std::make_unique<graphics::ExtBlts>(form.OffscreenSurface());
      break;
    // The data tables start empty; the login loads them.
    case core::Singleton::NpcValues:
      npcValues_ = std::make_unique<world::NpcValues>(kDataFolder, false);
      // The map reads the character list and the NPC table, so it is made
      // once both exist (it starts empty either way).
      map_ = std::make_unique<world::MapController>(world::MapServices{
          mapMusic_, *players_, [this] { return OwnId(); }, *npcValues_, "maps"});
      break;
    case core::Singleton::SkillValues:
      skillValues_ = std::make_unique<world::SkillValues>(kDataFolder, false);
      break;
    case core::Singleton::ClassValues:
      classValues_ = std::make_unique<world::ClassValues>(kDataFolder, false);
      break;
    case core::Singleton::Edits: {
      edits_ = std::make_unique<ui::Edits>(
          form.GetThemes().GetColor(themes::ThemeColorSlot::Edits));
      input::KeyBoardLinks links;
      links.hub = hub_.get();
      links.edits = edits_.get();
      links.sfx = sfx_.get();
      links.menuKeys = menuKeys_.get();
      links.chatEnterKeys = loginKeys_.get();
      if (keyBoard_) keyBoard_->Connect(links);
      // The hub is made before the text boxes.
      if (hub_) hub_->ConnectEdits(edits_.get());
      break;
    }
    case core::Singleton::EditCanvas:
      if (edits_ && fonts_ && blender_ && moduleStore_ && bitmapCopier_)
        editCanvas_ = std::make_unique<ui::EditCanvas>(*edits_, *fonts_, form.OffscreenSurface(),
                                                       *blender_, *moduleStore_, *bitmapCopier_,
                                                       nullptr);
      break;
    case core::Singleton::PrepareGraphics:
      if (gfx_) {
        gfx_->CreateMenuGraphics();
        gfx_->LoadMenuGraphics(form.GetConfig().GetSkipSoftPad());
        gfx_->LoadMenuBackground(true);
        // The sprite sheets are first drawn past the main screen: they load
        // on the render tick after the first picture, not before it.
        spriteSheetsDue_ = 2;
      }
      if (editCanvas_) editCanvas_->LoadGraphics();
      break;
    case core::Singleton::Client: {
      protocol::ClientServices services;
      services.socket = &form.GetClientSocket();
      services.config = &form.GetConfig();
      services.hub = hub_.get();
      services.sfx = sfx_.get();
      services.credits = credits_;
      services.edits = edits_.get();
      services.clock = &clock_;
      services.machine = &machine_;
      services.pairedText = [&form](std::int32_t n, bool second) {
        return form.GetTexts().GetPairedText(n, second);
      };
      services.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
      services.version = [&form] { return form.GetVersion(); };
      services.wordFilterFile = form.GetFiles().DataFilePath(3);
      services.menu = menu_;
      if (gfx_) menuGraphics_ = std::make_unique<ui::MenuScreenGraphicsAdapter>(*gfx_);
      services.graphics = menuGraphics_.get();
      client_ = std::make_unique<protocol::Client>(std::move(services));
      CreateDispatcher(form);
      ConnectMenu(form);
      break;
    }
    case core::Singleton::Players:
      CreateCharacterDrawing(form);
      break;
    case core::Singleton::ItemValues:
      itemValues_ = std::make_unique<world::ItemValues>(kDataFolder, false);
      break;
    default:
      // The other singletons join as their subsystems are built.
      break;
  }
}

void QuarvelAssembly::CreateCharacterDrawing(core::TMainForm& form) {
  if (gfx_ && moduleStore_ && bitmapCopier_ && fonts_)
    characterDrawing_ = std::make_unique<graphics::CharacterDrawing>(
        gfx_->Sprites(), *moduleStore_, *bitmapCopier_, *fonts_, form.GetConfig(),
        // No game screen is made yet: balloons wait for its blits.
        [] { return static_cast<graphics::GameGraphics*>(nullptr); });
  world::PlayersServices services{characterDrawing_.get(), nullptr, form.GetConfig(),
                                  [&form] { form.RaiseViewportRedraw(); },
                                  [this] { return OwnId(); }};
  services.isActive = [&form] { return form.isActive(); };
  players_ = std::make_unique<world::Players>(services);
  if (!gfx_) return;
  gfx_->Sprites().SetCharacters(players_.get());
  gfx_->Sprites().SetElementalIcons(
      [&config = form.GetConfig()] { return config.GetElementalIcons(); });
  gfx_->SetNameCapitalizer(&protocol::TextServices::Capitalize);
}

void QuarvelAssembly::CreateDispatcher(core::TMainForm& form) {
  clientAdapter_ = std::make_unique<dispatch::ClientAdapter>(*client_);
  if (edits_) editsAdapter_ = std::make_unique<dispatch::EditsAdapter>(*edits_);
  if (menu_) menuAdapter_ = std::make_unique<dispatch::MenuAdapter>(*menu_);
  if (gfx_) menuGraphicsAdapter_ = std::make_unique<dispatch::MenuGraphicsAdapter>(*gfx_);
  dispatch::DispatchServices services;
  services.menu = menuAdapter_.get();
  services.graphics = menuGraphicsAdapter_.get();
  services.client = clientAdapter_.get();
  services.requests = &client_->GetPacketOperator();
  services.hub = hub_.get();
  services.edits = editsAdapter_.get();
  services.sfx = sfx_.get();
  services.players = players_.get();
  services.theme = &form.GetThemes();
  services.pairedText = [&form](std::int32_t n, bool second) {
    return form.GetTexts().GetPairedText(n, second);
  };
  services.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  services.config = &form.GetConfig();
  CreateGameEntry(services);
  dispatcher_ = std::make_unique<dispatch::PacketProcessor>(std::move(services));
  client_->SetDispatcher(dispatcher_.get());
}

void QuarvelAssembly::CreateGameEntry(dispatch::DispatchServices& services) {
  services.random = &random_;
  services.music = &mapMusic_;
  services.map = map_.get();
  services.npcTable = npcValues_.get();
  if (itemValues_)
    inventory_ = std::make_unique<windows::InventoryController>(
        windows::InventoryServices{itemValues_.get(), layoutStore_.get(), nullptr, {}});
  services.inventory = inventory_.get();
  if (players_ && map_) game_ = std::make_unique<ui::GameController>(*players_, *map_);
  services.gameController = game_.get();
  if (!map_ || !menuAdapter_ || !itemValues_ || !npcValues_ || !skillValues_ || !classValues_)
    return;
  itemTable_ = std::make_unique<dispatch::DataTableAdapter<world::ItemValues>>(*itemValues_);
  npcTable_ = std::make_unique<dispatch::DataTableAdapter<world::NpcValues>>(*npcValues_);
  skillTable_ = std::make_unique<dispatch::DataTableAdapter<world::SkillValues>>(*skillValues_);
  classTable_ = std::make_unique<dispatch::DataTableAdapter<world::ClassValues>>(*classValues_);
  downloads_ = std::make_unique<dispatch::DataFileDownloads>(dispatch::DataFileDownloadServices{
      *clientAdapter_,
      *menuAdapter_,
      *map_,
      {itemTable_.get(), npcTable_.get(), skillTable_.get(), classTable_.get()},
      hub_.get(),
      &client_->GetPacketOperator()});
  services.downloads = downloads_.get();
}

void QuarvelAssembly::ConnectMenu(core::TMainForm& form) {
  if (menu_ && hub_) {
    ui::MenuControllerServices services;
    services.edits = edits_.get();
    services.graphics = menuGraphics_.get();
    services.sfx = sfx_.get();
    services.random = &random_;
    services.clock = &clock_;
    if (fonts_) {
      services.menuTextWidth = [fonts = fonts_.get()](std::string_view text) {
        fonts->SetSize(8);
        fonts->SetFace(1);
        if (!fonts->BeginText(false)) return 0;
        const int width = fonts->TextWidth(text);
        fonts->EndText();
        return width;
      };
    }
    services.getSubState = [hub = hub_.get()] { return hub->GetSubState(); };
    services.setSubState = [hub = hub_.get()](std::int32_t screen) { hub->SetSubState(screen); };
    services.recoveryAccount = [hub = hub_.get()] { return hub->AccountTexts()[0]; };
    menu_->Connect(std::move(services));
  }
  if (!mouser_) return;
  input::MenuInputServices services;
  services.hub = hub_.get();
  services.menu = menu_;
  services.edits = edits_.get();
  services.graphics = menuGraphics_.get();
  services.credits = credits_;
  services.sfx = sfx_.get();
  services.config = &form.GetConfig();
  services.theme = &form.GetThemes();
  services.layouts = layoutStore_.get();
  services.players = players_.get();
  services.random = &random_;
  services.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  services.pairedText = [&form](std::int32_t n, bool second) {
    return form.GetTexts().GetPairedText(n, second);
  };
  services.pauseUnlocked = input::WorldLockPause(form.WorldMutex());
  services.requestClose = [&form] { form.RequestClose(); };
  services.deferPlay = [&form] { form.SetPendingPlay(); };
  services.sampleCreditNameColor = [this] {
    if (menuRenderer_) menuRenderer_->SampleCreditNameColor();
  };
  if (client_) {
    services.client = client_.get();
    services.connectionSink = client_.get();
    services.requests = &client_->GetPacketOperator();
  }
  services.socket = &form.GetClientSocket();
  mouser_->Connect(services);
}

void QuarvelAssembly::CreateSound(core::TMainForm& form) {
  core::Config& config = form.GetConfig();
  audio_ = std::make_unique<platform::AudioOutput>(devices_.SoundDeviceName());
  // Effects need the mixer open; music opens it by itself when it plays.
  if (config.GetSound() > 0) audio_->Open();
  std::array<platform::SoundBuffer*, 7> buffers{};
  for (std::size_t i = 0; i < soundBuffers_.size(); ++i) {
    soundBuffers_[i] = std::make_unique<platform::SdlSoundBuffer>(*audio_, static_cast<int>(i));
    buffers[i] = soundBuffers_[i].get();
  }
  midi_ = std::make_unique<platform::SdlMidiPlayer>(*audio_);
  core::SfxServices services{config, form.GetFiles(), buffers, *midi_, {}, {}, {}, {}};
  services.isMinimized = [&form] { return form.IsMinimized(); };
  services.getOwnPosition = [this] {
    if (!players_) return platform::Point{};
    const std::int32_t id = OwnId();
    return platform::Point{players_->GetX(id), players_->GetY(id)};
  };
  services.clearMapMusic = [this] {
    if (map_) map_->ClearMusic();
  };
  services.getState = [this] { return hub_ ? hub_->GetState() : core::kStateMenu; };
  sfx_ = std::make_unique<core::SfxController>(std::move(services), config.GetSound(),
                                               config.GetMusic());
}

void QuarvelAssembly::ReleaseSound() {
  // Stop every buffer, then wait (at most about a second in all) for them to
  // fall silent before they are released.
  for (auto& buffer : soundBuffers_)
    if (buffer) buffer->Stop();
  int polls = 1000;
  for (auto& buffer : soundBuffers_) {
    while (buffer && buffer->IsPlaying() && polls-- > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  sfx_.reset();
  for (auto& buffer : soundBuffers_) {
    if (buffer) buffer->Release();
    buffer.reset();
  }
  midi_.reset();
  audio_.reset();
}

void QuarvelAssembly::UseThemeModules(const std::string& first, const std::string& second) {
  if (!moduleStore_) return;
  moduleStore_->SetPath(1, first);
  moduleStore_->SetPath(2, second);
}

core::LoopWork QuarvelAssembly::BuildLoopWork(core::TMainForm& form) {
  core::LoopWork work;
  if (gfx_ && intro_)
    introRenderer_ = std::make_unique<ui::IntroRenderer>(*intro_, *gfx_, form.OffscreenSurface(),
                                                         [&form] { form.RaisePresent(); });
  if (gfx_ && menu_ && hub_ && moduleStore_ && fonts_ && blender_) {
    menuRenderer_ = std::make_unique<ui::MenuRenderer>(ui::MenuRendererServices{
        *hub_, *menu_, *gfx_, *moduleStore_, *fonts_, *blender_, form.OffscreenSurface(),
        form.GetThemes(), form.GetConfig(), form.GetVersion(),
        [&form](std::int32_t n) { return form.GetTexts().GetText(n); },
        [&form] { form.RaisePresent(); }, credits_, players_.get(), edits_.get(),
        editCanvas_.get(), downloads_.get(), &gfx_->Sprites()});
  }
  work.render = [this] { RenderState(); };
  if (players_) work.composeSprites = [players = players_.get()] { players->ComposeSprites(); };
  if (moduleStore_) work.moduleTick = [store = moduleStore_.get()] { store->Tick(); };
  if (keyBoard_) work.keyboardTick = [keys = keyBoard_.get()] { keys->Tick(); };
  if (edits_) work.ticks600.push_back([edits = edits_.get()] { edits->Tick(); });
  if (mouser_) {
    work.ticks120.push_back([mouser = mouser_.get()] { mouser->HoverTick(); });
    work.play = [mouser = mouser_.get()] { mouser->Play(); };
  }
  if (menu_) work.ticks120.push_back([menu = menu_] { menu->Tick(); });
  return work;
}

void QuarvelAssembly::RenderState() {
  if (!hub_) return;
  if (hub_->GetState() == core::kStateIntro && introRenderer_) introRenderer_->Render();
  if (hub_->GetState() == core::kStateMenu && menuRenderer_) menuRenderer_->Render();
  if (spriteSheetsDue_ > 0 && --spriteSheetsDue_ == 0 && gfx_) gfx_->LoadGlobalSprites();
}

void QuarvelAssembly::Release() {
  introRenderer_.reset();
  menuRenderer_.reset();
  gfx_.reset();
  if (chatLog_) chatLog_->Close();
  ReleaseSound();
  if (moduleStore_) moduleStore_->UnloadAll();
}

}  // namespace app
