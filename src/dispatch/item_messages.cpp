/*
 * Handles the Item family: items dropped on or removed from the map, inventory amounts after
 * picking up, dropping, destroying or receiving, and the effects of using an item, chosen by its
 * type in Item3. Fields are read by position and width through MessageFields. Gold is held both as
 * the inventory amount and as the own values' figure: FollowGold, GiveUp and Item27 keep the two
 * in step. Each step that needs a service or hook is skipped when that service or hook is missing.
 */
#include "dispatch/item_messages.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/sound_service.h"
#include "windows/inventory_controller.h"
#include "windows/paperdoll_controller.h"
#include "world/item_values.h"
#include "world/map_items.h"
#include "world/players.h"

namespace dispatch {

namespace {

constexpr std::int32_t kGold = 1;
// Item 7's mark belongs to no character: nobody may pick the item up until
// its countdown has run.
constexpr std::int32_t kNobodysMark = 11110000;
// Passed to AddDropped together with kNobodysMark as the countdown.
constexpr std::int32_t kProtectionSteps = 10;
// Effect numbers the spell effects know.
constexpr std::int32_t kEffectCount = 240;

enum Text : std::int32_t {
  kDropText = 60,
  kDestroyText = 61,
  kPickUpText = 62,
  kExperienceText = 87,
  kPickUpRefused = 88,
  kDrunkText = 91,
};
enum Icon : std::int32_t { kIconExperience = 5, kIconItemGone = 16, kIconItemGained = 17 };

std::string LanguageText(const DispatchServices& s, std::int32_t n) {
  return s.text ? s.text(n) : std::string();
}

// Without item values every item name is empty.
std::string ItemName(const DispatchServices& s, std::int32_t id) {
  return s.itemMessages.items ? s.itemMessages.items->GetName(id) : std::string();
}

// Text n, a blank, the amount, a blank, the item's name.
std::string AmountText(const DispatchServices& s, std::int32_t n, std::int64_t amount,
                       std::int32_t id) {
  // The amount is 64-bit, so a difference between two 32-bit amounts fits. Text 62, amount 3 and
  // item 5 give "<text 62> 3 <name of item 5>".
  return LanguageText(s, n) + " " + std::to_string(amount) + " " + ItemName(s, id);
}

// The status line with kind 4 and the system tab.
void Tell(const DispatchServices& s, const std::string& text, std::int32_t icon) {
  if (s.interfaceController) s.interfaceController->SetStatusMessage(4, text);
  if (s.chat) s.chat->AddSystemLine(icon, 0, text);
}

void Status(const DispatchServices& s, std::int32_t kind, const std::string& text) {
  if (s.interfaceController) s.interfaceController->SetStatusMessage(kind, text);
}

void RaiseViewport(const DispatchServices& s) {
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
}

// Without a client the own id reads as 0.
std::int32_t OwnId(const DispatchServices& s) {
  return s.client ? s.client->GetOwnId() : 0;
}

void SetWeights(const DispatchServices& s, std::int32_t carried, std::int32_t maximum) {
  if (ui::OwnValuesService* own = s.itemMessages.own) {
    own->SetCarriedWeight(carried);
    own->SetMaxWeight(maximum);
  }
}

void Invalidate(const DispatchServices& s) {
  if (s.itemMessages.own) s.itemMessages.own->Invalidate();
}

// The gold held stands twice, as the inventory's amount of gold and as the
// status tab's figure, which the shop, the barber and the jukebox read before
// gold is spent: a message that sets the inventory's gold sets the figure too,
// or the figure would stay behind until the next message that carries it.
void FollowGold(const DispatchServices& s, std::int32_t id) {
  // The figure is read back from the inventory, so this must run after the inventory's amount has
  // changed, as Item26, Item28 and Item5 do.
  if (id == kGold && s.inventory && s.itemMessages.own)
    s.itemMessages.own->SetGold(s.inventory->GetAmount(kGold));
}

// Steps 1 to 3 of the own drop and destroy: gold, the text when fewer are
// held, the new amount.
void GiveUp(const DispatchServices& s, std::int32_t id, std::int32_t left, std::int32_t text) {
  // The held amount is read before SetAmount, so the message can show what was lost. With 10 held
  // and 7 left the text shows 3. When held is not above left, no text is shown.
  if (id == kGold && s.itemMessages.own) s.itemMessages.own->SetGold(left);
  windows::InventoryController* inventory = s.inventory;
  const std::int32_t held = inventory ? inventory->GetAmount(id) : 0;
  if (held > left) Tell(s, AmountText(s, text, std::int64_t{held} - left, id), kIconItemGone);
  if (inventory) inventory->SetAmount(id, left);
}

void UsePotion(const DispatchServices& s, const MessageFields& f, std::int32_t id) {
  ui::OwnValuesService* own = s.itemMessages.own;
  const world::ItemValues* items = s.itemMessages.items;
  if (!own || !items) return;
  // Item ids are 1-based: item n is record n-1.
  const world::ItemValue& item = items->GetAt(id - 1);
  const std::int32_t hp = f.Number(14, 2);
  const std::int32_t tp = f.Number(16, 2);
  // The gains are taken against the old HP and TP, before SetHP and SetTP overwrite them.
  const std::int32_t hpGain = std::max(hp - own->HP(), 0);
  const std::int32_t tpGain = std::max(tp - own->TP(), 0);
  own->SetHP(hp, true);
  own->SetTP(tp, true);
  world::Players* players = s.players;
  if (!players) return;
  // The number shown is the item's value, not the gain.
  if (item.hp > 0 && hpGain > 0) {
    players->ShowDamage(OwnId(s), item.hp, 1);
    players->ShowHealthBar(OwnId(s), own->GetHPPercent(), 8);
  } else if (item.tp > 0 && tpGain > 0) {
    players->ShowDamage(OwnId(s), item.tp, 3);
    players->ShowHealthBar2(OwnId(s), own->GetTPPercent(), 8);
  }
}

void UseExperience(const DispatchServices& s, const MessageFields& f) {
  ui::OwnValuesService* own = s.itemMessages.own;
  // Experience is at position 10 (4 characters), the level at 14 (1 character). A level of 0
  // leaves both the level and the effect untouched.
  const std::int32_t experience = ItemMessages::Amount4(f, 10);
  const std::int32_t level = f.Number(14, 1);
  if (level > 0) {
    if (own) own->SetLevel(level);
    if (s.itemMessages.startLevelUpEffect) s.itemMessages.startLevelUpEffect(OwnId(s));
  }
  // A gain message only appears when experience rises: from 1000 to 1250 it shows 250 EXP and
  // pauses the inventory.
  if (own && own->Experience() < experience) {
    const std::int64_t gain = std::int64_t{experience} - own->Experience();
    Tell(s, LanguageText(s, kExperienceText) + " " + std::to_string(gain) + " EXP",
         kIconExperience);
    if (s.inventory) s.inventory->StartPause();
  }
  if (!own) return;
  own->SetStatPoints(f.Number(15, 2));
  own->SetSkillPoints(f.Number(17, 2));
  own->SetMaxHP(f.Number(19, 2));
  own->SetMaxTP(f.Number(21, 2));
  own->SetMaxSP(f.Number(23, 2));
  own->SetExperience(experience);
  own->Invalidate();
}

// The statistics start at position 10. The graphics are reset only when ClearSpecialSlots reports
// true, and then only for slots that are now empty.
void UseMedicine(const DispatchServices& s, const MessageFields& f) {
  ItemMessages::ReadStatistics(s, f, 10);
  Invalidate(s);
  windows::PaperdollController* paperdoll = s.itemMessages.paperdoll;
  if (!paperdoll || !paperdoll->ClearSpecialSlots()) return;
  world::Players* players = s.players;
  if (!players) return;
  const std::int32_t own = OwnId(s);
  const auto empty = [&](std::int32_t slot) { return paperdoll->Slot(slot).id == 0; };
  if (empty(4)) players->SetWeaponGraphic(own, 0);
  if (empty(5)) players->SetShieldGraphic(own, 0);
  if (empty(3)) players->SetArmourGraphic(own, 0);
  if (empty(8)) players->SetBootsGraphic(own, 0);
  if (empty(1)) players->SetHatGraphic(own, 0);
  players->ResetSpriteState(own);
}

// The warp text runs from position 10 to the end. Without the mapBusy hook, the stored request is
// not applied here.
void UseWarp(const DispatchServices& s, const MessageFields& f) {
  const ItemMessageServices& m = s.itemMessages;
  Invalidate(s);
  if (m.storeWarpRequest) m.storeWarpRequest(std::string(f.From(10)));
  if (m.startRedrawCountdown) m.startRedrawCountdown();
  if (m.cancelPath) m.cancelPath();
  // While a map is transferred the request waits.
  if (m.mapBusy && !m.mapBusy() && m.applyWarpRequest) m.applyWarpRequest();
}

}  // namespace

// A 4-character amount that decodes negative is read as INT32_MAX: a decoded -5 becomes
// 2147483647.
std::int32_t ItemMessages::Amount4(const MessageFields& fields, std::size_t position) {
  const std::int32_t amount = fields.Number(position, 4);
  return amount < 0 ? INT32_MAX : amount;
}

// Layout from position p: max HP at p, max TP at p+2, base rows 1 to 6 at p+4 to p+14, derived
// values 1 to 5 at p+16 to p+24, each 2 characters wide. With p 10, the derived values run from 26
// to 34.
void ItemMessages::ReadStatistics(const DispatchServices& s, const MessageFields& f,
                                  std::size_t position) {
  ui::OwnValuesService* own = s.itemMessages.own;
  if (!own) return;
  own->SetMaxHP(f.Number(position, 2));
  own->SetMaxTP(f.Number(position + 2, 2));
  // The base statistics by the status tab's rows, then derived values 1 to 5.
  for (std::int32_t row = 1; row <= 6; ++row)
    own->SetBaseStatOfRow(row, f.Number(position + 2 + 2 * static_cast<std::size_t>(row), 2));
  for (std::int32_t n = 1; n <= 5; ++n)
    own->SetDerived(n, f.Number(position + 14 + 2 * static_cast<std::size_t>(n), 2));
}

void ItemMessages::Item7(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  if (world::MapItems* items = s.itemMessages.mapItems) {
    items->AddDropped(f.Number(3, 2), f.Number(1, 2), f.Number(8, 1), f.Number(9, 1),
                      f.Number(5, 3), kNobodysMark, kProtectionSteps);
    // Sorting after each addition keeps the map items in drawing order.
    items->SortForDrawing();
  }
  RaiseViewport(s);
}

void ItemMessages::Item4(const DispatchServices& s, const Message& m) {
  if (world::MapItems* items = s.itemMessages.mapItems) items->Remove(m.fields.Number(1, 2));
}

// The amount is 3 characters at position 3, the flag at 7 and the carried weight at 6.
void ItemMessages::Item26(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  const std::int32_t id = f.Number(1, 2);
  if (s.inventory) s.inventory->AddOrSet(id, f.Number(3, 3), f.Number(7, 1) != 0);
  FollowGold(s, id);
  if (s.itemMessages.own) s.itemMessages.own->SetCarriedWeight(f.Number(6, 1));
}

void ItemMessages::Item28(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  const std::int32_t id = f.Number(1, 2);
  if (s.inventory) s.inventory->SetAmount(id, Amount4(f, 3));
  FollowGold(s, id);
  if (s.itemMessages.own) s.itemMessages.own->SetCarriedWeight(f.Number(7, 1));
  Invalidate(s);
}

void ItemMessages::Item27(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  const std::int32_t id = f.Number(3, 2);
  const std::int32_t amount = f.Number(5, 3);
  windows::InventoryController* inventory = s.inventory;
  // The gold is figured before the inventory changes, in 64 bits: gold
  // picked up onto a full purse is held at the top.
  if (id == kGold && s.itemMessages.own) {
    // A purse of 2147483600 plus 100 gives 2147483700, which is clamped to 2147483647.
    const std::int64_t gold = std::int64_t{inventory ? inventory->GetAmount(kGold) : 0} + amount;
    s.itemMessages.own->SetGold(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(gold, INT32_MIN, INT32_MAX)));
  }
  // The message is shown before the inventory adds the amount; the map item is removed by the key
  // at position 1.
  Tell(s, AmountText(s, kPickUpText, amount, id), kIconItemGained);
  if (inventory) inventory->AddAmount(id, amount);
  if (world::MapItems* items = s.itemMessages.mapItems) items->Remove(f.Number(1, 2));
  SetWeights(s, f.Number(8, 1), f.Number(9, 1));
  Invalidate(s);
  RaiseViewport(s);
}

