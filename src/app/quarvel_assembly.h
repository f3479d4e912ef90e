#pragma once

#include <ctime>
#include <memory>

#include "app/book_screen.h"
#include "app/captcha_commands.h"
#include "app/game_shortcuts.h"
#include "app/group_link.h"
#include "app/info_pages.h"
#include "app/item_screen.h"
#include "app/key_walk.h"
#include "app/late_graphics.h"
#include "app/map_change_link.h"
#include "app/map_music.h"
#include "app/map_sound.h"
#include "app/minimap_state.h"
#include "app/panel_pictures.h"
#include "app/path_walk_link.h"
#include "app/quest_windows.h"
#include "app/guild_screen.h"
#include "app/board_texts_link.h"
#include "app/service_npc_screen.h"
#include "app/npc_service_screen.h"
#include "app/info_lookups.h"
#include "app/info_windows_screen.h"
#include "app/shop_screen.h"
#include "app/trade_screen.h"
#include "app/store_screen.h"
#include "app/social_link.h"
#include "app/leaving_windows_link.h"
#include "app/stat_figures_link.h"
#include "app/stat_skill_link.h"
#include "input/skill_confirms.h"
#include "windows/learn_window.h"
#include "windows/stat_window.h"
#include "app/status_link.h"
#include "app/own_action_screen.h"
#include "app/own_record_link.h"
#include "app/own_equipment.h"
#include "core/animation_controller.h"
#include "core/client_assembly.h"
#include "core/f_file_log.h"
#include "core/sdl_devices.h"
#include "core/sfx_controller.h"
#include "core/win_register.h"
#include "dispatch/chat_adapter.h"
#include "dispatch/client_adapter.h"
#include "dispatch/data_file_downloads.h"
#include "dispatch/data_table_adapter.h"
#include "dispatch/edits_adapter.h"
#include "dispatch/fight_adapters.h"
#include "dispatch/effects_adapter.h"
#include "dispatch/game_graphics_adapter.h"
#include "dispatch/interface_adapter.h"
#include "dispatch/map_items_adapter.h"
#include "dispatch/menu_adapter.h"
#include "dispatch/menu_graphics_adapter.h"
#include "app/panel_drag_images.h"
#include "app/spell_book_link.h"
#include "dispatch/npcs_adapter.h"
#include "dispatch/packet_processor.h"
#include "dispatch/struck_characters_adapter.h"
#include "graphics/character_drawing.h"
#include "graphics/effects.h"
#include "graphics/ext_blts.h"
#include "graphics/fonts.h"
#include "graphics/gfx_controller.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
#include "graphics/magic_mapper.h"
#include "graphics/module_cache_loader.h"
#include "graphics/sound_mapper.h"
#include "graphics/weapon_mapper.h"
#include "input/chat_enter_keys.h"
#include "input/chat_line.h"
#include "input/key_board.h"
#include "input/login_keys.h"
#include "input/map_clicks.h"
#include "input/menu_keys.h"
#include "input/mouser.h"
#include "input/name_list_input.h"
#include "input/panel_drags.h"
#include "input/party_request_confirms.h"
#include "input/popup_confirms.h"
#include "input/strip_clicks.h"
#include "input/shortcut_keys.h"
#include "input/spell_book_input.h"
#include "platform/machine_identity.h"
#include "platform/registry_store.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/sdl_midi_player.h"
#include "platform/sdl/sdl_sound_buffer.h"
#include "protocol/client.h"
#include "ui/chat_controller.h"
#include "ui/credits_controller.h"
#include "ui/edit_canvas.h"
#include "ui/edits.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/skill_panel_graphics.h"
#include "ui/spell_panel_graphics.h"
#include "ui/tooltip.h"
#include "windows/hotkey_bar_graphics.h"
#include "windows/hotkeys_controller.h"
#include "windows/service_windows.h"
#include "windows/shared_graphics.h"
#include "ui/chat_line_indicator.h"
#include "ui/chat_tab_view.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/bottom_panel_renderer.h"
#include "ui/boss_bar_graphics.h"
#include "ui/boss_bars.h"
#include "ui/game_bar_graphics.h"
#include "ui/game_bars.h"
#include "ui/game_controller.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_renderer.h"
#include "ui/game_windows.h"
#include "ui/group_graphics.h"
#include "ui/interface_controller.h"
#include "ui/intro_controller.h"
#include "ui/intro_renderer.h"
#include "ui/menu_controller.h"
#include "ui/menu_renderer.h"
#include "ui/menu_screen_graphics_adapter.h"
#include "ui/minimap_graphics.h"
#include "ui/notification.h"
#include "ui/notification_graphics.h"
#include "ui/offscreen_panel_canvas.h"
#include "ui/overhead_pass.h"
#include "ui/player_menu_view.h"
#include "ui/playerlist_controller.h"
#include "ui/playerlist_graphics.h"
#include "ui/screenshot_controller.h"
#include "ui/status_controller.h"
#include "ui/view_tint_graphics.h"
#include "ui/world_frame_npcs.h"
#include "windows/game_window_set.h"
#include "windows/inventory_controller.h"
#include "windows/popup_graphics.h"
#include "windows/popup_window.h"
#include "windows/social_controller.h"
#include "windows/social_graphics.h"
#include "windows/social_window.h"
#include "windows/dialog_graphics.h"
#include "windows/msg_board_graphics.h"
#include "windows/quest_graphics.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/map_controller.h"
#include "world/map_items.h"
#include "world/npc_values.h"
#include "world/npcs.h"
#include "world/players.h"
#include "world/skill_values.h"

