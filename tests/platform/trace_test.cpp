#include "platform/trace.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(TraceTest, ServerTextCannotEndOrForgeALine) {
  struct Row {
    std::string detail;
    std::string line;
  };
  const Row rows[] = {
      {"Login Refused", "trace: menubox Login Refused\n"},
      // A name with a line break of its own, and one that moves the cursor.
      {"Eve\ntrace: state 3", "trace: menubox Eve\\x0atrace: state 3\n"},
      {"Eve\r\x1b[2K", "trace: menubox Eve\\x0d\\x1b[2K\n"},
      {std::string("a\0b", 3) + "\x7f", "trace: menubox a\\x00b\\x7f\n"},
      // The escape character itself, so that an escaped byte and a typed
      // "\x0a" never look alike.
      {"C:\\x0a", "trace: menubox C:\\x5cx0a\n"},
      // Windows-1252 letters are text, not control bytes.
      {"G\xf6ran \xe9t\xe9", "trace: menubox G\xf6ran \xe9t\xe9\n"},
  };
  for (const Row& row : rows) EXPECT_EQ(Trace::Format("menubox", row.detail), row.line);
  EXPECT_EQ(Trace::Format("state", ""), "trace: state\n");
}

}  // namespace
}  // namespace platform
