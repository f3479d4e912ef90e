/*
 * Keeps the state of the four top bars: each fill level, which bars show their numbers and for how
 * many ticks, and the quest request cool-down. Presses and setters change the state and then call
 * Changed, which sets the redraw flag and asks for a viewport redraw. The drawing clears the flag
 * through TakeRedraw. Tick counts the shown numbers and the cool-down down by one each step.
 */
#include "ui/game_bars.h"

namespace ui {

namespace {

// The bars' press zones along x on the bar row (y 0 to 10).
struct BarZone {
  std::int32_t left;
  std::int32_t right;
};
// The zones touch except between 322 and 325, so a press at x 323 or 324 toggles no bar.
constexpr BarZone kBarZones[] = {{99, 213}, {214, 322}, {325, 433}, {434, 542}};

}  // namespace

void GameBars::Show(int bar, bool force, bool withSound, std::int32_t steps) {
  const auto i = static_cast<std::size_t>(bar);
  if (withSound) Play(kClickSound);
  // With force set, the numbers are shown and their count restarts even when they are already
  // shown. Without force, a press on shown numbers hides them.
  if (!shown_.at(i) || force) {
    shown_[i] = 1;
    countdown_[i] = steps;
  } else {
    shown_[i] = 0;
    countdown_[i] = 0;
  }
  Changed();
}

void GameBars::ShowAll() {
  for (int bar = 0; bar < 4; ++bar) Toggle(bar, true, false);
}

void GameBars::SendRequest(bool withSound) {
  if (withSound) Play(kClickSound);
  // The request goes out only once the cool-down has run out; the press still marks a redraw
  // either way.
  if (requestCoolDown_ < 1) {
    if (s_.sendQuestRequest) s_.sendQuestRequest();
    requestCoolDown_ = kRequestCoolDown;
  }
  if (withSound) Play(kClickSound);
  Changed();
}

void GameBars::OpenStats(bool withSound) {
  if (withSound) Play(kClickSound);
  if (s_.openStats) s_.openStats();
  Changed();
}

std::int32_t GameBars::Percent(std::int64_t value, std::int64_t maximum) {
  if (value <= 0 || maximum <= 0) return 0;
  // Example: value 30 of 40 gives 75.0, truncated to 75.
  const double percent = static_cast<double>(value) / static_cast<double>(maximum) * 100.0;
  // A value far above its maximum still fills the bar only.
  return percent > 1000.0 ? 1000 : static_cast<std::int32_t>(percent);
}

std::int32_t GameBars::LevelOfPercent(std::int32_t percent) {
  // Example: 75 gives 15, 98 gives 19, 99 gives 20 and 4 gives 0.
  if (percent > 98) return kLevels;
  if (percent < 5) return 0;
  return percent / 5;
}

void GameBars::SetLevel(int bar, std::int32_t value, std::int32_t maximum) {
  levels_.at(static_cast<std::size_t>(bar)) = LevelOfPercent(Percent(value, maximum));
  Changed();
}

void GameBars::SetFourthPercent(std::int32_t percent) {
  levels_[3] = LevelOfPercent(percent);
  Changed();
}

void GameBars::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  if (otherButton) return;
  // The buttons accept y 0 to 13, but the bars only y 0 to 10. The buttons' x range, 55 to 94,
  // lies left of the first bar zone.
  if (y >= 0 && y <= 13) {
    if (x >= 55 && x <= 74) OpenStats(true);
    if (x >= 75 && x <= 94) SendRequest(true);
  }
  if (y < 0 || y > 10) return;
  for (int bar = 0; bar < 4; ++bar)
    if (x >= kBarZones[bar].left && x <= kBarZones[bar].right) Toggle(bar, false, true);
}

void GameBars::Tick() {
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (!shown_[i]) continue;
    // The count is lowered before the test. Steps of 40 therefore hide the numbers on the 40th
    // tick, and steps of 0 or less hide them on the next tick.
    if (--countdown_[i] <= 0) {
      shown_[i] = 0;
      Changed();
    }
  }
  if (requestCoolDown_ > 0) --requestCoolDown_;
}

bool GameBars::TakeRedraw() {
  const bool was = redraw_ != 0;
  redraw_ = 0;
  return was;
}

void GameBars::Changed() {
  redraw_ = 1;
  if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
}

}  // namespace ui
