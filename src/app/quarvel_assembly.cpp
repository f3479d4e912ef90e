/*
 * Assembles the whole client from core parts and slices. Create builds one core singleton per
 * call, picked by the enum. Its Client case reaches CreateClient, which makes the protocol client
 * and runs the slices' creation steps in a set order. CreateDispatcher, called from there, gathers
 * adapters and each slice's contributions into one DispatchServices and hands the resulting packet
 * processor to the client. BuildLoopWork then makes the renderers and returns the frame and timed
 * callbacks. Release takes drawing down before the graphics controller, the sound and the module
 * store.
 */
#include "app/quarvel_assembly.h"

#include "core/config.h"
#include "core/file_controller.h"
#include "core/main_form.h"
#include "core/string_container.h"
#include "graphics/cache_schedule.h"
#include "themes/file_themes.h"
#include "ui/interface_controller.h"
#include "ui/menu_controller.h"

namespace app {

namespace {
// This folder name is passed to each data table when the table is constructed.
constexpr const char* kDataFolder = "pub";
}  // namespace

void QuarvelAssembly::Create(core::Singleton which, core::TMainForm& form) {
  // The form is recorded on every call, because later steps such as CreateClient read core_.form.
  core_.form = &form;
  switch (which) {
    case core::Singleton::ChatLog:
      core_.chatLog = std::make_unique<core::FFileLog>(form.GetConfig().GetLogChat(),
                                                       form.GetConfig().GetLogFile());
      break;
    case core::Singleton::LayoutStore:
      // The registry store is made before the layout store, which is built over it by reference.
      core_.registryStore =
          std::make_unique<platform::RegistryStore>(platform::RegistryStore::DefaultPath());
      core_.layoutStore = std::make_unique<core::WinRegister>(*core_.registryStore);
      break;
    case core::Singleton::Mouser:
      menu_.CreateInput();
      break;
    case core::Singleton::KeyBoard:
      core_.keyBoard = std::make_unique<input::KeyBoard>(form.GetKeyboard(), form.GetConfig(),
                                                         [&form] { return form.isActive(); });
      break;
    case core::Singleton::SfxController:
      core_.CreateSound();
      break;
    case core::Singleton::SoundMapper:
      // The sound controller is made after the tables; the sounds reach it
      // once it exists.
      core_.soundMapper = std::make_unique<graphics::SoundMapper>(
          [this](std::int32_t n, std::int32_t v) { core_.sfx->PlayEffect2(n, v); },
          [this](std::int32_t n, std::int32_t v) { core_.sfx->PlayEffect4(n, v); });
      break;
    case core::Singleton::MagicMapper:
      core_.magicMapper = std::make_unique<graphics::MagicMapper>();
      break;
    case core::Singleton::WeaponMapper:
      core_.weaponMapper = std::make_unique<graphics::WeaponMapper>();
      break;
    case core::Singleton::Fonts:
      core_.fonts = std::make_unique<graphics::Fonts>(true, form.OffscreenSurface());
      break;
    case core::Singleton::ModuleStore:
      core_.moduleStore = std::make_unique<graphics::GfxVault>(form.GetConfig(), form.GetFiles());
      break;
    case core::Singleton::BitmapCopier:
      core_.bitmapCopier = std::make_unique<graphics::GfxTransfers>(form.GetConfig());
      break;
    case core::Singleton::Hub:
      core_.CreateHub();
      break;
    case core::Singleton::GfxController:
      // The menu's compositions blend, so the blender comes with it.
      core_.blender = std::make_unique<graphics::ExtBlts>(form.OffscreenSurface());
      // The module store, bitmap copier, blender and fonts are dereferenced here, so their
      // singletons must come first. The lambda is true when the form is active or not fullscreen;
      // for example, fullscreen and inactive gives false.
      core_.gfx = std::make_unique<graphics::GfxController>(
          form.OffscreenSurface(), *core_.moduleStore, *core_.bitmapCopier, *core_.blender,
          *core_.fonts, core_.random,
          [&form] { return form.isActive() || !form.GetConfig().GetFullscreen(); });
      core_.gfx->SetRaiseViewportRedraw(core_.RaiseViewportRedraw());
      core_.gfx->SetCountDrawError([&form] { form.CountDrawError(); });
      // The menu pointer is copied now, so core_.menu must already be set.
      core_.gfx->SetMenuWarning(
          [menu = core_.menu](const std::string& text) { menu->SetWarningText(text); });
      break;
    case core::Singleton::Effects: {
      graphics::EffectsServices effects{*core_.magicMapper, *core_.soundMapper};
      // The sound controller is read at each call, when attenuation is needed.
      effects.distanceAttenuation = [this](std::int32_t x, std::int32_t y) {
        return core_.sfx->DistanceAttenuation(x, y);
      };
      effects.raiseViewportRedraw = core_.RaiseViewportRedraw();
      core_.effects = std::make_unique<graphics::Effects>(std::move(effects));
      break;
    }
    // The data tables start empty; the login loads them.
    case core::Singleton::ItemValues:
      core_.itemValues = std::make_unique<world::ItemValues>(kDataFolder, false);
      break;
    case core::Singleton::NpcValues:
      core_.npcValues = std::make_unique<world::NpcValues>(kDataFolder, false);
      // Making the NPC table also creates the map and the NPCs, which read that table.
      core_.CreateMap();
      core_.CreateNpcs();
      break;
    case core::Singleton::SkillValues:
      core_.skillValues = std::make_unique<world::SkillValues>(kDataFolder, false);
      break;
    case core::Singleton::ClassValues:
      core_.classValues = std::make_unique<world::ClassValues>(kDataFolder, false);
      break;
    case core::Singleton::Players:
      core_.CreateCharacters();
      break;
    case core::Singleton::Edits: {
      core_.edits =
          std::make_unique<ui::Edits>(form.GetThemes().GetColor(themes::ThemeColorSlot::Edits));
      // A fresh links struct is connected here. Its chatEnterKeys is set to the login keys, which
      // the panels' CreateChat later replaces with the chat's Enter keys.
      input::KeyBoardLinks links;
      links.hub = core_.hub.get();
      links.edits = core_.edits.get();
      links.sfx = core_.sfx.get();
      links.menuKeys = core_.menuKeys.get();
      links.chatEnterKeys = core_.loginKeys.get();
      core_.keyBoard->Connect(links);
      // The hub is made before the text boxes.
      core_.hub->ConnectEdits(core_.edits.get());
      break;
    }
    case core::Singleton::EditCanvas:
      core_.editCanvas = std::make_unique<ui::EditCanvas>(
          *core_.edits, *core_.fonts, form.OffscreenSurface(), *core_.blender, *core_.moduleStore,
          *core_.bitmapCopier, &core_.boardTexts);
      break;
    case core::Singleton::PrepareGraphics:
      menu_.PrepareGraphics();
      break;
    case core::Singleton::Client:
      CreateClient();
      break;
    default:
      // The map, the NPCs and the map items come with the NPC table, the
      // blender with the graphics controller.
      break;
  }
}

void QuarvelAssembly::CreateClient() {
  core::TMainForm& form = *core_.form;
  // The menu graphics are made first because the client's services take MenuGraphics() below.
  menu_.CreateMenuGraphics();
  protocol::ClientServices services;
  services.socket = &form.GetClientSocket();
  services.config = &form.GetConfig();
  services.hub = core_.hub.get();
  services.sfx = core_.sfx.get();
  services.credits = core_.credits;
  services.edits = core_.edits.get();
  services.clock = &core_.clock;
  services.machine = &core_.machine;
  services.pairedText = core_.PairedTextSource();
  services.text = core_.TextSource();
  services.version = [&form] { return form.GetVersion(); };
  services.wordFilterFile = form.GetFiles().DataFilePath(3);
  services.menu = core_.menu;
  services.graphics = menu_.MenuGraphics();
  core_.client = std::make_unique<protocol::Client>(std::move(services));
  // The hub's requests are connected only after core_.client exists.
  menu_.ConnectHubRequests();
  core_.CreateSharedWindowParts();

  // The slices, made and connected in this order.
  panels_.CreateStatus();
  frame_.CreateOverlays();
  party_.CreateGroup();
  frame_.CreateGame();
  // CreateChat follows CreateStatus, CreateGroup and CreateGame because the chat line reads the
  // status link, the party link and the game controller.
  panels_.CreateChat();
  // The dispatcher needs the chat adapter and the group made above.
  CreateDispatcher();
  menu_.ConnectMenu();
  // ConnectInterface reads the leaving windows and shortcuts, which are made inside
  // CreateDispatcher.
  panels_.ConnectInterface();
  items_.ConnectDrags();
  spells_.ConnectInput();
  frame_.ConnectGameMouse();
}

void QuarvelAssembly::CreateDispatcher() {
  core::TMainForm& form = *core_.form;
  // The adapters are owned here; DispatchServices holds only raw pointers to them.
  clientAdapter_ = std::make_unique<dispatch::ClientAdapter>(*core_.client);
  editsAdapter_ = std::make_unique<dispatch::EditsAdapter>(*core_.edits);
  menuAdapter_ = std::make_unique<dispatch::MenuAdapter>(*core_.menu);
  menuGraphicsAdapter_ = std::make_unique<dispatch::MenuGraphicsAdapter>(*core_.gfx);
  effectsAdapter_ = std::make_unique<dispatch::EffectsAdapter>(*core_.effects);
  interfaceAdapter_ = std::make_unique<dispatch::InterfaceAdapter>(*core_.ui);
  gameGraphicsAdapter_ = std::make_unique<dispatch::GameGraphicsAdapter>(*core_.gfx);
  mapItemsAdapter_ = std::make_unique<dispatch::MapItemsAdapter>(*core_.mapItems);
  npcsAdapter_ = std::make_unique<dispatch::NpcsAdapter>(*core_.npcs);
  struckCharacters_ = std::make_unique<dispatch::StruckCharactersAdapter>(*core_.players);
  dispatch::DispatchServices services;
  services.menu = menuAdapter_.get();
  services.graphics = menuGraphicsAdapter_.get();
  services.client = clientAdapter_.get();
  services.requests = &core_.Requests();
  services.hub = core_.hub.get();
  services.edits = editsAdapter_.get();
  services.effects = effectsAdapter_.get();
  services.interfaceController = interfaceAdapter_.get();
  services.gameGraphics = gameGraphicsAdapter_.get();
  services.sfx = core_.sfx.get();
  services.players = core_.players.get();
  services.theme = &form.GetThemes();
  services.pairedText = core_.PairedTextSource();
  services.text = core_.TextSource();
  services.config = &form.GetConfig();
  services.chat = &panels_.ChatMessages();
  services.group = &party_.Group();
  // Entering the game: the world, the inventory, the game controller, the
  // data files.
  services.random = &core_.random;
  services.music = &core_.mapMusic;
  services.map = core_.map.get();
  services.npcTable = core_.npcValues.get();
  services.mapItems = mapItemsAdapter_.get();
  services.npcs = npcsAdapter_.get();
  services.npcReport.playEffect = [sfx = core_.sfx.get()](std::int32_t sound,
                                                          std::int32_t attenuation) {
    // NPC reports play their sound with the given attenuation through the sound controller.
    sfx->PlayEffect(sound, attenuation);
  };
  services.npcReport.characters = struckCharacters_.get();
  items_.CreateInventory(services);
  frame_.ConnectGame(services);
  itemTable_ = std::make_unique<dispatch::DataTableAdapter<world::ItemValues>>(*core_.itemValues);
  npcTable_ = std::make_unique<dispatch::DataTableAdapter<world::NpcValues>>(*core_.npcValues);
  skillTable_ =
      std::make_unique<dispatch::DataTableAdapter<world::SkillValues>>(*core_.skillValues);
  classTable_ =
      std::make_unique<dispatch::DataTableAdapter<world::ClassValues>>(*core_.classValues);
  // The download services get the client and menu adapters, the map, and the four table adapters
  // in item, NPC, skill and class order.
  dispatch::DataFileDownloadServices files{
      *clientAdapter_,
      *menuAdapter_,
      *core_.map,
      {itemTable_.get(), npcTable_.get(), skillTable_.get(), classTable_.get()}};
  files.hub = core_.hub.get();
  files.requests = &core_.Requests();
  downloads_ = std::make_unique<dispatch::DataFileDownloads>(std::move(files));
  // downloads_ stays owned here and is also passed to the menu renderers in BuildLoopWork.
  services.downloads = downloads_.get();

  frame_.ConnectMapChange(services);
  party_.CreateSocial(services);
  quests_.Create(services);
  spells_.CreateSpellBook(services);
  // The redraw raiser is set just before ConnectFights, so slices connected earlier did not see it
  // in these services.
  services.raiseViewportRedraw = core_.RaiseViewportRedraw();
  frame_.ConnectFights(services);
  frame_.ConnectWalking();
  panels_.CreateShortcuts();
  items_.Create(services);
  spells_.CreateStatSkills(services);
  panels_.CreateInfoPages(services);
  stores_.CreateShop(services);
  trade_.Create(services);
  guild_.Create(services);
  stores_.CreateStores(services);
  serviceNpcs_.CreateServiceNpcs(services);
  serviceNpcs_.CreateNpcServices(services);
  info_.CreateBook(services);
  info_.CreateInfoWindows(services);
  // The services are moved into the processor, so every slice step that adds to them must come
  // before this line.
  dispatcher_ = std::make_unique<dispatch::PacketProcessor>(std::move(services));
  // The client gets a raw pointer; dispatcher_ keeps ownership.
  core_.client->SetDispatcher(dispatcher_.get());
}

void QuarvelAssembly::UseThemeModules(const std::string& first, const std::string& second) {
  // The two theme module names are stored as module-store paths 1 and 2.
  core_.moduleStore->SetPath(1, first);
  core_.moduleStore->SetPath(2, second);
}

void QuarvelAssembly::CreateGameRenderer() {
  // The canvas comes first because the bottom panel and the social drawing use it.
  // CreateBottomPanel precedes every Attach to the panel, FinishBottomPanel follows the panel
  // tabs, and CreateRenderer comes last.
  frame_.CreateCanvas();
  panels_.CreateBottomPanel();
  party_.AttachSocialDrawing();
  quests_.AttachDrawing();
  serviceNpcs_.AttachServiceNpcDrawing();
  party_.AttachGroupDrawing();
  panels_.AttachInfoPageDrawing();
  items_.AttachDrawing();
  panels_.FinishBottomPanel();
  frame_.AttachOverlayDrawing();
  spells_.AttachSpellDrawing();
  spells_.AttachStatSkillDrawing();
  stores_.AttachShopDrawing();
  trade_.AttachDrawing();
  guild_.AttachDrawing();
  stores_.AttachStoreDrawing();
  serviceNpcs_.AttachNpcServiceDrawing();
  info_.AttachBookDrawing();
  info_.AttachInfoWindowsDrawing();
  frame_.CreateRenderer();
}

core::LoopWork QuarvelAssembly::BuildLoopWork(core::TMainForm& form) {
  // The menu renderers take downloads_, so CreateDispatcher must have run.
  menu_.CreateRenderers(downloads_.get());
  CreateGameRenderer();
  core::LoopWork work;
  work.render = [this, &form] {
    // The flag is cleared before the socket is closed, so one request closes it once.
    if (core_.socketCloseDue) {
      core_.socketCloseDue = false;
      form.GetClientSocket().Close();
    }
    menu_.RenderState();
  };
  // These raw pointers are captured by the callbacks below, so the objects must outlive the
  // returned work.
  world::Players* players = core_.players.get();
  world::MapController* map = core_.map.get();
  world::MapItems* mapItems = core_.mapItems.get();
  world::Npcs* npcs = core_.npcs.get();
  ui::InterfaceController* ui = core_.ui;
  ui::GameController* game = &frame_.Game();
  work.composeSprites = [players] { players->ComposeSprites(); };
  // The cache schedule adds its own steps to the work for the graphics controller.
  graphics::CacheSchedule::AddTo(work, *core_.gfx);
  work.moduleTick = [store = core_.moduleStore.get()] { store->Tick(); };
  work.keyboardTick = [keys = core_.keyBoard.get()] { keys->Tick(); };
  work.ticks120.push_back([ui] { ui->Tick(); });
  work.ticks600.push_back([edits = core_.edits.get()] { edits->Tick(); });
  work.ticks600.push_back([ui] { ui->Tick600(); });
  // The 120 ms step: the interface, the click walk, the characters, the
  // effects they started, the NPCs, then the hover tags that read who is
  // under the pointer.
  work.ticks120.push_back([map] { map->GetPathFinder().AutoWalkStep(); });
  work.ticks120.push_back([players] { players->Tick(); });
  work.ticks120.push_back([game] { game->Tick(); });
  // A held arrow of the form repeats.
  work.ticks120.push_back([game] { game->Popups().Tick(); });
  // A held item becomes a drag; two presses close together are a use.
  work.ticks120.push_back([inventory = &items_.Inventory()] { inventory->Tick(); });
  work.ticks120.push_back([spells = &spells_.Spells()] { spells->Tick(); });
  work.ticks120.push_back([skills = &spells_.Skills()] { skills->Tick(); });
  work.ticks120.push_back([effects = core_.effects.get()] { effects->Tick(); });
  // Finished effects are removed on the 240 ms list, apart from their 120 ms tick.
  work.ticks240.push_back([effects = core_.effects.get()] { effects->RemoveFinished(); });
  work.ticks120.push_back([npcs] { npcs->Tick(); });
  // The map's ticks and the removal of what left the view.
  work.rangeRemoval.push_back(
      [players, map] { players->RemoveOutOfRange(map->ViewTileX(), map->ViewTileY()); });
  work.rangeRemoval.push_back(
      [mapItems, map] { mapItems->Tick(map->ViewTileX(), map->ViewTileY()); });
  work.ticks120.push_back([mapItems] { mapItems->UpdateHover(); });
  work.ticks120.push_back([map] { map->Tick120(); });
  work.ticks600.push_back([map] { map->Tick600(); });
  // A map whose music control asks for it plays its track again after each
  // pause.
  work.mapMusicControl = [map] { return map->MusicControl(); };
  work.mapMusicId = [map] { return map->MusicId(); };
  // The status values and what shows them over the view.
  work.ticks120.push_back([status = &panels_.Status()] { status->Tick(); });
  work.ticks120.push_back([bars = &panels_.GameBars()] { bars->Tick(); });
  work.ticks120.push_back([bars = &frame_.BossBars()] {
    bars->Tick();
    bars->TickNames();
  });
  work.ticks120.push_back([popup = &frame_.PopupElement()] {
    popup->Tick();
    popup->Paint();
  });
  work.ticks120.push_back([note = &frame_.Notification()] { note->Tick(); });
  // The info pages add their own callbacks to the same work.
  panels_.Pages().AddWork(work);
  // The NPCs leave the view after the map items.
  work.rangeRemoval.push_back([npcs] { npcs->RemoveOutOfRange(); });
  work.saveScreenshot = [screenshots = &panels_.Screenshots()] { screenshots->SaveScreenshot(); };
  input::Mouser* mouser = core_.mouser.get();
  work.ticks120.push_back([mouser] { mouser->HoverTick(); });
  // Every window counts its held arrows and animations, open or not.
  work.ticks120.push_back([set = &frame_.WindowSet()] { set->TickAll(); });
  // Playing goes through the mouser.
  work.play = [mouser] { mouser->Play(); };
  work.ticks120.push_back([menu = core_.menu] { menu->Tick(); });
  work.ticks120.push_back([chat = &panels_.Chat()] { chat->Tick(); });
  work.ticks120.push_back([list = &party_.PlayerList()] { list->Tick(); });
  work.ticks120.push_back([group = &party_.Group()] { group->Tick(); });
  return work;
}

void QuarvelAssembly::Release() {
  // The menu is released first. The frame renderer and overlays go before the slices' drawing, the
  // frame canvas after them, and then the graphics controller.
  menu_.Release();
  frame_.ReleaseRenderer();
  frame_.ReleaseOverlayDrawing();
  panels_.ReleaseDrawing();
  party_.ReleaseDrawing();
  quests_.ReleaseDrawing();
  frame_.ReleaseCanvas();
  core_.gfx.reset();
  // The chat log and module store are checked first, since their singletons may not have been
  // created.
  if (core_.chatLog) core_.chatLog->Close();
  core_.ReleaseSound();
  if (core_.moduleStore) core_.moduleStore->UnloadAll();
}

}  // namespace app
