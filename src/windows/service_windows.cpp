/*
 * For each table entry whose opener matches, runs the registered hide of each of its first count
 * rows.
 */
#include "windows/service_windows.h"

namespace windows {

void ServiceWindows::Exclude(Row opener) const {
  for (const Exclusion& exclusion : kExclusions) {
    if (exclusion.opener != opener) continue;
    for (std::size_t i = 0; i < exclusion.count; ++i) hides_.Run(exclusion.cleared[i]);
  }
}

}  // namespace windows
