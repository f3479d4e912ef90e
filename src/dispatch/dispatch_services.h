#pragma once

// What the message handlers call of the subsystems below them. Where a class
// exists it is used as it is; the small interfaces here stand for the ones
// that the handlers reach through their own narrow view.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "dispatch/book_captcha_services.h"
#include "dispatch/fight_services.h"
#include "dispatch/game_services.h"
#include "dispatch/guild_message_services.h"
#include "dispatch/info_message_services.h"
#include "dispatch/item_services.h"
#include "dispatch/map_change_services.h"
#include "dispatch/npc_report_services.h"
#include "dispatch/npc_service_message_services.h"
#include "dispatch/quest_services.h"
#include "dispatch/service_npc_services.h"
#include "dispatch/shop_message_services.h"
#include "dispatch/spell_report_services.h"
#include "dispatch/stat_skill_services.h"
#include "dispatch/store_message_services.h"
#include "dispatch/trade_message_services.h"
#include "platform/geometry.h"

namespace core {
class AnimationController;
class SfxControllerService;
}  // namespace core
namespace protocol {
class PacketOperator;
}
namespace themes {
class FileThemes;
}
namespace platform {
class RandomSource;
}
namespace ui {
class GameController;
class GroupController;
class PlayerlistController;
}  // namespace ui
namespace windows {
class InventoryController;
class SocialController;
}  // namespace windows
namespace world {
class ClassValues;
class MapController;
class MapMusicService;
class NpcValues;
class Players;
class SkillValues;
}  // namespace world

namespace core {
class Config;
}

namespace dispatch {

class DataFileDownloads;

// The connection client: ids and keys the replies set, the handshake values
// they check, the flags that choose the next disconnect message, the
// failed-login counter and the one shared token reader.
class ConnectionService {
 public:
  virtual ~ConnectionService() = default;
  virtual bool IsAccepted() const = 0;
  virtual std::int32_t GetChallenge() const = 0;
  virtual std::int32_t GetServerAnswer() const = 0;
  virtual void SetSessionId(std::int32_t id) = 0;
  virtual void SetSequenceStart(std::int32_t start) = 0;
  virtual std::int32_t GetFailedLogins() const = 0;
  virtual void SetFailedLogins(std::int32_t count) = 0;
  virtual void SetBanned(bool on) = 0;
  // Reasons 3 to 6: pair 13, pair 14, "Login Refused", "Server Busy".
  virtual void SetReasonFlag(int n, bool on) = 0;
  virtual void BeginRead(std::string_view text, char delimiter) = 0;
  virtual std::string ReadToken() = 0;
  virtual std::string ReadRest() = 0;
  // Entering the game.
  virtual std::int32_t GetSessionId() const = 0;
  virtual std::int32_t GetOwnId() const = 0;
  virtual void SetPrivilegeLevel(std::int32_t level) = 0;
  // Chat: the word filter as the settings have it.
  virtual std::string FilterWords(std::string_view text) const = 0;
  // A request whose fields a handler has put together itself.
  virtual void Send(std::uint8_t action, std::uint8_t family, std::string_view fields) = 0;
};

// The menu screens' model, as the account, login and character replies drive
// it.
class MenuService {
 public:
  virtual ~MenuService() = default;
  // Replaces any open box. Types: 1, 4 and 5 one button, 2 the progress box
  // of the delayed account request, 3 two buttons.
  virtual void ShowMessage(std::int32_t type, const std::string& title,
                           const std::string& text) = 0;
  virtual void CloseMessageBox() = 0;
  virtual void OpenPrompt(std::int32_t kind) = 0;
  virtual void ClosePrompt() = 0;
  virtual platform::Point PromptPosition() const = 0;
  virtual void EnterRecoverStep(std::int32_t step) = 0;
  virtual void EnterSignupCodeScreen(std::int32_t step) = 0;
  // The flags that let the confirm buttons act.
  virtual void SetAccountConfirm(bool on) = 0;
  virtual void SetLoginConfirm(bool on) = 0;
  virtual void SetPasswordConfirm(bool on) = 0;
  virtual void SetCreateConfirm(bool on) = 0;
  virtual void SetSignupCodeStep(std::int32_t step) = 0;
  // Character creation: skins below the count may be chosen; the number of
  // hair styles offered.
  virtual void SetSkinCount(std::uint16_t count) = 0;
  virtual void SetHairStyleCount(std::uint16_t count) = 0;
  virtual void SetSoftPadAccountName(const std::string& text) = 0;
  virtual void SetSoftPadPassword(const std::string& text) = 0;
  virtual void SetSelectedSlot(std::int32_t slot) = 0;
  virtual void SetCharacterAwaitingDeletion(std::int32_t characterNumber) = 0;

