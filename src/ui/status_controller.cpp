/*
 * Holds the own character's status values and turns them into what the status tab, the game bars
 * and the view's tints read. Server setters store values and raise redraw_, which TakeRedraw hands
 * out once. The HP, TP and SP setters also pass levels to the bars and may show them for
 * kDropSteps. Tick, once per step, regenerates stamina, counts down the training cool-down, runs
 * the blink, and drives the low-health warning and the notice flash. A press on a training row
 * asks the question, and ConfirmTraining then sends the stored row.
 */
#include "ui/status_controller.h"

#include <algorithm>
#include <limits>

#include "core/config.h"
#include "core/sound_service.h"
#include "platform/clock.h"
#include "ui/game_bars.h"
#include "ui/game_controller.h"

namespace ui {

namespace {

// The training buttons' rows by y, within x 209 to 226.
struct TrainingRow {
  std::int32_t top;
  std::int32_t bottom;
};
// Each row is 16 pixels tall with 2-pixel gaps, so a press at y 354 or 355 hits no row.
constexpr TrainingRow kTrainingRows[] = {{338, 353}, {356, 371}, {374, 389},
                                         {392, 407}, {410, 425}, {428, 443}};
constexpr std::int32_t kTrainingLeft = 209;
constexpr std::int32_t kTrainingRight = 226;
// Stamina returns every 15 steps, every 7 while sitting on the floor.
constexpr std::int32_t kRegenerationSteps = 14;
constexpr std::int32_t kSittingRegenerationStep = 7;
constexpr std::int32_t kBlinkSteps = 10;
constexpr std::int32_t kBlinkRedrawStep = 6;
constexpr std::uint8_t kWarningSteps = 20;
constexpr std::uint8_t kWarningRedrawBelow = 14;
constexpr std::int64_t kMillisecondsPerMinute = 60'000;

// Clamps a 64-bit figure into 32 bits; 3,000,000,000 becomes 2,147,483,647.
std::int32_t Held(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Integer percent, 0 when either value is 0: 50 of 200 gives 25, and 150 of 100 gives 100.
std::int32_t StatusController::Percent(std::int32_t current, std::int32_t maximum) {
  if (current == 0 || maximum == 0) return 0;
  const std::int32_t quotient =
      static_cast<std::int32_t>(static_cast<std::int64_t>(current) * 100 / maximum);
  // The quotient is compared as a 16-bit value, as the status tab reads it.
  return static_cast<std::int16_t>(quotient) > 100 ? 100 : quotient;
}

void StatusController::DropBar(int bar, std::int32_t value, std::int32_t current,
                               bool asked) const {
  // Bars show only for live changes and only in the direction the settings allow: HP 80 to 60
  // needs the damage setting, 60 to 80 the recover one, and equal values show nothing.
  if (!asked || !s_.bars || !s_.config) return;
  const bool recover = value > current && s_.config->GetAutoDropGamebarsRecover();
  const bool damage = value < current && s_.config->GetAutoDropGamebarsDamage();
  if (recover || damage) s_.bars->Show(bar, true, false, kDropSteps);
}

void StatusController::SetHP(std::int32_t value, bool asked) {
  // DropBar compares against the old hp_, so it must run before the store.
  DropBar(0, value, hp_, asked);
  hp_ = std::max(value, 0);
  redraw_ = 1;
  if (s_.bars) s_.bars->SetFirstLevel(hp_, maxHp_);
}

void StatusController::SetTP(std::int32_t value, bool asked) {
  DropBar(1, value, tp_, asked);
  tp_ = std::max(value, 0);
  redraw_ = 1;
  if (s_.bars) s_.bars->SetSecondLevel(tp_, maxTp_);
}

void StatusController::SetSP(std::int32_t value, bool asked) {
  DropBar(2, value, sp_, asked);
  sp_ = std::max(value, 0);
  redraw_ = 1;
  if (s_.bars) s_.bars->SetThirdLevel(sp_, maxSp_);
  RebuildStaminaTexts();
}

void StatusController::SetMaxHP(std::int32_t value) {
  maxHp_ = value;
  if (s_.bars) s_.bars->SetFirstLevel(hp_, maxHp_);
}

void StatusController::SetMaxTP(std::int32_t value) {
  maxTp_ = value;
  if (s_.bars) s_.bars->SetSecondLevel(tp_, maxTp_);
}

void StatusController::SetMaxSP(std::int32_t value) {
  maxSp_ = value;
  // A lowered maximum pulls current stamina down to it; a negative maximum leaves 0.
  if (sp_ > value) sp_ = std::max(value, 0);
  if (s_.bars) s_.bars->SetThirdLevel(sp_, maxSp_);
  RebuildStaminaTexts();
}

void StatusController::SetExperience(std::int32_t value) {
  // Gains and bands are worked out in 64 bits and held within 32: no
  // difference of two experience figures overflows, whatever they are.
  const std::int64_t gain = std::int64_t{value} - experience_;
  // The first value after start or ResetExperience only sets the baseline, and losses never count
  // as gains.
  if (!firstExperience_ && gain > 0) {
    lastGain_ = Held(gain);
    // A long session never wraps the sum either.
    gainSinceEntering_ = Held(gainSinceEntering_ + gain);
    largestGain_ = std::max(largestGain_, lastGain_);
  }
  // The bar still shows on any rise, the first value included.
  if (gain > 0 && s_.bars && s_.config && s_.config->GetAutoDropGamebarsExp())
    s_.bars->ShowFourth(true, false, kDropSteps);
  firstExperience_ = 0;
  experience_ = value;

  std::int32_t band = 0;
  while (band < kLastBand && GameController::ExperienceForLevel(band + 1) < experience_) ++band;
  // band is the highest band up to kLastBand whose next threshold lies below experience; with
  // thresholds 100 and 300 for bands 1 and 2, experience 250 gives band 1, start 100 and end 300.
  const std::int64_t start = GameController::ExperienceForLevel(band);
  std::int64_t end = GameController::ExperienceForLevel(band + 1);
  // When the stored level is above the band, the band ends at the level's next threshold instead.
  if (band < level_) end = GameController::ExperienceForLevel(level_ + 1);
  const std::int64_t span = end - start;
  const std::int64_t toNext = std::max<std::int64_t>(end - experience_, 0);
  bandSpan_ = Held(span);
  toNext_ = Held(toNext);
  // The bar shows progress within the band: span 200 with 50 to go fills 150 of 200.
  if (s_.bars) s_.bars->SetFourthLevel(Held(span - toNext), bandSpan_);
  redraw_ = 1;
}

void StatusController::SetLevel(std::int32_t value) {
  // Kept in 16 bits, so larger values wrap.
  level_ = static_cast<std::int16_t>(value);
  redraw_ = 1;
}

void StatusController::ShowNotice(platform::Colour colour) {
  flashColour_ = colour;
  // GetNoticeAlpha is the countdown times 4, so the flash starts at 48, and Tick lowers it only
  // while HP is above the warning percent.
  flashCountdown_ = kFlashSteps;
}

void StatusController::SetGuild(const std::string& name, const std::string& rankName,
                                const std::string& tag, std::int32_t rank) {
  guildName_ = name;
  guildRankName_ = rankName;
  guildTag_ = tag;
  guildRank_ = rank;
}

void StatusController::SetWeights(std::int32_t carried, std::int32_t maximum) {
  weight_ = carried;
  maxWeight_ = maximum;
}

void StatusController::SetBaseStatOfRow(std::int32_t row, std::int32_t value) {
  // Rows map through kStoredOfRow, so row 2 writes stored value 2 and row 3 stored value 1; rows
  // outside 1 to 6 are ignored.
  if (row < 1 || row > 6) return;
  baseStats_[kStoredOfRow[static_cast<std::size_t>(row - 1)]] = value;
}

std::int32_t StatusController::BaseStatOfRow(std::int32_t row) const {
  if (row < 1 || row > 6) return 0;
  return baseStats_[kStoredOfRow[static_cast<std::size_t>(row - 1)]];
}

void StatusController::SetDerived(std::int32_t n, std::int32_t value) {
  if (n < 1 || n > 5) return;
  derived_[static_cast<std::size_t>(n - 1)] = value;
}

void StatusController::SetMinutesPlayed(std::int32_t minutes) {
  minutesPlayed_ = minutes;
  entryTime_ = s_.clock ? s_.clock->SteadyMilliseconds() : 0;
}

std::int32_t StatusController::PlayedMinutes() const {
  // Whole minutes since the entry are added, so 90,000 ms adds 1; without a clock no time is
  // added.
  const std::int64_t now = s_.clock ? s_.clock->SteadyMilliseconds() : entryTime_;
  return minutesPlayed_ + static_cast<std::int32_t>((now - entryTime_) / kMillisecondsPerMinute);
}

void StatusController::ResetExperience() {
  firstExperience_ = 1;
  lastGain_ = 0;
  largestGain_ = 0;
  gainSinceEntering_ = 0;
}

std::string StatusController::GetWeightText() const {
  return std::to_string(weight_) + " / " + std::to_string(maxWeight_) + " carried.";
}

bool StatusController::HasGuildTag() const {
  // Needs at least two characters, the first neither '0' nor a space, the second not a space.
  return guildTag_.size() >= 2 && guildTag_[0] != '0' && guildTag_[0] != ' ' &&
         guildTag_[1] != ' ';
}

std::int32_t StatusController::GetWarningAlpha() const {
  const std::int32_t a = warningStep_;
  // Gives 40, 30, 20, 10 over steps 0 to 3, then 50 down to 5 over steps 4 to 13, and 0 from step
  // 14.
  if (a < 4) return 40 - 10 * a;
  if (a < 14) return 70 - 5 * a;
  return 0;
}

bool StatusController::TakeRedraw() {
  const bool was = redraw_ != 0;
  redraw_ = 0;
  return was;
}

std::int32_t StatusController::TrainingRowAt(std::int32_t x, std::int32_t y) {
  if (x < kTrainingLeft || x > kTrainingRight) return 0;
  // For example x 215 and y 360 give row 2.
  for (std::size_t i = 0; i < std::size(kTrainingRows); ++i)
    if (y >= kTrainingRows[i].top && y <= kTrainingRows[i].bottom)
      return static_cast<std::int32_t>(i) + 1;
  return 0;
}

void StatusController::MouseDown(std::int32_t x, std::int32_t y, bool) {
  if (statPoints_ <= 0) return;
  trainingRow_ = TrainingRowAt(x, y);
  // The row is stored before these checks, so ConfirmTraining uses the row last pressed; presses
  // while the cool-down is still 195 or more are ignored.
  if (trainingRow_ == 0 || trainingCoolDown_ >= kTrainingIgnoredFrom) return;
  // Later in the cool-down a press sends at once without asking again.
  if (trainingCoolDown_ > 0) {
    SendTraining();
    return;
  }
  if (s_.showMessage)
    s_.showMessage(3, kTrainingPurpose, "Character training", "Do you want to train?");
}

void StatusController::ConfirmTraining() {
  // Nothing is sent when the last press hit no row.
  if (trainingRow_ > 0) SendTraining();
}

void StatusController::SendTraining() {
  if (s_.sendTraining) s_.sendTraining(trainingRow_);
  trainingCoolDown_ = kTrainingCoolDown;
}

void StatusController::RebuildStaminaTexts() {
  staminaText_ = std::to_string(sp_);
  maxStaminaText_ = std::to_string(maxSp_);
}

void StatusController::Tick() {
  if (trainingCoolDown_ > 0) --trainingCoolDown_;
  if (sp_ < maxSp_) {
    ++regenerationStep_;
    const bool sitting = s_.ownSittingOnFloor && s_.ownSittingOnFloor();
    // The sitting case fires only when the count is exactly 7, so sitting down after step 7 waits
    // for the regular step.
    if (regenerationStep_ > kRegenerationSteps ||
        (regenerationStep_ == kSittingRegenerationStep && sitting)) {
      regenerationStep_ = 0;
      // Each regeneration adds a tenth of the maximum, at least 1, capped at the maximum: a
      // maximum of 25 adds 2, a maximum of 5 adds 1.
      sp_ = std::min(sp_ + std::max(maxSp_ / 10, 1), maxSp_);
      if (s_.bars) s_.bars->SetThirdLevel(sp_, maxSp_);
      redraw_ = 1;
    }
  }
  RebuildStaminaTexts();
  // blinkStep_ runs from 0 to 10 and wraps, redrawing at 6 and at the wrap.
  if (blinkStep_ < kBlinkSteps) {
    if (++blinkStep_ == kBlinkRedrawStep) redraw_ = 1;
  } else {
    blinkStep_ = 0;
    redraw_ = 1;
  }
  if (!s_.inGame || !s_.inGame()) return;
  // The percent is 0 when HP or its maximum is 0, which counts as low.
  if (GetHPPercent() > kWarningPercent) {
    if (flashCountdown_ > 0) {
      --flashCountdown_;
      RaiseViewportRedraw();
    }
    warningOn_ = 0;
    return;
  }
  // Low health cancels any running flash.
  flashCountdown_ = 0;
  if (!warningOn_) {
    warningOn_ = 1;
    // Starting at kWarningSteps makes this same tick pass it, so the sound plays at once and then
    // every 21 steps.
    warningStep_ = kWarningSteps;
  }
  ++warningStep_;
  // The view is redrawn on steps 1 to 13 of each cycle, where GetWarningAlpha is above 0.
  if (warningStep_ < kWarningRedrawBelow) RaiseViewportRedraw();
  if (warningStep_ > kWarningSteps) {
    warningStep_ = 0;
    if (s_.sfx) s_.sfx->PlayEffectFull(kWarningSound);
  }
}

}  // namespace ui
