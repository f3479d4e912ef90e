#include "app/quarvel_assembly.h"

#include <chrono>
#include <thread>

#include "app/game_popups_link.h"
#include "app/news_link.h"
#include "app/settings_link.h"
#include "input/sound_switch_confirms.h"
#include "core/branding.h"
#include "core/config.h"
#include "core/file_controller.h"
#include "core/main_form.h"
#include "core/string_container.h"
#include "graphics/cache_schedule.h"
#include "graphics/game_graphics.h"
#include "protocol/text_services.h"
#include "themes/file_themes.h"
#include "ui/credits_controller.h"
#include "input/status_confirms.h"
#include "input/world_lock_pause.h"
#include "ui/intro_controller.h"

namespace app {

namespace {
constexpr const char* kDataFolder = "pub";
// The requests that take a warp and ask for its map file.
constexpr protocol::PacketAction kWarpAccept = 2;
constexpr protocol::PacketAction kWarpMapRequest = 9;
}  // namespace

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
      services.sfx = sfx_.get();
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
      auto ui = std::make_unique<ui::InterfaceController>(ui::InterfaceControllerServices{
          services.text, &random_, services.raiseViewportRedraw});
      interface_ = ui.get();
      controllers.interface = std::move(ui);
      hub_ = std::make_unique<core::AnimationController>(form.GetConfig().GetSkipIntro(),
                                                         std::move(controllers), services);
      break;
    }
    case core::Singleton::GfxController:
      // The menu's compositions blend, so the blender comes with it.
      if (!blender_) blender_ = std::make_unique<graphics::ExtBlts>(form.OffscreenSurface());
      gfx_ = std::make_unique<graphics::GfxController>(
          form.OffscreenSurface(), *moduleStore_, *bitmapCopier_, *blender_, *fonts_, random_,
          [&form] { return form.isActive() || !form.GetConfig().GetFullscreen(); });
      gfx_->SetRaiseViewportRedraw([&form] { form.RaiseViewportRedraw(); });
      gfx_->SetCountDrawError([&form] { form.CountDrawError(); });
      if (menu_)
        gfx_->SetMenuWarning([menu = menu_](const std::string& text) { menu->SetWarningText(text); });
      break;
    case core::Singleton::Effects:
      if (magicMapper_ && soundMapper_)
        effects_ = std::make_unique<graphics::Effects>(graphics::EffectsServices{
            *magicMapper_, *soundMapper_,
            [this](std::int32_t x, std::int32_t y) {
              return sfx_ ? sfx_->DistanceAttenuation(x, y) : 0;
            },
            [&form] { form.RaiseViewportRedraw(); }});
      break;
    case core::Singleton::Blender:
      if (!blender_) blender_ = std::make_unique<graphics::ExtBlts>(form.OffscreenSurface());
      break;
    // The data tables start empty; the login loads them.
    case core::Singleton::NpcValues:
      npcValues_ = std::make_unique<world::NpcValues>(kDataFolder, false);
      CreateMap(form);
      CreateNpcs(form);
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
                                                       &boardTexts_);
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
      hub_->ConnectRequests(&client_->GetPacketOperator());
      CreateStatus(form);
      CreateGroup();
      CreateChat(form);
      CreateDispatcher(form);
      ConnectMenu(form);
      ConnectInterface(form);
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

void QuarvelAssembly::CreateMap(core::TMainForm& form) {
  // The map reads the character list and the NPC table, and the map items
  // the map and the item table, so they are made once all exist (they start
  // empty either way).
  map_ = std::make_unique<world::MapController>(world::MapServices{
      mapMusic_, *players_, [this] { return OwnId(); }, *npcValues_, "maps", &mapSound_,
      [&form] { form.RaiseViewportRedraw(); },
      [this](std::int32_t graphic) {
        if (gfx_) gfx_->Walls().Preload(static_cast<std::uint16_t>(graphic));
      },
      [this](std::int32_t map, std::int32_t warp) { SendWarp(kWarpAccept, map, warp); },
      [this] {
        if (edits_) edits_->SetInputEnabled(false);
      }});
  if (!itemValues_) return;
  mapItems_ = std::make_unique<world::MapItems>(world::MapItemsServices{
      *itemValues_, *map_, [this] { return players_->HoverFound(); },
      [this] { return npcs_ && npcs_->Hovered(); }, [this] { return map_->WarpInProgress(); },
      [this](const std::string& text, std::int32_t kind, std::int32_t icon) {
        if (gfx_) gfx_->Sprites().SetNameLabel(text, kind, icon);
      },
      [&form] { form.RaiseViewportRedraw(); }});
  mapItemsAdapter_ = std::make_unique<dispatch::MapItemsAdapter>(*mapItems_);
}

