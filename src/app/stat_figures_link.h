#pragma once

#include <cstdint>

#include "dispatch/game_services.h"
#include "platform/clock.h"
#include "ui/status_controller.h"
#include "windows/stat_controller.h"

namespace app {

// The experience figures of the stats window. The status values do not
// give out when the game was entered nor the minutes played before, so the
// own record is passed through here on its way to the status values, and
// its arrival and minutes are noted.
class StatFiguresLink final : public windows::StatFiguresService,
                              public dispatch::StatusService {
 public:
  StatFiguresLink(const ui::StatusController& status, dispatch::StatusService& record,
                  const platform::Clock& clock)
      : status_(status), record_(record), clock_(clock) {}

  std::int32_t Experience() const override { return status_.Experience(); }
  std::int32_t BandSpan() const override { return status_.BandSpan(); }
  std::int32_t ExperienceToNext() const override { return status_.ExperienceToNext(); }
  std::int32_t GainSinceEntering() const override { return status_.GainSinceEntering(); }
  std::int32_t LargestGain() const override { return status_.LargestGain(); }
  std::int32_t LastGain() const override { return status_.LastGain(); }
  std::int64_t EntryTime() const override { return entryTime_; }
  std::int32_t MinutesBeforeEntry() const override { return minutesBefore_; }

  void SetOwnStats(const dispatch::OwnStats& stats) override {
    entryTime_ = clock_.SteadyMilliseconds();
    minutesBefore_ = stats.usageCounter;
    record_.SetOwnStats(stats);
  }
  void SetWeights(std::int32_t carried, std::int32_t maximum) override {
    record_.SetWeights(carried, maximum);
  }
  void SetGold(std::int32_t amount, bool seen) override { record_.SetGold(amount, seen); }
  void SetTitle(const std::string& title) override { record_.SetTitle(title); }

 private:
  const ui::StatusController& status_;
  dispatch::StatusService& record_;
  const platform::Clock& clock_;
  std::int64_t entryTime_ = 0;
  std::int32_t minutesBefore_ = 0;
};

}  // namespace app
