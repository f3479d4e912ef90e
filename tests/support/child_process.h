#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace test_support {

// A program started by a test, with its own environment additions, working
// folder and captured stderr. The destructor kills it if it still runs.
class ChildProcess {
 public:
  ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
               const std::map<std::string, std::string>& environment,
               const std::filesystem::path& workingFolder);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  void Signal(int signal) const;
  // The exit code once the process has ended within the bound (zero: has it
  // ended?); nothing if it still runs, or -signal when a signal ended it.
  std::optional<int> WaitFor(std::chrono::milliseconds bound = kHangBound);
  // Everything written to stderr so far.
  std::string Stderr() const;
  // Waits until stderr holds the text; false when it did not within the bound.
  bool WaitForStderr(const std::string& text, std::chrono::milliseconds bound = kHangBound) const;

 private:
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
  // A private folder: a fixed name in the shared temporary folder could be
  // another run's file.
  TempFolder stderrFolder_;
  std::filesystem::path stderrPath_ = stderrFolder_.Path() / "stderr";
};

// The environment for a headless client: dummy video and audio, its own
// runtime folder for the instance locks, traces on.
std::map<std::string, std::string> HeadlessEnvironment(const std::filesystem::path& runtimeFolder);

}  // namespace test_support
