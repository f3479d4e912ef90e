/*
 * Keeps the NPCs near the own character in drawing order (rows by y, then x within a row) and
 * turns server events into per-NPC flags that the periodic tick plays out. The event methods find
 * an NPC by its map index and set a pending or start flag, or a countdown. Tick then runs TickNpc
 * on each NPC, which promotes those flags to running animations, counts down overlays and sets
 * redraw. It then updates the hover name label and re-sorts when a walk moved someone.
 * RemoveOutOfRange, on a slower timer, drops dying NPCs whose countdown ran out and those too far
 * from the view centre.
 */
#include "world/npcs.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "graphics/npc_metrics.h"
#include "world/npc_values.h"
#include "world/player.h"

namespace world {

namespace {

// A record of the table for the id, or none (ids start at 1).
const NpcValue* RecordOf(const NpcValues* table, std::int32_t recordId) {
  // Record ids are 1-based and the table is 0-based, so id 1 reads entry 0; an id of 0 or below,
  // or no table, gives no record.
  return table && recordId >= 1 ? table->GetAt(recordId - 1) : nullptr;
}

// Whether a comes before the cell (x, y) in drawing order.
bool Before(const Npc& a, std::int32_t x, std::int32_t y) {
  // The same cell does not count as before, so a new NPC on an occupied cell goes after the NPCs
  // already there.
  return a.y < y || (a.y == y && a.x < x);
}

}  // namespace

// Linear scan by map index; AddOrUpdate never inserts an index twice, so the first match is the
// only one.
Npc* Npcs::Find(std::int32_t index) {
  for (const auto& npc : list_)
    if (npc->index == index) return npc.get();
  return nullptr;
}

const Npc* Npcs::Find(std::int32_t index) const {
  for (const auto& npc : list_)
    if (npc->index == index) return npc.get();
  return nullptr;
}

void Npcs::RaiseViewportRedraw() const {
  if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
}

void Npcs::AddOrUpdate(std::int32_t index, std::int32_t recordId, std::int32_t graphic,
                       const std::string& name, std::int32_t x, std::int32_t y,
                       std::int32_t facing) {
  // Values are bounded before anything compares or stores them, so the place count and the moved
  // test below see the bounded cell.
  x = Bound(x, kMaxMapCoordinate);
  y = Bound(y, kMaxMapCoordinate);
  facing = Bound(facing, kMaxDirection);
  // One pass does two jobs: it finds the NPC with this index, and it counts the leading NPCs that
  // come before (x, y) to get the sorted insert place. Because the list is sorted, counting stops
  // at the first NPC that is not before. Example: rows y = 1, 1, 3 and a new NPC at (5, 2) count
  // 2, so it is inserted at position 2.
  std::size_t place = 0;
  bool counting = true;
  Npc* found = nullptr;
  for (const auto& npc : list_) {
    if (!found && npc->index == index) found = npc.get();
    if (counting && Before(*npc, x, y))
      ++place;
    else
      counting = false;
    // Leave early once both answers are known; a missing index scans the whole list.
    if (found && !counting) break;
  }
  if (found) {
    // An index sent again with another record is one NPC of that record:
    // its clicks, its words and its name tag follow it as its picture does.
    if (found->recordId != recordId) {
      found->recordId = recordId;
      // Clearing the flag makes the next HoverPass build the label from the new record.
      found->nameLabelShown = false;
    }
    // Another picture's size is taken again, for the hover and the clicks.
    if (found->graphic != graphic) found->spriteWidth = found->spriteHeight = 0;
    // A refresh cancels dying, both countdowns and every pending or running animation, so the NPC
    // stands still at the sent cell.
    found->dying = false;
    found->damage.countdown = 0;
    found->bar.countdown = 0;
    found->graphic = graphic;
    found->name = name;
    found->facing = facing;
    found->walk.pending = found->walk.running = false;
    found->attack.pending = found->attack.running = false;
    found->effect.pending = found->effect.running = false;
    found->bar.start = found->bar.shown = false;
    // The counted place is not used for a known NPC; only a changed cell needs a Sort to restore
    // the order.
    if (found->x != x || found->y != y) {
      found->x = x;
      found->y = y;
      Sort();
    }
    return;
  }
  // Inserting at the counted place keeps the order, so a new NPC needs no Sort.
  auto npc = std::make_unique<Npc>();
  npc->index = npc->firstIndex = index;
  npc->recordId = recordId;
  npc->graphic = graphic;
  npc->name = name;
  npc->x = x;
  npc->y = y;
  npc->facing = facing;
  list_.insert(list_.begin() + static_cast<std::ptrdiff_t>(place), std::move(npc));
}

void Npcs::Sort() {
  // Swaps of neighbours until a pass swaps nothing, as the list is nearly
  // sorted: only the NPCs that walked are out of place.
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (std::size_t i = 0; i + 1 < list_.size(); ++i) {
      if (list_[i]->y == list_[i + 1]->y && list_[i]->x > list_[i + 1]->x) {
        std::swap(list_[i], list_[i + 1]);
        swapped = true;
      }
      if (list_[i]->y > list_[i + 1]->y) {
        std::swap(list_[i], list_[i + 1]);
        swapped = true;
      }
    }
  }
}

