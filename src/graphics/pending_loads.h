#pragma once

#include <cstdint>
#include <vector>

namespace graphics {

// One load tick of a cache that loads a single graphic per tick: the walk
// gives up entries that failed twice (costing no attempt) and gives the
// first entry still to be loaded one attempt. giveUp(entry) lets the cache
// free what a given-up entry holds; attempt(entry) loads it and says whether
// that worked. pending counts the entries still to be loaded.
template <typename Entry, typename GiveUp, typename Attempt>
void LoadFirstPending(std::vector<Entry>& entries, std::int32_t& pending, GiveUp giveUp,
                      Attempt attempt) {
  constexpr std::uint8_t kTries = 2;
  if (pending < 1) return;
  for (Entry& entry : entries) {
    if (entry.loaded || entry.failures == Entry::kGivenUp) continue;
    if (entry.failures >= kTries) {
      entry.failures = Entry::kGivenUp;
      giveUp(entry);
      --pending;
      continue;
    }
    if (attempt(entry)) {
      entry.loaded = true;
      entry.idle = 0;
      entry.failures = 0;
      --pending;
    } else {
      ++entry.failures;
    }
    return;
  }
}

}  // namespace graphics
