#include "platform/trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

bool Trace::Enabled() {
  static const bool enabled = [] {
    const char* value = std::getenv("QUARVEL_TRACE");
    return value != nullptr && std::strcmp(value, "1") == 0;
  }();
  return enabled;
}

void Trace::Line(std::string_view what, std::string_view detail) {
  if (!Enabled()) return;
  std::string line = "trace: ";
  line.append(what);
  if (!detail.empty()) {
    line += ' ';
    line.append(detail);
  }
  line += '\n';
  // One write per line, so lines of the two threads never interleave.
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace platform