void ItemMessages::Item24(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  const std::int32_t id = f.Number(1, 2);
  // The amount left is 4 characters at position 6. The map item is added after the inventory has
  // changed, and the remaining items are placed afterwards.
  GiveUp(s, id, Amount4(f, 6), kDropText);
  if (world::MapItems* items = s.itemMessages.mapItems) {
    items->AddFromPacket(f.Number(10, 2), id, f.Number(12, 1), f.Number(13, 1), f.Number(3, 3));
    items->SortForDrawing();
  }
  if (s.inventory) s.inventory->PlaceRemainingItems();
  SetWeights(s, f.Number(14, 1), f.Number(15, 1));
  Invalidate(s);
  RaiseViewport(s);
}

// Like Item24 but with text 61, and no map item is added.
void ItemMessages::Item25(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  GiveUp(s, f.Number(1, 2), Amount4(f, 6), kDestroyText);
  SetWeights(s, f.Number(10, 1), f.Number(11, 1));
  Invalidate(s);
}

// The item is emptied, and for gold the own figure drops to the new inventory amount.
void ItemMessages::Item5(const DispatchServices& s, const Message& m) {
  const std::int32_t id = m.fields.Number(1, 2);
  if (s.inventory) s.inventory->SetAmount(id, 0);
  FollowGold(s, id);
}

