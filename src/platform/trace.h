#pragma once

#include <string>
#include <string_view>

namespace platform {

// With QUARVEL_TRACE=1 in the environment the client writes one line per
// program-state change, message box and request sent to stderr, so that
// end-to-end tests can follow it. Fields of requests are never traced.
class Trace {
 public:
  static bool Enabled();
  // Writes "trace: <what> <detail>" as one line.
  static void Line(std::string_view what, std::string_view detail);
  // The line Line writes. Texts from the server pass through it, so a
  // control byte (a line break or an escape above all) and the backslash
  // are written as \xNN: no text can end a line or forge one.
  static std::string Format(std::string_view what, std::string_view detail);
};

}  // namespace platform