namespace app {

// The client's composition root: it makes the objects above the core when
// the start-up sequence asks for them and wires them together. An object
// whose class does not exist yet is not made.
class QuarvelAssembly final : public core::ClientAssembly {
 public:
  // The sound device the devices chose at start-up plays the sound.
  explicit QuarvelAssembly(const core::SdlDevices& devices);
  ~QuarvelAssembly() override { Release(); }

  void Create(core::Singleton which, core::TMainForm& form) override;
  void UseThemeModules(const std::string& first, const std::string& second) override;
  core::AnimationController* Hub() override { return hub_.get(); }
  core::SfxControllerService* Sfx() override { return sfx_.get(); }
  core::MouserService* Mouser() override { return mouser_.get(); }
  core::EditsService* Edits() override { return edits_.get(); }
  core::KeyBoardService* KeyBoard() override { return keyBoard_.get(); }
  core::SocketEventService* SocketEvents() override { return client_.get(); }
  core::CoreRequestService* Requests() override {
    return client_ ? &client_->GetPacketOperator() : nullptr;
  }
  core::DragImageService* DragImages() override {
    if (dragImages_) return dragImages_.get();
    return itemScreen_.get();
  }
  core::LoopWork BuildLoopWork(core::TMainForm& form) override;
  // The mixer's library loads and opens once the first frame is shown.
  void FirstFrameShown() override {
    if (audio_) audio_->StartMixer();
  }
  void Release() override;