// The type (1 character) chooses the effect. The amount and weights are set first for every type,
// so a type with no case only updates them.
void ItemMessages::Item3(const DispatchServices& s, const Message& m) {
  const MessageFields& f = m.fields;
  const std::int32_t type = f.Number(1, 1);
  const std::int32_t id = f.Number(2, 2);
  if (s.inventory) s.inventory->SetAmount(id, Amount4(f, 4));
  SetWeights(s, f.Number(8, 1), f.Number(9, 1));
  const ItemMessageServices& im = s.itemMessages;
  world::Players* players = s.players;
  const std::int32_t own = OwnId(s);
  switch (type) {
    case 28:
      if (s.sfx) s.sfx->PlayEffectFull(66);
      Status(s, 4, "You obtained a new title!");
      break;
    case 3:
      UsePotion(s, f, id);
      break;
    case 5:
      if (players) {
        players->SetSkin(own, f.Number(10, 1));
        players->ResetSpriteState(own);
      }
      break;
    case 7:
      if (im.placeSpell) im.placeSpell(f.Number(10, 2), 0);
      if (im.playEffect4) im.playEffect4(6);
      break;
    case 25:
      UseMedicine(s, f);
      break;
    case 24:
      if (players) {
        players->SetHairColour(own, f.Number(10, 1));
        players->ResetSpriteState(own);
      }
      break;
    case 23: {
      // An effect number the effects do not know plays nothing.
      const std::int32_t effect = f.Number(10, 2);
      if (players && effect >= 0 && effect < kEffectCount) players->StartSpellEffect(own, effect);
      break;
    }
    case 22:
      // The drunk level comes from the item's spec value, and the status text appears even when
      // the hook or the item values are missing.
      if (im.setDrunk && im.items) im.setDrunk(im.items->GetSpecValue(id));
      Status(s, 3, LanguageText(s, kDrunkText));
      if (s.inventory) s.inventory->StartPause();
      break;
    case 6:
      UseExperience(s, f);
      break;
    case 4:
      UseWarp(s, f);
      break;
    default:
      break;
  }
}

void ItemMessages::Item16(const DispatchServices& s, const Message&) {
  Status(s, 4, LanguageText(s, kPickUpRefused));
}

void ItemMessages::Item2(const DispatchServices& s, const Message& m) {
  // The effect starts on the character whose id is at position 1, which may be any character, not
  // only the own one.
  if (s.itemMessages.startLevelUpEffect) s.itemMessages.startLevelUpEffect(m.fields.Number(1, 2));
}

}  // namespace dispatch
