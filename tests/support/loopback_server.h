#pragma once

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace test_support {

// The loopback test server (tests/server/loopback), started with a script;
// it serves one client. Needs QUARVEL_PYTHON and QUARVEL_SOURCE_DIR.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::vector<std::string> script)
      : process_(QUARVEL_PYTHON, WithModule(std::move(script)),
                 {{"PYTHONDONTWRITEBYTECODE", "1"}}, QUARVEL_SOURCE_DIR "/tests/server") {
    if (process_.WaitForStderr("listening ", std::chrono::seconds(10))) {
      std::smatch match;
      const std::string log = Log();
      if (std::regex_search(log, match, std::regex("listening (\\d+)")))
        port_ = std::stoi(match[1]);
    }
  }
  int Port() const { return port_; }
  std::string Log() const { return process_.Stderr(); }
  bool WaitFor(const std::string& text) const {
    return process_.WaitForStderr(text, std::chrono::seconds(10));
  }

 private:
  static std::vector<std::string> WithModule(std::vector<std::string> script) {
    script.insert(script.begin(), {"-m", "loopback.server"});
    return script;
  }
  ChildProcess process_;
  int port_ = 0;
};

}  // namespace test_support
