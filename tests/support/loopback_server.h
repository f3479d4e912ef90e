#pragma once

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "support/build_paths.h"
#include "support/child_process.h"
#include "support/wait_until.h"

namespace test_support {

// The loopback test server (tests/server/loopback), started with a script;
// it serves one client. Needs QUARVEL_PYTHON and QUARVEL_SOURCE_DIR.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::vector<std::string> script)
      : process_(QUARVEL_PYTHON, WithModule(std::move(script)),
                 {{"PYTHONDONTWRITEBYTECODE", "1"}}, QUARVEL_SOURCE_DIR "/tests/server") {
    // The whole line, with its end: the port's digits may come in a later
    // read than the word before them.
    const std::regex listening("listening (\\d+)\n");
    WaitUntil(
        [&] {
          std::smatch match;
          const std::string log = Log();
          if (!std::regex_search(log, match, listening)) return false;
          port_ = std::stoi(match[1]);
          return true;
        },
        kHangBound, std::chrono::milliseconds(10));
  }
  int Port() const { return port_; }
  std::string Log() const { return process_.Stderr(); }
  // Waits until the log holds the text; false when it did not in time.
  bool WaitFor(const std::string& text) const { return process_.WaitForStderr(text); }

 private:
  static std::vector<std::string> WithModule(std::vector<std::string> script) {
    script.insert(script.begin(), {"-m", "loopback.server"});
    return script;
  }
  ChildProcess process_;
  int port_ = 0;
};

}  // namespace test_support
