/*
 * Builds trace lines and writes them to stderr. Enabled reads the environment once, and Format
 * escapes both texts into one line that starts with "trace: ". Line writes that line, but only
 * when tracing is enabled.
 */
#include "platform/trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace platform {

namespace {

void AppendEscaped(std::string& line, std::string_view text) {
  // Bytes from 0x20 up pass unchanged, except DEL and the backslash; control bytes, DEL and the
  // backslash become \x and two lowercase hex digits, e.g. a line feed becomes \x0a.
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F && c != '\\') {
      line += c;
      continue;
    }
    line += "\\x";
    line += kHex[byte >> 4];
    line += kHex[byte & 0xF];
  }
}

}  // namespace

bool Trace::Enabled() {
  // The static initialiser runs once, so changes to the environment after the first call have no
  // effect.
  static const bool enabled = [] {
    const char* value = std::getenv("QUARVEL_TRACE");
    return value != nullptr && std::strcmp(value, "1") == 0;
  }();
  return enabled;
}

std::string Trace::Format(std::string_view what, std::string_view detail) {
  std::string line = "trace: ";
  AppendEscaped(line, what);
  if (!detail.empty()) {
    line += ' ';
    AppendEscaped(line, detail);
  }
  line += '\n';
  return line;
}

void Trace::Line(std::string_view what, std::string_view detail) {
  if (!Enabled()) return;
  const std::string line = Format(what, detail);
  // One write per line, so lines of the two threads never interleave.
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace platform
