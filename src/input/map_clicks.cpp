/*
 * Turns a mouse press on the map view into game actions. Press first cancels any path being
 * walked. A right press goes to the player menu or the paperdoll, and a left press is offered to
 * the member-function steps of kLeftSteps in order until one returns true to say it took the
 * press. Every step reads and acts through the shared MapClicksServices record s_; most of its
 * services and hooks may be absent and are checked before each use, so a missing one only drops
 * that part of the action. Status lines, chat lines and message boxes report refusals, and request
 * cool-downs are started before the request is sent.
 */
#include "input/map_clicks.h"

#include <algorithm>
#include <optional>

#include "core/animation_controller.h"
#include "core/sound_service.h"
#include "input/input_services.h"
#include "protocol/map_distance.h"
#include "protocol/number_code.h"
#include "protocol/packet_operator.h"
#include "protocol/text_services.h"
#include "ui/edits.h"
#include "ui/game_controller.h"
#include "ui/own_action_services.h"
#include "windows/inventory_controller.h"
#include "world/item_values.h"
#include "world/map_controller.h"
#include "world/map_items.h"
#include "world/npc_values.h"
#include "world/npcs.h"
#include "world/players.h"
#include "world/skill_values.h"
#include "world/tile_kind.h"

namespace input {

namespace {

using world::NpcType;
using world::TileKind;

// Status line kinds.
constexpr std::int32_t kStatusHint = 2;
constexpr std::int32_t kStatusRefusal = 3;
constexpr std::int32_t kStatusItem = 4;
constexpr std::int32_t kStatusNpcName = 6;

// Language texts.
constexpr std::int32_t kPlayerMenuText = 27;
constexpr std::int32_t kPaperdollText = 26;
constexpr std::int32_t kBookText = 25;
constexpr std::int32_t kInviteSentText = 24;
constexpr std::int32_t kJoinSentText = 22;
constexpr std::int32_t kPartyWaitText = 28;
constexpr std::int32_t kAlreadyMemberText = 30;
constexpr std::int32_t kRefusalCaption = 40;
constexpr std::int32_t kTradeRestrictedText = 277;
// Same number as kNoRoomText, but it is read through PairedText rather than Text, so it names a
// different entry.
constexpr std::int32_t kTradeWaitPair = 64;
constexpr std::int32_t kTradeWaitText = 98;
constexpr std::int32_t kTradeSentText = 97;
constexpr std::int32_t kTooHeavyText = 109;
constexpr std::int32_t kFriendText = 155;
constexpr std::int32_t kIgnoreText = 20;
constexpr std::int32_t kNoSpellTargetText = 122;
constexpr std::int32_t kNoFightsHereText = 427;
constexpr std::int32_t kNoRoomText = 64;
constexpr std::int32_t kItemTooHeavyText = 86;
constexpr std::int32_t kProtectedByText = 89;
constexpr std::int32_t kProtectedText = 88;

// The system chat lines of the player menu and of an aimed spell.
constexpr std::int32_t kMenuChatIcon = 2;
constexpr std::int32_t kMenuChatColour = 3;
constexpr std::int32_t kSpellChatIcon = 3;
constexpr std::int32_t kSpellChatColour = 0;

// The player menu's entries, top to bottom.
enum MenuEntry : std::int32_t {
  // Compared against PlayerMenuHovered's index; an index past kIgnore reaches the switch's default
  // and only closes the menu.
  kPaperdoll,
  kBook,
  kInvite,
  kJoin,
  kTrade,
  kWhisper,
  kFriend,
  kIgnore,
};
// The part of the menu whose entries answer, strictly inside these offsets
// from its corner.
constexpr platform::Rect kMenuArea{12, 5, 101, 142};
constexpr std::int32_t kChatLine = 11;

// Chant targets, and the spell types that matter to aiming.
constexpr std::int32_t kChantOnNpc = 1;
constexpr std::int32_t kChantOnCharacter = 2;
constexpr std::int32_t kAttackSpell = 1;
constexpr std::int32_t kDiscoverySpell = 3;
constexpr std::int32_t kNpcTargets = 0;
constexpr std::int32_t kCharacterTargets = 1;
constexpr std::int32_t kAnyTarget = 2;
// The map type where characters may fight one another.
constexpr std::int32_t kFightMapType = 3;
// The head label of a chant: colour, blinking, steps per cast-time unit.
constexpr std::int32_t kChantLabelColour = 2;
constexpr std::int32_t kChantStepsPerUnit = 4;

// What an NPC offers when it is pressed: the request by its map index, and
// the window whose title its name becomes.
struct NpcOffer {
  // The type is matched against the NPC record's type in UseNpc.
  NpcType type;
  // A PacketOperator member function, called with the NPC's map index.
  void (protocol::PacketOperator::*request)(std::int32_t);
  // A pointer to one of the title hooks in MapClicksServices, or null when the NPC opens no titled
  // window.
  core::Hook<void(const std::string&)> MapClickServices::*title;
};
// Searched linearly by type; an NPC type missing here still takes the press but sends no request.
constexpr NpcOffer kNpcOffers[] = {
    {NpcType::Shop, &protocol::PacketOperator::SendShop13, nullptr},
    {NpcType::Inn, &protocol::PacketOperator::SendInn13, &MapClickServices::setInnTitle},
    {NpcType::Bank, &protocol::PacketOperator::SendBank13, nullptr},
    {NpcType::Barber, &protocol::PacketOperator::SendBarber13, nullptr},
    {NpcType::Guild, &protocol::PacketOperator::SendGuild13, nullptr},
    {NpcType::Priest, &protocol::PacketOperator::SendPriest13, nullptr},
    {NpcType::LawOffice, &protocol::PacketOperator::SendLaw13, &MapClickServices::setLawTitle},
    {NpcType::SkillMaster, &protocol::PacketOperator::SendStatSkill13, nullptr},
};

// The click box of an NPC reaches at most this high above its feet.
constexpr std::int32_t kNpcClickHeight = 70;
// The caption of a sign that has none.
constexpr const char* kSignCaption = "Sign";

// The cell a seat out of reach is walked to, by its listed value.
constexpr std::array<platform::Point, TileKind::kLastSeat + 1> kSeatApproach = {
    {{0, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, -1}, {0, 1}}};

// Boards, jukeboxes and doors answer only at cells with both coordinates
// above 0; lockers and chests at any cell that was found.
bool Found(platform::Point cell) {
  // Accepts 0 on either axis, which InsideEdges rejects.
  return cell.x >= 0 && cell.y >= 0;
}
bool InsideEdges(platform::Point cell) {
  return cell.x > 0 && cell.y > 0;
}

}  // namespace

// The cancel runs on every press, so a walk in progress stops even when no step acts on the press.
void MapClicks::Press(std::int32_t x, std::int32_t y, bool right) {
  s_.map.GetPathFinder().Cancel();
  if (right) {
    RightPress(x, y);
    return;
  }
  // A press that no step takes does nothing more.
  for (const Step step : kLeftSteps)
    if ((this->*step)(x, y)) return;
}

// Without the screen service the status text is dropped.
void MapClicks::SetStatus(std::int32_t kind, const std::string& text) const {
  if (s_.screen) s_.screen->SetStatusMessage(kind, text);
}

void MapClicks::FindPath(platform::Point cell) {
  // The cast under way is cancelled only when a path was found; a failed search leaves it running.
  if (s_.map.GetPathFinder().FindPath(cell.x, cell.y) && s_.screen) s_.screen->CancelCast();
}

void MapClicks::AddSystemLine(std::int32_t icon, std::int32_t colour,
                              const std::string& text) const {
  // Quiet is false, so a chat tab that is not shown is marked.
  if (s_.addSystemLine) s_.addSystemLine(icon, colour, text, false);
}

// The message box is shown first, then the mouse is held until it is answered; each half is
// skipped on its own when its service is missing.
void MapClicks::Notice(const std::string& caption, const std::string& text) const {
  if (s_.screen) s_.screen->ShowMessage(1, 0, caption, text);
  if (s_.holdInput) s_.holdInput();
}

void MapClicks::PlaySound(std::int32_t n) const {
  if (s_.sfx) s_.sfx->PlayEffectFull(n);
}

// Callers skip their weight checks when this is empty.
std::optional<ui::CarriedWeight> MapClicks::Weight() const {
  if (!s_.weight) return std::nullopt;
  return s_.weight();
}

bool MapClicks::NextToOwn(platform::Point cell) const {
  const std::int32_t own = OwnId();
  // A nonzero direction means the cell touches the own character's cell.
  return protocol::MapDistance::GetAdjacentDirection(cell.x, cell.y, s_.players.GetX(own),
                                                     s_.players.GetY(own)) != 0;
}

bool MapClicks::UsePlayerMenu(std::int32_t x, std::int32_t y) {
  // With the menu closed, the next step gets the press.
  if (!s_.game.IsPlayerMenuOpen()) return false;
  const platform::Point corner = s_.game.PlayerMenuCorner();
  // The bounds are strict, so a press exactly on an offset edge counts as outside and closes the
  // menu.
  const bool inside = x > corner.x + kMenuArea.left && x < corner.x + kMenuArea.right &&
                      y > corner.y + kMenuArea.top && y < corner.y + kMenuArea.bottom;
  if (!inside) {
    s_.game.ClosePlayerMenu();
    return true;
  }
  const std::int32_t entry = s_.game.PlayerMenuHovered();
  // Between the entries the press acts on the map under the menu.
  if (entry < 0) return false;
  // The sound plays for every entry, including requests that are then refused.
  PlaySound(kMenuSound);
  // Capitalized once, for the status texts and the whisper prefix.
  const std::string name = protocol::TextServices::Capitalize(s_.game.PlayerMenuName());
  const std::int32_t id = s_.game.PlayerMenuPlayerId();
  // Only the request helpers can keep the menu open, and they do so only when a cool-down refuses
  // the request, so it can be picked again.
  bool keepOpen = false;
  switch (entry) {
    case kPaperdoll:
      if (s_.shortcuts) s_.shortcuts->CloseHotkeyBar();
      if (s_.requests) s_.requests->SendPaperdoll1(id);
      SetStatus(kStatusHint, name + " " + Text(kPaperdollText));
      break;
    case kBook:
      if (s_.requests) s_.requests->SendBook1(id);
      SetStatus(kStatusHint, name + " " + Text(kBookText));
      break;
    case kInvite:
    case kJoin:
      keepOpen = RequestParty(entry, name, id);
      break;
    case kTrade:
      keepOpen = RequestTrade(id);
      break;
    case kWhisper:
      // A whisper pre-fills the chat line as "!Name " and sends nothing.
      if (s_.edits) s_.edits->SetText(kChatLine, "!" + name + " ");
      break;
    case kFriend:
      if (s_.toggleFriend) s_.toggleFriend(name);
      SetStatus(kStatusHint, name + " " + Text(kFriendText));
      break;
    case kIgnore:
      if (s_.toggleIgnore) s_.toggleIgnore(name);
      SetStatus(kStatusHint, name + " " + Text(kIgnoreText));
      break;
    default:
      break;
  }
  if (!keepOpen) s_.game.ClosePlayerMenu();
  return true;
}

bool MapClicks::RequestCoolingDown() const {
  // Without a group service requests are never held back.
  return s_.group && s_.group->IsRequestCoolingDown();
}

// Returns whether the menu stays open. The order is: cool-down refusal (stays open), then already
// a member (closes), then the request is sent (closes). The refusal's status kind depends on the
// entry: a refusal for an invite, a hint for a join.
bool MapClicks::RequestParty(std::int32_t entry, const std::string& name, std::int32_t id) {
  if (RequestCoolingDown()) {
    AddSystemLine(kMenuChatIcon, kMenuChatColour, Text(kPartyWaitText));
    SetStatus(entry == kInvite ? kStatusRefusal : kStatusHint, Text(kPartyWaitText));
    return true;
  }
  if (s_.group && s_.group->IsMember(id)) {
    // The text uses the group's own name for the member, not the name shown in the menu.
    const std::string member = protocol::TextServices::Capitalize(s_.group->GetMemberName(id)) +
                               " " + Text(kAlreadyMemberText);
    SetStatus(kStatusRefusal, member);
    AddSystemLine(kMenuChatIcon, kMenuChatColour, member);
    return false;
  }
  if (entry == kInvite) {
    // The cool-down starts before the packet is sent; invites use their own length, and joins
    // share kRequestCoolDown with trades.
    if (s_.group) s_.group->StartRequestCoolDown(kInviteCoolDown);
    SetStatus(kStatusHint, Text(kInviteSentText));
    if (s_.requests) s_.requests->SendParty1(id);
  } else {
    if (s_.group) s_.group->StartRequestCoolDown(kRequestCoolDown);
    SetStatus(kStatusHint, name + " " + Text(kJoinSentText));
    if (s_.requests) s_.requests->SendParty1_2(id);
  }
  return false;
}

// The checks run in this order: restricted map, full weight, cool-down, then the request is sent.
// Only the cool-down refusal keeps the menu open.
bool MapClicks::RequestTrade(std::int32_t id) {
  if (s_.map.MapId() == s_.game.RestrictedMap()) {
    Notice(Text(kRefusalCaption), Text(kTradeRestrictedText));
    return false;
  }
  // Full means carried at or above the maximum: 100 of 100 is refused. Without the weight hook the
  // check is skipped.
  if (const auto weight = Weight(); weight && weight->carried >= weight->maximum) {
    SetStatus(kStatusRefusal, Text(kTooHeavyText));
    Notice(Text(kRefusalCaption), Text(kTooHeavyText));
    return false;
  }
  if (RequestCoolingDown()) {
    Notice(PairedText(kTradeWaitPair, false), Text(kTradeWaitText));
    AddSystemLine(kMenuChatIcon, kMenuChatColour, Text(kTradeWaitText));
    SetStatus(kStatusHint, Text(kTradeWaitText));
    return true;
  }
  // Trades and party joins start the same group cool-down, so one blocks the other.
  if (s_.group) s_.group->StartRequestCoolDown(kRequestCoolDown);
  SetStatus(kStatusHint, Text(kTradeSentText));
  if (s_.requests) s_.requests->SendTrade1(id);
  return false;
}

bool MapClicks::UseChair(std::int32_t, std::int32_t) {
  // The pixel arguments are ignored; the tile under the mouse is used, and the game controller's
  // result decides whether the chain stops.
  return s_.game.UseChair(s_.map.MouseTileX(), s_.map.MouseTileY());
}

bool MapClicks::StandUp(std::int32_t, std::int32_t) {
  return s_.game.StandUp();
}

bool MapClicks::WalkToChair(std::int32_t, std::int32_t) {
  const platform::Point seat{s_.map.MouseTileX(), s_.map.MouseTileY()};
  // The listed value indexes kSeatApproach. Outside 0 to kLastSeat the step declines and the press
  // goes on.
  const std::int32_t listed = s_.map.ListedSpecAt(seat.x, seat.y);
  if (listed < 0 || listed > TileKind::kLastSeat) return false;
  const platform::Point side = kSeatApproach[static_cast<std::size_t>(listed)];
  // The path leads to the seat's neighbour, not the seat. For listed value 1 the offset is (-1,
  // 0), so seat (10, 7) is walked to (9, 7).
  FindPath({seat.x + side.x, seat.y + side.y});
  return true;
}

// Without a spell service, during a chant, or with no armed spell, the press goes on. Otherwise
// the press is always taken and the selection cleared, even when nothing valid was hit.
bool MapClicks::AimSpell(std::int32_t x, std::int32_t y) {
  if (!s_.spells) return false;
  if (s_.spells->IsCasting()) {
    // A chant runs: the armed spell is dropped and the press goes on.
    s_.spells->ClearSelection();
    return false;
  }
  const std::optional<SpellSelection> spell = s_.spells->Selection();
  if (!spell) return false;

  std::optional<world::Npc> npc = NpcUnderPress(x, y);
  if (npc) {
    // An NPC that is not a spell target is refused and dropped, so a character under the same
    // press can still be aimed at.
    const std::int32_t type = TypeOf(*npc);
    if (type != static_cast<std::int32_t>(NpcType::SpellTarget1) &&
        type != static_cast<std::int32_t>(NpcType::SpellTarget2)) {
      SetStatus(kStatusRefusal, Text(kNoSpellTargetText));
      npc.reset();
    }
  }
  std::optional<world::Player> character;
  const platform::Point view{s_.map.ViewPixelX(), s_.map.ViewPixelY()};
  // Positions are visited from last to first: a Count of 3 visits 2, 1, 0, and the first hit wins.
  for (std::int32_t position = s_.players.Count(); position-- > 0;) {
    const world::Player p = s_.players.GetAt(position);
    if (!world::Players::IsUnderPoint(p, view, x, y)) continue;
    character = p;
    break;
  }

  // When a spell allows both kinds of target, an NPC hit takes precedence over a character hit.
  if (npc && (spell->targetKind == kNpcTargets || spell->targetKind == kAnyTarget)) {
    const bool discovery = spell->type == kDiscoverySpell;
    // The pop-up shows the record's weakness and name; without a record it shows weakness 0 and
    // the NPC's own name. A discovery is chanted with immediate true.
    if (discovery && s_.showPopupElement) {
      const world::NpcValue* record = RecordOf(*npc);
      s_.showPopupElement(kWeaknessPopup.x, kWeaknessPopup.y, record ? record->weakness : 0,
                          record ? record->name : npc->name);
    }
    Cast(*spell, kChantOnNpc, npc->index, discovery);
  } else if (character &&
             (spell->targetKind == kCharacterTargets || spell->targetKind == kAnyTarget)) {
    // Only attack spells are refused on characters outside fight maps; other spell types are cast
    // anywhere.
    if (s_.map.MapType() != kFightMapType && spell->type == kAttackSpell)
      AddSystemLine(kSpellChatIcon, kSpellChatColour, Text(kNoFightsHereText));
    else
      Cast(*spell, kChantOnCharacter, character->id, false);
  }
  // Cleared whether or not a chant began, so a miss disarms the spell.
  s_.spells->ClearSelection();
  return true;
}

// Reached only from AimSpell, after s_.spells was checked. Skill records are indexed by spell
// number minus 1. The label's length is castTime times 4 steps, so castTime 3 gives 12. The spell
// request is sent before the chant begins.
void MapClicks::Cast(const SpellSelection& spell, std::int32_t targetKind, std::int32_t target,
                     bool immediate) {
  if (s_.skills) {
    const world::SkillValue& record = s_.skills->GetAt(spell.spell - 1);
    s_.players.SetHeadLabel(OwnId(), record.name, kChantLabelColour, true,
                            record.castTime * kChantStepsPerUnit);
  }
  if (s_.requests) s_.requests->SendSpell1(spell.spell);
  s_.spells->BeginChant(spell.spell, targetKind, target, immediate);
}

// Projects each NPC's cell isometrically. With the view at (0, 0), an NPC at (5, 3) gets cx =
// 32*2+319 = 383 and feet = 16*8+160 = 288. A sprite 40 wide and 90 high gives x 363..403 and,
// with the height capped at 70, y 218..293.
std::optional<world::Npc> MapClicks::NpcUnderPress(std::int32_t x, std::int32_t y) const {
  if (!s_.npcs) return std::nullopt;
  const platform::Point view{s_.map.ViewPixelX(), s_.map.ViewPixelY()};
  // NPCs are tried last first, so the one listed last wins an overlap; NPCs without a sprite size
  // are never hit.
  for (std::int32_t position = s_.npcs->Count(); position-- > 0;) {
    world::Npc npc = s_.npcs->GetAt(position);
    if (npc.spriteWidth <= 0 || npc.spriteHeight <= 0) continue;
    const std::int32_t cx = view.x + 32 * (npc.x - npc.y) + 319;
    const std::int32_t feet = view.y + 16 * (npc.x + npc.y) + 160;
    const std::int32_t half = npc.spriteWidth / 2;
    const std::int32_t height = std::min(npc.spriteHeight, kNpcClickHeight);
    if (x >= cx - half && x <= cx + half && y >= feet - height && y <= feet + 5) return npc;
  }
  return std::nullopt;
}

const world::NpcValue* MapClicks::RecordOf(const world::Npc& npc) const {
  // Record ids count from 1; an NPC without one has no record.
  return s_.npcTable && npc.recordId >= 1 ? s_.npcTable->GetAt(npc.recordId - 1) : nullptr;
}

std::int32_t MapClicks::TypeOf(const world::Npc& npc) const {
  const world::NpcValue* record = RecordOf(npc);
  // Returns 0 for an NPC without a record.
  return record ? record->type : 0;
}

// Checks run in this order: item service, reach of two tiles from the view's tile, an item at the
// cell, inventory room, weight, ownership, and only then the take request. The first four checks
// let the press go on; the weight and ownership refusals take it.
bool MapClicks::TakeItem(std::int32_t, std::int32_t) {
  if (!s_.mapItems) return false;
  const platform::Point cell{s_.map.MouseTileX(), s_.map.MouseTileY()};
  if (!protocol::MapDistance::IsWithinTwo(s_.map.ViewTileX(), s_.map.ViewTileY(), cell.x, cell.y))
    return false;
  const std::int32_t uid = s_.mapItems->GetUidAt(cell.x, cell.y);
  if (uid < 0) return false;
  const std::int32_t item = s_.mapItems->GetItemIdOfUid(uid);
  if (s_.inventory && !s_.inventory->HasRoomFor(item)) {
    // No room: an NPC standing on the item may still take the press.
    SetStatus(kStatusItem, Text(kNoRoomText));
    return false;
  }
  if (const auto weight = Weight(); weight && s_.items) {
    // The 64-bit sum cannot overflow. Carrying 95 with maximum 100, an item of weight 10 makes 105
    // and is refused; reaching exactly the maximum is allowed.
    const std::int64_t after = std::int64_t{weight->carried} + s_.items->GetWeight(item);
    if (after > weight->maximum) {
      SetStatus(kStatusRefusal, Text(kItemTooHeavyText));
      return true;
    }
  }
  const std::int32_t owner = s_.mapItems->GetTimedValueByUid(uid);
  // A positive owner other than the own id protects the item; the generic text is used when that
  // owner's name is not known.
  if (owner > 0 && owner != OwnId()) {
    const std::string name = s_.players.GetName(owner);
    SetStatus(kStatusItem,
              name.empty() ? Text(kProtectedText) : Text(kProtectedByText) + " " + name);
    return true;
  }
  if (s_.requests) s_.requests->SendItem27(uid);
  return true;
}

// Spell targets and attackable types are attacked. A quest NPC whose dialog cool-down still runs
// takes the press with no request; without a dialog service the quest request is sent anyway.
bool MapClicks::UseNpc(std::int32_t x, std::int32_t y) {
  const std::optional<world::Npc> npc = NpcUnderPress(x, y);
  if (!npc) return false;
  const auto type = static_cast<NpcType>(TypeOf(*npc));
  switch (type) {
    case NpcType::SpellTarget1:
    case NpcType::SpellTarget2:
    case NpcType::Attackable4:
    case NpcType::Attackable5:
      AttackNpc(*npc);
      return true;
    case NpcType::Quest:
      if (s_.dialog) {
        if (s_.dialog->Cooldown() > 0) return true;
        s_.dialog->SetNpc(npc->name, npc->index);
        s_.dialog->SetCooldown(kDialogCooldown);
      }
      if (s_.requests) s_.requests->SendQuest10(npc->index, 0);
      return true;
    default:
      break;
  }
  // Any other NPC takes the press all the same.
  const auto offer = std::find_if(std::begin(kNpcOffers), std::end(kNpcOffers),
                                  [type](const NpcOffer& o) { return o.type == type; });
  if (offer == std::end(kNpcOffers)) return true;
  // The window title is set before its request is sent.
  if (offer->title && s_.*offer->title) (s_.*offer->title)(npc->name);
  if (s_.requests) (s_.requests->*offer->request)(npc->index);
  return true;
}

void MapClicks::AttackNpc(const world::Npc& npc) {
  const std::int32_t own = OwnId();
  const std::int32_t step = protocol::MapDistance::GetAdjacentDirection(
      npc.x, npc.y, s_.players.GetX(own), s_.players.GetY(own));
  // Direction 0 means not adjacent: only the name is shown, and no walk starts.
  if (step == 0) {
    SetStatus(kStatusNpcName, npc.name);
    return;
  }
  // Without the throttle hook the attack always proceeds.
  if (s_.canAct && !s_.canAct()) return;
  s_.map.GetPathFinder().Cancel();
  // The direction is passed counting from 0.
  s_.game.AttackDir(false, step - 1);
}

bool MapClicks::UseLockerOrChest(std::int32_t x, std::int32_t y) {
  // The cool-down starts on every press that reaches here, whether or not anything answers, and
  // while it runs the press goes on to the next step.
  if (s_.hub) {
    if (s_.hub->ClickCooldownActive()) return false;
    s_.hub->StartClickCooldown();
  }
  bool taken = false;
  const platform::Point locker = s_.map.Spec15At(x, y);
  if (Found(locker) && NextToOwn(locker)) {
    taken = true;
    if (s_.requests) s_.requests->SendLocker13(locker.x, locker.y);
  }
  // A chest is tried also when a locker took the press.
  const platform::Point chest = s_.map.Spec8At(x, y);
  if (Found(chest) && NextToOwn(chest)) {
    taken = true;
    s_.game.OpenChest(chest.x, chest.y, s_.map.ObjectValueAt(chest.x, chest.y));
  }
  // Both a locker and a chest can act on one press.
  return taken;
}

// The sign text holds a count character decoded by DecodeNumber, then that many caption
// characters, then the body. With count 4, characters 1 to 4 are the caption and the rest is the
// body. A text shorter than 2 characters is not a sign.
bool MapClicks::ShowSign(std::int32_t x, std::int32_t y) {
  const std::string sign = s_.map.SignTextAt(x, y);
  if (sign.size() < 2) return false;
  // The press is taken but nothing is shown while a message box is open.
  if (s_.messageOpen && s_.messageOpen()) return true;
  // A caption count past the text (a damaged map file) takes what remains.
  const auto count = static_cast<std::size_t>(
      std::clamp<std::int32_t>(protocol::NumberCode::DecodeNumber(sign.substr(0, 1)), 0,
                               static_cast<std::int32_t>(sign.size() - 1)));
  // For a 10-character text a decoded count of 20 is clamped to 9: all the rest is caption and the
  // body is empty.
  std::string caption = sign.substr(1, count);
  if (caption.empty()) caption = kSignCaption;
  if (s_.sfx) s_.sfx->PlayEffectFull(kSignSound);
  if (s_.screen) s_.screen->ShowMessage(1, 0, caption, sign.substr(1 + count));
  if (s_.holdInput) s_.holdInput();
  return true;
}

bool MapClicks::OpenBoard(std::int32_t x, std::int32_t y) {
  const platform::Point cell = s_.map.Spec19To26At(x, y);
  if (!InsideEdges(cell)) return false;
  // A cell whose spec is outside the board range still takes the press but sends nothing.
  const std::int32_t board = s_.map.ChairSpecAt(cell.x, cell.y) - TileKind::kFirstBoard;
  if (board >= 0 && board <= TileKind::kLastBoard - TileKind::kFirstBoard && s_.requests)
    s_.requests->SendBoard13(board);
  return true;
}

bool MapClicks::PlayJukebox(std::int32_t x, std::int32_t y) {
  const platform::Point cell = s_.map.Spec27At(x, y);
  if (!InsideEdges(cell)) return false;
  if (s_.requests) s_.requests->SendJukebox13(cell.x, cell.y);
  return true;
}

bool MapClicks::OpenDoor(std::int32_t x, std::int32_t y) {
  const platform::Point cell = s_.map.Spec7At(x, y);
  if (!InsideEdges(cell)) return false;
  // The door's key value goes along so the game controller can decide on the opening.
  s_.game.OpenDoor(cell.x, cell.y, s_.map.DoorKeyAt(cell.x, cell.y));
  return true;
}

bool MapClicks::WalkToPointer(std::int32_t, std::int32_t) {
  // Takes every press that reaches it.
  FindPath({s_.map.MouseTileX(), s_.map.MouseTileY()});
  return true;
}

// With the player menu open, a right press only closes it. Otherwise characters with a shown name
// tag are tried from last to first.
void MapClicks::RightPress(std::int32_t x, std::int32_t y) {
  if (s_.game.IsPlayerMenuOpen()) {
    s_.game.ClosePlayerMenu();
    return;
  }
  const platform::Point view{s_.map.ViewPixelX(), s_.map.ViewPixelY()};
  const std::int32_t own = OwnId();
  for (std::int32_t position = s_.players.Count(); position-- > 0;) {
    const world::Player p = s_.players.GetAt(position);
    if (!p.nameTagShown || !world::Players::IsUnderPoint(p, view, x, y)) continue;
    if (p.id == own) {
      // The own paperdoll; a character drawn under it may still get its menu.
      if (s_.shortcuts) s_.shortcuts->CloseHotkeyBar();
      if (s_.requests) s_.requests->SendPaperdoll1(own);
      // The loop goes on after the own character, so one press can both request the own paperdoll
      // and open another character's menu.
      continue;
    }
    const platform::Point corner = world::Players::BoxCorner(p, view);
    s_.game.OpenPlayerMenu(corner.x, corner.y, p.id, p.name);
    SetStatus(kStatusHint,
              Text(kPlayerMenuText) + " " + protocol::TextServices::Capitalize(p.name));
    // The first other character hit gets the menu, and the search stops.
    return;
  }
}

}  // namespace input
