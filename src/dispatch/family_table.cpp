/*
 * Maps each incoming message's family and action bytes to its handler. kFamilies lists 47
 * families, each with its row of actions. kRowOfFamily, built at compile time, turns a family byte
 * into its row with one array read. Find then scans that row's actions in order and returns the
 * first match. A second table maps the init codes to the action and family of the message each
 * code stands for. Every table is constexpr, so a lookup allocates nothing and keeps no state.
 */
#include "dispatch/family_table.h"

#include "dispatch/account_replies.h"
#include "dispatch/announce_messages.h"
#include "dispatch/bank_messages.h"
#include "dispatch/barber_messages.h"
#include "dispatch/board_messages.h"
#include "dispatch/book_messages.h"
#include "dispatch/captcha_messages.h"
#include "dispatch/character_moves.h"
#include "dispatch/character_replies.h"
#include "dispatch/chat_messages.h"
#include "dispatch/chest_messages.h"
#include "dispatch/command_messages.h"
#include "dispatch/connection_upkeep.h"
#include "dispatch/door_messages.h"
#include "dispatch/guild_membership_messages.h"
#include "dispatch/guild_page_messages.h"
#include "dispatch/info_messages.h"
#include "dispatch/item_messages.h"
#include "dispatch/jukebox_messages.h"
#include "dispatch/locker_messages.h"
#include "dispatch/login_replies.h"
#include "dispatch/nearby_lists.h"
#include "dispatch/npc_fights.h"
#include "dispatch/npc_presence.h"
#include "dispatch/npc_service_messages.h"
#include "dispatch/paperdoll_messages.h"
#include "dispatch/party_messages.h"
#include "dispatch/player_events.h"
#include "dispatch/player_lookups.h"
#include "dispatch/quest_messages.h"
#include "dispatch/seating.h"
#include "dispatch/shop_messages.h"
#include "dispatch/spell_events.h"
#include "dispatch/spell_messages.h"
#include "dispatch/stat_skill_messages.h"
#include "dispatch/status_events.h"
#include "dispatch/trade_messages.h"
#include "dispatch/warp_messages.h"
#include "dispatch/welcome_replies.h"

