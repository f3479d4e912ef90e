#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/request_service.h"
#include "core/service_ptr.h"
#include "platform/clock.h"
#include "platform/machine_identity.h"
#include "protocol/action_throttle.h"
#include "protocol/packet_family.h"
#include "protocol/request_sink.h"

namespace core {
class GameControllerService;
class SfxControllerService;
class StringContainer;
}  // namespace core

namespace protocol {

class DataFileSteps;
class GoldDropConfirmation;
class RequestFields;

// One builder per request the client sends. Each puts its fields together in
// a fixed order and width and hands them, with its family and action, to the
// connection; requests are fire-and-forget. Every text argument is a text the
// player may have typed: its bytes 254 and 255 are left out (RequestFields),
// and a condition on a text ("not empty") is tested on what is sent.
//
// Numbers are taken as 32-bit integers and written as the unsigned number
// code does, so a negative number writes all of its digits.
class PacketOperator final : public core::CoreRequestService {
 public:
  // What the large-gold-drop warning needs; any of them may be missing (the
  // drop is then sent as it is, or the warning is given in part).
  struct DropWarningServices {
    core::ServicePtr<GoldDropConfirmation> confirmation{
        "protocol::PacketOperator::DropWarningServices::confirmation"};
    core::ServicePtr<core::SfxControllerService> sfx{
        "protocol::PacketOperator::DropWarningServices::sfx"};
    core::ServicePtr<core::GameControllerService> game{
        "protocol::PacketOperator::DropWarningServices::game"};
    core::ServicePtr<core::StringContainer> texts{
        "protocol::PacketOperator::DropWarningServices::texts"};
  };

  // The computer name is read with room for this many characters.
  static constexpr std::size_t kComputerNameMaxLength = 16;
  static constexpr std::size_t kMachineIdMaxLength = 32;
  // The optional code of the account form is sent only with exactly this length.
  static constexpr std::size_t kAccountCodeLength = 7;
  static constexpr std::int32_t kGoldItemId = 1;
  static constexpr std::int32_t kDropWarningSound = 5;
  static constexpr std::int32_t kDropWarningTextPair = 61;

  PacketOperator(RequestSink& sink, ActionThrottle& throttle, const platform::Clock& clock,
                 const platform::MachineIdentity& machine);
  void SetDropWarningServices(const DropWarningServices& services) { dropWarning_ = services; }

  // Connection
  void SendConnection240();

  // Account
  void SendAccount1(std::string_view accountName);
  void SendAccount2(const std::string& first, const std::string& second) override;
  void SendAccount5(std::string_view first, std::string_view second, std::string_view third);
  void SendAccount6(const std::array<std::string, 5>& accountTexts, std::string_view code);
  void SendAccount6Basic(const std::array<std::string, 5>& accountTexts) override;

  // Character
  void SendCharacter1();
  void SendCharacter4(std::int32_t characterId);
  void SendCharacter6(std::int32_t look1, std::int32_t look2, std::int32_t look3,
                      std::int32_t look4, std::string_view name);
  void SendCharacter9(std::int32_t characterId);

  // Login
  void SendLogin1(std::string_view accountName, std::string_view password);
  void SendLogin2(std::string_view code);
  void SendLogin5(std::string_view first, std::string_view second, std::string_view third);
  void SendLogin6(std::string_view text);

  // Welcome
  void SendWelcome1(std::int32_t characterId);
  // The busy box's step: Welcome 5 for the first file still missing (map,
  // items, NPCs, skills, classes), else the tables are loaded and Welcome 15
  // enters the game.
  void RequestDataFilesOrEnter(DataFileSteps& steps);

  // Walk: each commits the action throttle and sends the committed stamp.
  void SendWalk8(std::int32_t direction, std::int32_t x, std::int32_t y);
  void SendWalk16(std::int32_t direction, std::int32_t x, std::int32_t y);
  void SendWalk17(std::int32_t direction, std::int32_t x, std::int32_t y);

  // Face, Chair, Emote, Attack
  void SendFace8(std::int32_t direction);
  void SendChair1(std::int32_t x, std::int32_t y);
  void SendChair1_2();
  void SendEmote21(std::int32_t emote);
  void SendAttack10(std::int32_t direction);

