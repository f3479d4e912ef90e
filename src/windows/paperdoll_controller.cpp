/*
 * Keeps the paperdoll's displayed slots and, apart from them, the own character's equipment, and
 * turns mouse input on the own view into inventory moves and server requests. Open resets every
 * shown slot, and later SetSlot calls fill them. MouseDown lifts an item into the inventory or
 * asks the server to take it off. DropItem checks class, type, gender and occupancy before asking
 * the server to equip. MouseMove drives the drag, the close hover, the status line and the
 * tooltip. Drawing goes through the hooks given by SetDrawing.
 */
#include "windows/paperdoll_controller.h"

#include "core/sound_service.h"
#include "protocol/packet_operator.h"
#include "ui/game_popups.h"
#include "windows/inventory_controller.h"
#include "world/class_values.h"
#include "world/item_values.h"

namespace windows {

namespace {

// Language text numbers, read through Text for status lines and, for kCursedPair, for the two
// popup texts.
constexpr std::int32_t kInventoryFull = 82;
constexpr std::int32_t kNeedsInventoryTab = 83;
constexpr std::int32_t kWrongClass = 405;
constexpr std::int32_t kSlotTaken = 81;
constexpr std::int32_t kWrongGender = 80;
constexpr std::int32_t kNotEquipment = 79;
constexpr std::int32_t kCursedPair = 100;

}  // namespace

// Types 19 to 21 fill two slots and need sub-slot 0 or 1; any other type matches on type alone.
// Type 20 with sub-slot 1 gives slot 12, type 13 gives slot 1 whatever the sub-slot, and a type
// that no slot takes gives none.
std::optional<std::int32_t> PaperdollController::SlotOf(std::int32_t type, std::int32_t subSlot) {
  const bool pair = type >= 19 && type <= 21;
  if (pair && subSlot != 0 && subSlot != 1) return std::nullopt;
  for (const PaperdollSlot& slot : kPaperdollSlots)
    if (slot.type == type && (!pair || slot.subSlot == subSlot)) return slot.slot;
  return std::nullopt;
}

// s_ is declared before tooltip_, so it is moved in first and the tooltip reads the already-moved
// tooltipSources.
PaperdollController::PaperdollController(PaperdollServices services)
    : s_(std::move(services)), tooltip_(s_.tooltipSources, 6, 0, 2) {
  tooltip_.SetRightLimit(kTooltipRightLimit, kTooltipRightGap);
  tooltip_.SetVerticalMode(kTooltipCentred);
  tooltip_.SetMarkCursed(true);
}

void PaperdollController::Open(View view) {
  frame_.open = 1;
  frame_.dragging = 0;
  // A short third text is no text.
  if (view.texts[2].size() < 4) view.texts[2].clear();
  view_ = std::move(view);
  // -1 hides every slot until SetSlot gives it an item for this view.
  for (SlotState& slot : slots_) slot.graphic = -1;
}

void PaperdollController::Close() {
  if (!frame_.open) return;
  frame_.open = 0;
  Redraw();
}

void PaperdollController::SetSlot(std::int32_t slot, std::int32_t id) {
  // Slots outside 1 to 15 are ignored. An item graphic of 7 is stored as 6. Without the item
  // service the graphic becomes -1 and the size 0, so the slot stays hidden.
  if (slot < 1 || slot > 15) return;
  SlotState& state = slots_[static_cast<std::size_t>(slot - 1)];
  state.id = id;
  if (id == 0) {
    state.graphic = -2;
    return;
  }
  state.graphic = (s_.items ? s_.items->GetGraphic(id) : 0) - 1;
  state.size = s_.items ? s_.items->GetSize(id) : 0;
}

void PaperdollController::SetOwnEquipment(std::int32_t slot, std::int32_t id) {
  if (slot >= 1 && slot <= 15) own_[static_cast<std::size_t>(slot - 1)] = id;
}

std::int32_t PaperdollController::OwnEquipment(std::int32_t slot) const {
  return slot >= 1 && slot <= 15 ? own_[static_cast<std::size_t>(slot - 1)] : 0;
}

bool PaperdollController::ClearSpecialSlots() {
  bool drawnSlot = false;
  for (std::int32_t slot = 1; slot <= 15; ++slot) {
    const std::int32_t id = Slot(slot).id;
    // Both the shown slot and the own equipment are emptied, so OwnEquipment and OwnEquipmentIds
    // stop reporting the cursed item. The redraw runs even when nothing was cleared.
    if (id <= 0 || !s_.items || s_.items->GetSpecial(id) != kSpecialCursed) continue;
    SetSlot(slot, 0);
    SetOwnEquipment(slot, 0);
    if (slot == 4 || slot == 5 || slot == 3 || slot == 1 || slot == 8) drawnSlot = true;
  }
  Redraw();
  return drawnSlot;
}

void PaperdollController::PutBack(std::int32_t id, std::int32_t graphic) {
  const std::int32_t type = s_.items ? s_.items->GetType(id) : 0;
  std::optional<std::int32_t> slot = SlotOf(type, 0);
  // For a pair type the second slot is chosen when its graphic is 0, the mark Lift leaves on a
  // held slot; otherwise the first slot is chosen. A type with no slot changes nothing.
  if (type >= 19 && type <= 21) {
    const std::int32_t second = *SlotOf(type, 1);
    if (Slot(second).graphic == 0) slot = second;
  }
  if (slot) slots_[static_cast<std::size_t>(*slot - 1)].graphic = graphic;
}

std::optional<std::int32_t> PaperdollController::SlotAt(std::int32_t x, std::int32_t y) const {
  // The first zone in kPaperdollHitOrder that frame_.Hit accepts wins.
  for (const std::int32_t slot : kPaperdollHitOrder)
    if (frame_.Hit(SlotInfo(slot).zone, x, y)) return slot;
  return std::nullopt;
}

void PaperdollController::Sound(std::int32_t effect) const {
  if (s_.sfx) s_.sfx->PlayEffectFull(effect);
}

void PaperdollController::Status(std::int32_t kind, const std::string& text) const {
  if (s_.setStatus) s_.setStatus(kind, text);
}

void PaperdollController::CursedMessage() const {
  if (s_.popups && s_.pairedText)
    s_.popups->ShowMessage(1, 0, s_.pairedText(kCursedPair, false),
                           s_.pairedText(kCursedPair, true));
  if (s_.clearEditFocus) s_.clearEditFocus();
}

bool PaperdollController::HeldFromPaperdoll() const {
  return s_.inventory && s_.inventory->GetHeld().holding && s_.inventory->GetHeld().fromPaperdoll;
}

void PaperdollController::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  bool took = false;
  // Only the own view reacts to slots. With the main button, a filled slot (graphic above 0) is
  // lifted only while the inventory tab shows, the inventory has room and the item is not cursed.
  // took is set whenever the tab shows, and Press receives it.
  if (!otherButton && view_.own) {
    const std::optional<std::int32_t> slot = SlotAt(x, y);
    const bool filled = slot && Slot(*slot).graphic > 0;
    if (filled && s_.inventoryTabShown && s_.inventoryTabShown()) {
      took = true;
      const std::int32_t id = Slot(*slot).id;
      if (!s_.inventory || !s_.inventory->HasRoomFor(id)) {
        Sound(52);
        Status(3, Text(kInventoryFull));
      } else if (s_.items && s_.items->GetSpecial(id) == kSpecialCursed) {
        Sound(53);
        CursedMessage();
      } else {
        Lift(*slot, x, y);
      }
    } else if (filled) {
      // Without the tab the press still drags the window.
      Status(3, Text(kNeedsInventoryTab));
    }
  } else if (otherButton && view_.own) {
    // The other button asks the server to take the item off, naming its sub-slot, under the same
    // room and curse checks. It then returns, so it never presses the frame.
    const std::optional<std::int32_t> slot = SlotAt(x, y);
    if (slot && Slot(*slot).graphic > 0) {
      const std::int32_t id = Slot(*slot).id;
      if (s_.inventory && s_.inventory->HasRoomFor(id)) {
        if (s_.items && s_.items->GetSpecial(id) == kSpecialCursed) {
          CursedMessage();
        } else {
          Sound(50);
          if (s_.requests) s_.requests->SendPaperdoll4(id, SlotInfo(*slot).subSlot);
        }
      } else {
        Sound(52);
        Status(3, Text(kInventoryFull));
      }
    }
    return;
  }
  // On a foreign view the other button falls through to here and is filtered out.
  if (!otherButton) frame_.Press(x, y, kWidth, kHeight, took, false);
}

