/*
 * Keeps up to three boss health bars bound to NPCs and the weakness pop-up. Bars are fed from two
 * sides: SetHealth takes server reports, and Tick scans the map's NPCs through Rebind before
 * blinking and timing out each bar. Bind claims a bar and raises needsPaint; TickNames then fills
 * the name and grade marks from the NPC table and sets painted. TickBar skips bars that are not
 * yet painted, so a bar only blinks or times out after TickNames has run for it. The pop-up
 * follows the same pattern: Show arms it, Paint marks it painted, and Tick hides it 1500 ms later.
 */
#include "ui/boss_bars.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "world/npc_values.h"
#include "world/npcs.h"

namespace ui {

// Without a clock every time reads 0, so Now() - lastUpdate stays 0 and bars never reach the 5000
// ms time-out.
std::int64_t BossBars::Now() const { return s_.clock ? s_.clock->SteadyMilliseconds() : 0; }

void BossBars::Bind(BossBar& bar, std::int32_t index, std::int32_t kind) {
  // The same index, or the same kind: a second NPC of a kind keeps its bar.
  if (index == bar.npcIndex || kind == bar.npcKind) return;
  // Past the early return, every piece of state is reset: health stays unknown until a report or a
  // nonzero width arrives.
  bar.npcIndex = index;
  bar.npcKind = kind;
  bar.blinkState = 0;
  bar.healthKnown = false;
  bar.dying = false;
  bar.health = 0;
  // needsPaint makes the next TickNames fill in the name and marks; until then TickBar ignores the
  // bar.
  bar.needsPaint = true;
  bar.painted = false;
  bar.active = true;
  // Starts the 5000 ms hide countdown from the moment of binding.
  bar.lastUpdate = Now();
}

void BossBars::Hide(BossBar& bar) {
  // Index -1 is what FreeBarIndex looks for, so a hidden bar is the first to be reused.
  bar.npcIndex = -1;
  bar.npcKind = -1;
  bar.dying = false;
  bar.active = false;
  RaiseViewportRedraw();
}

void BossBars::HideAll() {
  for (BossBar& bar : bars_) Hide(bar);
}

// Returns the first bar bound to the NPC index, or -1 when no bar is bound to it.
std::int32_t BossBars::FindByIndex(std::int32_t index) const {
  for (int i = 0; i < kCount; ++i)
    if (bars_[static_cast<std::size_t>(i)].npcIndex == index) return i;
  return -1;
}

std::int32_t BossBars::FreeBarIndex() const {
  for (int i = 0; i < kCount; ++i)
    if (bars_[static_cast<std::size_t>(i)].npcIndex < 0) return i;
  // With all three bars bound, bar 2 is returned, and Bind takes it over unless its kind matches.
  return kCount - 1;
}

bool BossBars::AnyVisible() const {
  return std::any_of(bars_.begin(), bars_.end(), [](const BossBar& b) { return b.active; });
}

void BossBars::SetBarHealth(BossBar& bar, std::int32_t percent, bool dying) {
  bar.health = percent;
  // Dying forces health to 0 and restarts the blink counter at 0, so the next TickBar turns the
  // blink on at once.
  if (dying) {
    bar.dying = true;
    bar.blinkCounter = 0;
    bar.health = 0;
  }
  bar.lastUpdate = Now();
}

void BossBars::SetHealth(std::int32_t index, std::int32_t recordId, std::int32_t percent,
                         bool dying) {
  // Out-of-range reports are clamped, so 150 gives 100 and -5 gives 0.
  const std::int32_t p = std::clamp(percent, 0, 100);
  if (const std::int32_t found = FindByIndex(index); found >= 0) {
    BossBar& bar = bars_[static_cast<std::size_t>(found)];
    SetBarHealth(bar, p, dying);
    bar.healthKnown = true;
    return;
  }
  BossBar& bar = bars_[static_cast<std::size_t>(FreeBarIndex())];
  // The kind is the table place, recordId - 1. healthKnown stays false here because Bind reset it.
  Bind(bar, index, recordId - 1);
  SetBarHealth(bar, p, dying);
}

void BossBars::Rebind() {
  if (!s_.npcs || !s_.table) return;
  for (std::int32_t i = 0; i < s_.npcs->Count(); ++i) {
    const world::Npc npc = s_.npcs->GetAt(i);
    const world::NpcValue* record = npc.recordId >= 1 ? s_.table->GetAt(npc.recordId - 1) : nullptr;
    // Only NPCs whose table record has a nonzero boss grade get a bar; ids below 1 have no record.
    if (!record || record->boss == 0) continue;
    const std::int32_t kind = npc.recordId - 1;
    const std::int32_t found = FindByIndex(npc.index);
    if (found < 0) {
      Bind(bars_[static_cast<std::size_t>(FreeBarIndex())], npc.index, kind);
      continue;
    }
    BossBar& bar = bars_[static_cast<std::size_t>(found)];
    // Bars of a dying boss, or those holding another kind, are left alone and no longer refresh
    // lastUpdate. A dead boss's bar therefore hides 5000 ms after its last update.
    if (bar.dying || bar.npcKind != kind) continue;
    const std::int32_t value = npc.bar.widths[0];
    if (!bar.healthKnown && value == 0) bar.health = 0;
    if (value > 0) {
      // The first bar width is scaled by 2.8 and capped at 100: a width of 20 gives 56, and 36
      // gives floor(100.8) capped to 100.
      bar.health = std::min(static_cast<std::int32_t>(std::floor(value * 2.8)), 100);
      bar.healthKnown = true;
    }
    if (npc.dying) {
      bar.dying = true;
      bar.blinkCounter = 0;
      bar.health = 0;
    }
    // Each tick refreshes the time, so a boss still in the NPC list never times out.
    bar.lastUpdate = Now();
  }
}

void BossBars::Paint(BossBar& bar) {
  if (!bar.needsPaint) return;
  // A record missing from the table (an id past it) paints no name or marks.
  const world::NpcValue* record = s_.table ? s_.table->GetAt(bar.npcKind) : nullptr;
  // A boss grade of 2 or more gives two marks, 1 gives one, and anything else gives none.
  bar.gradeMarks = !record ? 0 : record->boss >= 2 ? 2 : record->boss == 1 ? 1 : 0;
  bar.name = record ? record->name : "";
  RaiseViewportRedraw();
  bar.needsPaint = false;
  bar.painted = true;
}

void BossBars::TickBar(BossBar& bar) {
  if (!bar.active || !bar.painted) return;
  if (bar.dying) {
    // The counter runs 0 to 8 and then wraps. The blink is on for counts 0 to 3 (four ticks) and
    // off for counts 4 to 8 (five ticks).
    if (bar.blinkCounter == 0) {
      bar.blinkState = 1;
      RaiseViewportRedraw();
    }
    if (bar.blinkCounter == kBlinkOffAt) {
      bar.blinkState = 0;
      RaiseViewportRedraw();
    }
    if (++bar.blinkCounter > kBlinkCycle) bar.blinkCounter = 0;
  }
  // Applies to dying and living bars alike, once 5000 ms pass with no report or Rebind refresh.
  if (Now() - bar.lastUpdate > kHideAfterMs) Hide(bar);
}

void BossBars::Tick() {
  // Rebind runs first so bosses still on the map refresh lastUpdate before TickBar checks the
  // time-out.
  Rebind();
  for (BossBar& bar : bars_) TickBar(bar);
}

void BossBars::TickNames() {
  for (BossBar& bar : bars_) Paint(bar);
}

std::int64_t PopupElement::Now() const { return clock_ ? clock_->SteadyMilliseconds() : 0; }

void PopupElement::Show(std::int32_t x, std::int32_t y, std::int32_t result,
                        const std::string& text) {
  needsPaint_ = true;
  // painted is cleared so Tick leaves the pop-up alone until Paint has run after this Show.
  painted_ = false;
  active_ = true;
  x_ = x;
  y_ = y;
  result_ = result;
  text_ = text;
  shownTime_ = Now();
}

void PopupElement::Paint() {
  if (!needsPaint_) return;
  if (raiseRedraw_) raiseRedraw_();
  needsPaint_ = false;
  painted_ = true;
}

void PopupElement::Tick() {
  if (!active_ || !painted_) return;
  // The 1500 ms count starts at Show, not at Paint.
  if (Now() - shownTime_ > kShownMs) {
    active_ = false;
    if (raiseRedraw_) raiseRedraw_();
  }
}

}  // namespace ui