  // Spell
  void SendSpell1(std::int32_t spellId);
  void SendSpell30(std::int32_t targetKind, std::int32_t targetId);
  // The cast of a chanted spell on a player (by id) or an NPC (by map
  // index): the target goes on the wire before the spell.
  void SendSpell31(std::int32_t spellId, std::int32_t playerId);
  void SendSpell31_2(std::int32_t spellId, std::int32_t npcIndex);
  void SendSpell33(std::int32_t spellId);

  // Shop
  void SendShop6(std::int32_t itemId, std::int32_t shopNumber);
  void SendShop11(std::int32_t itemId, std::int32_t amount, std::int32_t shopNumber);
  void SendShop12(std::int32_t itemId, std::int32_t amount, std::int32_t shopNumber);
  void SendShop13(std::int32_t npcIndex);

  // Item
  void SendItem10(std::int32_t itemId);
  void SendItem21(std::int32_t itemId, std::string_view text);
  void SendItem24(std::int32_t itemId, std::int32_t amount, std::int32_t x, std::int32_t y);
  void SendItem25(std::int32_t itemId, std::int32_t amount);
  void SendItem27(std::int32_t mapUid);

  // StatSkill
  void SendStatSkill4(std::int32_t masterNumber, std::int32_t skillId);
  void SendStatSkill7(std::int32_t stat);
  void SendStatSkill7_2(std::int32_t skillId);
  void SendStatSkill9(std::int32_t masterNumber, std::int32_t skillId);
  void SendStatSkill13(std::int32_t npcIndex);
  void SendStatSkill25(std::int32_t masterNumber);

  // Toggle
  void SendToggle4();
  void SendToggle8();
  void SendToggle13();
  void SendToggle14();

  // Talk
  void SendTalk1(std::string_view text);
  void SendTalk13(std::string_view text);
  void SendTalk15(std::string_view text);
  void SendTalk17(std::string_view text);
  void SendTalk20(std::string_view recipient, std::string_view text);
  void SendTalk21(std::string_view text);
  void SendTalk22(std::string_view text);

  // Jukebox
  void SendJukebox10(std::int32_t instrument, std::int32_t note);
  void SendJukebox13(std::int32_t x, std::int32_t y);
  void SendJukebox15(std::int32_t first, std::int32_t second, std::int32_t song);

  // PlayerLookup
  void SendPlayerLookup1();
  void SendPlayerLookup2(std::string_view name);
  void SendPlayerLookup18();

  // Party
  void SendParty1(std::int32_t playerId);
  void SendParty1_2(std::int32_t playerId);
  void SendParty2(std::int32_t playerId);
  void SendParty2_2(std::int32_t playerId);

  // Refresh
  void SendRefresh1() override;

  // Paperdoll
  void SendPaperdoll1(std::int32_t playerId);
  void SendPaperdoll4(std::int32_t itemId, std::int32_t subSlot);
  void SendPaperdoll7(std::int32_t itemId, std::int32_t subSlot);

  // Trade
  void SendTrade1(std::int32_t playerId);
  void SendTrade2(std::int32_t playerId);
  void SendTrade4(std::int32_t itemId);
  void SendTrade5();
  void SendTrade5_2();
  void SendTrade7(std::int32_t itemId, std::int32_t amount);
  void SendTrade14();

  // Chest, Door, Command
  void SendChest7(std::int32_t x, std::int32_t y, std::int32_t itemId, std::int32_t amount);
  void SendChest9(std::int32_t x, std::int32_t y, std::int32_t itemId);
  void SendChest13(std::int32_t x, std::int32_t y);
  void SendDoor13(std::int32_t x, std::int32_t y);
  void SendCommand240();

  // Bank
  void SendBank7(std::int32_t amount, std::int32_t bankNumber);
  void SendBank9(std::int32_t amount, std::int32_t bankNumber);
  void SendBank13(std::int32_t npcIndex);

  // Locker
  void SendLocker7(std::int32_t x, std::int32_t y, std::int32_t itemId, std::int32_t amount);
  void SendLocker9(std::int32_t x, std::int32_t y, std::int32_t itemId);
  void SendLocker11();
  void SendLocker13(std::int32_t x, std::int32_t y);

  // Barber
  void SendBarber11(std::int32_t first, std::int32_t second, std::int32_t barberNumber);
  void SendBarber13(std::int32_t npcIndex);

