#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Opens one web address, fixed when it is made, in the desktop's browser:
// xdg-open, found on the PATH, started with an argument vector and never
// through a shell, and not waited for. A failure is ignored: the player
// simply sees no browser. Main thread.
class UrlOpener {
 public:
  // Starts a program by its argument vector (the first entry names it);
  // false when it could not be started.
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;
  static constexpr const char* kProgram = "xdg-open";

  explicit UrlOpener(std::string address, Spawner spawner = SpawnDetached)
      : address_(std::move(address)), spawner_(std::move(spawner)) {}

  void Open() const;
  const std::string& Address() const { return address_; }

  // posix_spawnp with the environment as it is and no descriptor but the
  // standard three; a thread of its own waits for the child, so that no
  // finished child is left behind.
  static bool SpawnDetached(const std::vector<std::string>& argv);

 private:
  std::string address_;
  Spawner spawner_;
};

}  // namespace platform