namespace dispatch {

namespace {

// Actions in the order the dispatcher tests them.
constexpr ActionRow kWelcome[] = {{240, &WelcomeReplies::Welcome240}, {241, &WelcomeReplies::WelcomePiece}, {242, &WelcomeReplies::WelcomePiece}, {243, &WelcomeReplies::WelcomePiece}, {244, &WelcomeReplies::WelcomePiece}, {3, &WelcomeReplies::Welcome3}};
// Row order decides only between equal actions, and no row in this table lists an action twice, so
// any order within a row finds the same handler.
constexpr ActionRow kLogin[] = {{220, &LoginReplies::Login220}, {3, &LoginReplies::Login3}, {9, &LoginReplies::Login9}, {6, &LoginReplies::Login6}, {2, &LoginReplies::Login2}, {5, &LoginReplies::Login5}};
constexpr ActionRow kAccount[] = {{220, &AccountReplies::Account220}, {2, &AccountReplies::Account2}, {3, &AccountReplies::Account3}};
constexpr ActionRow kCaptcha[] = {{13, &CaptchaMessages::Captcha13}, {5, &CaptchaMessages::Captcha5}, {14, &CaptchaMessages::Captcha14}};
constexpr ActionRow kBook[] = {{3, &BookMessages::Book3}};
// Actions 5 and 35 both reach Paperdoll5.
constexpr ActionRow kPaperdoll[] = {{3, &PaperdollMessages::Paperdoll3}, {240, &PaperdollMessages::Paperdoll240}, {5, &PaperdollMessages::Paperdoll5}, {35, &PaperdollMessages::Paperdoll5}, {4, &PaperdollMessages::Paperdoll4}};
constexpr ActionRow kItem[] = {{7, &ItemMessages::Item7}, {4, &ItemMessages::Item4}, {26, &ItemMessages::Item26}, {28, &ItemMessages::Item28}, {27, &ItemMessages::Item27}, {24, &ItemMessages::Item24}, {25, &ItemMessages::Item25}, {5, &ItemMessages::Item5}, {3, &ItemMessages::Item3}, {16, &ItemMessages::Item16}, {2, &ItemMessages::Item2}};
constexpr ActionRow kCharacter[] = {{8, &CharacterReplies::Character8}, {3, &CharacterReplies::Character3}};
// Attack replies go to the character movement handlers, which also serve Face, Walk and two
// PlayerEvent actions.
constexpr ActionRow kAttack[] = {{250, &CharacterMoves::Attack250}, {8, &CharacterMoves::Attack8}};
// StatusEvents also serves the SoundCue and BossBar rows, so one class spans family bytes 42, 40
// and 52.
constexpr ActionRow kStatusEvent[] = {{33, &StatusEvents::StatusEvent33}, {18, &StatusEvents::StatusEvent18}, {8, &StatusEvents::StatusEvent8}, {5, &StatusEvents::StatusEvent5}, {3, &StatusEvents::StatusEvent3}};
constexpr ActionRow kSpellEvent[] = {{5, &SpellEvents::SpellEvent5}, {8, &SpellEvents::SpellEvent8}, {10, &SpellEvents::SpellEvent10}, {16, &SpellEvents::SpellEvent16}, {21, &SpellEvents::SpellEvent21}, {17, &SpellEvents::SpellEvent17}, {31, &SpellEvents::SpellEvent31}};
constexpr ActionRow kJukebox[] = {{8, &JukeboxMessages::Jukebox8}, {10, &JukeboxMessages::Jukebox10}, {3, &JukeboxMessages::Jukebox3}, {5, &JukeboxMessages::Jukebox5}, {13, &JukeboxMessages::Jukebox13}, {15, &JukeboxMessages::Jukebox15}};
constexpr ActionRow kSoundCue[] = {{8, &StatusEvents::SoundCue8}};
constexpr ActionRow kSpell[] = {{250, &SpellMessages::Spell250}, {1, &SpellMessages::Spell1}, {33, &SpellMessages::Spell33}, {31, &SpellMessages::Spell31}, {30, &SpellMessages::Spell30}, {3, &SpellMessages::Spell3}, {8, &SpellMessages::Spell8}};
constexpr ActionRow kFace[] = {{8, &CharacterMoves::Face8}};
// Sit and Chair share StandUp14 and StandUp4 for actions 14 and 4; only actions 3 and 8 differ by
// family.
constexpr ActionRow kSit[] = {
    {3, &Seating::Sit3}, {14, &Seating::StandUp14}, {8, &Seating::Sit8}, {4, &Seating::StandUp4}};
constexpr ActionRow kChair[] = {{3, &Seating::Chair3},
                                {14, &Seating::StandUp14},
                                {8, &Seating::Chair8},
                                {4, &Seating::StandUp4}};
// Actions 8 and 4 go to CharacterMoves, while actions 3, 17 and 5 go to PlayerEvents.
constexpr ActionRow kPlayerEvent[] = {{3, &PlayerEvents::PlayerEvent3},
                                      {17, &PlayerEvents::PlayerEvent17},
                                      {8, &CharacterMoves::PlayerEvent8},
                                      {5, &PlayerEvents::PlayerEvent5},
                                      {4, &CharacterMoves::PlayerEvent4}};
// Actions 18 and 3 read the two lists that init codes 9 and 11 also stand for. Actions 240 to 242
// share one Answer handler.
constexpr ActionRow kPlayerLookup[] = {
    {18, &PlayerLookups::ReadPlayerList}, {3, &PlayerLookups::ReadOnlineNames},
    {4, &PlayerLookups::PlayerLookup4},   {5, &PlayerLookups::PlayerLookup5},
    {240, &PlayerLookups::Answer},        {241, &PlayerLookups::Answer},
    {242, &PlayerLookups::Answer}};
constexpr ActionRow kRangeRequest[] = {{3, &NearbyLists::RangeRequest3}};
// Actions 16 and 2 both end in NpcSpellKill; NpcUpdate below has its own kill handler for the same
// two actions.
constexpr ActionRow kNpcSpell[] = {{3, &NpcFights::NpcSpell3}, {16, &NpcFights::NpcSpellKill}, {2, &NpcFights::NpcSpellKill}};
constexpr ActionRow kBossBar[] = {{240, &StatusEvents::BossBar240}};
// This row splits between NpcFights for actions 3, 16 and 2 and NpcPresence for actions 5, 8, 34
// and 25.
constexpr ActionRow kNpcUpdate[] = {{3, &NpcFights::NpcUpdate3}, {16, &NpcFights::NpcUpdateKill}, {2, &NpcFights::NpcUpdateKill}, {5, &NpcPresence::NpcUpdate5}, {8, &NpcPresence::NpcUpdate8}, {34, &NpcPresence::NpcUpdate34}, {25, &NpcPresence::NpcUpdate25}};
constexpr ActionRow kWalk[] = {{3, &CharacterMoves::Walk3}, {8, &CharacterMoves::Walk8}, {13, &CharacterMoves::Walk13}, {14, &CharacterMoves::Walk14}};
constexpr ActionRow kAnnounce[] = {{16, &AnnounceMessages::Announce16}, {24, &AnnounceMessages::Announce24}, {10, &AnnounceMessages::Announce10}, {2, &AnnounceMessages::Announce2}};
// With thirteen actions this is the longest row, so an unknown Talk action takes thirteen
// comparisons before Find returns null.
constexpr ActionRow kTalk[] = {{16, &ChatMessages::Talk16}, {3, &ChatMessages::Talk3}, {20, &ChatMessages::Talk20}, {13, &ChatMessages::Talk13}, {17, &ChatMessages::Talk17}, {5, &ChatMessages::Talk5}, {250, &ChatMessages::Talk250}, {23, &ChatMessages::Talk23}, {1, &ChatMessages::Talk1}, {18, &ChatMessages::Talk18}, {22, &ChatMessages::Talk22}, {15, &ChatMessages::Talk15}, {8, &ChatMessages::Talk8}};
constexpr ActionRow kEmote[] = {{8, &Seating::Emote8}};
// The Connection family has only the keep-alive, so any other Connection action finds no handler.
constexpr ActionRow kConnection[] = {{8, &ConnectionUpkeep::Connection8}};
constexpr ActionRow kRefresh[] = {{3, &NearbyLists::Refresh3}};
constexpr ActionRow kInn[] = {{1, &NpcServiceMessages::Inn1}, {2, &NpcServiceMessages::Inn2}, {4, &NpcServiceMessages::Inn4}, {3, &NpcServiceMessages::Inn3}, {13, &NpcServiceMessages::Inn13}};
constexpr ActionRow kBank[] = {{3, &BankMessages::Bank3}, {13, &BankMessages::Bank13}};
constexpr ActionRow kBarber[] = {{13, &BarberMessages::Barber13}, {5, &BarberMessages::Barber5}};
constexpr ActionRow kLaw[] = {{3, &NpcServiceMessages::Law3}, {13, &NpcServiceMessages::Law13}};
constexpr ActionRow kPriest[] = {{3, &NpcServiceMessages::Priest3}, {13, &NpcServiceMessages::Priest13}, {1, &NpcServiceMessages::Priest1}};
// Guild actions are split between the membership handler class and the page handler class.
constexpr ActionRow kGuild[] = {{28, &GuildMembershipMessages::Guild28}, {12, &GuildPageMessages::Guild12}, {11, &GuildPageMessages::Guild11}, {9, &GuildPageMessages::Guild9}, {29, &GuildPageMessages::Guild29}, {20, &GuildPageMessages::Guild20}, {21, &GuildPageMessages::Guild21}, {3, &GuildMembershipMessages::Guild3}, {2, &GuildMembershipMessages::Guild2}, {5, &GuildMembershipMessages::Guild5}, {6, &GuildMembershipMessages::Guild6}, {1, &GuildMembershipMessages::Guild1}, {13, &GuildMembershipMessages::Guild13}};
constexpr ActionRow kBoard[] = {{13, &BoardMessages::Board13}, {8, &BoardMessages::Board8}};
constexpr ActionRow kShop[] = {{6, &ShopMessages::Shop6}, {12, &ShopMessages::Shop12}, {11, &ShopMessages::Shop11}, {13, &ShopMessages::Shop13}};
// Actions 3 and 17 both reach Trade3.
constexpr ActionRow kTrade[] = {{10, &TradeMessages::Trade10}, {3, &TradeMessages::Trade3}, {17, &TradeMessages::Trade3}, {5, &TradeMessages::Trade5}, {16, &TradeMessages::Trade16}, {14, &TradeMessages::Trade14}, {13, &TradeMessages::Trade13}, {1, &TradeMessages::Trade1}};
constexpr ActionRow kParty[] = {{33, &PartyMessages::Party33}, {4, &PartyMessages::Party4}, {7, &PartyMessages::Party7}, {18, &PartyMessages::Party18}, {14, &PartyMessages::Party14}, {6, &PartyMessages::Party6}, {1, &PartyMessages::Party1}, {3, &PartyMessages::Party3}, {5, &PartyMessages::Party5}};
constexpr ActionRow kDoor[] = {{13, &DoorMessages::Door13}, {14, &DoorMessages::Door14}};
// Actions 16 and 11 are handled by BankMessages and the rest by LockerMessages.
constexpr ActionRow kLocker[] = {{16, &BankMessages::Locker16}, {11, &BankMessages::Locker11}, {13, &LockerMessages::Locker13}, {3, &LockerMessages::Locker3}, {27, &LockerMessages::Locker27}};
constexpr ActionRow kChest[] = {{16, &ChestMessages::Chest16}, {13, &ChestMessages::Chest13}, {5, &ChestMessages::Chest5}, {3, &ChestMessages::Chest3}, {27, &ChestMessages::Chest27}, {14, &ChestMessages::Chest14}};
constexpr ActionRow kStatSkill[] = {{3, &StatSkillMessages::StatSkill3}, {25, &StatSkillMessages::StatSkill25}, {9, &StatSkillMessages::StatSkill9}, {4, &StatSkillMessages::StatSkill4}, {2, &StatSkillMessages::StatSkill2}, {8, &StatSkillMessages::StatSkill8}, {13, &StatSkillMessages::StatSkill13}};
constexpr ActionRow kInfo[] = {{2, &InfoMessages::Info2}, {3, &InfoMessages::Info3}, {20, &InfoMessages::Info20}, {18, &InfoMessages::Info18}, {4, &InfoMessages::Info4}, {5, &InfoMessages::Info5}};
constexpr ActionRow kCommand[] = {{2, &CommandMessages::Command2}, {13, &CommandMessages::Command13}, {14, &CommandMessages::Command14}, {241, &CommandMessages::Command241}};
constexpr ActionRow kQuest[] = {{21, &QuestMessages::Quest21}, {34, &QuestMessages::Quest34}, {18, &QuestMessages::Quest18}};
// Warp 8 and Warp 6 can also arrive through init codes 4 and 10.
constexpr ActionRow kWarp[] = {{6, &WarpMessages::Warp6}, {8, &WarpMessages::Warp8}, {5, &WarpMessages::Warp5}, {1, &WarpMessages::Warp1}};

// Families in the order the dispatcher tests them.
constexpr std::array<FamilyRow, 47> kFamilies = {{
    {5, "Welcome", kWelcome},
    {4, "Login", kLogin},
    {2, "Account", kAccount},
    {249, "Captcha", kCaptcha},
    {51, "Book", kBook},
    {30, "Paperdoll", kPaperdoll},
    {14, "Item", kItem},
    {3, "Character", kCharacter},
    {11, "Attack", kAttack},
    {42, "StatusEvent", kStatusEvent},
    {31, "SpellEvent", kSpellEvent},
    {21, "Jukebox", kJukebox},
    {40, "SoundCue", kSoundCue},
    {12, "Spell", kSpell},
    {7, "Face", kFace},
    {41, "Sit", kSit},
    {8, "Chair", kChair},
    {23, "PlayerEvent", kPlayerEvent},
    {22, "PlayerLookup", kPlayerLookup},
    {29, "RangeRequest", kRangeRequest},
    {44, "NpcSpell", kNpcSpell},
    {52, "BossBar", kBossBar},
    {26, "NpcUpdate", kNpcUpdate},
    {6, "Walk", kWalk},
    {45, "Announce", kAnnounce},
    {18, "Talk", kTalk},
    {9, "Emote", kEmote},
    {1, "Connection", kConnection},
    {25, "Refresh", kRefresh},
    {49, "Inn", kInn},
    {36, "Bank", kBank},
    {38, "Barber", kBarber},
    {47, "Law", kLaw},
    {46, "Priest", kPriest},
    {39, "Guild", kGuild},
    {43, "Board", kBoard},
    {13, "Shop", kShop},
    {32, "Trade", kTrade},
    {24, "Party", kParty},
    {34, "Door", kDoor},
    {37, "Locker", kLocker},
    {33, "Chest", kChest},
    {16, "StatSkill", kStatSkill},
    {48, "Info", kInfo},
    {35, "Command", kCommand},
    {50, "Quest", kQuest},
    {19, "Warp", kWarp},
}};

// The family byte's row in kFamilies, or kNoRow.
constexpr std::uint8_t kNoRow = 0xFF;
// Every byte starts as kNoRow, then each family's byte takes its index in kFamilies. For example,
// family 35 (Command) maps to 44, and family 10, which is not listed, stays kNoRow. If a family
// byte were listed twice, the later row would win. If there were 255 or more rows, index 255 would
// read as kNoRow.
constexpr std::array<std::uint8_t, 256> kRowOfFamily = [] {
  std::array<std::uint8_t, 256> rows{};
  rows.fill(kNoRow);
  for (std::size_t i = 0; i < kFamilies.size(); ++i)
    rows[kFamilies[i].family] = static_cast<std::uint8_t>(i);
  return rows;
}();

// Each row pairs an init code with the action and family bytes of the message it stands for. For
// example, code 4 gives action 8 of family 19, which Find resolves to Warp8. Codes 4 to 12 each
// appear once, though not in numeric order.
constexpr std::array<InitPseudoMessage, 9> kInitPseudoMessages = {{
    {4, 8, 19},     // Warp 8: the map file of a warp
    {5, 240, 5},    // Welcome 240: a map file
    {6, 241, 5},    // Welcome 241: an item data piece
    {7, 242, 5},    // Welcome 242: an NPC data piece
    {8, 243, 5},    // Welcome 243: a skill data piece
    {12, 244, 5},   // Welcome 244: a class data piece
    {9, 18, 22},    // PlayerLookup 18: the player list
    {10, 6, 19},    // Warp 6: a new file of the current map
    {11, 3, 22},    // PlayerLookup 3: the online names
}};

}  // namespace

// Returns the rows in the dispatcher's test order. The span views static storage and stays valid
// for the life of the program.
std::span<const FamilyRow> FamilyTable::Families() { return kFamilies; }

// There is no search: every byte from 0 to 255 is a valid index into kRowOfFamily, and an unknown
// family gives null.
const FamilyRow* FamilyTable::FindFamily(std::uint8_t family) {
  const std::uint8_t row = kRowOfFamily[family];
  return row == kNoRow ? nullptr : &kFamilies[row];
}

// An unknown family and an unknown action both return null, so the caller cannot tell the two
// apart. For a known family, the row's actions are compared in order and the first equal one wins.
MessageHandler FamilyTable::Find(std::uint8_t family, std::uint8_t action) {
  const FamilyRow* row = FindFamily(family);
  if (!row) return nullptr;
  for (const ActionRow& entry : row->actions)
    if (entry.action == action) return entry.handler;
  return nullptr;
}

// Returns a span over the static table of nine codes.
std::span<const InitPseudoMessage> FamilyTable::InitPseudoMessages() { return kInitPseudoMessages; }

// A linear scan; an unknown code gives null. For example, code 12 finds Welcome 244 even though it
// sits after code 8.
const InitPseudoMessage* FamilyTable::FindInitCode(std::uint8_t code) {
  for (const InitPseudoMessage& entry : kInitPseudoMessages)
    if (entry.code == code) return &entry;
  return nullptr;
}

}  // namespace dispatch
