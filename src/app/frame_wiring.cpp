/*
 * Builds the game view frame in stages that the start-up sequence calls one after another, each
 * reading what the earlier ones made. CreateGame makes the game controller that nearly every later
 * step dereferences. CreateOverlays makes the boss bars that ConnectFights hands on, and
 * ConnectWalking makes the own action screen that ConnectGameMouse captures. CreateCanvas
 * allocates the renderer's services, AttachOverlayDrawing and the slices fill their parts through
 * Parts(), and CreateRenderer moves those services into the renderer, so Parts() may be used only
 * between those two calls. The release steps undo the canvas-side stages, renderer first and
 * canvas last.
 */
#include "app/frame_wiring.h"

#include "app/core_parts.h"
#include "app/game_popups_link.h"
#include "app/item_wiring.h"
#include "app/panel_wiring.h"
#include "app/party_wiring.h"
#include "app/quest_wiring.h"
#include "app/service_wiring.h"
#include "app/slices.h"
#include "app/spell_wiring.h"
#include "core/config.h"
#include "core/main_form.h"
#include "graphics/game_graphics.h"
#include "input/status_confirms.h"
#include "themes/file_themes.h"
#include "ui/chat_controller.h"
#include "ui/interface_controller.h"
#include "ui/status_controller.h"
#include "windows/social_controller.h"