void Npcs::StartWalk(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t direction) {
  // Without the hook, both axes allow up to kMaxMapCoordinate; otherwise the smaller of the map's
  // largest and that constant is used.
  const platform::Point largest =
      s_.mapLargest ? s_.mapLargest() : platform::Point{kMaxMapCoordinate, kMaxMapCoordinate};
  // A cell the map does not have moves nobody.
  if (x < 0 || y < 0 || x > std::min(largest.x, kMaxMapCoordinate) ||
      y > std::min(largest.y, kMaxMapCoordinate))
    return;
  Npc* npc = Find(index);
  if (!npc) return;
  direction = Bound(direction, kMaxDirection);
  // Only the target is recorded here. The NPC moves to it on the next TickNpc, and the list is
  // re-sorted there.
  npc->walk.pending = true;
  npc->targetX = x;
  npc->targetY = y;
  npc->targetWalkDirection = direction;
  npc->targetFacing = direction;
}

void Npcs::StartAttack(std::int32_t index, std::int32_t direction) {
  Npc* npc = Find(index);
  if (!npc) return;
  npc->attack.pending = true;
  // The facing changes now; TickNpc copies it into the attack direction when the attack starts.
  npc->facing = Bound(direction, kMaxDirection);
}

void Npcs::ShowDamage(std::int32_t index, std::int32_t number, std::int32_t kind) {
  Npc* npc = Find(index);
  if (!npc) return;
  // A negative number keeps the previous digit count; 125 gives 3.
  if (number >= 0)
    npc->damage.digitCount = static_cast<std::int32_t>(std::to_string(number).size());
  npc->damage.start = true;
  npc->damage.shown = false;
  // The countdown starts once the next tick sets shown; it then runs for kDamageSteps ticks.
  npc->damage.countdown = kDamageSteps;
  npc->damage.number = number;
  npc->damage.kind = static_cast<std::uint8_t>(kind);
}

void Npcs::ShowHealthBar(std::int32_t index, std::int32_t percent, std::int32_t steps) {
  Npc* npc = Find(index);
  if (!npc) return;
  npc->bar.start = true;
  npc->bar.shown = false;
  npc->bar.kind = 0;
  npc->bar.countdown = steps;
  // 36 pixels at 100 percent; a percent from outside stays within the bar.
  npc->bar.widths[0] = static_cast<std::uint8_t>(std::clamp(percent, 0, 100) * 36 / 100);
}