void QuarvelAssembly::CreateCharacterDrawing(core::TMainForm& form) {
  if (gfx_ && moduleStore_ && bitmapCopier_ && fonts_)
    characterDrawing_ = std::make_unique<graphics::CharacterDrawing>(
        gfx_->Sprites(), *moduleStore_, *bitmapCopier_, *fonts_, form.GetConfig(),
        // Balloons wait for the game screen's blits.
        [gfx = gfx_.get()] { return gfx->Game(); });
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

void QuarvelAssembly::CreateNpcs(core::TMainForm& form) {
  world::NpcsServices services;
  const core::Config& config = form.GetConfig();
  services.showBalloons = [&config] { return config.GetShowBaloons(); };
  services.npcColour = [&config] { return config.GetNpcColor(); };
  services.table = npcValues_.get();
  services.magic = magicMapper_.get();
  services.viewPixel = [map = map_.get()] {
    return platform::Point{map->ViewPixelX(), map->ViewPixelY()};
  };
  services.viewTile = [map = map_.get()] {
    return platform::Point{map->ViewTileX(), map->ViewTileY()};
  };
  services.characterHovered = [players = players_.get()] { return players->HoverFound(); };
  services.mapLargest = [map = map_.get()] { return platform::Point{map->Width(), map->Height()}; };
  services.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  if (gfx_) {
    services.spriteSize = [gfx = gfx_.get()](std::int32_t g) { return gfx->Npcs().FrameSize(g); };
    services.setNameLabel = [gfx = gfx_.get()](const std::string& name, std::int32_t colour,
                                               std::int32_t element) {
      gfx->Sprites().SetNameLabel(name, colour, element);
    };
  }
  services.playEffectSoundAt = [this](std::int32_t effect, std::int32_t x, std::int32_t y) {
    if (sfx_ && soundMapper_) soundMapper_->EffectSound(effect, sfx_->DistanceAttenuation(x, y));
  };
  services.playEffectFull = [this](std::int32_t sound) {
    if (sfx_) sfx_->PlayEffectFull(sound);
  };
  services.makeBalloon = [this](const std::string& speaker, const std::string& text,
                                std::int32_t colour) -> std::unique_ptr<graphics::Balloon> {
    if (!characterDrawing_) return nullptr;
    return characterDrawing_->CreateBalloon(speaker, text, colour);
  };
  npcs_ = std::make_unique<world::Npcs>(std::move(services));
  npcsAdapter_ = std::make_unique<dispatch::NpcsAdapter>(*npcs_);
}

void QuarvelAssembly::CreateDispatcher(core::TMainForm& form) {
  clientAdapter_ = std::make_unique<dispatch::ClientAdapter>(*client_);
  if (edits_) editsAdapter_ = std::make_unique<dispatch::EditsAdapter>(*edits_);
  if (menu_) menuAdapter_ = std::make_unique<dispatch::MenuAdapter>(*menu_);
  if (gfx_) menuGraphicsAdapter_ = std::make_unique<dispatch::MenuGraphicsAdapter>(*gfx_);
  if (effects_) effectsAdapter_ = std::make_unique<dispatch::EffectsAdapter>(*effects_);
  if (interface_) interfaceAdapter_ = std::make_unique<dispatch::InterfaceAdapter>(*interface_);
  if (gfx_) gameGraphicsAdapter_ = std::make_unique<dispatch::GameGraphicsAdapter>(*gfx_);
  dispatch::DispatchServices services;
  services.menu = menuAdapter_.get();
  services.graphics = menuGraphicsAdapter_.get();
  services.client = clientAdapter_.get();
  services.requests = &client_->GetPacketOperator();
  services.hub = hub_.get();
  services.edits = editsAdapter_.get();
  services.effects = effectsAdapter_.get();
  services.interfaceController = interfaceAdapter_.get();
  services.gameGraphics = gameGraphicsAdapter_.get();
  services.sfx = sfx_.get();
  services.players = players_.get();
  services.theme = &form.GetThemes();
  services.pairedText = [&form](std::int32_t n, bool second) {
    return form.GetTexts().GetPairedText(n, second);
  };
  services.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  services.config = &form.GetConfig();
  services.chat = chatAdapter_.get();
  services.group = group_;
  CreateGameEntry(services);
  ConnectMapChange(services);
  CreateSocial(form, services);
  CreateQuests(form, services);
  CreateSpellBook(form, services);
  services.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  ConnectFights(services);
  ConnectWalking(form);
  CreateItems(form, services);
  CreateStatSkills(form, services);
  CreateInfoPages(form, services);
  CreateShop(form, services);
  CreateTrade(form, services);
  CreateGuild(form, services);
  CreateStores(form, services);
  CreateServiceNpcs(form, services);
  CreateNpcServices(form, services);
  CreateBookScreen(form, services);
  CreateInfoWindows(form, services);
  dispatcher_ = std::make_unique<dispatch::PacketProcessor>(std::move(services));
  client_->SetDispatcher(dispatcher_.get());
}

void QuarvelAssembly::CreateChat(core::TMainForm& form) {
  // The chat is the interface's chat page.
  if (!interface_) return;
  if (fonts_) chatMeasurer_ = std::make_unique<ui::FontsChatMeasurer>(*fonts_);
  ui::ChatServices chat;
  chat.measurer = chatMeasurer_.get();
  chat.log = chatLog_.get();
  chat.requests = &client_->GetPacketOperator();
  chat.edits = edits_.get();
  chat.random = &random_;
  auto page = std::make_unique<ui::ChatController>(chat);
  chat_ = page.get();
  interface_->Tabs().chat = std::move(page);
  chatAdapter_ = std::make_unique<dispatch::ChatAdapter>(*chat_);

  input::ChatLineServices line;
  line.hub = hub_.get();
  line.edits = edits_.get();
  line.chat = chat_;
  line.client = client_.get();
  line.requests = &client_->GetPacketOperator();
  line.players = players_.get();
  line.sfx = sfx_.get();
  line.config = &form.GetConfig();
  line.items = itemValues_.get();
  line.npcs = npcValues_.get();
  line.map = map_.get();
  line.clock = &clock_;
  line.status = statusLink_.get();
  line.group = groupLink_.get();
  line.infoPages = &infoLookups_;
  line.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  const core::StartupDialogs::Version version = form.GetVersion();
  line.version = core::TMainForm::VersionString(version.major, version.minor, version.revision,
                                                version.letter);
  line.captcha = &captchaCommands_;
  chatLine_ = std::make_unique<input::ChatLine>(line);
  chatEnterKeys_ = std::make_unique<input::ChatEnterKeys>(*chatLine_, loginKeys_.get(), nullptr,
                                                          &captchaCommands_);
  if (keyBoard_) {
    input::KeyBoardLinks links = keyBoard_->Links();
    links.chatEnterKeys = chatEnterKeys_.get();
    keyBoard_->Connect(links);
  }
}

void QuarvelAssembly::ConnectWalking(core::TMainForm& form) {
  if (!game_ || !players_ || !map_) return;
  ui::OwnActionServices own;
  own.requests = &client_->GetPacketOperator();
  own.hub = hub_.get();
  own.sfx = sfx_.get();
  own.config = &form.GetConfig();
  own.items = itemValues_.get();
  own.status = status_;
  if (hub_) {
    ownScreen_ = std::make_unique<OwnActionScreen>(*hub_, spells_);
    own.screen = ownScreen_.get();
  }
  if (inventory_) {
    ownEquipment_ = std::make_unique<OwnEquipment>(*inventory_);
    own.equipment = ownEquipment_.get();
  }
  own.npcs = npcs_.get();
  own.ownId = [this] { return OwnId(); };
  own.privilegeLevel = [this] { return client_->GetPrivilegeLevel(); };
  own.closeSocket = [this] { socketCloseDue_ = true; };
  own.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  own.pairedText = [&form](std::int32_t n, bool second) {
    return form.GetTexts().GetPairedText(n, second);
  };
  own.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  own.viewRect = [] { return graphics::GameGraphics::kViewPlacement; };
  game_->Connect(std::move(own));
  ConnectPopups(form);
  map_->GetPathFinder().Connect({[this] { return OwnId(); }, [this] { return client_->CanAct(); },
                                 npcs_.get(), hub_.get(), game_.get()});

  players_->ConnectGameController(game_.get());
  world::PlayersTickServices tick;
  tick.sound = &mapSound_;
  tick.sounds = soundMapper_.get();
  tick.lockActions = [map = map_.get()] { map->LockActions(); };
  tick.viewPixel = [map = map_.get()] {
    return platform::Point{map->ViewPixelX(), map->ViewPixelY()};
  };
  tick.setNameLabel = [this](const std::string& text, std::int32_t colour, std::int32_t icon) {
    if (gfx_) gfx_->Sprites().SetNameLabel(text, colour, icon);
  };
  tick.syncOwnPosition = [game = game_.get()](std::int32_t id) { game->SyncOwnPosition(id); };
  tick.social = social_.get();
  players_->ConnectTick(std::move(tick));

  if (!keyBoard_) return;
  keyWalk_ = std::make_unique<KeyWalk>(*client_, *game_, map_->GetPathFinder());
  if (interface_) {
    screenshots_ = std::make_unique<ui::ScreenshotController>(ui::ScreenshotServices{
        form.GetConfig(), *interface_, form.OffscreenSurface(),
        [hub = hub_.get()] { return hub ? hub->GetState() : 0; }, sfx_.get()});
  }
  if (hub_) {
    gameShortcuts_ =
        std::make_unique<GameShortcuts>(*hub_, chat_, mouser_.get(), screenshots_.get());
    gameShortcuts_->SetGameBars(gameBars_.get());
  }
  shortcutKeys_ = std::make_unique<input::ShortcutKeys>(input::ShortcutServices{
      gameShortcuts_.get(), game_.get(), &client_->GetPacketOperator(), &form.GetConfig(),
      [this] { return OwnId(); }});
  input::KeyBoardLinks links = keyBoard_->Links();
  links.walker = keyWalk_.get();
  links.shortcutKeys = shortcutKeys_.get();
  keyBoard_->Connect(links);
}

void QuarvelAssembly::CreateItems(core::TMainForm& form, dispatch::DispatchServices& services) {
  if (!inventory_ || !game_ || !itemValues_) return;
  itemScreen_ = std::make_unique<ItemScreen>(ItemScreen::Parts{
      *itemValues_,
      classValues_.get(),
      *inventory_,
      *game_,
      hub_.get(),
      interface_,
      players_.get(),
      map_.get(),
      mapItems_.get(),
      &client_->GetPacketOperator(),
      sfx_.get(),
      [this] { return OwnId(); },
      services.text,
      services.pairedText,
      [&form] { form.RaiseViewportRedraw(); },
      [&form](bool on) { form.SetDragImage(on); },
      [chat = chat_](std::int32_t icon, std::int32_t colour, const std::string& text) {
        if (chat) chat->AddSystemLine(icon, colour, text, true);
      },
      windowSet_.get(),
      status_,
      [this](std::int32_t document) {
        if (bookScreen_) bookScreen_->OpenDocument(document);
      }});
  itemScreen_->ConnectMessages(services);
  dispatch::ItemMessageServices& m = services.itemMessages;
  if (hub_)
    m.closeHotkeys = [hub = hub_.get()] {
      constexpr auto kBar = static_cast<std::size_t>(core::GameWindow::Hotkeys);
      if (const auto& bar = hub->Controllers().windows[kBar]) bar->Close();
    };
  if (sfx_) m.playEffect4 = [sfx = sfx_.get()](std::int32_t n) { sfx->PlayEffect4Full(n); };
  if (map_) m.cancelPath = [map = map_.get()] { map->GetPathFinder().Cancel(); };
}

namespace {

// What a service screen reaches of the interface: the status line, the
// language's texts, the chat line's typing and the view's redraw.
template <typename Parts>
void ReachInterface(Parts& parts, core::TMainForm& form, ui::InterfaceController* ui,
                    ui::Edits* edits, const dispatch::DispatchServices& services) {
  if (ui)
    parts.statusMessage = [ui](std::int32_t kind, const std::string& text) {
      ui->SetStatusMessage(kind, text);
    };
  parts.text = services.text;
  parts.pairedText = services.pairedText;
  if (edits) parts.disableTyping = [edits] { edits->SetInputEnabled(false); };
  parts.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
}

}  // namespace

void QuarvelAssembly::CreateShop(core::TMainForm& form, dispatch::DispatchServices& services) {
  if (!hub_ || !game_) return;
  ShopScreen::Parts parts{*hub_};
  parts.items = itemValues_.get();
  parts.classes = classValues_.get();
  parts.inventory = inventory_;
  parts.status = status_;
  parts.requests = &client_->GetPacketOperator();
  parts.popups = &game_->Popups();
  parts.sfx = sfx_.get();
  parts.tooltipSources = &tooltipSources_;
  parts.shopGraphics = shopGraphics_.get();
  parts.exclusions = &serviceWindows_;
  parts.gfx = gfx_.get();
  parts.windows = windowSet_.get();
  ReachInterface(parts, form, interface_, edits_.get(), services);
  parts.quietSystemLine = [chat = chat_](std::int32_t icon, const std::string& text) {
    if (chat) chat->AddSystemLine(icon, 0, text, true);
  };
  shopScreen_ = std::make_unique<ShopScreen>(std::move(parts));
  shopScreen_->ConnectMessages(services);
  shopScreen_->ConnectConfirms(popupConfirms_);
  // A warp to another map hides both without closing them; so does leaving
  // the game, which also puts the shop back at its place.
  services.mapChange.hideServiceWindows = [screen = shopScreen_.get()] {
    screen->Shop().Hide();
    screen->Crafter().Hide();
  };
  if (leavingWindows_) leavingWindows_->OnHide([screen = shopScreen_.get()] { screen->Leave(); });
}

void QuarvelAssembly::CreateTrade(core::TMainForm& form, dispatch::DispatchServices& services) {
  if (!hub_ || !game_) return;
  TradeScreen::Parts parts{*hub_};
  parts.items = itemValues_.get();
  parts.inventory = inventory_;
  parts.status = status_;
  parts.interfaceController = interface_;
  parts.requests = &client_->GetPacketOperator();
  parts.popups = &game_->Popups();
  parts.sfx = sfx_.get();
  parts.tooltipSources = &tooltipSources_;
  parts.gfx = gfx_.get();
  parts.windows = windowSet_.get();
  ReachInterface(parts, form, interface_, edits_.get(), services);
  tradeScreen_ = std::make_unique<TradeScreen>(std::move(parts));
  tradeScreen_->ConnectMessages(services);
  tradeScreen_->ConnectConfirms(popupConfirms_);
  // A warp hides the trade with the service windows, without closing it.
  services.mapChange.hideServiceWindows = [screen = tradeScreen_.get(),
                                           others = std::move(services.mapChange.hideServiceWindows)] {
    if (others) others();
    screen->Trade().Hide();
  };
  if (leavingWindows_) {
    windows::TradeController* trade = &tradeScreen_->Trade();
    leavingWindows_->OnHide([trade] { trade->Hide(); });
    leavingWindows_->OnResetPosition([trade] { trade->ResetPosition(); });
  }
}

void QuarvelAssembly::CreateStores(core::TMainForm& form, dispatch::DispatchServices& services) {
  if (!hub_ || !game_) return;
  StoreScreen::Parts parts{*hub_};
  parts.items = itemValues_.get();
  parts.inventory = inventory_;
  parts.status = status_;
  parts.requests = &client_->GetPacketOperator();
  parts.popups = &game_->Popups();
  parts.tooltipSources = &tooltipSources_;
  parts.shopGraphics = shopGraphics_.get();
  parts.exclusions = &serviceWindows_;
  parts.gfx = gfx_.get();
  parts.windows = windowSet_.get();
  ReachInterface(parts, form, interface_, edits_.get(), services);
  storeScreen_ = std::make_unique<StoreScreen>(std::move(parts));
  storeScreen_->ConnectMessages(services);
  storeScreen_->ConnectConfirms(popupConfirms_);
  if (leavingWindows_) leavingWindows_->OnHide([screen = storeScreen_.get()] { screen->Leave(); });
}

void QuarvelAssembly::AttachStoreDrawing(core::TMainForm& form) {
  if (storeScreen_ && gameCanvas_ && gameWindows_)
    storeScreen_->ConnectDrawing(*gameCanvas_, form.GetThemes(), *gameWindows_);
}

void QuarvelAssembly::CreateServiceNpcs(core::TMainForm& form,
                                        dispatch::DispatchServices& services) {
  if (!hub_ || !players_ || !client_) return;
  ServiceNpcScreen::Parts parts{*hub_, *players_, *client_};
  parts.items = itemValues_.get();
  parts.status = status_;
  parts.popups = game_ ? &game_->Popups() : nullptr;
  parts.game = game_.get();
  parts.edits = edits_.get();
  parts.sfx = sfx_.get();
  parts.windows = windowSet_.get();
  parts.text = services.text;
  parts.pairedText = services.pairedText;
  parts.boxColour = [&form] { return form.GetThemes().GetColor(themes::ThemeColorSlot::PopupEdits); };
  // The board and the quest book share the board's picture: each opening
  // hides the other.
  parts.hideQuests = [this] {
    if (questBook_) questBook_->Hide();
  };
  parts.loadBoardGraphics = [this] {
    if (msgBoardGraphics_) msgBoardGraphics_->Load();
  };
  parts.freeBoardGraphics = [this] {
    if (msgBoardGraphics_) msgBoardGraphics_->Free();
  };
  parts.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  serviceNpcScreen_ = std::make_unique<ServiceNpcScreen>(std::move(parts));
  serviceNpcScreen_->ConnectMessages(services);
  serviceNpcScreen_->ConnectConfirms(popupConfirms_);
  if (leavingWindows_) {
    leavingWindows_->OnHide([screen = serviceNpcScreen_.get()] { screen->Leave(); });
    leavingWindows_->OnResetPosition([screen = serviceNpcScreen_.get()] { screen->ResetPositions(); });
  }
}

void QuarvelAssembly::AttachServiceNpcDrawing(core::TMainForm& form) {
  if (!serviceNpcScreen_ || !questLoader_ || !gameCanvas_ || !gameWindows_) return;
  const windows::WindowGraphicsServices pictures{
      *gameCanvas_,
      form.GetThemes(),
      *questLoader_,
      [gfx = gfx_.get()]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); },
      [gfx = gfx_.get()]() -> const graphics::GameGraphics* { return gfx->Game(); },
      [&form](std::int32_t n) { return form.GetTexts().GetText(n); }};
  ServiceNpcScreen::Drawing drawing;
  drawing.sheets = [gfx = gfx_.get()]() -> const graphics::CharacterSheets* {
    return &gfx->Sprites();
  };
  drawing.drawPreview = [gfx = gfx_.get(), players = players_.get()](int x, int y) {
    if (players->Exists(world::Players::kTemplateId))
      gfx->Sprites().DrawPlayerInPanel(
          world::Players::ViewOf(players->GetById(world::Players::kTemplateId)), x, y);
  };
  drawing.songName = [&form](std::int32_t n) { return form.GetTexts().GetCommonText(n); };
  drawing.boardPicture = msgBoardGraphics_.get();
  if (editCanvas_)
    drawing.boardEdits = [canvas = editCanvas_.get()] { canvas->DrawGroup(ui::kGroupBoard); };
  boardTexts_.Attach(serviceNpcScreen_->ConnectDrawing(pictures, std::move(drawing), *gameWindows_));
}