  // Guild
  void SendGuild1(std::int32_t guildNumber, std::string_view first, std::string_view second);
  void SendGuild2(std::int32_t number);
  void SendGuild4(std::int32_t guildNumber, std::string_view text);
  void SendGuild5(std::int32_t guildNumber, const std::array<std::string, 9>& formTexts);
  void SendGuild5_2(std::int32_t guildNumber, std::string_view text);
  void SendGuild6(std::int32_t guildNumber, std::string_view first, std::string_view second,
                  std::string_view third);
  void SendGuild8(std::int32_t guildNumber, std::string_view first, std::string_view second);
  void SendGuild9(std::int32_t guildNumber, std::string_view text);
  void SendGuild9_2(std::int32_t guildNumber);
  void SendGuild9_3(std::int32_t guildNumber, std::string_view text);
  void SendGuild10(std::int32_t number);
  void SendGuild11(std::int32_t guildNumber, std::int32_t amount);
  void SendGuild13(std::int32_t npcIndex);
  void SendGuild20(std::int32_t guildNumber, std::string_view text);
  void SendGuild21(std::int32_t guildNumber, std::string_view text);
  void SendGuild25(std::int32_t guildNumber);
  void SendGuild28(std::int32_t guildNumber, std::string_view text);
  void SendGuild29(std::int32_t guildNumber, std::int32_t number, std::string_view text);

  // Sit
  void SendSit1(std::int32_t x, std::int32_t y);
  void SendSit1_2();

  // Board
  void SendBoard4(std::int32_t first, std::int32_t second);
  void SendBoard6(std::int32_t board, std::string_view subject, std::string_view text);
  void SendBoard9(std::int32_t first, std::int32_t second);
  void SendBoard13(std::int32_t board);

  // Priest
  void SendPriest1(std::int32_t priestNumber, std::string_view text);
  void SendPriest2(std::int32_t priestNumber);
  void SendPriest10(std::int32_t priestNumber);
  void SendPriest13(std::int32_t npcIndex);

  // Law
  void SendLaw1(std::int32_t lawNumber, std::string_view text);
  void SendLaw1_2(std::int32_t lawNumber, std::string_view text);
  void SendLaw13(std::int32_t npcIndex);

  // Info
  void SendInfo9(std::int32_t itemId);
  void SendInfo9_2(std::int32_t npcId);
  void SendInfo20(std::string_view text);
  void SendInfo21(std::string_view first, std::string_view second);

  // Inn
  void SendInn1(std::int32_t number);
  void SendInn2(std::int32_t innNumber);
  void SendInn3(std::int32_t innNumber, std::string_view first, std::string_view second,
                std::string_view third);
  void SendInn4(std::int32_t number);
  void SendInn13(std::int32_t npcIndex);

  // Quest
  void SendQuest2(std::int32_t first, std::int32_t second, std::int32_t third);
  void SendQuest2_2(std::int32_t first, std::int32_t second, std::int32_t third,
                    std::int32_t reply);
  void SendQuest10(std::int32_t npcIndex, std::int32_t second);
  void SendQuest18();
  void SendQuest18_2();

  // Book, Captcha
  void SendBook1(std::int32_t playerId);
  void SendCaptcha1(std::int32_t number);
  void SendCaptcha3(std::string_view answer);

 private:
  void Send(PacketFamily family, PacketAction action, const RequestFields& fields);
  // Fields of one number or one fixed value, the most common requests.
  void SendNumber(PacketFamily family, PacketAction action, std::int32_t value, int width);
  void SendText(PacketFamily family, PacketAction action, std::string_view text);
  void SendTextIfAny(PacketFamily family, PacketAction action, std::string_view text);
  void SendTwoNumbers(PacketFamily family, PacketAction action, std::int32_t first, int firstWidth,
                      std::int32_t second, int secondWidth);
  void SendNumberAndText(PacketFamily family, PacketAction action, std::int32_t value, int width,
                         std::string_view text);
  void SendWalk(PacketAction action, std::int32_t direction, std::int32_t x, std::int32_t y);
  void SendSpellCast(std::int32_t kind, std::int32_t spellId, std::int32_t target);
  bool HoldLargeGoldDrop(std::int32_t itemId, std::int32_t amount);

  RequestSink& sink_;
  ActionThrottle& throttle_;
  const platform::Clock& clock_;
  const platform::MachineIdentity& machine_;
  DropWarningServices dropWarning_;
};

}  // namespace protocol
