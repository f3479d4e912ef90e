/*
 * Weighs an inventory item's use by its type, then sends the use or equip request or refuses it.
 * UseItem checks that the id is in range and held, then switches on the type: some types are
 * handled inline, consumables go to UseConsumable, and types 10 to 21 go to Equip. Almost every
 * path finishes through End, directly or via Refuse, NoNeed, SendEquip or EndWithUseSound, so the
 * held item is put back and one sound plays. Each service may be missing; its guarded call is then
 * skipped, and the own character reads as all zeros.
 */
#include "windows/item_use.h"

#include "core/sound_service.h"
#include "protocol/packet_operator.h"
#include "ui/game_popups.h"
#include "windows/paperdoll_controller.h"
#include "world/class_values.h"
#include "world/item_values.h"

namespace windows {

namespace {

// Sound effect numbers for the refusal paths. kNoSound is negative, so Sound plays nothing for it.
constexpr std::int32_t kNotHeldSound = 51;
constexpr std::int32_t kRefusedSound = 55;
constexpr std::int32_t kWrongSound = 54;
constexpr std::int32_t kNoSound = -1;
constexpr char kNoNeed[] = "There was no need to use ";

}  // namespace

// Only effects of 0 or more are played, and only when the sound service is present.
void ItemUse::Sound(std::int32_t effect) const {
  if (s_.sfx && effect >= 0) s_.sfx->PlayEffectFull(effect);
}

void ItemUse::Status(std::int32_t kind, const std::string& text) const {
  if (s_.setStatus) s_.setStatus(kind, text);
}

// The drag is cancelled before the sound plays, on every path that ends here.
void ItemUse::End(std::int32_t sound) {
  inventory_.CancelDrag();
  Sound(sound);
}

// The sound is chosen by the item's type through UseSoundOf, not by the item itself.
void ItemUse::EndWithUseSound(std::int32_t id) {
  End(InventoryController::UseSoundOf(s_.items->GetType(id)));
}

// The status text, the inventory pause and the silent or given end always come in this order.
void ItemUse::Refuse(std::int32_t kind, const std::string& text, std::int32_t sound) {
  Status(kind, text);
  inventory_.StartPause();
  End(sound);
}

// Notifies mode 2, shows kNoNeed followed by the item's name, pauses the inventory and ends
// without a sound.
void ItemUse::NoNeed(std::int32_t id, std::int32_t kind) {
  Notify(id, 2);
  Status(kind, kNoNeed + s_.items->GetName(id));
  inventory_.StartPause();
  End(kNoSound);
}

void ItemUse::SendUse(std::int32_t id) {
  if (s_.requests) s_.requests->SendItem10(id);
}

// The use sound and the end follow even when no request service is present.
void ItemUse::SendEquip(std::int32_t id, std::int32_t subSlot) {
  if (s_.requests) s_.requests->SendPaperdoll7(id, subSlot);
  EndWithUseSound(id);
}

// Zero requirements are skipped, and each other one is followed by its spaced name. For example,
// {12, 0, 0, 3, 0, 0} gives "12 STR 3 AGI ".
std::string ItemUse::RequirementText(const std::array<std::uint16_t, 6>& requirements) {
  static constexpr const char* kNames[] = {" STR ", " INT ", " WIS ", " AGI ", " CON ", " CHA "};
  std::string text;
  for (std::size_t i = 0; i < requirements.size(); ++i)
    if (requirements[i] != 0) text += std::to_string(requirements[i]) + kNames[i];
  return text;
}

// Ids run from 1 to Count(). An id out of range returns without ending the use, and an item not
// held only notifies mode 1 and plays the not-held sound, leaving the drag as it is.
void ItemUse::UseItem(std::int32_t id, std::int32_t kind) {
  if (!s_.items || id <= 0 || id > s_.items->Count()) return;
  if (!inventory_.Contains(id)) {
    Notify(id, 1);
    Sound(kNotHeldSound);
    return;
  }
  // GetAt is zero-based, hence id - 1.
  const world::ItemValue& item = s_.items->GetAt(id - 1);
  const std::int32_t type = item.type;
  switch (type) {
    case 8:
      if (s_.openDocument) s_.openDocument(item.specValue);
      return EndWithUseSound(id);
    // Records the id, plays effect 19 and asks for a title in the input box; the use ends
    // silently.
    case 28:
      inventory_.SetUseItemId(id);
      Sound(19);
      if (s_.popups)
        s_.popups->OpenInputBox(kInputTitle,
                                "Congratulations, by which title do you want to be known?", 1, 12);
      return End(kNoSound);
    // Records the id and asks with the paired text 106 in both forms. The edit boxes are cleared
    // of focus before the use ends with its sound.
    case 25:
      inventory_.SetUseItemId(id);
      if (s_.popups && s_.pairedText)
        s_.popups->ShowMessage(3, kMessageUseItem, s_.pairedText(106, false),
                               s_.pairedText(106, true));
      if (s_.clearEditFocus) s_.clearEditFocus();
      Notify(id, 0);
      return EndWithUseSound(id);
    // While the own spell effect runs, no request is sent, yet the notification and the end still
    // happen.
    case 23:
      if (!(s_.own && s_.own().spellEffectRunning)) SendUse(id);
      Notify(id, 0);
      return EndWithUseSound(id);
    // A hair style equal to specValue is refused as no need. A specValue of 0 also plays emote 6
    // and ends with effect 67 instead of the use sound.
    case 29:
      if (s_.own && s_.own().hairStyle == item.specValue) {
        inventory_.SetUseItemId(id);
        return NoNeed(id, kind);
      }
      Notify(id, 0);
      SendUse(id);
      if (item.specValue == 0) {
        if (s_.emote) s_.emote(6);
        return End(67);
      }
      return EndWithUseSound(id);
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 22:
    case 24:
      return UseConsumable(id, type, kind);
    default:
      break;
  }
  // Types 10 to 21 are equipped; any other type ends silently.
  if (type >= 10 && type <= 21) return Equip(id, type);
  End(kNoSound);
}

// Type 3 needs a value the character lacks. Type 5 refuses the current skin, type 7 refuses a
// known skill, and type 4 refuses when teleport is blocked. Everything else is used.
void ItemUse::UseConsumable(std::int32_t id, std::int32_t type, std::int32_t kind) {
  const world::ItemValue& item = s_.items->GetAt(id - 1);
  const OwnCharacter own = s_.own ? s_.own() : OwnCharacter{};
  if (type == 3) {
    const bool hpFull = own.hp >= own.maxHp;
    const bool tpFull = own.tp >= own.maxTp;
    if (item.hp == 0 && item.tp == 0) {
      // Neither value: used at once, with the transformation's sound.
      Notify(id, 0);
      SendUse(id);
      return End(InventoryController::UseSoundOf(5));
    }
    // With both values set, the item is refused only when both are full. For example, hp 50 and tp
    // 0 against hp 80 of 100 gives hpFull false, so the item is used. Without the own hook, 0 >= 0
    // makes both count as full.
    const bool noNeed = item.hp > 0 && item.tp > 0 ? hpFull && tpFull
                        : item.hp > 0              ? hpFull
                                                   : tpFull;
    if (noNeed) return NoNeed(id, kind);
  } else if (type == 5 && own.skin == item.specValue) {
    return Refuse(4, "The transformation aborted.", kRefusedSound);
  } else if (type == 7 && s_.hasSpell && s_.hasSpell(item.specValue)) {
    return Refuse(4, "You already learned this skill.", kRefusedSound);
  } else if (type == 4 && s_.teleportBlocked && s_.teleportBlocked()) {
    return Refuse(kind, Text(121), kNoSound);
  }
  Notify(id, 0);
  SendUse(id);
  EndWithUseSound(id);
}

// The checks run in a fixed order, and the first failure stops the use: class, then level, then
// the six stats, then the slot. The class check is skipped without the class service.
void ItemUse::Equip(std::int32_t id, std::int32_t type) {
  const world::ItemValue& item = s_.items->GetAt(id - 1);
  const OwnCharacter own = s_.own ? s_.own() : OwnCharacter{};
  if (s_.classes && !s_.classes->IsSameOrDerived(own.classId, item.classRequirement)) {
    // The class name comes from zero-based GetAt, hence classRequirement - 1.
    Status(4, Text(405) + s_.classes->GetAt(item.classRequirement - 1).name);
    if (s_.holdStatusLine) s_.holdStatusLine();
    inventory_.StartPause();
    return End(kWrongSound);
  }
  if (own.level < item.levelRequirement)
    return Refuse(4, Text(412) + "LVL " + std::to_string(item.levelRequirement), kRefusedSound);
  // The requirements STR, INT, WIS, AGI, CON, CHA against the status rows
  // 1, 3, 2, 4, 5, 6.
  static constexpr std::size_t kRowOf[] = {0, 2, 1, 3, 4, 5};
  // For example, the INT requirement (index 1) is checked against baseStats[2]. The first
  // shortfall refuses with the text of all nonzero requirements.
  for (std::size_t i = 0; i < item.statRequirements.size(); ++i) {
    if (own.baseStats[kRowOf[i]] < item.statRequirements[i])
      return Refuse(4, Text(412) + RequirementText(item.statRequirements), kRefusedSound);
  }
  const auto slotRefusal = [&] { Refuse(4, Text(81), kRefusedSound); };
  // A worn weapon or shield needs room in the inventory. One swap is tried even if hotswap is
  // unsupported; after that, swaps are refused unless HotswapSupported().
  if (type == 10 || type == 11) {
    const std::int32_t worn = Equipped(*PaperdollController::SlotOf(type, 0));
    if (worn <= 0) return SendEquip(id, 0);
    // No room: effect 52 and a status line, with the drag cancelled but no pause.
    if (!inventory_.HasRoomFor(worn)) {
      Sound(52);
      Status(3, Text(82));
      inventory_.CancelDrag();
      return;
    }
    if (inventory_.HotswapSupported() || !inventory_.HotswapTried()) {
      inventory_.SetHotswapTried();
      return SendEquip(id, 0);
    }
    Status(3, type == 10 ? "This server not (yet) support item-hotswap, please unequip the "
                           "equiped weapon first."
                         : "This server not (yet) support item-hotswap, please unequip the "
                           "equiped shield first.");
    if (s_.holdStatusLine) s_.holdStatusLine();
    return End(kRefusedSound);
  }
  // Type 12 reads slot 3 directly and also requires the item's gender to match.
  if (type == 12) {
    if (Equipped(3) > 0) return slotRefusal();
    if (item.gender != own.gender) return Refuse(4, Text(80), kWrongSound);
    return SendEquip(id, 0);
  }
  if (type >= 13 && type <= 18) {
    if (Equipped(*PaperdollController::SlotOf(type, 0)) > 0) return slotRefusal();
    return SendEquip(id, 0);
  }
  // The remaining types (19 to 21) take sub-slot 0 if it is empty, else sub-slot 1, else they are
  // refused.
  if (Equipped(*PaperdollController::SlotOf(type, 0)) <= 0) return SendEquip(id, 0);
  if (Equipped(*PaperdollController::SlotOf(type, 1)) <= 0) return SendEquip(id, 1);
  slotRefusal();
}

}  // namespace windows