  // The busy box of a chosen character and the downloads it waits for.
  // Reasons: 1 map, 2 items, 3 NPCs, 4 skills, 5 classes out of date.
  virtual void OpenBusyBox(const std::string& hint) = 0;
  virtual void CloseBusyBox() = 0;
  virtual void SetBusyReason(std::int32_t reason, bool outOfDate) = 0;
  virtual bool BusyReason(std::int32_t reason) const = 0;
  // The next request goes out after the busy box's pause.
  virtual void RaiseBusyFlag() = 0;
  virtual void AwaitFile() = 0;
  virtual void SetEnterId(std::int32_t id) = 0;
  virtual std::int32_t EnterId() const = 0;
};

// The text boxes.
class EditsService {
 public:
  virtual ~EditsService() = default;
  // Typing on and off: while off, typed keys reach no box.
  virtual void SetInputEnabled(bool enabled) = 0;
  virtual void RemoveAll() = 0;
  // The new box takes the focus.
  virtual void Add(std::int32_t id, std::int32_t group, std::int32_t x, std::int32_t y,
                   std::int32_t width, std::int32_t height) = 0;
  virtual void Focus(std::int32_t id) = 0;
  virtual void SetText(std::int32_t id, const std::string& text) = 0;
  virtual std::string GetText(std::int32_t id) const = 0;
  virtual void SetFilter(std::int32_t id, std::int32_t level) = 0;
  virtual void SetMaxLength(std::int32_t id, std::int32_t length) = 0;
  // R | G << 8 | B << 16.
  virtual void SetColor(std::int32_t id, std::uint32_t colour) = 0;
  virtual void SetCaseRule(std::int32_t id, std::int32_t rule) = 0;
  virtual void SetAllowSpace(std::int32_t id, bool allowed) = 0;
  virtual void SetOptionByte(std::int32_t id, std::int32_t value) = 0;
  virtual void SetDrawBackground(std::int32_t id, bool on) = 0;
  // The chat line's lock after the server's notice.
  virtual bool ChatLockActive() const = 0;
  virtual void LockChatInput() = 0;
};

// The graphics controller's menu pictures.
class MenuGraphicsService {
 public:
  virtual ~MenuGraphicsService() = default;
  virtual void LoadMenuBackground(bool random) = 0;
  // Background, frame and the list panel of the login screens.
  virtual void LoadMenuListScreen2() = 0;
  // The selection screen: background with the three character panels.
  virtual void LoadMenuScreenTriple() = 0;
  // The create-character prompt's picture.
  virtual void LoadMenuBox120() = 0;
};

// The spell effects on the map.
class EffectsService {
 public:
  virtual ~EffectsService() = default;
  virtual void Clear() = 0;
  // An effect played once at a map cell.
  virtual void Add(std::int32_t x, std::int32_t y, std::int32_t effect) = 0;
};

// Everything a handler reaches. A missing object leaves out what it would do.
struct DispatchServices {
  core::ServicePtr<ConnectionService> client{"dispatch::DispatchServices::client"};
  core::ServicePtr<protocol::PacketOperator> requests{"dispatch::DispatchServices::requests"};
  core::ServicePtr<core::AnimationController> hub{"dispatch::DispatchServices::hub"};
  core::ServicePtr<MenuService> menu{"dispatch::DispatchServices::menu"};
  core::ServicePtr<EditsService> edits{"dispatch::DispatchServices::edits"};
  core::ServicePtr<MenuGraphicsService> graphics{"dispatch::DispatchServices::graphics"};
  core::ServicePtr<EffectsService> effects{"dispatch::DispatchServices::effects"};
  core::ServicePtr<core::SfxControllerService> sfx{"dispatch::DispatchServices::sfx"};
  core::ServicePtr<world::Players> players{"dispatch::DispatchServices::players"};
  core::ServicePtr<const themes::FileThemes> theme{"dispatch::DispatchServices::theme"};
  // A language text pair's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"dispatch::DispatchServices::pairedText"};

