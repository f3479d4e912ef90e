#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

InstanceLock::~InstanceLock() { Release(); }

std::filesystem::path InstanceLock::LockFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime)
    return runtime;
  return std::filesystem::temp_directory_path();
}

bool InstanceLock::AcquireFirstFree(std::initializer_list<std::string> names) {
  Release();
  for (const std::string& name : names) {
    const std::filesystem::path path = LockFolder() / (name + ".lock");
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) continue;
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