void Npcs::StartSpellEffect(std::int32_t index, std::int32_t effect) {
  Npc* npc = Find(index);
  if (!npc) return;
  npc->effect.pending = true;
  npc->effect.running = false;
  npc->effect.number = effect;
  npc->effect.frame = 0;
  // Without the magic service, a default-built mapper supplies the layers and counts. It lives
  // only for this call, which is all it is used for.
  const graphics::MagicMapper defaults;
  const graphics::MagicMapper& magic = s_.magic ? *s_.magic : defaults;
  npc->effect.layers = magic.EffectLayerFlags(effect);
  // TickNpc increments while frame <= lastFrame, so frames run 0 to FrameCount - 1. A count of 5
  // gives lastFrame 3, so frames 0, 1, 2, 3, 4 are shown, then the effect wraps to 0.
  npc->effect.lastFrame = magic.FrameCount(effect) - 2;
  npc->effect.loopsLeft = magic.LoopCount(effect);
}

void Npcs::Kill(std::int32_t index, std::int32_t damage) {
  Npc* npc = Find(index);
  if (!npc) return;
  npc->dying = true;
  npc->killedByDamage = damage > 0;
  npc->dyingCountdown = kDyingSteps;
}

// Unlike Kill, this leaves killedByDamage as it was. Every NPC of the record is marked;
// RemoveOutOfRange removes them later.
void Npcs::KillByRecordId(std::int32_t recordId) {
  for (const auto& npc : list_) {
    if (npc->recordId != recordId) continue;
    npc->dying = true;
    npc->dyingCountdown = kDyingSteps;
  }
}

void Npcs::ShowBalloon(std::int32_t index, const std::string& text) {
  // Nothing happens when the balloon setting is off or its hook is unconnected.
  if (!s_.showBalloons || !s_.showBalloons()) return;
  Npc* npc = Find(index);
  if (!npc) return;
  npc->ShowBalloon(s_.makeBalloon, npc->name, text, s_.npcColour ? s_.npcColour() : 0);
}

void Npcs::Clear() {
  // Each balloon is removed before its NPC is destroyed by the clear.
  for (const auto& npc : list_) npc->RemoveBalloon();
  list_.clear();
}