void QuarvelAssembly::AttachShopDrawing(core::TMainForm& form) {
  if (shopScreen_ && gameCanvas_ && gameWindows_)
    shopScreen_->ConnectDrawing(*gameCanvas_, form.GetThemes(), *gameWindows_);
  if (tradeScreen_ && gameCanvas_ && gameWindows_)
    tradeScreen_->ConnectDrawing(*gameCanvas_, form.GetThemes(), *gameWindows_);
  if (guildScreen_ && gameCanvas_ && gameWindows_)
    guildScreen_->ConnectDrawing(*gameCanvas_, form.GetThemes(), *gameWindows_);
}

void QuarvelAssembly::CreateGuild(core::TMainForm& form, dispatch::DispatchServices& services) {
  if (!hub_ || !game_) return;
  GuildScreen::Parts parts{*hub_};
  parts.items = itemValues_.get();
  parts.inventory = inventory_;
  parts.status = status_;
  parts.requests = &client_->GetPacketOperator();
  parts.popups = &game_->Popups();
  parts.edits = edits_.get();
  parts.sfx = sfx_.get();
  if (fonts_) guildMeasurer_ = std::make_unique<ui::FontsChatMeasurer>(*fonts_);
  parts.measurer = guildMeasurer_.get();
  parts.shopGraphics = shopGraphics_.get();
  parts.exclusions = &serviceWindows_;
  parts.gfx = gfx_.get();
  parts.windows = windowSet_.get();
  parts.text = services.text;
  parts.pairedText = services.pairedText;
  if (edits_) parts.disableTyping = [edits = edits_.get()] { edits->SetInputEnabled(false); };
  parts.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  guildScreen_ = std::make_unique<GuildScreen>(std::move(parts));
  guildScreen_->ConnectMessages(services);
  guildScreen_->ConnectConfirms(popupConfirms_);
  if (leavingWindows_) leavingWindows_->OnHide([screen = guildScreen_.get()] { screen->Leave(); });
}

void QuarvelAssembly::CreateNpcServices(core::TMainForm& form,
                                        dispatch::DispatchServices& services) {
  if (!hub_ || !game_) return;
  NpcServiceScreen::Parts parts{*hub_};
  parts.requests = &client_->GetPacketOperator();
  parts.popups = &game_->Popups();
  parts.sfx = sfx_.get();
  parts.measurer = chatMeasurer_.get();
  parts.shopGraphics = shopGraphics_.get();
  parts.exclusions = &serviceWindows_;
  parts.windows = windowSet_.get();
  parts.leaving = leavingWindows_.get();
  parts.text = services.text;
  parts.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  if (interface_)
    parts.showCenterMessage = [ui = interface_](const std::string& text, std::int32_t steps) {
      ui->ShowCenterMessage(text, steps);
    };
  if (status_)
    parts.maxima = [status = status_] {
      return std::array<std::int32_t, 3>{status->MaxHP(), status->MaxTP(), status->MaxSP()};
    };
  npcServiceScreen_ = std::make_unique<NpcServiceScreen>(std::move(parts));
  npcServiceScreen_->ConnectMessages(services);
  npcServiceScreen_->ConnectConfirms(popupConfirms_);
}

void QuarvelAssembly::AttachNpcServiceDrawing(core::TMainForm& form) {
  if (npcServiceScreen_ && gfx_ && gameCanvas_ && gameWindows_)
    npcServiceScreen_->ConnectDrawing(*gfx_, *gameCanvas_, form.GetThemes(), *gameWindows_);
}

void QuarvelAssembly::CreateBookScreen(core::TMainForm& form,
                                       dispatch::DispatchServices& services) {
  constexpr std::int32_t kCaptchaDataFile = 13;
  if (!hub_) return;
  BookScreen::Parts parts{*hub_};
  parts.edits = edits_.get();
  parts.popupEditsColour = [&form] {
    return form.GetThemes().GetColor(themes::ThemeColorSlot::PopupEdits);
  };
  parts.sfx = sfx_.get();
  parts.requests = &client_->GetPacketOperator();
  parts.random = &random_;
  parts.windows = windowSet_.get();
  parts.captchaCommands = &captchaCommands_;
  parts.captchaFile = form.GetFiles().DataFilePath(kCaptchaDataFile);
  if (interface_)
    parts.statusMessage = [ui = interface_](std::int32_t kind, const std::string& text) {
      ui->SetStatusMessage(kind, text);
    };
  parts.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  bookScreen_ = std::make_unique<BookScreen>(std::move(parts));
  bookScreen_->ConnectMessages(services);
  if (leavingWindows_) leavingWindows_->OnHide([screen = bookScreen_.get()] { screen->Leave(); });
}

void QuarvelAssembly::AttachBookDrawing(core::TMainForm& form) {
  if (!bookScreen_ || !gameCanvas_ || !gameWindows_ || !gfx_ || !moduleStore_ || !bitmapCopier_)
    return;
  bookScreen_->ConnectDrawing(
      BookScreen::Drawing{
          *gameCanvas_, form.GetThemes(),
          [gfx = gfx_.get()]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); },
          [gfx = gfx_.get()]() -> const graphics::GameGraphics* { return gfx->Game(); },
          [canvas = editCanvas_.get()] {
            if (canvas) canvas->DrawGroup(ui::BottomPanelRenderer::kPanelEditGroup);
          }},
      *moduleStore_, *bitmapCopier_, *gameWindows_);
}

void QuarvelAssembly::CreateInfoWindows(core::TMainForm& form,
                                        dispatch::DispatchServices& services) {
  if (!hub_ || !game_) return;
  InfoWindowsScreen::Parts parts{*hub_};
  parts.items = itemValues_.get();
  parts.npcs = npcValues_.get();
  parts.measurer = chatMeasurer_.get();
  parts.tooltipSources = &tooltipSources_;
  parts.sfx = sfx_.get();
  parts.requests = &client_->GetPacketOperator();
  parts.popups = &game_->Popups();
  parts.shopGraphics = shopGraphics_.get();
  parts.exclusions = &serviceWindows_;
  parts.gfx = gfx_.get();
  parts.windows = windowSet_.get();
  parts.webAddress = core::kWebAddress;
  parts.text = services.text;
  parts.pairedText = services.pairedText;
  parts.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  infoWindows_ = std::make_unique<InfoWindowsScreen>(std::move(parts));
  infoWindows_->ConnectMessages(services);
  infoWindows_->ConnectConfirms(popupConfirms_);
  infoLookups_.Connect(&infoWindows_->Memo());
  services.infoMessages.clock = &clock_;
  if (status_) services.infoMessages.pingSent = [status = status_] { return status->PingTime(); };
  if (sfx_)
    services.infoMessages.playEffect4 = [sfx = sfx_.get()](std::int32_t n) {
      sfx->PlayEffect4Full(n);
    };
  if (leavingWindows_)
    leavingWindows_->OnHide([screen = infoWindows_.get()] { screen->Leave(); });
}

void QuarvelAssembly::AttachInfoWindowsDrawing(core::TMainForm& form) {
  if (infoWindows_ && gameCanvas_ && gameWindows_)
    infoWindows_->ConnectDrawing(*gameCanvas_, form.GetThemes(), *gameWindows_);
}

void QuarvelAssembly::ConnectPopups(core::TMainForm& form) {
  ui::GamePopups& popups = game_->Popups();
  popups.Connect({edits_.get(), [&form] { form.RaiseViewportRedraw(); },
                  [&form] { return form.GetThemes().GetColor(themes::ThemeColorSlot::PopupEdits); },
                  [game = game_.get()] { game->ClosePlayerMenu(); }});
  if (hub_) hub_->Controllers().game = std::make_unique<GamePopupsLink>(popups);
}

void QuarvelAssembly::AddWalkingWork(core::LoopWork& work) {
  if (players_) work.ticks120.push_back([players = players_.get()] { players->Tick(); });
  if (game_) work.ticks120.push_back([game = game_.get()] { game->Tick(); });
  // A held arrow of the form repeats.
  if (game_) work.ticks120.push_back([game = game_.get()] { game->Popups().Tick(); });
  // A held item becomes a drag; two presses close together are a use.
  if (inventory_) work.ticks120.push_back([inventory = inventory_] { inventory->Tick(); });
}

