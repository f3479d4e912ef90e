#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

namespace platform {

// A named lock of this user held for the life of the process: an advisory
// file lock in $XDG_RUNTIME_DIR, or without it in the user's private folder
// below the temporary folder (never in the shared one, where another user
// could take the names first). The kernel drops it when the process ends,
// however it ends.
class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the first of the names that no other process holds; false when
  // every one is held or there is no folder to lock in.
  bool AcquireFirstFree(std::initializer_list<std::string> names);
  const std::string& Name() const { return name_; }
  void Release();

  static std::optional<std::filesystem::path> LockFolder();

 private:
  int fd_ = -1;
  std::string name_;
};

}  // namespace platform