void Npcs::TickNpc(Npc& npc, bool& walked) {
  if (graphics::NpcMetrics::HasSecondStanding(npc.graphic)) {
    // 255 steps on to 0 by the byte's wrap.
    npc.idleFrame = static_cast<std::uint8_t>(npc.idleFrame + 1);
    if (npc.idleFrame > 3) npc.idleFrame = Npc::kIdleWrap;
    // Only frames 0 and 2 ask for a redraw.
    if (npc.idleFrame == 0 || npc.idleFrame == 2) npc.redraw = true;
  }
  Npc::SpellEffect& effect = npc.effect;
  // A started effect begins on the tick after the call, with its sound placed at the NPC's cell.
  if (effect.pending) {
    effect.pending = false;
    effect.running = true;
    effect.frame = 0;
    if (s_.playEffectSoundAt) s_.playEffectSoundAt(effect.number, npc.x, npc.y);
  }
  if (effect.running) {
    // When a pass passes lastFrame, one loop is used up; with LoopCount 2 the effect plays twice,
    // then stops.
    if (effect.frame <= effect.lastFrame) {
      ++effect.frame;
    } else {
      --effect.loopsLeft;
      effect.frame = 0;
      if (effect.loopsLeft < 1) effect.running = false;
    }
    npc.redraw = true;
  }
  if (npc.walk.pending) {
    npc.walk.pending = false;
    // The cell jumps to the target at once. Frame -1 is raised to 0 in the block below on this
    // same tick, so frames 0 to 3 follow and the fifth tick ends the walk.
    npc.x = npc.targetX;
    npc.y = npc.targetY;
    npc.walk.direction = npc.targetWalkDirection;
    npc.facing = npc.targetFacing;
    npc.walk.frame = -1;
    npc.walk.running = true;
    // Coordinates changed, so Tick must re-sort after every NPC has ticked.
    walked = true;
  }
  if (npc.walk.running) {
    if (npc.walk.frame <= 2) {
      ++npc.walk.frame;
    } else {
      npc.walk.frame = 0;
      npc.walk.running = false;
    }
    npc.redraw = true;
  }
  if (npc.attack.pending) {
    npc.attack.pending = false;
    npc.attack.direction = npc.facing;
    npc.attack.frame = -1;
    npc.attack.running = true;
  }
  if (npc.attack.running) {
    if (npc.attack.frame <= 2) {
      ++npc.attack.frame;
      // The sound plays on frame 1, the tick after the attack started at frame 0.
      if (npc.attack.frame == 1 && s_.playEffectFull) s_.playEffectFull(kAttackSound);
    } else {
      npc.attack.frame = 0;
      npc.attack.running = false;
    }
    npc.redraw = true;
  }
  // The start tick shows the bar only for a positive countdown, and later ticks count it down.
  // With steps 3, the bar hides on the third tick after it appeared. Unlike the damage number, the
  // bar requests a redraw only when it appears or hides.
  if (npc.bar.start) {
    npc.bar.start = false;
    if (npc.bar.countdown > 0) {
      npc.bar.shown = true;
      npc.redraw = true;
    }
  } else if (npc.bar.shown && --npc.bar.countdown <= 0) {
    npc.bar.shown = false;
    npc.redraw = true;
  }
  if (npc.damage.start) {
    npc.damage.start = false;
    if (npc.damage.countdown > 0) {
      npc.damage.shown = true;
      npc.redraw = true;
    }
  } else if (npc.damage.shown) {
    npc.redraw = true;
    if (--npc.damage.countdown <= 0) npc.damage.shown = false;
  }
  // The dying countdown drops here and again in RemoveOutOfRange, which is where the NPC is
  // removed.
  if (npc.dying) {
    --npc.dyingCountdown;
    RaiseViewportRedraw();
  }
  // The balloon hands over to NextBalloon once its step count falls to 1 or below.
  if (npc.balloonShown && --npc.balloonSteps <= 1) npc.NextBalloon(s_.makeBalloon);
}

// Hover is tested on the positions after this tick's walks, and the sort runs last, after all NPCs
// are done.
void Npcs::Tick() {
  bool walked = false;
  for (const auto& npc : list_) TickNpc(*npc, walked);
  HoverPass();
  if (walked) Sort();
}

bool Npcs::UnderPointer(Npc& npc) const {
  // The size is fetched lazily and stays 0 until spriteSize reports one, so it is retried on each
  // pass.
  if (npc.spriteWidth < 1 && s_.spriteSize) {
    const platform::Size size = s_.spriteSize(npc.graphic);
    npc.spriteWidth = size.width;
    npc.spriteHeight = size.height;
  }
  const platform::Point view = ViewPixel();
  // The cell is projected to an isometric screen anchor. With the view at (0, 0), cell (2, 1)
  // gives cx = 32 + 319 = 351 and cy = 48 + 160 = 208. The hit box is spriteWidth wide, centred on
  // cx, and runs from cy - spriteHeight down to cy + 5.
  const std::int32_t cx = view.x + 32 * (npc.x - npc.y) + 319;
  const std::int32_t cy = view.y + 16 * (npc.x + npc.y) + 160;
  const std::int32_t half = npc.spriteWidth / 2;
  return hoverX_ >= cx - half && hoverX_ <= cx + half && hoverY_ >= cy - npc.spriteHeight &&
         hoverY_ <= cy + 5;
}