void QuarvelAssembly::CreateGameEntry(dispatch::DispatchServices& services) {
  services.random = &random_;
  services.music = &mapMusic_;
  services.map = map_.get();
  services.npcTable = npcValues_.get();
  services.mapItems = mapItemsAdapter_.get();
  services.npcs = npcsAdapter_.get();
  services.npcReport.playEffect = [this](std::int32_t sound, std::int32_t attenuation) {
    if (sfx_) sfx_->PlayEffect(sound, attenuation);
  };
  if (players_) {
    struckCharacters_ = std::make_unique<dispatch::StruckCharactersAdapter>(*players_);
    services.npcReport.characters = struckCharacters_.get();
  }
  if (itemValues_ && interface_) {
    auto inventory = std::make_unique<windows::InventoryController>(windows::InventoryServices{
        itemValues_.get(), layoutStore_.get(), gfx_ ? &gfx_->Items() : nullptr, {}, {}});
    inventory_ = inventory.get();
    interface_->Tabs().inventory = std::move(inventory);
  }
  services.inventory = inventory_;
  if (players_ && map_) game_ = std::make_unique<ui::GameController>(*players_, *map_);
  if (game_) windowSet_ = std::make_unique<windows::GameWindowSet>(game_->Popups());
  services.gameController = game_.get();
  if (game_) {
    ownRecord_ = std::make_unique<OwnRecordLink>(*game_);
    services.game = ownRecord_.get();
  }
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

void QuarvelAssembly::SendWarp(std::uint8_t action, std::int32_t map, std::int32_t warp) {
  if (client_)
    client_->Send(action, protocol::PacketFamily::Warp,
                  protocol::Client::EncodeNumber(map, 2) + protocol::Client::EncodeNumber(warp, 2));
}

void QuarvelAssembly::ConnectMapChange(dispatch::DispatchServices& services) {
  dispatch::MapChangeServices& change = services.mapChange;
  change.hideBossBars = [this] {
    if (bossBars_) bossBars_->HideAll();
  };
  change.cancelCast = [this] {
    if (ownScreen_) ownScreen_->CancelCast();
  };
  change.distanceAttenuation = [this](std::int32_t x, std::int32_t y) {
    return sfx_ ? sfx_->DistanceAttenuation(x, y) : 0;
  };
  if (map_) services.npcReport.startLeaveWait = [map = map_.get()] { map->StartLeaveWait(); };
}

void QuarvelAssembly::CreateSocial(core::TMainForm& form, dispatch::DispatchServices& services) {
  windows::SocialServices social;
  social.edits = edits_.get();
  if (game_) social.popups = &game_->Popups();
  social.sfx = sfx_.get();
  social.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  social.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  social.loadGraphics = [this] {
    if (socialGraphics_) socialGraphics_->LoadBackground();
  };
  social.freeGraphics = [this] {
    if (socialGraphics_) socialGraphics_->FreeBackground();
  };
  social_ = std::make_unique<windows::SocialController>(std::move(social));
  socialLink_ = std::make_unique<SocialLink>(*social_, layoutStore_.get());
  leavingWindows_ = std::make_unique<LeavingWindowsLink>(socialLink_.get());
  services.social = social_.get();
  services.ignoreList = socialLink_.get();
  services.characterStore = socialLink_.get();
  services.skillTable = skillValues_.get();
  services.classTable = classValues_.get();
  if (!interface_) return;
  ui::PlayerlistServices lists{social_.get(), {}, {}, edits_.get(), sfx_.get()};
  if (status_) {
    lists.ownGuildTag = [status = status_] { return status->GuildTag(); };
    lists.hasGuildTag = [status = status_] { return status->HasGuildTag(); };
  }
  auto list = std::make_unique<ui::PlayerlistController>(std::move(lists));
  playerList_ = list.get();
  interface_->Tabs().playerList = std::move(list);
  services.playerList = playerList_;
}

void QuarvelAssembly::AttachSocialDrawing(core::TMainForm& form) {
  if (social_ && moduleStore_ && bitmapCopier_ && hub_) {
    socialLoader_ = std::make_unique<graphics::ModuleCacheLoader>(*moduleStore_, *bitmapCopier_);
    socialGraphics_ = std::make_unique<windows::SocialGraphics>(
        *social_,
        windows::SocialGraphicsServices{
            *gameCanvas_, form.GetThemes(), *socialLoader_,
            [gfx = gfx_.get()]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); },
            [gfx = gfx_.get()]() -> const graphics::GameGraphics* { return gfx->Game(); }});
    auto window = std::make_unique<windows::SocialWindow>(*social_, *socialGraphics_);
    socialWindow_ = window.get();
    gameWindows_->Attach(ui::GameWindows::kSocial, socialWindow_);
    if (windowSet_) windowSet_->Attach(windows::kSocial, socialWindow_);
    // Escape closes it, before the other windows.
    hub_->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Social)] =
        std::move(window);
  }
  if (playerList_) {
    playerListCanvas_ =
        std::make_unique<ui::OffscreenPanelCanvas>(form.OffscreenSurface(), *fonts_);
    playerListGraphics_ = std::make_unique<ui::PlayerlistGraphics>(
        *playerList_, form.GetThemes(), *playerListCanvas_,
        [gfx = gfx_.get()]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); });
    bottomPanel_->Attach(ui::BottomPanelRenderer::kPlayerListTab, playerListGraphics_.get());
  }
}

void QuarvelAssembly::CreateQuests(core::TMainForm& form, dispatch::DispatchServices& services) {
  if (!hub_) return;
  const auto redraw = [&form] { form.RaiseViewportRedraw(); };
  windows::DialogServices talk;
  talk.sfx = sfx_.get();
  talk.requests = &client_->GetPacketOperator();
  talk.measurer = chatMeasurer_.get();
  talk.raiseViewportRedraw = redraw;
  talk.loadGraphics = [this] {
    if (dialogGraphics_) dialogGraphics_->LoadBackground();
  };
  talk.freeGraphics = [this] {
    if (dialogGraphics_) dialogGraphics_->FreeBackground();
  };
  auto dialog = std::make_unique<windows::DialogController>(std::move(talk));
  windows::QuestServices book;
  book.sfx = sfx_.get();
  book.requests = &client_->GetPacketOperator();
  book.measurer = chatMeasurer_.get();
  book.raiseViewportRedraw = redraw;
  book.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  book.ownName = [this] {
    return protocol::Client::Capitalize(players_ ? players_->GetName(OwnId()) : std::string());
  };
  book.loadGraphics = [this] {
    if (msgBoardGraphics_) msgBoardGraphics_->Load();
  };
  book.freeGraphics = [this] {
    if (msgBoardGraphics_) msgBoardGraphics_->Free();
  };
  book.excludeBoard = [this] {
    if (serviceNpcScreen_) serviceNpcScreen_->Board().HideForQuests();
  };
  auto quests = std::make_unique<windows::QuestController>(std::move(book));
  dialog_ = dialog.get();
  questBook_ = quests.get();
  questWindows_ = std::make_unique<QuestWindows>(*dialog_, *questBook_);
  // Leaving the game hides both, and the dialog goes back where it starts.
  leavingWindows_->OnHide([dialog = dialog_, book = questBook_] {
    dialog->Hide();
    book->Hide();
  });
  leavingWindows_->OnResetPosition([dialog = dialog_] { dialog->ResetPosition(); });
  services.quests = {questWindows_.get(), questWindows_.get()};
  // Their rows tick them (the dialog's request cool-down) and take the mouse.
  if (windowSet_) {
    windowSet_->Attach(windows::kDialog, dialog_);
    windowSet_->Attach(windows::kQuest, questBook_);
  }
  hub_->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Dialog)] =
      std::move(dialog);
  hub_->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Quest)] =
      std::move(quests);
}

void QuarvelAssembly::AttachQuestDrawing(core::TMainForm& form) {
  if (!dialog_ || !moduleStore_ || !bitmapCopier_ || !gameCanvas_) return;
  questLoader_ = std::make_unique<graphics::ModuleCacheLoader>(*moduleStore_, *bitmapCopier_);
  const windows::WindowGraphicsServices pictures{
      *gameCanvas_,
      form.GetThemes(),
      *questLoader_,
      [gfx = gfx_.get()]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); },
      [gfx = gfx_.get()]() -> const graphics::GameGraphics* { return gfx->Game(); },
      [&form](std::int32_t n) { return form.GetTexts().GetText(n); }};
  dialogGraphics_ = std::make_unique<windows::DialogGraphics>(*dialog_, pictures);
  msgBoardGraphics_ = std::make_unique<windows::MsgBoardGraphics>(*questLoader_);
  questGraphics_ =
      std::make_unique<windows::QuestGraphics>(*questBook_, *msgBoardGraphics_, pictures);
  dialog_->SetDrawing({[g = dialogGraphics_.get()] { g->DrawDialogWindow(); },
                       [g = dialogGraphics_.get()] { g->DrawDialogButtons(); },
                       [g = dialogGraphics_.get()] { g->DrawDialogTexts(); }});
  questBook_->SetDrawing({[g = questGraphics_.get()] { g->DrawQuestWindow(); },
                          [g = questGraphics_.get()] { g->DrawQuestButtons(); },
                          [g = questGraphics_.get()] { g->DrawQuestTexts(); }});
  gameWindows_->Attach(ui::GameWindows::kDialog, dialog_);
  gameWindows_->Attach(ui::GameWindows::kQuest, questBook_);
}

void QuarvelAssembly::CreateGroup() {
  if (!interface_) return;
  auto group = std::make_unique<ui::GroupController>(ui::GroupServices{sfx_.get(), client_.get()});
  group_ = group.get();
  interface_->Tabs().group = std::move(group);
  groupLink_ = std::make_unique<GroupLink>(*group_);
  partyConfirms_ =
      std::make_unique<input::PartyRequestConfirms>(*group_, client_->GetPacketOperator());
  partyConfirms_->Register(popupConfirms_);
}

void QuarvelAssembly::AttachGroupDrawing(core::TMainForm& form) {
  if (!group_ || !fonts_) return;
  groupCanvas_ = std::make_unique<ui::OffscreenPanelCanvas>(form.OffscreenSurface(), *fonts_);
  groupGraphics_ = std::make_unique<ui::GroupGraphics>(
      *group_, form.GetThemes(), *groupCanvas_, form.OffscreenSurface(),
      [gfx = gfx_.get()]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); });
  bottomPanel_->Attach(ui::BottomPanelRenderer::kGroupTab, groupGraphics_.get());
}

