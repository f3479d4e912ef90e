#pragma once

#include <chrono>
#include <regex>
#include <string>
#include <thread>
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
    // The whole line, with its end: the port's digits may come in a later
    // read than the word before them.
    const std::regex listening("listening (\\d+)\n");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      std::smatch match;
      const std::string log = Log();
      if (std::regex_search(log, match, listening)) {
        port_ = std::stoi(match[1]);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