void Npcs::HoverPass() {
  // A hovered character takes priority: every NPC label is dropped and no NPC counts as hovered.
  if (s_.characterHovered && s_.characterHovered()) {
    for (const auto& npc : list_) {
      if (!npc->nameLabelShown) continue;
      npc->nameLabelShown = false;
      RaiseViewportRedraw();
    }
    hovered_ = false;
    return;
  }
  Npc* labelled = nullptr;
  // The walk runs back to front, so the NPC drawn last, which is on top, wins. At most one living
  // NPC gets the label; every other NPC loses its own.
  for (auto it = list_.rbegin(); it != list_.rend(); ++it) {
    Npc& npc = **it;
    if (!labelled && UnderPointer(npc) && !npc.dying) {
      labelled = &npc;
      if (!npc.nameLabelShown) {
        // The label is built once, for a record the table holds.
        if (const NpcValue* record = RecordOf(s_.table, npc.recordId); record && s_.setNameLabel)
          s_.setNameLabel(record->name, 0, record->element);
        npc.nameLabelShown = true;
        RaiseViewportRedraw();
      }
      continue;
    }
    if (npc.nameLabelShown) {
      npc.nameLabelShown = false;
      RaiseViewportRedraw();
    }
  }
  hovered_ = labelled != nullptr;
}

void Npcs::RemoveOutOfRange() {
  // Without the hook, the centre is cell (0, 0).
  const platform::Point centre = s_.viewTile ? s_.viewTile() : platform::Point{};
  std::erase_if(list_, [centre](const std::unique_ptr<Npc>& npc) {
    // A dying NPC leaves when its countdown reaches 0, whatever its distance. For others, with the
    // centre at (10, 10): (20, 15) has distance 15 and lies bottom right, so it stays under
    // kFarRange; (20, 5) also has 15 but is tested against kRange 12 and goes.
    if (npc->dying) return --npc->dyingCountdown <= 0;
    const std::int32_t d = std::abs(npc->x - centre.x) + std::abs(npc->y - centre.y);
    const bool far = npc->x > centre.x && npc->y > centre.y;
    return d > (far ? kFarRange : kRange);
  });
}

bool Npcs::TakeRedraw() {
  for (const auto& npc : list_) {
    // Only the first set flag is cleared per call; the rest stay set for later calls.
    if (!npc->redraw) continue;
    npc->redraw = false;
    return true;
  }
  return false;
}

Npc Npcs::GetAt(std::int32_t position) const {
  // A position out of range returns a default-built Npc instead of reading the list.
  if (position < 0 || position >= Count()) return Npc{};
  return *list_[static_cast<std::size_t>(position)];
}

bool Npcs::IsAlive(std::int32_t index) const {
  const Npc* npc = Find(index);
  return npc && !npc->dying;
}

bool Npcs::IsNpcAt(std::int32_t x, std::int32_t y) const {
  return std::any_of(list_.begin(), list_.end(), [x, y](const std::unique_ptr<Npc>& npc) {
    // Dying NPCs no longer occupy their cell, so paths may lead onto it.
    return npc->x == x && npc->y == y && !npc->dying;
  });
}

std::int32_t Npcs::GetIdByIndex(std::int32_t index) const {
  const Npc* npc = Find(index);
  return npc ? npc->recordId : -1;
}

graphics::NpcSpriteView Npcs::ViewOf(const Npc& npc) {
  graphics::NpcSpriteView view;
  view.graphic = npc.graphic;
  view.direction = npc.facing;
  view.idleFrame = npc.idleFrame;
  view.walking = npc.walk.running;
  view.walkDirection = npc.walk.direction;
  view.walkFrame = npc.walk.frame;
  view.attacking = npc.attack.running;
  view.attackFrame = npc.attack.frame;
  view.barShown = npc.bar.shown;
  view.barKind = npc.bar.kind;
  // The bar widths are passed as they are; ShowHealthBar fills only the first entry.
  view.barValues = npc.bar.widths;
  view.numberShown = npc.damage.shown;
  view.digitCount = npc.damage.digitCount;
  view.numberValue = npc.damage.number;
  view.numberColourRow = npc.damage.kind;
  return view;
}

}  // namespace world