void QuarvelAssembly::CreateSpellBook(core::TMainForm& form,
                                      dispatch::DispatchServices& services) {
  services.spellReport.skills = skillValues_.get();
  if (interface_)
    services.spellReport.startShake = [ui = interface_](std::int32_t n) { ui->StartShake(n); };
  if (!interface_ || !players_ || !skillValues_ || !itemValues_ || !hub_) return;
  const auto raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  if (fonts_) tooltipMeasurer_ = std::make_unique<ui::FontsChatMeasurer>(*fonts_);
  tooltipSources_ = {itemValues_.get(), skillValues_.get(), classValues_.get(), &form.GetConfig(),
                     tooltipMeasurer_.get(), raiseViewportRedraw};
  ownCaster_ = std::make_unique<OwnCasterLink>(*players_, npcs_.get(), [this] { return OwnId(); });
  ui::SpellControllerServices s;
  s.skills = skillValues_.get();
  s.layout = layoutStore_.get();
  s.sfx = sfx_.get();
  s.requests = &client_->GetPacketOperator();
  s.caster = ownCaster_.get();
  s.status = status_;
  s.tooltipSources = &tooltipSources_;
  if (gfx_) s.requestIcon = [gfx = gfx_.get()](std::int32_t icon) { gfx->Icons().IsLoaded(icon); };
  s.statusMessage = [ui = interface_](std::int32_t kind, const std::string& text) {
    ui->SetStatusMessage(kind, text);
  };
  s.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  s.partySize = [ui = interface_] {
    return ui->Tabs().group ? ui->Tabs().group->MemberCount() : 0;
  };
  s.actionsLocked = [map = map_.get(), hub = hub_.get()] {
    return (map && map->ActionsLocked()) || hub->TimedFlag2();
  };
  if (game_) {
    s.castSelf = [game = game_.get()](std::int32_t spell) { game->CastSpell(spell); };
    s.showMessage = [game = game_.get()](std::int32_t buttons, std::int32_t purpose,
                                         const std::string& caption, const std::string& text) {
      game->Popups().ShowMessage(buttons, purpose, caption, text);
    };
  }
  if (edits_) s.disableTyping = [edits = edits_.get()] { edits->SetInputEnabled(false); };
  s.raiseViewportRedraw = raiseViewportRedraw;
  s.setDragImage = [&form](bool on) { form.SetDragImage(on); };
  s.openMusician = [this] {
    if (serviceNpcScreen_) serviceNpcScreen_->Musician().Open();
  };
  auto spells = std::make_unique<ui::SpellController>(std::move(s));
  spells_ = spells.get();
  interface_->Tabs().spells = std::move(spells);
  spellTab_ = std::make_unique<SpellTabLink>(*spells_);
  services.spells = spellTab_.get();

  ui::SkillControllerServices k;
  k.skills = skillValues_.get();
  k.layout = layoutStore_.get();
  k.sfx = sfx_.get();
  k.requests = &client_->GetPacketOperator();
  if (status_) k.skillPoints = [status = status_] { return status->SkillPoints(); };
  k.statusMessage = [ui = interface_](std::int32_t kind, const std::string& text) {
    ui->SetStatusMessage(kind, text);
  };
  if (game_)
    k.showMessage = [game = game_.get()](std::int32_t buttons, std::int32_t purpose,
                                         const std::string& caption, const std::string& text) {
      game->Popups().ShowMessage(buttons, purpose, caption, text);
    };
  if (edits_) k.disableTyping = [edits = edits_.get()] { edits->SetInputEnabled(false); };
  k.setDragImage = [&form](bool on) { form.SetDragImage(on); };
  auto skills = std::make_unique<ui::SkillController>(std::move(k));
  skills_ = skills.get();
  interface_->Tabs().skills = std::move(skills);

  if (!gfx_) return;
  shopGraphics_ = std::make_unique<windows::SharedGraphics>(windows::SharedGraphics::Operations{
      [gfx = gfx_.get()] { gfx->CreateShopGraphics(); },
      [gfx = gfx_.get()] { gfx->LoadShopGraphics(); },
      [gfx = gfx_.get()] { gfx->FreeShopGraphics(); }});
  windows::HotkeysServices h;
  h.items = itemValues_.get();
  h.skills = skillValues_.get();
  h.layout = layoutStore_.get();
  h.sfx = sfx_.get();
  h.tooltipSources = &tooltipSources_;
  h.shopGraphics = shopGraphics_.get();
  h.statusMessage = [ui = interface_](std::int32_t kind, const std::string& text) {
    ui->SetStatusMessage(kind, text);
  };
  h.raiseViewportRedraw = raiseViewportRedraw;
  if (inventory_) {
    h.inventoryContains = [inventory = inventory_](std::int32_t item) {
      return inventory->Contains(item);
    };
    h.useItem = [inventory = inventory_](std::int32_t item, std::int32_t kind) {
      inventory->UseItem(item, kind);
    };
    h.itemDragged = [inventory = inventory_] { return inventory->GetHeld().holding; };
  }
  h.hasSpell = [spells = spells_](std::int32_t spell) { return spells->HasSpell(spell); };
  h.useSpell = [spells = spells_](std::int32_t spell) { spells->UseSpell(spell); };
  h.spellDragged = [spells = spells_] { return spells->IsDragging(); };
  auto hotkeys = std::make_unique<windows::HotkeysController>(std::move(h));
  hotkeys_ = hotkeys.get();
  shopGraphics_->AddUser(*hotkeys_);
  hub_->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Hotkeys)] =
      std::move(hotkeys);
}

