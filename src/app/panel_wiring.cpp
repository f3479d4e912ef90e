/*
 * Builds the interface's panel objects and wires them to the shared core parts and the other
 * slices, in steps the assembly calls in a fixed order. Each step fills a services struct of
 * pointers and lambdas and constructs a controller from it. This object owns the result, except
 * for the status and chat controllers: the interface's tab set takes those, and only a raw pointer
 * stays here. Later steps read members that earlier steps set: CreateChat reads statusLink_,
 * CreateShortcuts reads chat_ and gameBars_, ConnectInterface reads gameShortcuts_, and the
 * bottom-panel steps read chat_, status_ and bottomPanel_. Several lambdas capture this and reach
 * objects that are made later, so they must not run before those objects exist.
 */
#include "app/panel_wiring.h"

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/info_wiring.h"
#include "app/news_link.h"
#include "app/party_wiring.h"
#include "app/settings_link.h"
#include "app/slices.h"
#include "app/spell_wiring.h"
#include "core/config.h"
#include "core/main_form.h"
#include "input/sound_switch_confirms.h"
#include "themes/file_themes.h"
#include "ui/interface_controller.h"

namespace app {

// The game bars are made first because the status controller's services hold a raw pointer to
// them, taken from gameBars_.get().
void PanelWiring::CreateStatus() {
  core::TMainForm& form = *core_.form;
  protocol::PacketOperator* requests = &core_.Requests();
  ui::GameBarsServices bars;
  // The sound controller pointer is taken once, when the lambda is made, so core_.sfx must already
  // exist and must outlive the bars.
  bars.playSound = [sfx = core_.sfx.get()](std::int32_t sound) { sfx->PlayEffectFull(sound); };
  bars.sendQuestRequest = [requests] { requests->SendQuest18(); };
  // The stats window is made later, long before a bar is pressed.
  bars.openStats = [this] { slices_.spells->Stats().Open(); };
  bars.raiseViewportRedraw = core_.RaiseViewportRedraw();
  gameBars_ = std::make_unique<ui::GameBars>(std::move(bars));

  ui::StatusControllerServices values;
  values.bars = gameBars_.get();
  values.config = &form.GetConfig();
  values.sfx = core_.sfx.get();
  values.clock = &core_.clock;
  // OwnId() is read on every call, not when the lambda is wired, so the check follows whichever
  // character is in use at the time.
  values.ownSittingOnFloor = [this] { return core_.players->IsSittingOnFloor(core_.OwnId()); };
  // Returns true only while the hub's state equals kStateGame; every other state gives false.
  values.inGame = [hub = core_.hub.get()] { return hub->GetState() == core::kStateGame; };
  values.raiseViewportRedraw = core_.RaiseViewportRedraw();
  values.sendTraining = [requests](std::int32_t row) { requests->SendStatSkill7(row); };
  values.showMessage = [this](std::int32_t buttons, std::int32_t purpose,
                              const std::string& caption, const std::string& text) {
    // Text input is switched off before the popup is asked to show the message.
    core_.edits->SetInputEnabled(false);
    slices_.frame->Game().Popups().ShowMessage(buttons, purpose, caption, text);
  };
  // Ownership moves into the interface's tab set. status_ keeps a non-owning pointer, which stays
  // valid only while core_.ui holds the tab.
  auto status = std::make_unique<ui::StatusController>(std::move(values));
  status_ = status.get();
  core_.ui->Tabs().status = std::move(status);
  // statusLink_ wraps the same controller. CreateChat and the accessors hand it out, so
  // CreateStatus must run before them.
  statusLink_ = std::make_unique<StatusLink>(*status_);
}

void PanelWiring::CreateChat() {
  core::TMainForm& form = *core_.form;
  // The chat is the interface's chat page.
  chatMeasurer_ = std::make_unique<ui::FontsChatMeasurer>(*core_.fonts);
  ui::ChatServices chat;
  chat.measurer = chatMeasurer_.get();
  chat.log = core_.chatLog.get();
  chat.requests = &core_.Requests();
  chat.edits = core_.edits.get();
  chat.random = &core_.random;
  chat.emotes = &slices_.frame->Game();
  auto page = std::make_unique<ui::ChatController>(chat);
  chat_ = page.get();
  core_.ui->Tabs().chat = std::move(page);
  // The adapter is what CreateDispatcher reaches through ChatMessages(), so CreateChat must run
  // before the dispatcher is assembled.
  chatAdapter_ = std::make_unique<dispatch::ChatAdapter>(*chat_);

  InfoWiring& info = *slices_.info;
  input::ChatLineServices line;
  line.hub = core_.hub.get();
  line.edits = core_.edits.get();
  line.chat = chat_;
  line.client = core_.client.get();
  line.requests = &core_.Requests();
  line.players = core_.players.get();
  line.sfx = core_.sfx.get();
  line.config = &form.GetConfig();
  line.items = core_.itemValues.get();
  line.npcs = core_.npcValues.get();
  line.map = core_.map.get();
  line.clock = &core_.clock;
  // statusLink_ and PartyLink() are dereferenced here, so CreateStatus and the party's CreateGroup
  // must have run already.
  line.status = statusLink_.get();
  line.group = &slices_.party->PartyLink();
  line.infoPages = &info.Lookups();
  line.text = core_.TextSource();
  const core::StartupDialogs::Version version = form.GetVersion();
  // The version text is built once, here, from the form's four version parts.
  line.version = core::TMainForm::VersionString(version.major, version.minor, version.revision,
                                                version.letter);
  line.captcha = &info.Captcha();
  // One GameActionsLink is shared by the chat line and the Enter keys; both get raw pointers to
  // it.
  gameActions_ = std::make_unique<GameActionsLink>(*slices_.frame);
  line.game = gameActions_.get();
  chatLine_ = std::make_unique<input::ChatLine>(line);
  chatEnterKeys_ = std::make_unique<input::ChatEnterKeys>(*chatLine_, core_.loginKeys.get(),
                                                          gameActions_.get(), &info.Captcha());
  // The current links are read, one field is changed, and they are connected again, so links set
  // by earlier steps survive. Example: the Edits singleton set chatEnterKeys to the login keys;
  // this step replaces only that field with the chat's Enter keys.
  input::KeyBoardLinks links = core_.keyBoard->Links();
  links.chatEnterKeys = chatEnterKeys_.get();
  core_.keyBoard->Connect(links);
}

void PanelWiring::CreateShortcuts() {
  core::TMainForm& form = *core_.form;
  ui::GameController& game = slices_.frame->Game();
  // Walking by keys goes through the map's path finder and the game controller, both bound by
  // reference.
  keyWalk_ = std::make_unique<KeyWalk>(*core_.client, game, core_.map->GetPathFinder());
  ui::ScreenshotServices shots{form.GetConfig(), *core_.ui, form.OffscreenSurface()};
  // The hub's state is read at each call, so a screenshot sees the state at the moment it is
  // taken.
  shots.programState = [hub = core_.hub.get()] { return hub->GetState(); };
  shots.sfx = core_.sfx.get();
  screenshots_ = std::make_unique<ui::ScreenshotController>(std::move(shots));
  gameShortcuts_ =
      std::make_unique<GameShortcuts>(*core_.hub, chat_, core_.mouser.get(), screenshots_.get());
  // The bars are given after construction; gameBars_ comes from CreateStatus.
  gameShortcuts_->SetGameBars(gameBars_.get());
  input::ShortcutServices keys;
  keys.screen = gameShortcuts_.get();
  keys.game = &game;
  keys.requests = &core_.Requests();
  keys.config = &form.GetConfig();
  keys.ownId = [this] { return core_.OwnId(); };
  shortcutKeys_ = std::make_unique<input::ShortcutKeys>(std::move(keys));
  // The same read-change-connect pattern as in CreateChat: only the walker and shortcut keys
  // change.
  input::KeyBoardLinks links = core_.keyBoard->Links();
  links.walker = keyWalk_.get();
  links.shortcutKeys = shortcutKeys_.get();
  core_.keyBoard->Connect(links);
}

// infoPages_ is a member held by value; Create fills it in place, and its news page is published
// into the dispatcher's services.
void PanelWiring::CreateInfoPages(dispatch::DispatchServices& services) {
  core::TMainForm& form = *core_.form;
  SettingsLinkServices settings;
  settings.sfx = core_.sfx.get();
  settings.texts = &form.GetTexts();
  settings.requests = &core_.Requests();
  settings.chatLog = core_.chatLog.get();
  settings.ui = core_.ui;
  settings.popups = &slices_.frame->Game().Popups();
  settings.edits = core_.edits.get();
  // The help tab is opened through the mouser, with the second argument set to true.
  settings.showHelpTab = [mouser = core_.mouser.get()] { mouser->ShowTab(core::kTabHelp, true); };
  infoPages_.Create(*core_.ui, core_.fonts.get(), std::move(settings), form.GetConfig());
  services.news = infoPages_.News();
  input::SoundSwitchServices sound;
  sound.config = &form.GetConfig();
  // Effect output is opened on the audio device, while the volumes and the music device go through
  // the sound controller.
  sound.openEffectOutput = [audio = core_.audio.get()] { audio->Open(); };
  sound.setEffectVolume = [sfx = core_.sfx.get()](std::int32_t percentage) {
    sfx->SetEffectVolume(percentage);
  };
  sound.openMusicDevice = [sfx = core_.sfx.get()] { sfx->OpenMusicDevice(); };
  sound.setMusicVolume = [sfx = core_.sfx.get()](std::int32_t percentage) {
    sfx->SetMusicVolume(percentage);
  };
  sound.sfx = core_.sfx.get();
  // The sound-switch confirms are registered in the shared popup confirms, together with the
  // services they need.
  infoPages_.RegisterConfirms(core_.popupConfirms, std::move(sound));
}

void PanelWiring::ConnectInterface() {
  core::TMainForm& form = *core_.form;
  ui::InterfaceLinks links;
  links.hub = core_.hub.get();
  links.sfx = core_.sfx.get();
  links.graphics = core_.gfx.get();
  // The config is captured by reference, so the soft-pad setting is read again at each call.
  links.skipSoftPad = [&config = form.GetConfig()] { return config.GetSkipSoftPad(); };
  links.socket = &form.GetClientSocket();
  links.menu = core_.menu;
  links.edits = core_.edits.get();
  links.players = core_.players.get();
  links.effects = core_.effects.get();
  links.mapItems = core_.mapItems.get();
  links.npcs = core_.npcs.get();
  links.game = &slices_.frame->Game();
  links.popups = &slices_.frame->Game().Popups();
  // Leaving() dereferences the party's leaving windows, which are made in CreateSocial; that step
  // must therefore run before this one.
  links.windows = &slices_.party->Leaving();
  // The path walk and minimap state are owned here; the interface gets only raw pointers to them.
  pathWalk_ = std::make_unique<PathWalkLink>(core_.map->GetPathFinder());
  links.pathWalk = pathWalk_.get();
  minimapState_ = std::make_unique<MinimapState>(*core_.gfx);
  links.minimap = minimapState_.get();
  // The chat page's drawing is made with the game screen, before any game
  // is left.
  links.forgetChatIndicator = [this] { chatGraphics_->ForgetIndicator(); };
  core_.ui->Connect(std::move(links));
  // A large gold drop asks first while the interface's warning is armed.
  core_.Requests().SetDropWarningServices(
      {core_.ui, core_.sfx.get(), &slices_.frame->Game().Popups(), &form.GetTexts()});

  // The pictures adapter forwards each LoadPanel call to the graphics controller.
  panelPictures_ = std::make_unique<PanelPictures>(*core_.gfx);
  input::PanelInputServices panel;
  panel.hub = core_.hub.get();
  panel.ui = core_.ui;
  panel.sfx = core_.sfx.get();
  panel.config = &form.GetConfig();
  panel.text = core_.TextSource();
  panel.ownId = [this] { return core_.OwnId(); };
  panel.ownName = [this] {
    return protocol::Client::Capitalize(core_.players->GetName(core_.OwnId()));
  };
  panel.requests = &core_.Requests();
  panel.connection = core_.client.get();
  panel.pictures = panelPictures_.get();
  panel.minimap = core_.mouser.get();
  // gameShortcuts_ comes from CreateShortcuts and NameLists() from the party's CreateSocial; both
  // must already exist.
  panel.windows = gameShortcuts_.get();
  panel.social = &slices_.party->NameLists();
  // The drags are connected with the game's mouse, before the first press.
  panel.dragging = [this] {
    // Reports dragging if an item or a spell is held in the panel drags, or if the skills page is
    // dragging. Any one of the three is enough.
    return core_.panelDrags.itemHeld() || core_.panelDrags.spellHeld() ||
           slices_.spells->Skills().IsDragging();
  };
  panel.report = &slices_.info->InfoWindows();
  core_.mouser->ConnectPanel(std::move(panel));
}

void PanelWiring::CreateBottomPanel() {
  core::TMainForm& form = *core_.form;
  graphics::GfxController* gfx = core_.gfx.get();
  ui::GameFrameCanvas& canvas = slices_.frame->Canvas();
  // The designated initialisers bind references to the core parts. The text colour is taken from
  // the theme once, here, not at each draw.
  ui::BottomPanelServices panel{
      .gfx = *gfx,
      .ui = *core_.ui,
      .canvas = canvas,
      .config = form.GetConfig(),
      .clock = core_.clock,
      .players = *core_.players,
      .textColour = form.GetThemes().GetColor(themes::ThemeColorSlot::BottomBar)};
  panel.subState = [hub = core_.hub.get()] { return hub->GetSubState(); };
  panel.raisePresent = [&form] { form.RaisePresent(); };
  panel.counterStartTime = [&form] { return form.CounterStartTime(); };
  panel.hover = core_.ui;
  panel.edits = core_.edits.get();
  panel.drawEditGroup = [canvas = core_.editCanvas.get()](std::int32_t group) {
    canvas->DrawGroup(group);
  };
  // CarriedWeight() captures status_, so CreateStatus must have set it before this point.
  panel.weight = CarriedWeight();
  panel.ownId = [this] { return core_.OwnId(); };
  chatCanvas_ = std::make_unique<ui::OffscreenPanelCanvas>(form.OffscreenSurface(), *core_.fonts);
  // The interface graphics are fetched through a lambda at draw time, so the chat drawing sees
  // whatever gfx->Interface() returns when it draws.
  chatGraphics_ = std::make_unique<ui::ChatGraphics>(
      *chat_, form.GetThemes(), *chatCanvas_,
      [gfx]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); });
  chatTab_ = std::make_unique<ui::ChatTabView>(*chat_, *chatGraphics_);
  ui::ChatLineIndicatorServices line;
  line.edits = core_.edits.get();
  line.interfaceController = core_.ui;
  line.privilegeLevel = [client = core_.client.get()] { return client->GetPrivilegeLevel(); };
  line.mapId = [map = core_.map.get()] { return map->MapId(); };
  line.restrictedMap = [game = &slices_.frame->Game()] { return game->RestrictedMap(); };
  // The status pointer is copied into the lambda, so the guild-tag check reads the tab-owned
  // status controller.
  line.hasGuildTag = [status = status_] { return status->HasGuildTag(); };
  line.allowSlowAction = [hub = core_.hub.get()] { return hub->AllowSlowAction(); };
  line.text = core_.TextSource();
  chatIndicator_ = std::make_unique<ui::ChatLineIndicator>(std::move(line));
  // At each draw, the indicator picks the label and the locked flag, and the chat graphics draw
  // the edit line with them.
  panel.drawEditLine = [indicator = chatIndicator_.get(), graphics = chatGraphics_.get()] {
    graphics->DrawEditLine(indicator->Choose(), indicator->Locked());
  };
  bottomPanel_ = std::make_unique<ui::BottomPanelRenderer>(std::move(panel));
  // Only the chat tab is attached here; the other slices attach their tabs to the same renderer
  // later.
  bottomPanel_->Attach(ui::BottomPanelRenderer::kChatTab, chatTab_.get());
}

