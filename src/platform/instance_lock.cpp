/*
 * Keeps one named advisory lock per object: the first name in order whose file in the user's lock
 * folder can be locked exclusively without waiting. The open descriptor holds the lock until
 * Release, which the destructor and each new acquire call first.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/private_folder.h"

namespace platform {

InstanceLock::~InstanceLock() { Release(); }

std::optional<std::filesystem::path> InstanceLock::LockFolder() {
  // An unset or empty variable falls back to the private temporary folder.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime)
    return std::filesystem::path(runtime);
  return PrivateTempFolder();
}

bool InstanceLock::AcquireFirstFree(std::initializer_list<std::string> names) {
  Release();
  const std::optional<std::filesystem::path> folder = LockFolder();
  if (!folder) {
    // Unlike a third client, this one would exit for no reason the user sees.
    std::fprintf(stderr,
                 "quarvel: no folder for the instance locks: XDG_RUNTIME_DIR is unset and "
                 "quarvel-%u in the temporary folder is not a folder of this user alone\n",
                 static_cast<unsigned>(geteuid()));
    return false;
  }
  for (const std::string& name : names) {
    const std::filesystem::path path = *folder / (name + ".lock");
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) continue;
    // LOCK_NB makes a name already locked elsewhere fail at once, so the next name is tried.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      name_ = name;
      return true;
    }
    close(fd);
  }
  return false;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  flock(fd_, LOCK_UN);
  close(fd_);
  fd_ = -1;
  name_.clear();
}

}  // namespace platform