void QuarvelAssembly::AttachSpellDrawing(core::TMainForm& form) {
  if (!gameCanvas_ || !gfx_) return;
  if (hotkeys_ && gameWindows_) {
    hotkeyDrawing_ = std::make_unique<windows::HotkeyBarGraphics>(
        *hotkeys_, *gfx_, *gameCanvas_,
        windows::HotkeyBarSources{itemValues_.get(), skillValues_.get(), {},
                                  [spells = spells_] { return spells && spells->IsDragging(); },
                                  [&form] { form.RaiseViewportRedraw(); }});
    gameWindows_->Attach(ui::GameWindows::kHotkeys, hotkeyDrawing_.get());
  }
  const auto skillPoints = [status = status_] { return status ? status->SkillPoints() : 0; };
  if (spells_ && bottomPanel_) {
    spellDrawing_ = std::make_unique<ui::SpellPanelGraphics>(
        *spells_, *gfx_, *gameCanvas_,
        ui::IconGridSources{skillValues_.get(),
                            form.GetThemes().GetColor(themes::ThemeColorSlot::Panel), skillPoints});
    bottomPanel_->Attach(ui::BottomPanelRenderer::kSpellsTab, spellDrawing_.get());
  }
  if (skills_ && bottomPanel_) {
    skillDrawing_ = std::make_unique<ui::SkillPanelGraphics>(
        *skills_, *gfx_, *gameCanvas_,
        ui::IconGridSources{skillValues_.get(),
                            form.GetThemes().GetColor(themes::ThemeColorSlot::Panel), skillPoints});
    bottomPanel_->Attach(ui::BottomPanelRenderer::kSkillsTab, skillDrawing_.get());
  }
  if (spells_ && blender_) {
    spellDragImage_ = std::make_unique<ui::IconDragImage>(spells_->Grid(), *gfx_,
                                                           form.OffscreenSurface(), *blender_);
    if (skills_)
      skillDragImage_ = std::make_unique<ui::IconDragImage>(skills_->Grid(), *gfx_,
                                                             form.OffscreenSurface(), *blender_);
    dragImages_ = std::make_unique<PanelDragImages>(*spells_, *spellDragImage_, skills_,
                                                    skillDragImage_.get());
  }
  if (gameShortcuts_) gameShortcuts_->SetHotkeys(hotkeys_);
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

void QuarvelAssembly::ConnectInterface(core::TMainForm& form) {
  if (!interface_) return;
  ui::InterfaceLinks links;
  links.hub = hub_.get();
  links.sfx = sfx_.get();
  links.graphics = gfx_.get();
  links.skipSoftPad = [&config = form.GetConfig()] { return config.GetSkipSoftPad(); };
  links.socket = &form.GetClientSocket();
  links.menu = menu_;
  links.edits = edits_.get();
  links.players = players_.get();
  links.effects = effects_.get();
  links.mapItems = mapItems_.get();
  links.npcs = npcs_.get();
  links.game = game_.get();
  links.windows = leavingWindows_.get();
  if (map_) {
    pathWalk_ = std::make_unique<PathWalkLink>(map_->GetPathFinder());
    links.pathWalk = pathWalk_.get();
  }
  if (gfx_) {
    minimapState_ = std::make_unique<MinimapState>(*gfx_);
    links.minimap = minimapState_.get();
  }
  interface_->Connect(std::move(links));
  if (!mouser_) return;
  if (gfx_) panelPictures_ = std::make_unique<PanelPictures>(*gfx_);
  input::PanelInputServices panel;
  panel.hub = hub_.get();
  panel.ui = interface_;
  panel.sfx = sfx_.get();
  panel.config = &form.GetConfig();
  panel.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  panel.ownId = [this] { return OwnId(); };
  if (players_)
    panel.ownName = [this] { return protocol::Client::Capitalize(players_->GetName(OwnId())); };
  if (client_) {
    panel.requests = &client_->GetPacketOperator();
    panel.connection = client_.get();
  }
  panel.pictures = panelPictures_.get();
  panel.minimap = mouser_.get();
  panel.windows = gameShortcuts_.get();
  panel.social = socialLink_.get();
  panel.report = infoWindows_.get();
  mouser_->ConnectPanel(std::move(panel));
  ConnectGameMouse(form);
}

void QuarvelAssembly::ConnectGameMouse(core::TMainForm& form) {
  if (!game_ || !map_ || !players_ || !interface_) return;
  ui::GamePopups& popups = game_->Popups();
  if (itemScreen_) ConnectItemDrags();
  if (spells_) ConnectSpellInput();
  const auto text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  const auto pairedText = [&form](std::int32_t n, bool second) {
    return form.GetTexts().GetPairedText(n, second);
  };
  const auto redraw = [&form] { form.RaiseViewportRedraw(); };
  input::MapClickServices onMap{*map_, *players_, *game_};
  onMap.requests = &client_->GetPacketOperator();
  onMap.hub = hub_.get();
  onMap.sfx = sfx_.get();
  onMap.screen = ownScreen_.get();
  onMap.shortcuts = gameShortcuts_.get();
  onMap.ownId = [this] { return OwnId(); };
  onMap.text = text;
  onMap.messageOpen = [&popups] { return popups.MessageBoxOpen(); };
  onMap.holdInput = [edits = edits_.get()] {
    if (edits) edits->SetInputEnabled(false);
  };
  onMap.pairedText = pairedText;
  onMap.addSystemLine = [this](std::int32_t icon, std::int32_t colour, const std::string& line,
                               bool quiet) {
    if (chat_) chat_->AddSystemLine(icon, colour, line, quiet);
  };
  onMap.edits = edits_.get();
  onMap.canAct = [client = client_.get()] { return client->CanAct(); };
  onMap.npcs = npcs_.get();
  onMap.npcTable = npcValues_.get();
  onMap.skills = skillValues_.get();
  onMap.mapItems = mapItems_.get();
  onMap.items = itemValues_.get();
  onMap.inventory = inventory_;
  onMap.spells = spellInput_.get();
  onMap.group = groupLink_.get();
  if (social_) {
    onMap.toggleFriend = [social = social_.get()](const std::string& name) {
      social->ToggleFriend(name);
    };
    onMap.toggleIgnore = [social = social_.get()](const std::string& name) {
      social->ToggleIgnore(name);
    };
  }
  onMap.dialog = questWindows_.get();
  if (npcServiceScreen_) npcServiceScreen_->ConnectMapClicks(onMap);
  mapClicks_ = std::make_unique<input::MapClicks>(std::move(onMap));

  input::StripClickServices strips;
  strips.popups = &popups;
  strips.edits = edits_.get();
  strips.mapChanging = [map = map_.get()] {
    return map->WarpInProgress() || map->MapDownloading();
  };
  strips.leaveGame = [ui = interface_] { ui->LeaveGame(); };
  strips.pairedText = pairedText;
  strips.drags = panelDrags_;
  strips.gameBars = [this](std::int32_t x, std::int32_t y, bool otherButton) {
    if (gameBars_) gameBars_->MouseDown(x, y, otherButton);
  };
  strips.mapPress = [clicks = mapClicks_.get()](std::int32_t x, std::int32_t y, bool right) {
    clicks->Press(x, y, right);
  };
  stripClicks_ = std::make_unique<input::StripClicks>(std::move(strips));

  input::GameMouseServices mouse;
  input::GameClickServices& clicks = mouse.clicks;
  clicks.popups = &popups;
  clicks.edits = edits_.get();
  clicks.windows = windowSet_.get();
  clicks.resetIdle = [game = game_.get()] { game->ResetIdle(); };
  if (sfx_) clicks.playSound = [sfx = sfx_.get()](std::int32_t n) { sfx->PlayEffectFull(n); };
  clicks.raiseViewportRedraw = redraw;
  clicks.leaveGame = [ui = interface_] { ui->LeaveGame(); };
  clicks.itemHeld = panelDrags_.itemHeld;
  clicks.spellHeld = panelDrags_.spellHeld;
  if (inventory_)
    clicks.amountBoxClosed = [inventory = inventory_] { inventory->AmountBoxClosed(); };
  nameListInput_ = std::make_unique<input::NameListInput>(input::NameListInputServices{
      social_.get(), &popups,
      [screen = ownScreen_.get()](std::int32_t kind, const std::string& line) {
        if (screen) screen->SetStatusMessage(kind, line);
      },
      text, pairedText});
  nameListInput_->Register(popupConfirms_);
  stripClicks_->RegisterConfirms(popupConfirms_);
  if (status_) input::StatusConfirms(*status_).Register(popupConfirms_);
  clicks.confirms = &popupConfirms_;
  clicks.nothingOpen = [strips = stripClicks_.get()](std::int32_t x, std::int32_t y, bool other) {
    strips->Press(x, y, other);
  };

  input::GameHoverServices& hover = mouse.hover;
  hover.popups = &popups;
  hover.windows = windowSet_.get();
  hover.raiseViewportRedraw = redraw;
  hover.playerMenuHover = [game = game_.get()](std::int32_t x, std::int32_t y) {
    game->HoverPlayerMenu(x, y);
  };
  hover.insideView = [](std::int32_t x, std::int32_t y) {
    return graphics::GameGraphics::kViewPlacement.ContainsInclusive({x, y});
  };
  // The characters first: the NPCs and the map items give way to one under
  // the pointer.
  hover.mapHover = [players = players_.get(), npcs = npcs_.get(), map = map_.get()](
                       std::int32_t x, std::int32_t y) {
    players->SetHover(x, y);
    if (npcs) npcs->SetHover(x, y);
    map->SetMousePosition(x, y);
  };

  mouse.pages = {hub_.get(), interface_, &popups, windowSet_.get(), panelDrags_};
  mouser_->ConnectGame(std::move(mouse));
}

void QuarvelAssembly::ConnectItemDrags() {
  windowSet_->Attach(windows::kPaperdoll, itemScreen_->Paperdoll());
  windows::InventoryController* inventory = inventory_;
  input::ItemDrops* drops = &itemScreen_->Drops();
  panelDrags_.itemHeld = [inventory] { return inventory->GetHeld().holding; };
  panelDrags_.dropItem = [drops](std::int32_t x, std::int32_t y, bool otherButton) {
    drops->DropItem(x, y, otherButton);
  };
  // A drag let go over the view lands on the open windows or the ground; one
  // begun on the paperdoll goes back to the inventory by its own release.
  panelDrags_.releaseItem = [inventory, drops](platform::Point at) {
    const windows::InventoryController::Held held = inventory->GetHeld();
    if (!held.dragActive || held.fromPaperdoll) return;
    constexpr platform::Rect kView = graphics::GameGraphics::kViewPlacement;
    if (at.x <= kView.left || at.x >= kView.right || at.y <= kView.top || at.y >= kView.bottom)
      return;
    if (!drops->DropOnWindows(held.id, at.x, at.y)) drops->DropOnGround(held.id);
  };
  panelDrags_.inventoryMouseUp = [inventory] { inventory->MouseUp(); };
  itemScreen_->RegisterConfirms(popupConfirms_);
}

void QuarvelAssembly::ConnectSpellInput() {
  spellInput_ = std::make_unique<input::SpellBookInput>(*spells_, hotkeys_);
  spellInput_->ConnectDrags(panelDrags_);
  spellInput_->ConnectConfirms(popupConfirms_);
  if (!hotkeys_) return;
  windowSet_->Attach(windows::kHotkeys, hotkeys_);
  if (socialLink_) socialLink_->SetHotkeys(hotkeys_);
}

void QuarvelAssembly::CreateSound(core::TMainForm& form) {
  core::Config& config = form.GetConfig();
  audio_ = std::make_unique<platform::AudioOutput>(devices_.SoundDeviceName(),
                                                   platform::AudioOutput::MixerStart::WhenStarted);
  // Effects need the mixer open; music opens it by itself when it plays.
  // Sound still on means the device was found to open among the devices.
  if (config.GetSound() > 0) audio_->Open(platform::AudioOutput::DeviceCheck::AlreadyMade);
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
  CreateGameRenderer(form);
  work.render = [this, &form] {
    if (socketCloseDue_) {
      socketCloseDue_ = false;
      form.GetClientSocket().Close();
    }
    RenderState();
  };
  if (players_) work.composeSprites = [players = players_.get()] { players->ComposeSprites(); };
  if (gfx_) graphics::CacheSchedule::AddTo(work, *gfx_);
  if (moduleStore_) work.moduleTick = [store = moduleStore_.get()] { store->Tick(); };
  if (keyBoard_) work.keyboardTick = [keys = keyBoard_.get()] { keys->Tick(); };
  if (interface_) {
    work.ticks120.push_back([ui = interface_] { ui->Tick(); });
  }
  if (edits_) work.ticks600.push_back([edits = edits_.get()] { edits->Tick(); });
  if (interface_) work.ticks600.push_back([ui = interface_] { ui->Tick600(); });
  // The 120 ms step: the interface, the click walk, the characters, the
  // effects they started, the NPCs, then the hover tags that read who is
  // under the pointer.
  if (map_) work.ticks120.push_back([map = map_.get()] { map->GetPathFinder().AutoWalkStep(); });
  AddWalkingWork(work);
  if (spells_) work.ticks120.push_back([spells = spells_] { spells->Tick(); });
  if (skills_) work.ticks120.push_back([skills = skills_] { skills->Tick(); });
  if (effects_) {
    work.ticks120.push_back([effects = effects_.get()] { effects->Tick(); });
    work.ticks240.push_back([effects = effects_.get()] { effects->RemoveFinished(); });
  }
  if (npcs_) work.ticks120.push_back([npcs = npcs_.get()] { npcs->Tick(); });
  AddMapWork(work);
  AddStatusWork(work);
  infoPages_.AddWork(work);
  // The NPCs leave the view after the map items.
  if (npcs_) work.rangeRemoval.push_back([npcs = npcs_.get()] { npcs->RemoveOutOfRange(); });
  if (screenshots_)
    work.saveScreenshot = [screenshots = screenshots_.get()] { screenshots->SaveScreenshot(); };
  if (mouser_) {
    work.ticks120.push_back([mouser = mouser_.get()] { mouser->HoverTick(); });
    // Every window counts its held arrows and animations, open or not.
    if (windowSet_) work.ticks120.push_back([set = windowSet_.get()] { set->TickAll(); });
    work.play = [mouser = mouser_.get()] { mouser->Play(); };
  }
  if (menu_) work.ticks120.push_back([menu = menu_] { menu->Tick(); });
  if (chat_) work.ticks120.push_back([chat = chat_] { chat->Tick(); });
  if (playerList_) work.ticks120.push_back([list = playerList_] { list->Tick(); });
  if (group_) work.ticks120.push_back([group = group_] { group->Tick(); });
  return work;
}

void QuarvelAssembly::AddMapWork(core::LoopWork& work) {
  if (players_ && map_) {
    work.rangeRemoval.push_back([players = players_.get(), map = map_.get()] {
      players->RemoveOutOfRange(map->ViewTileX(), map->ViewTileY());
    });
  }
  if (mapItems_) {
    work.rangeRemoval.push_back([items = mapItems_.get(), map = map_.get()] {
      items->Tick(map->ViewTileX(), map->ViewTileY());
    });
    work.ticks120.push_back([items = mapItems_.get()] { items->UpdateHover(); });
  }
  if (map_) {
    work.ticks120.push_back([map = map_.get()] { map->Tick120(); });
    work.ticks600.push_back([map = map_.get()] { map->Tick600(); });
  }
}

void QuarvelAssembly::CreateGameRenderer(core::TMainForm& form) {
  if (!gfx_ || !map_ || !players_ || !itemValues_ || !effects_ || !interface_ || !weaponMapper_ ||
      !blender_ || !fonts_ || !client_)
    return;
  gfx_->Sprites().SetViewPixel(
      [map = map_.get()] { return platform::Point{map->ViewPixelX(), map->ViewPixelY()}; });
  gameCanvas_ = std::make_unique<ui::GameFrameCanvas>(*gfx_, form.OffscreenSurface(), *blender_,
                                                      *fonts_);
  protocol::Client* client = client_.get();
  ui::GameRendererServices services{
      *map_,
      *players_,
      *itemValues_,
      *effects_,
      *gfx_,
      *interface_,
      form.GetConfig(),
      *weaponMapper_,
      random_,
      *gameCanvas_,
      [client] { return client->GetOwnId(); },
      [client] { return client->GetPrivilegeLevel(); },
      [&form] { return form.Loops() && form.Loops()->TakeGameFrame(); },
      [&form] { return form.TakeViewportRedraw(); },
      [&form] { form.RaiseViewportRedraw(); },
      [&form] { form.RaisePresent(); },
      {},
      [this](std::int32_t map, std::int32_t warp) { SendWarp(kWarpMapRequest, map, warp); },
      nullptr,
      nullptr,
      nullptr,
      {}};
  mapChange_ = std::make_unique<MapChangeLink>(*map_);
  services.mapChange = mapChange_.get();
  if (edits_) services.takeEditsChanged = [edits = edits_.get()] { return edits->TakeChanged(); };
  services.mapItems = mapItems_.get();
  if (npcs_) {
    frameNpcs_ = std::make_unique<ui::WorldFrameNpcs>(*npcs_, *gfx_, *gameCanvas_);
    services.npcs = frameNpcs_.get();
  }
  overheadPass_ = std::make_unique<ui::OverheadPass>(ui::OverheadPassServices{
      *players_, *gfx_, *interface_, *gameCanvas_,
      [map = map_.get()] { return platform::Point{map->ViewPixelX(), map->ViewPixelY()}; },
      [client] { return client->GetOwnId(); }, [client] { return client->GetPrivilegeLevel(); },
      npcs_.get(), mapItems_.get()});
  services.parts.overheadPass = [pass = overheadPass_.get()] { pass->DrawOverheadPass(); };
  if (game_) {
    playerMenu_ = std::make_unique<ui::PlayerMenuView>(*game_, *gfx_);
    services.parts.playerMenu = [menu = playerMenu_.get()] { menu->Draw(); };
    services.parts.playerMenuRowHovered = [menu = playerMenu_.get()] { return menu->RowHovered(); };
  }
  gameWindows_ = std::make_unique<ui::GameWindows>(*gameCanvas_);
  AttachPopups(form);
  services.parts.windows = [windows = gameWindows_.get()] { windows->Draw(); };
  CreateBottomPanel(form, services);
  AttachStatusDrawing(form, services);
  AttachSpellDrawing(form);
  AttachStatSkillDrawing(form);
  AttachShopDrawing(form);
  AttachStoreDrawing(form);
  AttachNpcServiceDrawing(form);
  AttachBookDrawing(form);
  AttachInfoWindowsDrawing(form);
  gameRenderer_ = std::make_unique<ui::GameRenderer>(std::move(services));
}

void QuarvelAssembly::CreateBottomPanel(core::TMainForm& form,
                                        ui::GameRendererServices& services) {
  // The edit group and line are filled below where their parts exist.
  ui::BottomPanelServices panel{
      .gfx = *gfx_,
      .ui = *interface_,
      .canvas = *gameCanvas_,
      .config = form.GetConfig(),
      .clock = clock_,
      .players = *players_,
      .textColour = form.GetThemes().GetColor(themes::ThemeColorSlot::BottomBar),
      .subState = [hub = hub_.get()] { return hub ? hub->GetSubState() : 0; },
      .raisePresent = [&form] { form.RaisePresent(); },
      .counterStartTime = [&form] { return form.CounterStartTime(); },
      .hover = interface_,
      .edits = edits_.get(),
      .drawEditGroup = {},
      .drawEditLine = {},
      .weight =
          [this] {
            return status_ ? ui::CarriedWeight{status_->Weight(), status_->MaxWeight()}
                           : ui::CarriedWeight{};
          },
      .ownId = [this] { return OwnId(); }};
  if (editCanvas_)
    panel.drawEditGroup = [canvas = editCanvas_.get()](std::int32_t group) {
      canvas->DrawGroup(group);
    };
  if (chat_ && fonts_) {
    chatCanvas_ = std::make_unique<ui::OffscreenPanelCanvas>(form.OffscreenSurface(), *fonts_);
    chatGraphics_ = std::make_unique<ui::ChatGraphics>(
        *chat_, form.GetThemes(), *chatCanvas_,
        [gfx = gfx_.get()]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); });
    chatTab_ = std::make_unique<ui::ChatTabView>(*chat_, *chatGraphics_);
    ui::ChatLineIndicatorServices line;
    line.edits = edits_.get();
    line.interfaceController = interface_;
    line.privilegeLevel = [client = client_.get()] { return client->GetPrivilegeLevel(); };
    line.mapId = [map = map_.get()] { return map->MapId(); };
    line.restrictedMap = [game = game_.get()] { return game ? game->RestrictedMap() : -1; };
    line.allowSlowAction = [hub = hub_.get()] { return hub && hub->AllowSlowAction(); };
    line.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
    chatIndicator_ = std::make_unique<ui::ChatLineIndicator>(std::move(line));
    panel.drawEditLine = [indicator = chatIndicator_.get(), graphics = chatGraphics_.get()] {
      graphics->DrawEditLine(indicator->Choose(), indicator->Locked());
    };
  }
  bottomPanel_ = std::make_unique<ui::BottomPanelRenderer>(std::move(panel));
  if (chatTab_) bottomPanel_->Attach(ui::BottomPanelRenderer::kChatTab, chatTab_.get());
  AttachSocialDrawing(form);
  AttachQuestDrawing(form);
  AttachServiceNpcDrawing(form);
  AttachGroupDrawing(form);
  AttachInfoPageDrawing(form);
  if (itemScreen_ && fonts_ && blender_)
    itemScreen_->ConnectDrawing(*gfx_, *fonts_, *blender_, form.OffscreenSurface(),
                                form.GetThemes().GetColor(themes::ThemeColorSlot::Dialog),
                                *gameWindows_, *bottomPanel_);
  services.parts.bottomPanel = [panel = bottomPanel_.get()] { panel->Render(); };
  services.parts.leaveButton = [panel = bottomPanel_.get()] { panel->DrawLeaveButton(); };

  if (!mouser_) return;
  input::MinimapToggleServices minimap;
  minimap.sfx = sfx_.get();
  minimap.config = &form.GetConfig();
  minimap.map = map_.get();
  minimap.interfaceGraphics = [gfx = gfx_.get()] { return gfx->Interface(); };
  minimap.status = interface_;
  minimap.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  minimap.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  mouser_->ConnectMinimap(std::move(minimap));
  if (keyBoard_) {
    input::KeyBoardLinks links = keyBoard_->Links();
    links.minimap = mouser_.get();
    keyBoard_->Connect(links);
  }
}

