/*
 * CanAct tests the spacing on the steady clock and records the moment as a candidate. CommitAction
 * makes the last candidate the last action, so a check that is never committed does not delay the
 * next one.
 */
#include "protocol/action_throttle.h"

namespace protocol {

bool ActionThrottle::CanAct() {
  const std::int64_t now = clock_.SteadyMilliseconds() / 10;
  if (committed_ && now - lastSteady_ < kSpacingCentiseconds) return false;
  candidateSteady_ = now;
  candidateStamp_ = clock_.CentisecondsOfDay();
  haveCandidate_ = true;
  return true;
}

void ActionThrottle::CommitAction() {
  if (!haveCandidate_) return;
  lastSteady_ = candidateSteady_;
  lastStamp_ = candidateStamp_;
  committed_ = true;
}

}  // namespace protocol