void PaperdollController::Lift(std::int32_t slot, std::int32_t x, std::int32_t y) {
  // Call only when s_.inventory is present; MouseDown reaches this only after HasRoomFor succeeded
  // on it. Graphic 0 marks the slot as held, and the old graphic travels with the held item so
  // that PutBack can restore it.
  Sound(20);
  SlotState& state = slots_[static_cast<std::size_t>(slot - 1)];
  const std::int32_t graphic = state.graphic;
  state.graphic = 0;
  s_.inventory->HoldFromPaperdoll(state.id, graphic, SlotInfo(slot).subSlot, x, y);
  Redraw();
}

void PaperdollController::DropItem(std::int32_t id, platform::Point at) {
  // The checks run in order: own view, a slot under the point, the class, then the type. Only a
  // drop that picks a sub-slot sends a request. Every other outcome plays effect 54 and holds the
  // status line, with a text only when a refusal was set.
  if (!view_.own) return;
  const std::optional<std::int32_t> onSlot = SlotAt(at.x, at.y);
  if (!onSlot) return;
  const bool onSecond = SlotInfo(*onSlot).subSlot == 1;
  const world::ItemValues* items = s_.items;
  const std::int32_t required = items ? items->GetClassRequirement(id) : 0;
  const std::int32_t ownClass = s_.ownClass ? s_.ownClass() : 0;
  if (s_.classes && !s_.classes->IsSameOrDerived(ownClass, required)) {
    Sound(51);
    Status(4, Text(kWrongClass) + s_.classes->GetAt(required - 1).name);
    return;
  }
  const std::int32_t type = items ? items->GetType(id) : 0;
  std::optional<std::int32_t> subSlot;
  std::int32_t refusal = 0;
  // A single-slot type needs its own slot free, and a held slot (graphic 0) counts as free. Type
  // 12 must also match the own gender.
  if (type >= 10 && type <= 18) {
    const std::int32_t slot = *SlotOf(type, 0);
    if (Slot(slot).graphic > 0) {
      refusal = kSlotTaken;
    } else if (type == 12 && items->GetGenderValue(id) != (s_.ownGender ? s_.ownGender() : 0)) {
      refusal = kWrongGender;
    } else {
      // A drop on a second sub-slot's zone asks for sub-slot 1 whatever the
      // type; the server decides.
      subSlot = onSecond ? 1 : 0;
    }
  } else if (type >= 19 && type <= 21) {
    // A pair item takes the first slot when it is free and the drop is not on a second sub-slot's
    // zone, else the second slot when that is free. With both free, a drop on slot 10 gives
    // sub-slot 1. With the first free, the second taken and a drop on slot 10, neither is set, so
    // the drop ends without a text.
    const bool firstTaken = Slot(*SlotOf(type, 0)).graphic > 0;
    const bool secondTaken = Slot(*SlotOf(type, 1)).graphic > 0;
    if (!firstTaken && !onSecond)
      subSlot = 0;
    else if (!secondTaken)
      subSlot = 1;
    else if (firstTaken)
      refusal = kSlotTaken;
  } else {
    refusal = kNotEquipment;
  }
  if (subSlot) {
    // The slot itself changes only through a later SetSlot.
    Sound(InventoryController::UseSoundOf(type));
    if (s_.requests) s_.requests->SendPaperdoll7(id, *subSlot);
    return;
  }
  Sound(54);
  if (s_.holdStatusLine) s_.holdStatusLine();
  if (refusal != 0) Status(4, Text(refusal));
}