 private:
  void CreateSound(core::TMainForm& form);
  void CreateDispatcher(core::TMainForm& form);
  // The chat tabs and the chat line's Enter, made with the connection.
  void CreateChat(core::TMainForm& form);
  // The downloads and the game objects that entering the game fills.
  void CreateGameEntry(dispatch::DispatchServices& services);
  // The spell book, the tooltips' sources, the spells' messages and the
  // hotkey bar; then their drawings, once the game screen's exist.
  void CreateSpellBook(core::TMainForm& form, dispatch::DispatchServices& services);
  void AttachSpellDrawing(core::TMainForm& form);
  std::int32_t OwnId() const { return client_ ? client_->GetOwnId() : 0; }
  void ConnectMenu(core::TMainForm& form);
  // The interface's links, the bottom panel's presses and the in-game
  // shortcuts' screen, once everything they reach exists.
  void ConnectInterface(core::TMainForm& form);
  // The game's presses, hover, releases and wheel: the windows' set, the
  // strips and the map view.
  void ConnectGameMouse(core::TMainForm& form);
  // The inventory's carried item: its drops on the view and the windows;
  // and what its popups' confirms send.
  void ConnectItemDrags();
  // The spell book past its page: the map view's aim, its carried spell,
  // the training confirm; the hotkey bar's row and its slots' loading.
  void ConnectSpellInput();
  void ReleaseSound();
  // The character drawing objects, made with the character list.
  void CreateCharacterDrawing(core::TMainForm& form);
  // The map and its items, once the character list and the tables exist.
  void CreateMap(core::TMainForm& form);
  // The map's ticks and the removal of what left the view.
  void AddMapWork(core::LoopWork& work);
  // A warp's own requests to the server (Warp 2 and 9): the map number and
  // the warp id the server gave.
  void SendWarp(std::uint8_t action, std::int32_t map, std::int32_t warp);
  // What the warp and door messages reach besides the lists.
  void ConnectMapChange(dispatch::DispatchServices& services);
  // The own character's actions, the characters' animation tick and the
  // in-game keys.
  void ConnectWalking(core::TMainForm& form);
  // The popups' services, and the hub's hold on them.
  void ConnectPopups(core::TMainForm& form);
  // The inventory's input and drawing, the paperdoll, the use rules, the
  // drops and the item and equipment messages' reach.
  // The shop and the crafter, their messages and their drawing.
  void CreateShop(core::TMainForm& form, dispatch::DispatchServices& services);
  // The barber, the jukebox, the musician's keyboard and the message board.
  void CreateServiceNpcs(core::TMainForm& form, dispatch::DispatchServices& services);
  void AttachServiceNpcDrawing(core::TMainForm& form);
  void AttachShopDrawing(core::TMainForm& form);
  void CreateTrade(core::TMainForm& form, dispatch::DispatchServices& services);
  // The guild window, its messages, confirms and drawing.
  void CreateGuild(core::TMainForm& form, dispatch::DispatchServices& services);
  // The bank, the locker and the chest, their messages, confirms and drawing.
  void CreateStores(core::TMainForm& form, dispatch::DispatchServices& services);
  void AttachStoreDrawing(core::TMainForm& form);
  // The priest, the inn and the law office, their messages, confirms and
  // NPC presses; then their drawing.
  void CreateNpcServices(core::TMainForm& form, dispatch::DispatchServices& services);
  void AttachNpcServiceDrawing(core::TMainForm& form);
  // The book, the document viewer and the captcha.
  void CreateBookScreen(core::TMainForm& form, dispatch::DispatchServices& services);
  void AttachBookDrawing(core::TMainForm& form);
  // The information and report windows, the Info, Command and Announce
  // messages' reach, the report's confirms, and their drawing.
  void CreateInfoWindows(core::TMainForm& form, dispatch::DispatchServices& services);
  void AttachInfoWindowsDrawing(core::TMainForm& form);
  void CreateItems(core::TMainForm& form, dispatch::DispatchServices& services);
  void AddWalkingWork(core::LoopWork& work);
  // The game state's renderer, once everything it reads exists.
  void CreateGameRenderer(core::TMainForm& form);
  // The bottom panel under the view, and the minimap toggle of Tab.
  void CreateBottomPanel(core::TMainForm& form, ui::GameRendererServices& services);
  // The popups' drawing in their rows of the game screen's windows.
  void AttachPopups(core::TMainForm& form);
  // The renderer of the current program state.
  void RenderState();
  // The NPCs of the map, made once the map and the NPC table exist.
  void CreateNpcs(core::TMainForm& form);
  // The status values, game bars, boss bars, pop-up and notification, made
  // with the connection; what the fights and status messages reach of them
  // and of the world; their steps and drawing.
  void CreateStatus(core::TMainForm& form);
  void ConnectFights(dispatch::DispatchServices& services);
  void AddStatusWork(core::LoopWork& work);
  void AttachStatusDrawing(core::TMainForm& form, ui::GameRendererServices& services);
  // Other characters: the friends and ignore lists and the player list, with
  // what the server's messages reach of them.
  void CreateSocial(core::TMainForm& form, dispatch::DispatchServices& services);
  // Their drawing: the player-list page and the friends window's row.
  void AttachSocialDrawing(core::TMainForm& form);
  // The stats window and the skill master, with what the stat and skill
  // messages reach of them and of the own values; then their drawing and
  // their rows of the game windows.
  void CreateStatSkills(core::TMainForm& form, dispatch::DispatchServices& services);
  void AttachStatSkillDrawing(core::TMainForm& form);
  // The NPC dialog and the quest book, with what the quest messages, the map
  // view and leaving the game reach of them; then their drawing.
  void CreateQuests(core::TMainForm& form, dispatch::DispatchServices& services);
  void AttachQuestDrawing(core::TMainForm& form);
  // The own party on its tab, made with the connection, with the confirms
  // of another player's party request, and its drawing.
  void CreateGroup();
  void AttachGroupDrawing(core::TMainForm& form);
  // The status, settings, news and help pages: made with the dispatcher
  // (entering the game fills the news), drawn on the bottom panel.
  void CreateInfoPages(core::TMainForm& form, dispatch::DispatchServices& services);
  void AttachInfoPageDrawing(core::TMainForm& form);