namespace app {

namespace {
// The request that takes a warp and asks for its map file.
constexpr protocol::PacketAction kWarpMapRequest = 9;
}  // namespace

// The window set is built on the controller's popups, so the controller comes first; every later
// step dereferences game_, so this must run before all of them.
void FrameWiring::CreateGame() {
  game_ = std::make_unique<ui::GameController>(*core_.players, *core_.map);
  windowSet_ = std::make_unique<windows::GameWindowSet>(game_->Popups());
  ownRecord_ = std::make_unique<OwnRecordLink>(*game_);
}

// Only raw pointers are handed out; this object keeps ownership, and before CreateGame both
// pointers are null.
void FrameWiring::ConnectGame(dispatch::DispatchServices& services) {
  services.gameController = game_.get();
  services.game = ownRecord_.get();
}

// Reads core_.form, so the first step of start-up must have set it.
void FrameWiring::CreateOverlays() {
  const core::Config& config = core_.form->GetConfig();
  ui::BossBarsServices bosses;
  bosses.clock = &core_.clock;
  bosses.table = core_.npcValues.get();
  bosses.npcs = core_.npcs.get();
  bosses.raiseViewportRedraw = core_.RaiseViewportRedraw();
  bossBars_ = std::make_unique<ui::BossBars>(std::move(bosses));
  popupElement_ = std::make_unique<ui::PopupElement>(&core_.clock, core_.RaiseViewportRedraw());
  ui::NotificationServices note;
  // The config is captured by reference, so the notification reads the hotkey setting each time it
  // asks rather than once here.
  note.enabled = [&config] { return config.GetHotkeyNotifications(); };
  note.items = core_.itemValues.get();
  note.skills = core_.skillValues.get();
  note.raiseViewportRedraw = core_.RaiseViewportRedraw();
  graphics::GfxController* gfx = core_.gfx.get();
  // gfx is captured as a raw pointer, so these lambdas rely on the graphics controller outliving
  // the notification.
  note.requestItemImage = [gfx](std::int32_t image) { gfx->Items().RequestInventoryImage(image); };
  // Asking whether an icon is loaded queues its loading.
  note.requestIcon = [gfx](std::int32_t icon) { gfx->Icons().IsLoaded(icon); };
  notification_ = std::make_unique<ui::Notification>(std::move(note));
  // ConnectFights hands this link to the fight messages, so CreateOverlays must run before
  // ConnectFights.
  bossBarsLink_ = std::make_unique<BossBarsLink>(*bossBars_);
}

void FrameWiring::ConnectMapChange(dispatch::DispatchServices& services) {
  dispatch::MapChangeServices& change = services.mapChange;
  // Runs every action registered in warpHides, so a warp hides only windows that registered
  // themselves there.
  change.hideServiceWindows = [hides = &core_.warpHides] { hides->RunAll(); };
  change.hideBossBars = [bars = bossBars_.get()] { bars->HideAll(); };
  // The own actions are connected before the first message arrives.
  change.cancelCast = [this] { ownScreen_->CancelCast(); };
  change.distanceAttenuation = [sfx = core_.sfx.get()](std::int32_t x, std::int32_t y) {
    return sfx->DistanceAttenuation(x, y);
  };
  // The leave wait is set on the NPC report's services, not on the map change's.
  services.npcReport.startLeaveWait = [map = core_.map.get()] { map->StartLeaveWait(); };
}

// Needs the panels slice and CreateOverlays; the one status controller is shared by the NPC, spell
// and fight reports.
void FrameWiring::ConnectFights(dispatch::DispatchServices& services) {
  PanelWiring& panels = *slices_.panels;
  ui::StatusController* status = &panels.Status();
  services.status = &panels.StatusValues();
  services.npcReport.status = status;
  services.spellReport.status = status;
  dispatch::FightServices& fights = services.fights;
  fights.status = status;
  fights.bossBars = bossBarsLink_.get();
  // The adapters are owned here and the dispatch holds only raw pointers, so they must not be
  // released while messages can still arrive.
  foughtNpcs_ = std::make_unique<dispatch::FoughtNpcsAdapter>(*core_.npcs);
  fights.npcs = foughtNpcs_.get();
  droppedItems_ = std::make_unique<dispatch::DroppedItemsAdapter>(*core_.mapItems);
  fights.mapItems = droppedItems_.get();
  fights.skills = core_.skillValues.get();
  fights.specAt = [map = core_.map.get()](std::int32_t x, std::int32_t y) {
    return map->SpecAt(x, y);
  };
  fights.itemName = [items = core_.itemValues.get()](std::int32_t id) {
    return items->GetName(id);
  };
  fights.addQuietSystemLine = [chat = &panels.Chat()](std::int32_t icon, std::int32_t colour,
                                                      const std::string& text) {
    // Always passes true for the quiet flag, whereas the map clicks' addSystemLine passes the
    // caller's flag through.
    chat->AddSystemLine(icon, colour, text, true);
  };
  fights.startLevelUpEffect = [players = core_.players.get()](std::int32_t id) {
    players->StartLevelUpEffect(id);
  };
  fights.playEffect3Full = [sfx = core_.sfx.get()](std::int32_t sound) {
    sfx->PlayEffect3Full(sound);
  };
}

// Needs CreateGame and the panels, spells, items and party slices; it makes ownScreen_ and
// ownEquipment_, which ConnectGameMouse and the map change's cancelCast use.
void FrameWiring::ConnectWalking() {
  core::TMainForm& form = *core_.form;
  ui::OwnActionServices own;
  own.requests = &core_.Requests();
  own.hub = core_.hub.get();
  own.sfx = core_.sfx.get();
  own.config = &form.GetConfig();
  own.items = core_.itemValues.get();
  own.status = &slices_.panels->Status();
  ownScreen_ = std::make_unique<OwnActionScreen>(*core_.hub, &slices_.spells->Spells());
  own.screen = ownScreen_.get();
  ownEquipment_ = std::make_unique<OwnEquipment>(slices_.items->Inventory());
  own.equipment = ownEquipment_.get();
  own.npcs = core_.npcs.get();
  // Goes through CoreParts::OwnId on each call, so it reads the client's id when asked and gives 0
  // while there is no client.
  own.ownId = [this] { return core_.OwnId(); };
  own.privilegeLevel = [client = core_.client.get()] { return client->GetPrivilegeLevel(); };
  // Only sets the flag; the main thread's next render tick does the close, which keeps every
  // disconnect on that one path.
  own.closeSocket = [this] { core_.socketCloseDue = true; };
  own.text = core_.TextSource();
  own.pairedText = core_.PairedTextSource();
  own.raiseViewportRedraw = core_.RaiseViewportRedraw();
  // Always returns the fixed view placement of the game graphics.
  own.viewRect = [] { return graphics::GameGraphics::kViewPlacement; };
  game_->Connect(std::move(own));

  ui::GamePopups& popups = game_->Popups();
  // The popup edits' colour is read from the themes at each call, so a theme change takes effect
  // without reconnecting.
  popups.Connect({core_.edits.get(), core_.RaiseViewportRedraw(),
                  [&form] { return form.GetThemes().GetColor(themes::ThemeColorSlot::PopupEdits); },
                  [game = game_.get()] { game->ClosePlayerMenu(); }});
  // The hub takes ownership of this link to the popups through its controllers' unique_ptr.
  core_.hub->Controllers().game = std::make_unique<GamePopupsLink>(popups);

  // The path finder asks for the own id and whether the client may act at each step, rather than
  // caching them.
  core_.map->GetPathFinder().Connect({[this] { return core_.OwnId(); },
                                      [client = core_.client.get()] { return client->CanAct(); },
                                      core_.npcs.get(), core_.hub.get(), game_.get()});
  core_.players->ConnectGameController(game_.get());
  world::PlayersTickServices tick;
  tick.sound = &core_.mapSound;
  tick.sounds = core_.soundMapper.get();
  tick.lockActions = [map = core_.map.get()] { map->LockActions(); };
  // The same view pixel source is given to the sprites and the overhead pass in CreateCanvas.
  tick.viewPixel = [map = core_.map.get()] {
    return platform::Point{map->ViewPixelX(), map->ViewPixelY()};
  };
  tick.setNameLabel = [gfx = core_.gfx.get()](const std::string& text, std::int32_t colour,
                                              std::int32_t icon) {
    gfx->Sprites().SetNameLabel(text, colour, icon);
  };
  tick.syncOwnPosition = [game = game_.get()](std::int32_t id) { game->SyncOwnPosition(id); };
  tick.social = &slices_.party->Social();
  core_.players->ConnectTick(std::move(tick));
}

// Must run after ConnectWalking: ownScreen_.get() is captured by value here, so a null pointer
// taken now would stay null.
void FrameWiring::ConnectGameMouse() {
  ui::GamePopups& popups = game_->Popups();
  PanelWiring& panels = *slices_.panels;
  PartyWiring& party = *slices_.party;
  const auto text = core_.TextSource();
  const auto pairedText = core_.PairedTextSource();
  // The map, players and game are given as references when the services are built; the rest are
  // filled in field by field.
  input::MapClickServices onMap{*core_.map, *core_.players, *game_};
  onMap.requests = &core_.Requests();
  onMap.hub = core_.hub.get();
  onMap.sfx = core_.sfx.get();
  onMap.screen = ownScreen_.get();
  onMap.shortcuts = &panels.Shortcuts();
  onMap.ownId = [this] { return core_.OwnId(); };
  onMap.text = text;
  onMap.messageOpen = [&popups] { return popups.MessageBoxOpen(); };
  onMap.holdInput = [edits = core_.edits.get()] { edits->SetInputEnabled(false); };
  onMap.pairedText = pairedText;
  onMap.addSystemLine = [chat = &panels.Chat()](std::int32_t icon, std::int32_t colour,
                                                const std::string& line, bool quiet) {
    chat->AddSystemLine(icon, colour, line, quiet);
  };
  onMap.edits = core_.edits.get();
  onMap.weight = panels.CarriedWeight();
  onMap.canAct = [client = core_.client.get()] { return client->CanAct(); };
  onMap.npcs = core_.npcs.get();
  onMap.npcTable = core_.npcValues.get();
  onMap.skills = core_.skillValues.get();
  onMap.mapItems = core_.mapItems.get();
  onMap.items = core_.itemValues.get();
  onMap.inventory = &slices_.items->Inventory();
  onMap.spells = &slices_.spells->Input();
  onMap.group = &party.PartyLink();
  onMap.toggleFriend = [social = &party.Social()](const std::string& name) {
    social->ToggleFriend(name);
  };
  onMap.toggleIgnore = [social = &party.Social()](const std::string& name) {
    social->ToggleIgnore(name);
  };
  onMap.dialog = &slices_.quests->Windows();
  onMap.showPopupElement = [popup = popupElement_.get()](
                               std::int32_t x, std::int32_t y, std::int32_t result,
                               const std::string& name) { popup->Show(x, y, result, name); };
  // The NPC services add their parts to onMap before it is moved into MapClicks; onMap must not be
  // used after the move.
  slices_.services->NpcServices().ConnectMapClicks(onMap);
  mapClicks_ = std::make_unique<input::MapClicks>(std::move(onMap));

  input::StripClickServices strips;
  strips.popups = &popups;
  strips.edits = core_.edits.get();
  strips.mapChanging = [map = core_.map.get()] {
    // True while a warp is running or a map file is still downloading.
    return map->WarpInProgress() || map->MapDownloading();
  };
  strips.leaveGame = [ui = core_.ui] { ui->LeaveGame(); };
  strips.pairedText = pairedText;
  // The inventory and spell book fill in the drags when they are made, so those slices must exist
  // before this reads them.
  strips.drags = core_.panelDrags;
  strips.gameBars = [bars = &panels.GameBars()](std::int32_t x, std::int32_t y, bool otherButton) {
    bars->MouseDown(x, y, otherButton);
  };
  // Forwards to mapClicks_, which is made just above; the strips must therefore come after the map
  // clicks.
  strips.mapPress = [clicks = mapClicks_.get()](std::int32_t x, std::int32_t y, bool right) {
    clicks->Press(x, y, right);
  };
  stripClicks_ = std::make_unique<input::StripClicks>(std::move(strips));

  input::GameMouseServices mouse;
  input::GameClickServices& clicks = mouse.clicks;
  clicks.popups = &popups;
  clicks.edits = core_.edits.get();
  clicks.windows = windowSet_.get();
  clicks.resetIdle = [game = game_.get()] { game->ResetIdle(); };
  clicks.playSound = [sfx = core_.sfx.get()](std::int32_t n) { sfx->PlayEffectFull(n); };
  clicks.raiseViewportRedraw = core_.RaiseViewportRedraw();
  clicks.leaveGame = [ui = core_.ui] { ui->LeaveGame(); };
  clicks.itemHeld = core_.panelDrags.itemHeld;
  clicks.spellHeld = core_.panelDrags.spellHeld;
  clicks.amountBoxClosed = [inventory = &slices_.items->Inventory()] {
    inventory->AmountBoxClosed();
  };
  input::NameListInputServices names;
  names.social = &party.Social();
  names.popups = &popups;
  names.setStatus = [screen = ownScreen_.get()](std::int32_t kind, const std::string& line) {
    screen->SetStatusMessage(kind, line);
  };
  names.text = text;
  names.pairedText = pairedText;
  nameListInput_ = std::make_unique<input::NameListInput>(std::move(names));
  // The name list, the strips and the status each register their popups' purposes in the shared
  // confirms; StatusConfirms is a temporary that only registers.
  nameListInput_->Register(core_.popupConfirms);
  stripClicks_->RegisterConfirms(core_.popupConfirms);
  input::StatusConfirms(panels.Status()).Register(core_.popupConfirms);
  clicks.confirms = &core_.popupConfirms;
  // A press goes from the game's clicks to the strips here, and the strips pass map presses on to
  // mapClicks_, so the three are made in that order.
  clicks.nothingOpen = [strips = stripClicks_.get()](std::int32_t x, std::int32_t y, bool other) {
    strips->Press(x, y, other);
  };

  input::GameHoverServices& hover = mouse.hover;
  hover.popups = &popups;
  hover.windows = windowSet_.get();
  hover.raiseViewportRedraw = core_.RaiseViewportRedraw();
  hover.playerMenuHover = [game = game_.get()](std::int32_t x, std::int32_t y) {
    game->HoverPlayerMenu(x, y);
  };
  hover.insideView = [](std::int32_t x, std::int32_t y) {
    // The bounds are inclusive, so a point on the view's right or bottom edge still counts as
    // inside.
    return graphics::GameGraphics::kViewPlacement.ContainsInclusive({x, y});
  };
  // The characters first: the NPCs and the map items give way to one under
  // the pointer.
  hover.mapHover = [players = core_.players.get(), npcs = core_.npcs.get(), map = core_.map.get()](
                       std::int32_t x, std::int32_t y) {
    players->SetHover(x, y);
    npcs->SetHover(x, y);
    map->SetMousePosition(x, y);
  };

  // The mouser takes the services by move; nothing in this method uses mouse afterwards.
  mouse.pages = {core_.hub.get(), core_.ui, &popups, windowSet_.get(), core_.panelDrags};
  core_.mouser->ConnectGame(std::move(mouse));
}

// Allocates rendererServices_, from which point Parts() is valid until CreateRenderer moves the
// services away.
void FrameWiring::CreateCanvas() {
  core::TMainForm& form = *core_.form;
  graphics::GfxController& gfx = *core_.gfx;
  world::MapController* map = core_.map.get();
  // The sprites follow the map's view pixel, which is read at each call through the captured map
  // pointer.
  gfx.Sprites().SetViewPixel([map] {
    return platform::Point{map->ViewPixelX(), map->ViewPixelY()};
  });
  gameCanvas_ = std::make_unique<ui::GameFrameCanvas>(gfx, form.OffscreenSurface(), *core_.blender,
                                                      *core_.fonts);
  protocol::Client* client = core_.client.get();
  rendererServices_ = std::make_unique<ui::GameRendererServices>(ui::GameRendererServices{
      *map, *core_.players, *core_.itemValues, *core_.effects, gfx, *core_.ui, form.GetConfig(),
      *core_.weaponMapper, core_.random, *gameCanvas_});
  ui::GameRendererServices& services = *rendererServices_;
  services.ownId = [client] { return client->GetOwnId(); };
  services.privilegeLevel = [client] { return client->GetPrivilegeLevel(); };
  // Gives false when the form has no loops yet, so no game frame is taken before they exist.
  services.takeGameFrame = [&form] { return form.Loops() && form.Loops()->TakeGameFrame(); };
  services.takeViewportRedraw = [&form] { return form.TakeViewportRedraw(); };
  services.raiseViewportRedraw = [&form] { form.RaiseViewportRedraw(); };
  services.raisePresent = [&form] { form.RaisePresent(); };
  services.takeEditsChanged = [edits = core_.edits.get()] { return edits->TakeChanged(); };
  // The warp id the server gave is sent back unchanged with the map number, with the request
  // action 9.
  services.requestMap = [this](std::int32_t mapNumber, std::int32_t warp) {
    core_.SendWarp(kWarpMapRequest, mapNumber, warp);
  };
  services.mapItems = core_.mapItems.get();
  mapChange_ = std::make_unique<MapChangeLink>(*map);
  services.mapChange = mapChange_.get();
  frameNpcs_ = std::make_unique<ui::WorldFrameNpcs>(*core_.npcs, gfx, *gameCanvas_);
  services.npcs = frameNpcs_.get();
  ui::OverheadPassServices overhead{*core_.players, gfx, *core_.ui, *gameCanvas_};
  overhead.viewPixel = [map] { return platform::Point{map->ViewPixelX(), map->ViewPixelY()}; };
  overhead.ownId = [client] { return client->GetOwnId(); };
  overhead.privilegeLevel = [client] { return client->GetPrivilegeLevel(); };
  overhead.npcs = core_.npcs.get();
  overhead.mapItems = core_.mapItems.get();
  overheadPass_ = std::make_unique<ui::OverheadPass>(std::move(overhead));
  // The overhead pass, the player menu and the windows are parts the frame draws itself; the
  // slices attach their own parts afterwards.
  services.parts.overheadPass = [pass = overheadPass_.get()] { pass->DrawOverheadPass(); };
  playerMenu_ = std::make_unique<ui::PlayerMenuView>(*game_, gfx);
  services.parts.playerMenu = [menu = playerMenu_.get()] { menu->Draw(); };
  services.parts.playerMenuRowHovered = [menu = playerMenu_.get()] { return menu->RowHovered(); };
  gameWindows_ = std::make_unique<ui::GameWindows>(*gameCanvas_);

  // The popups' drawing in their rows of the game screen's windows.
  windows::PopupGraphicsServices popups;
  popups.theme = &form.GetThemes();
  popups.edits = core_.edits.get();
  popups.text = core_.TextSource();
  popups.itemName = [items = core_.itemValues.get()](std::int32_t id) {
    return items->GetName(id);
  };
  popups.friendsOpen = [social = &slices_.party->Social()] { return social->IsOpen(); };
  popupGraphics_ = std::make_unique<windows::PopupGraphics>(
      game_->Popups(), form.OffscreenSurface(), *core_.fonts, gfx, std::move(popups));
  using Row = ui::GameWindows::Row;
  // The loop indexes kRows by popupWindows_.size(), so this list and the array of five windows
  // must keep the same length.
  constexpr Row kRows[] = {Row::kAmountBox, Row::kForm, Row::kInputBox, Row::kQuestion,
                           Row::kMessageBox};
  for (std::size_t i = 0; i < popupWindows_.size(); ++i) {
    std::function<void()> formEdits;
    // Only the form row draws an edit group; the other rows get an empty function.
    if (kRows[i] == Row::kForm)
      formEdits = [canvas = core_.editCanvas.get()] { canvas->DrawGroup(ui::kFormEditGroup); };
    popupWindows_[i] = std::make_unique<windows::PopupWindow>(kRows[i], game_->Popups(),
                                                              *popupGraphics_, formEdits);
    // The game windows hold raw pointers to these popup windows, which is why ReleaseCanvas resets
    // gameWindows_ first.
    gameWindows_->Attach(kRows[i], popupWindows_[i].get());
  }
  services.parts.windows = [windows = gameWindows_.get()] { windows->Draw(); };
}

// Needs CreateCanvas (the canvas and Parts()) and CreateOverlays, and must come before
// CreateRenderer, since Parts() then dereferences a null pointer.
void FrameWiring::AttachOverlayDrawing() {
  core::TMainForm& form = *core_.form;
  graphics::GfxController* gfx = core_.gfx.get();
  ui::GameBars& gameBars = slices_.panels->GameBars();
  ui::StatusController& status = slices_.panels->Status();
  gameBarGraphics_ = std::make_unique<ui::GameBarGraphics>(
      *gameCanvas_, gameBars, status, form.GetThemes().GetColor(themes::ThemeColorSlot::TopBar));
  bossBarGraphics_ =
      std::make_unique<ui::BossBarGraphics>(*gameCanvas_, *bossBars_, *popupElement_);
  ui::NotificationGraphicsServices note;
  note.drawItemImage = [gfx](int x, int y, std::int32_t image) {
    // Draws nothing while the game graphics are absent.
    if (graphics::GameGraphics* game = gfx->Game()) game->DrawItemImage(x, y, image);
  };
  note.spellIcon = [gfx](std::int32_t icon) -> const platform::Surface* {
    graphics::IconGraphics& icons = gfx->Icons();
    // Returns null for an icon not yet loaded; IsLoaded also queues its loading, so the icon
    // appears on a later frame.
    if (!icons.IsLoaded(icon)) return nullptr;
    const graphics::IconResource* resource = icons.Use(icon);
    return resource ? &resource->Surface() : nullptr;
  };
  notificationGraphics_ =
      std::make_unique<ui::NotificationGraphics>(*gameCanvas_, *notification_, std::move(note));
  ui::GameFrameParts& parts = Parts();
  ui::MinimapServices minimap{*gameCanvas_, *core_.map, *core_.players};
  minimap.npcs = core_.npcs.get();
  minimap.table = core_.npcValues.get();
  minimap.ownId = [this] { return core_.OwnId(); };
  minimap.bossBarShowing = [bars = bossBars_.get()] { return bars->AnyVisible(); };
  // The minimap settings are read from the config on each call, so changes show without
  // rebuilding.
  minimap.settings = [&config = form.GetConfig()] {
    return ui::MinimapSettings{config.GetMiniMapIcons(), config.GetMiniMapGrid(),
                               config.GetRadarPosition(), config.GetRadarCoords()};
  };
  minimapGraphics_ = std::make_unique<ui::MinimapGraphics>(std::move(minimap));
  parts.minimap = [minimap = minimapGraphics_.get(), gfx] { minimap->Draw(gfx->Interface()); };
  viewTints_ =
      std::make_unique<ui::ViewTintGraphics>(status, *core_.blender, form.OffscreenSurface());
  parts.tints = [tints = viewTints_.get()] { tints->Draw(); };
  parts.invalidateGameBars = [bars = &gameBars] { bars->Invalidate(); };
  parts.gameBarLevels = [bars = &gameBars] { return bars->Levels(); };
  parts.gameBars = [graphics = gameBarGraphics_.get(), gfx] { graphics->Draw(gfx->Interface()); };
  // The boss bars are drawn first and the notification after them, each on the interface graphics.
  parts.overlays = [bosses = bossBarGraphics_.get(), note = notificationGraphics_.get(), gfx] {
    bosses->Draw(gfx->Interface());
    note->Draw(gfx->Interface());
  };
}

void FrameWiring::CreateRenderer() {
  // The services are moved into the renderer and the emptied holder is dropped, so Render needs
  // this step and nothing may attach parts afterwards.
  gameRenderer_ = std::make_unique<ui::GameRenderer>(std::move(*rendererServices_));
  rendererServices_.reset();
}

void FrameWiring::ReleaseRenderer() {
  // Released before the overlay drawing and the canvas, whose parts and references the renderer
  // was built from.
  gameRenderer_.reset();
}

void FrameWiring::ReleaseOverlayDrawing() {
  // These draw on the game canvas, so they are released before ReleaseCanvas.
  gameBarGraphics_.reset();
  bossBarGraphics_.reset();
  minimapGraphics_.reset();
  notificationGraphics_.reset();
  viewTints_.reset();
}

void FrameWiring::ReleaseCanvas() {
  // The windows go before the popup windows they point to, the popups before their graphics, and
  // the canvas last, since the others were built on it.
  gameWindows_.reset();
  for (auto& popup : popupWindows_) popup.reset();
  popupGraphics_.reset();
  frameNpcs_.reset();
  overheadPass_.reset();
  playerMenu_.reset();
  gameCanvas_.reset();
}

}  // namespace app