void PaperdollController::MouseMove(std::int32_t x, std::int32_t y) {
  if (frame_.dragging) {
    frame_.Drag(x, y, kRightLimit, kBottomLimit);
    Redraw();
  }
  const bool heldFromHere = HeldFromPaperdoll();
  // While an item held from the paperdoll moves, the close button is not lit and slot 1 is not
  // hovered.
  if (WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kCloseZone, x, y) && !heldFromHere))
    Redraw();
  for (std::size_t position = 0; position < kPaperdollHitOrder.size(); ++position) {
    const std::int32_t slot = kPaperdollHitOrder[position];
    if (slot == 1 && heldFromHere) continue;
    if (!frame_.Hit(SlotInfo(slot).zone, x, y)) continue;
    // hoveredSlot_ holds the position in the hit order plus one, not the slot number, so slot 4 is
    // stored as 3. ShowSlotInfo runs only when this value changes.
    const std::int32_t hovered = static_cast<std::int32_t>(position) + 1;
    if (hovered != hoveredSlot_) {
      hoveredSlot_ = hovered;
      ShowSlotInfo(slot);
    }
    // A filled slot keeps the tooltip and the hover. When no filled zone holds the point, the
    // tooltip is hidden and hoveredSlot_ returns to -1, which stops DrawPaperdollTexts from
    // dimming the texts.
    if (Slot(slot).graphic > 0) return;
  }
  if (tooltip_.Hide()) Redraw();
  hoveredSlot_ = -1;
}

void PaperdollController::ShowSlotInfo(std::int32_t slot) {
  const PaperdollSlot& info = SlotInfo(slot);
  std::string line = Text(info.nameText);
  const SlotState& state = Slot(slot);
  // A filled slot adds the item's name, weight and weight text, and places the tooltip at the
  // corner plus the slot's anchor. At the default corner, slot 2 anchors at (326, 66).
  if (state.graphic > 0) {
    tooltip_.ShowItemOnce(state.id);
    tooltip_.SetOffsetX(frame_.x + info.anchor.x);
    tooltip_.SetOffsetY(frame_.y + info.anchor.y);
    const std::int32_t weight = s_.items ? s_.items->GetWeight(state.id) : 0;
    line += ", " + (s_.items ? s_.items->GetName(state.id) : std::string()) + ", " +
            std::to_string(weight) + " weight, " + (s_.weightText ? s_.weightText() : "");
  }
  Status(4, line);
  Redraw();
}

void PaperdollController::DrawWindow() {
  // Each draw does nothing until SetDrawing has supplied its hook.
  if (drawing_.window) drawing_.window(*this);
}
void PaperdollController::DrawButtons() {
  if (drawing_.buttons) drawing_.buttons(*this);
}
void PaperdollController::DrawTexts() {
  if (drawing_.texts) drawing_.texts(*this);
}

}  // namespace windows