  const core::SdlDevices& devices_;
  platform::SystemClock clock_;
  std::unique_ptr<platform::RegistryStore> registryStore_;
  std::unique_ptr<core::WinRegister> layoutStore_;
  std::unique_ptr<core::FFileLog> chatLog_;
  std::unique_ptr<platform::AudioOutput> audio_;
  std::array<std::unique_ptr<platform::SdlSoundBuffer>, 7> soundBuffers_;
  std::unique_ptr<platform::SdlMidiPlayer> midi_;
  std::unique_ptr<core::SfxController> sfx_;
  std::unique_ptr<graphics::Fonts> fonts_;
  std::unique_ptr<graphics::GfxVault> moduleStore_;
  std::unique_ptr<graphics::GfxTransfers> bitmapCopier_;
  std::unique_ptr<core::AnimationController> hub_;
  std::unique_ptr<graphics::ExtBlts> blender_;
  platform::SeededRandom random_;
  std::unique_ptr<graphics::GfxController> gfx_;
  // The built-in tables of weapons, spell effects and their sounds.
  std::unique_ptr<graphics::SoundMapper> soundMapper_;
  std::unique_ptr<graphics::MagicMapper> magicMapper_;
  std::unique_ptr<graphics::WeaponMapper> weaponMapper_;
  std::unique_ptr<graphics::CharacterDrawing> characterDrawing_;
  std::unique_ptr<graphics::Effects> effects_;
  LateGraphics lateGraphics_{gfx_};
  ui::IntroController* intro_ = nullptr;  // owned by the hub
  std::unique_ptr<ui::IntroRenderer> introRenderer_;
  std::unique_ptr<ui::MenuRenderer> menuRenderer_;
  std::unique_ptr<ui::GameFrameCanvas> gameCanvas_;
  // The windows and popups drawn over the view; later windows attach here.
  std::unique_ptr<ui::GameWindows> gameWindows_;
  std::unique_ptr<windows::PopupGraphics> popupGraphics_;
  std::array<std::unique_ptr<windows::PopupWindow>, 5> popupWindows_;
  std::unique_ptr<ui::WorldFrameNpcs> frameNpcs_;
  // The chat page's drawing on the bottom panel and the chat line's label.
  std::unique_ptr<ui::OffscreenPanelCanvas> chatCanvas_;
  std::unique_ptr<ui::ChatGraphics> chatGraphics_;
  std::unique_ptr<ui::ChatTabView> chatTab_;
  std::unique_ptr<ui::ChatLineIndicator> chatIndicator_;
  std::unique_ptr<ui::BottomPanelRenderer> bottomPanel_;
  std::unique_ptr<ui::OverheadPass> overheadPass_;
  std::unique_ptr<ui::PlayerMenuView> playerMenu_;
  std::unique_ptr<ui::GameRenderer> gameRenderer_;
  std::unique_ptr<world::ItemValues> itemValues_;
  std::unique_ptr<world::NpcValues> npcValues_;
  std::unique_ptr<world::SkillValues> skillValues_;
  std::unique_ptr<world::ClassValues> classValues_;
  std::unique_ptr<input::KeyBoard> keyBoard_;
  std::unique_ptr<ui::Edits> edits_;
  std::unique_ptr<ui::EditCanvas> editCanvas_;
  ui::CreditsController* credits_ = nullptr;  // owned by the hub
  platform::SystemMachineIdentity machine_;
  std::unique_ptr<protocol::Client> client_;
  std::unique_ptr<world::Players> players_;
  MapMusic mapMusic_{sfx_};
  MapSound mapSound_{sfx_};
  std::unique_ptr<world::MapController> map_;
  std::unique_ptr<world::MapItems> mapItems_;
  std::unique_ptr<dispatch::MapItemsAdapter> mapItemsAdapter_;
  std::unique_ptr<world::Npcs> npcs_;
  std::unique_ptr<dispatch::NpcsAdapter> npcsAdapter_;
  std::unique_ptr<dispatch::StruckCharactersAdapter> struckCharacters_;
  std::unique_ptr<dispatch::ClientAdapter> clientAdapter_;
  std::unique_ptr<dispatch::EditsAdapter> editsAdapter_;
  std::unique_ptr<dispatch::MenuAdapter> menuAdapter_;
  std::unique_ptr<dispatch::MenuGraphicsAdapter> menuGraphicsAdapter_;
  std::unique_ptr<dispatch::EffectsAdapter> effectsAdapter_;
  std::unique_ptr<dispatch::InterfaceAdapter> interfaceAdapter_;
  std::unique_ptr<dispatch::GameGraphicsAdapter> gameGraphicsAdapter_;
  std::unique_ptr<dispatch::PacketProcessor> dispatcher_;
  // Entering the game.
  std::unique_ptr<dispatch::DataTableAdapter<world::ItemValues>> itemTable_;
  std::unique_ptr<dispatch::DataTableAdapter<world::NpcValues>> npcTable_;
  std::unique_ptr<dispatch::DataTableAdapter<world::SkillValues>> skillTable_;
  std::unique_ptr<dispatch::DataTableAdapter<world::ClassValues>> classTable_;
  std::unique_ptr<dispatch::DataFileDownloads> downloads_;
  windows::InventoryController* inventory_ = nullptr;  // owned by the interface
  std::unique_ptr<ui::GameController> game_;
  std::unique_ptr<OwnRecordLink> ownRecord_;
  std::unique_ptr<OwnActionScreen> ownScreen_;
  std::unique_ptr<OwnEquipment> ownEquipment_;
  std::unique_ptr<ItemScreen> itemScreen_;
  std::unique_ptr<KeyWalk> keyWalk_;
  std::unique_ptr<ui::ScreenshotController> screenshots_;
  std::unique_ptr<GameShortcuts> gameShortcuts_;
  // The spell book and the hotkey bar.
  std::unique_ptr<ui::FontsChatMeasurer> tooltipMeasurer_;
  ui::TooltipSources tooltipSources_;
  ui::SpellController* spells_ = nullptr;  // owned by the interface
  std::unique_ptr<SpellTabLink> spellTab_;
  std::unique_ptr<OwnCasterLink> ownCaster_;
  std::unique_ptr<windows::SharedGraphics> shopGraphics_;
  windows::HotkeysController* hotkeys_ = nullptr;  // owned by the hub
  std::unique_ptr<windows::HotkeyBarGraphics> hotkeyDrawing_;
  std::unique_ptr<ui::SpellPanelGraphics> spellDrawing_;
  std::unique_ptr<ui::IconDragImage> spellDragImage_;
  // The skills tab.
  ui::SkillController* skills_ = nullptr;  // owned by the interface
  std::unique_ptr<ui::SkillPanelGraphics> skillDrawing_;
  std::unique_ptr<ui::IconDragImage> skillDragImage_;
  std::unique_ptr<PanelDragImages> dragImages_;
  std::unique_ptr<input::SpellBookInput> spellInput_;
  std::unique_ptr<input::ShortcutKeys> shortcutKeys_;
  std::unique_ptr<PanelPictures> panelPictures_;
  std::unique_ptr<MinimapState> minimapState_;
  std::unique_ptr<PathWalkLink> pathWalk_;
  std::unique_ptr<MapChangeLink> mapChange_;
  // A trap closes the connection from the logic tick; the main thread's
  // next render tick closes it, where every disconnect is handled.
  bool socketCloseDue_ = false;
  std::unique_ptr<input::Mouser> mouser_;
  // The game's windows and popups in their rows, as the mouse walks them;
  // each window attaches to its row.
  std::unique_ptr<windows::GameWindowSet> windowSet_;
  // The inventory's and the spell book's drags, which they fill in when they
  // are made, before ConnectGameMouse hands them to the mouse.
  input::PanelDrags panelDrags_;
  // What confirming each popup does; the windows and panels that open a
  // popup register its purposes here when they are made.
  input::PopupConfirms popupConfirms_;
  std::unique_ptr<input::MapClicks> mapClicks_;
  std::unique_ptr<input::StripClicks> stripClicks_;
  std::unique_ptr<input::MenuKeys> menuKeys_;
  std::unique_ptr<input::LoginKeys> loginKeys_;
  ui::MenuController* menu_ = nullptr;            // owned by the hub
  ui::InterfaceController* interface_ = nullptr;  // owned by the hub
  std::unique_ptr<ui::MenuScreenGraphicsAdapter> menuGraphics_;
  // Render passes left until the sprite sheets load (0: loaded or none).
  int spriteSheetsDue_ = 0;
  // The chat, last: it reaches the fonts, the connection and the text boxes.
  std::unique_ptr<ui::FontsChatMeasurer> chatMeasurer_;
  ui::ChatController* chat_ = nullptr;  // owned by the interface
  std::unique_ptr<dispatch::ChatAdapter> chatAdapter_;
  std::unique_ptr<input::ChatLine> chatLine_;
  std::unique_ptr<input::ChatEnterKeys> chatEnterKeys_;
  // The own status values and what shows them over the view.
  ui::StatusController* status_ = nullptr;  // owned by the interface
  std::unique_ptr<ui::GameBars> gameBars_;
  std::unique_ptr<ui::BossBars> bossBars_;
  std::unique_ptr<ui::PopupElement> popupElement_;
  std::unique_ptr<ui::Notification> notification_;
  std::unique_ptr<StatusLink> statusLink_;
  std::unique_ptr<BossBarsLink> bossBarsLink_;
  std::unique_ptr<dispatch::FoughtNpcsAdapter> foughtNpcs_;
  std::unique_ptr<dispatch::DroppedItemsAdapter> droppedItems_;
  std::unique_ptr<ui::GameBarGraphics> gameBarGraphics_;
  std::unique_ptr<ui::BossBarGraphics> bossBarGraphics_;
  std::unique_ptr<ui::NotificationGraphics> notificationGraphics_;
  std::unique_ptr<ui::MinimapGraphics> minimapGraphics_;
  std::unique_ptr<ui::ViewTintGraphics> viewTints_;
  // Other characters: the lists of names and of players online.
  std::unique_ptr<windows::SocialController> social_;
  std::unique_ptr<SocialLink> socialLink_;
  std::unique_ptr<input::NameListInput> nameListInput_;
  ui::PlayerlistController* playerList_ = nullptr;  // owned by the interface
  std::unique_ptr<graphics::ModuleCacheLoader> socialLoader_;
  std::unique_ptr<windows::SocialGraphics> socialGraphics_;
  windows::SocialWindow* socialWindow_ = nullptr;  // owned by the hub
  std::unique_ptr<ui::OffscreenPanelCanvas> playerListCanvas_;
  std::unique_ptr<ui::PlayerlistGraphics> playerListGraphics_;
  // The stats window and the skill master.
  std::unique_ptr<StatSkillLink> statSkillLink_;
  std::unique_ptr<StatFiguresLink> statFigures_;
  std::unique_ptr<LeavingWindowsLink> leavingWindows_;
  std::unique_ptr<ui::FontsChatMeasurer> learnMeasurer_;
  std::unique_ptr<windows::StatController> stats_;
  std::unique_ptr<windows::LearnController> learn_;
  std::unique_ptr<input::SkillConfirms> skillConfirms_;
  std::unique_ptr<graphics::ModuleCacheLoader> statLoader_;
  std::unique_ptr<windows::StatGraphics> statGraphics_;
  std::unique_ptr<windows::LearnGraphics> learnGraphics_;
  windows::LearnWindow* learnWindow_ = nullptr;  // owned by the hub
  // The NPC dialog and the quest book, which draws on the message board's
  // picture.
  windows::DialogController* dialog_ = nullptr;     // owned by the hub
  windows::QuestController* questBook_ = nullptr;  // owned by the hub
  std::unique_ptr<QuestWindows> questWindows_;
  std::unique_ptr<graphics::ModuleCacheLoader> questLoader_;
  std::unique_ptr<windows::DialogGraphics> dialogGraphics_;
  std::unique_ptr<windows::MsgBoardGraphics> msgBoardGraphics_;
  std::unique_ptr<windows::QuestGraphics> questGraphics_;
  // The own party.
  ui::GroupController* group_ = nullptr;  // owned by the interface
  std::unique_ptr<GroupLink> groupLink_;
  std::unique_ptr<input::PartyRequestConfirms> partyConfirms_;
  std::unique_ptr<ui::OffscreenPanelCanvas> groupCanvas_;
  std::unique_ptr<ui::GroupGraphics> groupGraphics_;
  InfoPages infoPages_;
  // The service windows: which openings clear which open bytes; the shop
  // and the crafter.
  windows::ServiceWindows serviceWindows_;
  std::unique_ptr<ServiceNpcScreen> serviceNpcScreen_;
  // The board's texts, drawn in the text boxes' pass.
  BoardTextsLink boardTexts_;
  std::unique_ptr<ShopScreen> shopScreen_;
  std::unique_ptr<TradeScreen> tradeScreen_;
  // The guild window and the measurer of its wrapped lines.
  std::unique_ptr<ui::FontsChatMeasurer> guildMeasurer_;
  std::unique_ptr<GuildScreen> guildScreen_;
  std::unique_ptr<StoreScreen> storeScreen_;
  std::unique_ptr<NpcServiceScreen> npcServiceScreen_;
  // Made with the chat line, connected to the captcha window once it exists.
  CaptchaCommands captchaCommands_;
  std::unique_ptr<BookScreen> bookScreen_;
  // The information and report windows; the chat line's lookups reach the
  // first once it is made.
  InfoLookups infoLookups_;
  std::unique_ptr<InfoWindowsScreen> infoWindows_;
};

}  // namespace app