void QuarvelAssembly::AttachPopups(core::TMainForm& form) {
  if (!game_) return;
  windows::PopupGraphicsServices services{
      &form.GetThemes(), edits_.get(), [&form](std::int32_t n) { return form.GetTexts().GetText(n); },
      [items = itemValues_.get()](std::int32_t id) { return items->GetName(id); }, {}};
  popupGraphics_ = std::make_unique<windows::PopupGraphics>(
      game_->Popups(), form.OffscreenSurface(), *fonts_, *gfx_, std::move(services));
  using Row = ui::GameWindows::Row;
  constexpr Row kRows[] = {Row::kAmountBox, Row::kForm, Row::kInputBox, Row::kQuestion,
                           Row::kMessageBox};
  for (std::size_t i = 0; i < popupWindows_.size(); ++i) {
    std::function<void()> formEdits;
    if (kRows[i] == Row::kForm && editCanvas_)
      formEdits = [canvas = editCanvas_.get()] { canvas->DrawGroup(ui::kFormEditGroup); };
    popupWindows_[i] = std::make_unique<windows::PopupWindow>(kRows[i], game_->Popups(),
                                                               *popupGraphics_, formEdits);
    gameWindows_->Attach(kRows[i], popupWindows_[i].get());
  }
}

void QuarvelAssembly::CreateStatus(core::TMainForm& form) {
  if (!interface_ || !client_) return;
  const auto raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  ui::GameBarsServices bars;
  bars.playSound = [this](std::int32_t sound) {
    if (sfx_) sfx_->PlayEffectFull(sound);
  };
  bars.sendQuestRequest = [requests = &client_->GetPacketOperator()] { requests->SendQuest18(); };
  bars.openStats = [this] {
    if (stats_) stats_->Open();
  };
  bars.raiseViewportRedraw = raiseViewportRedraw;
  gameBars_ = std::make_unique<ui::GameBars>(std::move(bars));

  ui::StatusControllerServices values;
  values.bars = gameBars_.get();
  values.config = &form.GetConfig();
  values.sfx = sfx_.get();
  values.clock = &clock_;
  values.ownSittingOnFloor = [this] { return players_ && players_->IsSittingOnFloor(OwnId()); };
  values.inGame = [hub = hub_.get()] { return hub && hub->GetState() == core::kStateGame; };
  values.raiseViewportRedraw = raiseViewportRedraw;
  values.sendTraining = [requests = &client_->GetPacketOperator()](std::int32_t row) {
    requests->SendStatSkill7(row);
  };
  values.showMessage = [this](std::int32_t buttons, std::int32_t purpose,
                              const std::string& caption, const std::string& text) {
    if (edits_) edits_->SetInputEnabled(false);
    if (game_) game_->Popups().ShowMessage(buttons, purpose, caption, text);
  };
  auto status = std::make_unique<ui::StatusController>(std::move(values));
  status_ = status.get();
  interface_->Tabs().status = std::move(status);
  statusLink_ = std::make_unique<StatusLink>(*status_);

  bossBars_ = std::make_unique<ui::BossBars>(
      ui::BossBarsServices{&clock_, npcValues_.get(), npcs_.get(), raiseViewportRedraw});
  popupElement_ = std::make_unique<ui::PopupElement>(&clock_, raiseViewportRedraw);
  ui::NotificationServices note;
  note.enabled = [&config = form.GetConfig()] { return config.GetHotkeyNotifications(); };
  note.items = itemValues_.get();
  note.skills = skillValues_.get();
  note.raiseViewportRedraw = raiseViewportRedraw;
  notification_ = std::make_unique<ui::Notification>(std::move(note));
  bossBarsLink_ = std::make_unique<BossBarsLink>(*bossBars_);
}

void QuarvelAssembly::ConnectFights(dispatch::DispatchServices& services) {
  if (!statusLink_) return;
  services.status = statusLink_.get();
  services.npcReport.status = status_;
  services.spellReport.status = status_;
  dispatch::FightServices& fights = services.fights;
  fights.status = status_;
  fights.bossBars = bossBarsLink_.get();
  if (npcs_) foughtNpcs_ = std::make_unique<dispatch::FoughtNpcsAdapter>(*npcs_);
  fights.npcs = foughtNpcs_.get();
  if (mapItems_) droppedItems_ = std::make_unique<dispatch::DroppedItemsAdapter>(*mapItems_);
  fights.mapItems = droppedItems_.get();
  fights.skills = skillValues_.get();
  if (map_)
    fights.specAt = [map = map_.get()](std::int32_t x, std::int32_t y) { return map->SpecAt(x, y); };
  if (itemValues_)
    fights.itemName = [items = itemValues_.get()](std::int32_t id) { return items->GetName(id); };
  if (chat_)
    fights.addQuietSystemLine = [chat = chat_](std::int32_t icon, std::int32_t colour,
                                               const std::string& text) {
      chat->AddSystemLine(icon, colour, text, true);
    };
  if (players_)
    fights.startLevelUpEffect = [players = players_.get()](std::int32_t id) {
      players->StartLevelUpEffect(id);
    };
  fights.playEffect3Full = [this](std::int32_t sound) {
    if (sfx_) sfx_->PlayEffect3Full(sound);
  };
}

void QuarvelAssembly::CreateInfoPages(core::TMainForm& form,
                                      dispatch::DispatchServices& services) {
  if (!interface_) return;
  SettingsLinkServices settings;
  settings.sfx = sfx_.get();
  settings.texts = &form.GetTexts();
  if (client_) settings.requests = &client_->GetPacketOperator();
  settings.chatLog = chatLog_.get();
  settings.ui = interface_;
  if (game_) settings.popups = &game_->Popups();
  settings.edits = edits_.get();
  settings.showHelpTab = [this] {
    if (mouser_) mouser_->ShowTab(core::kTabHelp, true);
  };
  infoPages_.Create(*interface_, fonts_.get(), std::move(settings), form.GetConfig());
  services.news = infoPages_.News();
  input::SoundSwitchServices sound;
  sound.config = &form.GetConfig();
  sound.openEffectOutput = [this] {
    if (audio_) audio_->Open();
  };
  sound.setEffectVolume = [this](std::int32_t percentage) {
    if (sfx_) sfx_->SetEffectVolume(percentage);
  };
  sound.openMusicDevice = [this] {
    if (sfx_) sfx_->OpenMusicDevice();
  };
  sound.setMusicVolume = [this](std::int32_t percentage) {
    if (sfx_) sfx_->SetMusicVolume(percentage);
  };
  sound.sfx = sfx_.get();
  infoPages_.RegisterConfirms(popupConfirms_, std::move(sound));
}

