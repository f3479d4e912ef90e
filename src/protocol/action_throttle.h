#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace protocol {

// Spaces walks, attacks and spells at least 44 centiseconds apart. The
// spacing is measured on the steady clock, so a wall clock stepped back (or
// the turn of the day) neither blocks actions nor lets them through early.
// The stamp that walk and attack requests carry stays what servers expect:
// centiseconds since local midnight when the action was committed.
class ActionThrottle {
 public:
  static constexpr std::int32_t kSpacingCentiseconds = 44;
  // Larger than any time of day: the stamp before the first action.
  static constexpr std::int32_t kInitialStamp = 9'000'000;

  explicit ActionThrottle(const platform::Clock& clock) : clock_(clock) {}

  // True when 44 centiseconds have passed since the last committed action
  // (always for the first); the moment is kept for CommitAction.
  bool CanAct();
  // Makes the moment kept by the last successful CanAct the last action.
  void CommitAction();
  // Time of day of the last committed action, in centiseconds.
  std::int32_t LastActionStamp() const { return lastStamp_; }

 private:
  const platform::Clock& clock_;
  bool committed_ = false;
  std::int64_t lastSteady_ = 0;  // centiseconds on the steady clock
  std::int32_t lastStamp_ = kInitialStamp;
  bool haveCandidate_ = false;
  std::int64_t candidateSteady_ = 0;
  std::int32_t candidateStamp_ = 0;
};

}  // namespace protocol
