/*
 * Starts a program with posix_spawn and follows it until it ends. The constructor overlays the
 * given environment on the current one, makes the program path argv[0], points stdin at /dev/null
 * and stderr at a file in a private folder, and changes folder in the child. WaitFor polls without
 * blocking and stores the exit code once; Signal and the destructor check that code, so a process
 * already reaped is never signalled. Stderr rereads the whole file on each call.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace test_support {

ChildProcess::ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
                           const std::map<std::string, std::string>& environment,
                           const std::filesystem::path& workingFolder) {
  // A map sorts the keys and keeps one value per key, so an inherited variable and a given one
  // with the same name become a single entry.
  std::map<std::string, std::string> merged;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const auto eq = entry.find('=');
    // An environ entry without '=' is skipped.
    if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  // A given value replaces an inherited one of the same key.
  for (const auto& [key, value] : environment) merged[key] = value;
  std::vector<std::string> envStrings;
  for (const auto& [key, value] : merged) envStrings.push_back(key + "=" + value);
  std::vector<char*> envp;
  // envp points into envStrings' buffers, so envStrings must stay alive and unresized until
  // posix_spawn returns.
  for (auto& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);

  std::string programString = program.string();
  arguments.insert(arguments.begin(), programString);
  std::vector<char*> argv;
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions run in order in the child, so this open happens before the chdir below, and the
  // stderr file is emptied on each start.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrPath_.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  // On failure pid_ is set to -1, so Started is false and Signal, WaitFor and the destructor do
  // nothing.
  if (posix_spawn(&pid_, programString.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0 && !exitCode_) {
    kill(pid_, SIGKILL);
    // Reaping after SIGKILL leaves no zombie process behind the test.
    waitpid(pid_, nullptr, 0);
  }
}

void ChildProcess::Signal(int signal) const {
  if (pid_ > 0 && !exitCode_) kill(pid_, signal);
}

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds bound) {
  if (exitCode_ || pid_ <= 0) return exitCode_;
  WaitUntil(
      [this] {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
        // A normal exit(3) gives 3, and death by SIGKILL gives -9.
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return true;
      },
      bound);
  return exitCode_;
}

std::string ChildProcess::Stderr() const {
  std::ifstream in(stderrPath_, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

bool ChildProcess::WaitForStderr(const std::string& text, std::chrono::milliseconds bound) const {
  // Polls every 20 ms, reading the whole file each time.
  return WaitUntil([&] { return Stderr().find(text) != std::string::npos; }, bound,
                   std::chrono::milliseconds(20));
}

std::map<std::string, std::string> HeadlessEnvironment(const std::filesystem::path& runtimeFolder) {
  return {{"SDL_VIDEODRIVER", "dummy"},
          {"SDL_AUDIODRIVER", "dummy"},
          {"XDG_RUNTIME_DIR", runtimeFolder.string()},
          {"XDG_CONFIG_HOME", (runtimeFolder / "config").string()},
          {"QUARVEL_TRACE", "1"}};
}

}  // namespace test_support