void QuarvelAssembly::AttachInfoPageDrawing(core::TMainForm& form) {
  if (!fonts_ || !bottomPanel_) return;
  infoPages_.AttachDrawing(
      {*bottomPanel_, form.OffscreenSurface(), *fonts_, form.GetThemes(), form.GetConfig(),
       [&form](std::int32_t n) { return form.GetTexts().GetText(n); },
       [gfx = gfx_.get()]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); },
       status_});
}

void QuarvelAssembly::AddStatusWork(core::LoopWork& work) {
  if (status_) work.ticks120.push_back([status = status_] { status->Tick(); });
  if (gameBars_) work.ticks120.push_back([bars = gameBars_.get()] { bars->Tick(); });
  if (bossBars_)
    work.ticks120.push_back([bars = bossBars_.get()] {
      bars->Tick();
      bars->TickNames();
    });
  if (popupElement_)
    work.ticks120.push_back([popup = popupElement_.get()] {
      popup->Tick();
      popup->Paint();
    });
  if (notification_) work.ticks120.push_back([note = notification_.get()] { note->Tick(); });
}

void QuarvelAssembly::AttachStatusDrawing(core::TMainForm& form,
                                          ui::GameRendererServices& services) {
  if (!gameBars_ || !status_) return;
  gameBarGraphics_ = std::make_unique<ui::GameBarGraphics>(
      *gameCanvas_, *gameBars_, *status_,
      form.GetThemes().GetColor(themes::ThemeColorSlot::TopBar));
  bossBarGraphics_ = std::make_unique<ui::BossBarGraphics>(*gameCanvas_, *bossBars_, *popupElement_);
  ui::NotificationGraphicsServices note;
  note.drawItemImage = [gfx = gfx_.get()](int x, int y, std::int32_t image) {
    if (graphics::GameGraphics* game = gfx->Game()) game->DrawItemImage(x, y, image);
  };
  notificationGraphics_ =
      std::make_unique<ui::NotificationGraphics>(*gameCanvas_, *notification_, std::move(note));
  ui::GameFrameParts& parts = services.parts;
  minimapGraphics_ = std::make_unique<ui::MinimapGraphics>(ui::MinimapServices{
      *gameCanvas_, *map_, *players_, npcs_.get(), npcValues_.get(), [this] { return OwnId(); },
      [bars = bossBars_.get()] { return bars->AnyVisible(); },
      [&config = form.GetConfig()] {
        return ui::MinimapSettings{config.GetMiniMapIcons(), config.GetMiniMapGrid(),
                                   config.GetRadarPosition(), config.GetRadarCoords()};
      }});
  parts.minimap = [minimap = minimapGraphics_.get(), gfx = gfx_.get()] {
    minimap->Draw(gfx->Interface());
  };
  if (blender_) {
    viewTints_ =
        std::make_unique<ui::ViewTintGraphics>(*status_, *blender_, form.OffscreenSurface());
    parts.tints = [tints = viewTints_.get()] { tints->Draw(); };
  }
  parts.invalidateGameBars = [bars = gameBars_.get()] { bars->Invalidate(); };
  parts.gameBarLevels = [bars = gameBars_.get()] { return bars->Levels(); };
  parts.gameBars = [graphics = gameBarGraphics_.get(), gfx = gfx_.get()] {
    graphics->Draw(gfx->Interface());
  };
  parts.overlays = [bosses = bossBarGraphics_.get(), note = notificationGraphics_.get(),
                    gfx = gfx_.get()] {
    bosses->Draw(gfx->Interface());
    note->Draw(gfx->Interface());
  };
}

void QuarvelAssembly::RenderState() {
  if (!hub_) return;
  if (hub_->GetState() == core::kStateGame && gameRenderer_) gameRenderer_->Render();
  if (hub_->GetState() == core::kStateIntro && introRenderer_) introRenderer_->Render();
  if (hub_->GetState() == core::kStateMenu && menuRenderer_) menuRenderer_->Render();
  if (spriteSheetsDue_ > 0 && --spriteSheetsDue_ == 0 && gfx_) gfx_->LoadGlobalSprites();
}

void QuarvelAssembly::Release() {
  introRenderer_.reset();
  menuRenderer_.reset();
  gameRenderer_.reset();
  gameBarGraphics_.reset();
  bossBarGraphics_.reset();
  minimapGraphics_.reset();
  notificationGraphics_.reset();
  viewTints_.reset();
  bottomPanel_.reset();
  chatTab_.reset();
  chatIndicator_.reset();
  chatGraphics_.reset();
  chatCanvas_.reset();
  playerListGraphics_.reset();
  playerListCanvas_.reset();
  socialGraphics_.reset();
  questGraphics_.reset();
  msgBoardGraphics_.reset();
  dialogGraphics_.reset();
  gameWindows_.reset();
  for (auto& popup : popupWindows_) popup.reset();
  popupGraphics_.reset();
  frameNpcs_.reset();
  overheadPass_.reset();
  playerMenu_.reset();
  gameCanvas_.reset();
  gfx_.reset();
  if (chatLog_) chatLog_->Close();
  ReleaseSound();
  if (moduleStore_) moduleStore_->UnloadAll();
}


void QuarvelAssembly::CreateStatSkills(core::TMainForm& form,
                                       dispatch::DispatchServices& services) {
  if (!status_ || !spells_ || !client_ || !hub_) return;
  const auto raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  statSkillLink_ = std::make_unique<StatSkillLink>(*status_, *spells_, skills_, inventory_);
  dispatch::StatSkillServices& m = services.statSkill;
  m.own = statSkillLink_.get();
  m.known = statSkillLink_.get();
  if (inventory_)
    m.setInventoryGold = [inventory = inventory_](std::int32_t amount) {
      inventory->SetAmount(1, amount);
      inventory->MarkChanged();
    };
  if (sfx_) m.playEffect4 = [sfx = sfx_.get()](std::int32_t n) { sfx->PlayEffect4Full(n); };

  // The own record passes the stats window's figures on its way.
  if (services.status) {
    statFigures_ = std::make_unique<StatFiguresLink>(*status_, *services.status, clock_);
    services.status = statFigures_.get();
  }
  windows::StatServices stat;
  stat.figures = statFigures_.get();
  stat.clock = &clock_;
  stat.loadGraphics = [this] {
    if (statGraphics_) statGraphics_->LoadBackground();
  };
  stat.freeGraphics = [this] {
    if (statGraphics_) statGraphics_->FreeBackground();
  };
  stat.raiseViewportRedraw = raiseViewportRedraw;
  stats_ = std::make_unique<windows::StatController>(std::move(stat));

  windows::LearnServices learn;
  learn.skills = skillValues_.get();
  learn.classes = classValues_.get();
  learn.items = itemValues_.get();
  learn.learner = statSkillLink_.get();
  learn.requests = &client_->GetPacketOperator();
  learn.sfx = sfx_.get();
  if (fonts_) learnMeasurer_ = std::make_unique<ui::FontsChatMeasurer>(*fonts_);
  learn.measurer = learnMeasurer_.get();
  learn.tooltipSources = &tooltipSources_;
  learn.text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  learn.pairedText = [&form](std::int32_t n, bool second) {
    return form.GetTexts().GetPairedText(n, second);
  };
  if (interface_)
    learn.statusMessage = [ui = interface_](std::int32_t kind, const std::string& text) {
      ui->SetStatusMessage(kind, text);
    };
  if (game_) {
    learn.showMessage = [game = game_.get()](std::int32_t buttons, std::int32_t purpose,
                                             const std::string& caption, const std::string& text) {
      game->Popups().ShowMessage(buttons, purpose, caption, text);
    };
    learn.openInputBox = [game = game_.get()](std::int32_t purpose, const std::string& caption,
                                              std::int32_t filter, std::int32_t maxLength) {
      game->Popups().OpenInputBox(purpose, caption, filter, maxLength);
    };
  }
  if (edits_) learn.disableTyping = [edits = edits_.get()] { edits->SetInputEnabled(false); };
  learn.raiseViewportRedraw = raiseViewportRedraw;
  learn.excludeOthers = [this] { serviceWindows_.Exclude(windows::kLearn); };
  learn.takeGraphics = [this] {
    if (shopGraphics_) shopGraphics_->Take();
  };
  learn.releaseGraphics = [this] {
    if (shopGraphics_ && learnWindow_) shopGraphics_->Release(*learnWindow_);
  };
  learn_ = std::make_unique<windows::LearnController>(std::move(learn));
  serviceWindows_.Register(windows::kLearn, [learn = learn_.get()] { learn->Hide(); });
  m.learn = learn_.get();

  leavingWindows_->OnHide([stats = stats_.get(), learn = learn_.get()] {
    stats->Hide();
    learn->Hide();
  });
  std::function<void()> trainSkill;
  if (skills_) trainSkill = [skills = skills_] { skills->ConfirmTraining(); };
  skillConfirms_ = std::make_unique<input::SkillConfirms>(
      input::SkillConfirmsServices{learn_.get(), std::move(trainSkill)});
  skillConfirms_->Register(popupConfirms_);
}

void QuarvelAssembly::AttachStatSkillDrawing(core::TMainForm& form) {
  if (!stats_ || !learn_ || !gameCanvas_ || !gfx_ || !moduleStore_ || !bitmapCopier_) return;
  const auto text = [&form](std::int32_t n) { return form.GetTexts().GetText(n); };
  statLoader_ = std::make_unique<graphics::ModuleCacheLoader>(*moduleStore_, *bitmapCopier_);
  statGraphics_ = std::make_unique<windows::StatGraphics>(
      *stats_,
      windows::StatGraphicsServices{
          *gameCanvas_, form.GetThemes(), *statLoader_,
          [gfx = gfx_.get()]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); },
          [gfx = gfx_.get()]() -> const graphics::GameGraphics* { return gfx->Game(); }, text});
  auto statWindow = std::make_unique<windows::StatWindow>(*stats_, *statGraphics_);
  gameWindows_->Attach(ui::GameWindows::kStat, statWindow.get());
  if (windowSet_) windowSet_->Attach(windows::kStat, statWindow.get());
  hub_->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Stat)] =
      std::move(statWindow);

  learnGraphics_ = std::make_unique<windows::LearnGraphics>(
      *learn_, *gfx_, *gameCanvas_, form.GetThemes(),
      windows::LearnGraphicsSources{
          skillValues_.get(), text,
          [spells = spells_] {
            return static_cast<std::int32_t>(spells ? spells->Book().size() : 0);
          },
          [&form] { form.RaiseViewportRedraw(); }});
  auto learnWindow = std::make_unique<windows::LearnWindow>(*learn_, *learnGraphics_);
  learnWindow_ = learnWindow.get();
  if (shopGraphics_) shopGraphics_->AddUser(*learnWindow_);
  gameWindows_->Attach(ui::GameWindows::kLearn, learnWindow_);
  if (windowSet_) windowSet_->Attach(windows::kLearn, learnWindow_);
  hub_->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Learn)] =
      std::move(learnWindow);
}

}  // namespace app