void PanelWiring::AttachInfoPageDrawing() {
  core::TMainForm& form = *core_.form;
  // bottomPanel_ is dereferenced, so CreateBottomPanel must run first.
  infoPages_.AttachDrawing(
      {*bottomPanel_, form.OffscreenSurface(), *core_.fonts, form.GetThemes(), form.GetConfig(),
       core_.TextSource(),
       [gfx = core_.gfx.get()]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); },
       status_});
}

void PanelWiring::FinishBottomPanel() {
  core::TMainForm& form = *core_.form;
  ui::GameFrameParts& parts = slices_.frame->Parts();
  // The frame parts capture the raw renderer pointer, so they must not be called after
  // ReleaseDrawing resets bottomPanel_.
  parts.bottomPanel = [panel = bottomPanel_.get()] { panel->Render(); };
  parts.leaveButton = [panel = bottomPanel_.get()] { panel->DrawLeaveButton(); };

  // The minimap toggle of Tab.
  input::MinimapToggleServices minimap;
  minimap.sfx = core_.sfx.get();
  minimap.config = &form.GetConfig();
  minimap.map = core_.map.get();
  // The interface graphics are read at each call.
  minimap.interfaceGraphics = [gfx = core_.gfx.get()] { return gfx->Interface(); };
  minimap.status = core_.ui;
  minimap.text = core_.TextSource();
  minimap.raiseViewportRedraw = core_.RaiseViewportRedraw();
  core_.mouser->ConnectMinimap(std::move(minimap));
  // The same read-change-connect pattern: the mouser becomes the keyboard's minimap link.
  input::KeyBoardLinks links = core_.keyBoard->Links();
  links.minimap = core_.mouser.get();
  core_.keyBoard->Connect(links);
}

void PanelWiring::ReleaseDrawing() {
  // The objects are released in dependency order. The renderer holds the chat tab, the tab uses
  // the chat graphics, and the graphics draw on the chat canvas, which goes last.
  bottomPanel_.reset();
  chatTab_.reset();
  chatIndicator_.reset();
  chatGraphics_.reset();
  chatCanvas_.reset();
}

}  // namespace app