  // Choosing a character and entering the game.
  core::ServicePtr<DataFileDownloads> downloads{"dispatch::DispatchServices::downloads"};
  core::ServicePtr<world::MapController> map{"dispatch::DispatchServices::map"};
  core::ServicePtr<const core::Config> config{"dispatch::DispatchServices::config"};
  core::ServicePtr<platform::RandomSource> random{"dispatch::DispatchServices::random"};
  core::Hook<std::string(std::int32_t)> text{"dispatch::DispatchServices::text"};
  core::ServicePtr<windows::InventoryController> inventory{"dispatch::DispatchServices::inventory"};
  core::ServicePtr<ui::GameController> gameController{"dispatch::DispatchServices::gameController"};
  core::ServicePtr<world::MapMusicService> music{"dispatch::DispatchServices::music"};
  core::ServicePtr<StatusService> status{"dispatch::DispatchServices::status"};
  core::ServicePtr<PaperdollService> paperdoll{"dispatch::DispatchServices::paperdoll"};
  core::ServicePtr<GameService> game{"dispatch::DispatchServices::game"};
  core::ServicePtr<InterfaceService> interfaceController{
      "dispatch::DispatchServices::interfaceController"};
  core::ServicePtr<GameGraphicsService> gameGraphics{"dispatch::DispatchServices::gameGraphics"};
  core::ServicePtr<NewsService> news{"dispatch::DispatchServices::news"};
  core::ServicePtr<SpellService> spells{"dispatch::DispatchServices::spells"};
  core::ServicePtr<ChatService> chat{"dispatch::DispatchServices::chat"};
  core::ServicePtr<IgnoreListService> ignoreList{"dispatch::DispatchServices::ignoreList"};
  // The own party: the party messages, a leaver's lookup and the party's talk.
  core::ServicePtr<ui::GroupController> group{"dispatch::DispatchServices::group"};
  core::ServicePtr<CharacterStoreService> characterStore{
      "dispatch::DispatchServices::characterStore"};
  core::ServicePtr<NpcsService> npcs{"dispatch::DispatchServices::npcs"};
  // What NPC blows and the NPC report reach besides the NPCs.
  NpcReportServices npcReport;
  // What the spells of characters and the spell events reach besides.
  SpellReportServices spellReport;
  core::ServicePtr<const world::NpcValues> npcTable{"dispatch::DispatchServices::npcTable"};
  core::ServicePtr<MapItemsService> mapItems{"dispatch::DispatchServices::mapItems"};
  // Blows on NPCs, status events, boss bars and sound cues.
  FightServices fights;
  // Other characters and the lists of players: the spell and class records,
  // the player-list tab and the friends and ignore lists' online names.
  core::ServicePtr<const world::SkillValues> skillTable{"dispatch::DispatchServices::skillTable"};
  core::ServicePtr<const world::ClassValues> classTable{"dispatch::DispatchServices::classTable"};
  core::ServicePtr<ui::PlayerlistController> playerList{"dispatch::DispatchServices::playerList"};
  core::ServicePtr<windows::SocialController> social{"dispatch::DispatchServices::social"};
  // Raises the main window's viewport-redraw flag.
  core::Hook<void()> raiseViewportRedraw{"dispatch::DispatchServices::raiseViewportRedraw"};
  // Warps and doors.
  MapChangeServices mapChange;
  // The item and equipment messages.
  ItemMessageServices itemMessages;
  // The stat and skill messages.
  StatSkillServices statSkill;
  // The NPC dialog and the quest book.
  QuestServices quests;
  // The shop and crafting messages.
  ShopMessageServices shopMessages;
  // The trade window and the trade request.
  TradeMessageServices tradeMessages;
  // The guild window and the own guild membership.
  GuildMessageServices guildMessages;
  // The bank, locker and chest messages.
  StoreMessageServices stores;
  // The barber, the jukebox and the message board.
  ServiceNpcServices serviceNpcs;
  // The priest, law office and inn messages.
  NpcServiceMessageServices npcServices;
  // The book view and the captcha challenge.
  BookCaptchaServices bookCaptcha;
  // The information window's messages, the server's commands and notices.
  InfoMessageServices infoMessages;
};

}  // namespace dispatch
