/*
 * Tests how InstanceLock picks and holds one lock per instance name. With XDG_RUNTIME_DIR set, the
 * lock files live in that folder. Without it, they live in the folder Own() names, so locks
 * another user plants in the shared folder block nothing. When Own() is a link into the shared
 * folder, no lock is taken. HeldFile stands in for another process holding a lock.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "support/scoped_environment.h"
#include "support/shared_temp_folder.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Holds a lock on a file the way another process would.
class HeldFile {
 public:
  // O_CREAT makes the file if it is missing; LOCK_NB makes flock fail at once instead of waiting
  // when someone else holds the lock.
  explicit HeldFile(const fs::path& path) : fd_(open(path.c_str(), O_RDWR | O_CREAT, 0644)) {
    held_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  // Closing the descriptor also drops its flock.
  ~HeldFile() {
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same descriptor twice.
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool Held() const { return held_; }

 private:
  int fd_;
  bool held_ = false;
};

class InstanceLockTest : public ::testing::Test {
 protected:
  fs::path Own() const { return shared_.Own(); }

  test_support::SharedTempFolder shared_;
};

TEST_F(InstanceLockTest, TheRuntimeFolderHoldsTheLocks) {
  const test_support::TempFolder runtime;
  const test_support::ScopedEnvironment env("XDG_RUNTIME_DIR", runtime.Path().string());
  InstanceLock first, second, third;
  // Names are tried in list order, so the first free one is taken.
  ASSERT_TRUE(first.AcquireFirstFree({"QVINST-1", "QVINST-2"}));
  EXPECT_EQ(first.Name(), "QVINST-1");
  EXPECT_TRUE(fs::exists(runtime.Path() / "QVINST-1.lock"));
  ASSERT_TRUE(second.AcquireFirstFree({"QVINST-1", "QVINST-2"}));
  EXPECT_EQ(second.Name(), "QVINST-2");
  // Both names are held by live locks, so nothing is left.
  EXPECT_FALSE(third.AcquireFirstFree({"QVINST-1", "QVINST-2"}));
  first.Release();
  ASSERT_TRUE(third.AcquireFirstFree({"QVINST-1", "QVINST-2"}));
  EXPECT_EQ(third.Name(), "QVINST-1");
}

TEST_F(InstanceLockTest, WithoutARuntimeFolderLocksPlantedInTheSharedFolderStopNothing) {
  const test_support::ScopedEnvironment env("XDG_RUNTIME_DIR", std::nullopt);
  // Another user got to the shared folder first and holds both names there.
  const HeldFile planted1(shared_.Path() / "QVINST-1.lock");
  const HeldFile planted2(shared_.Path() / "QVINST-2.lock");
  // Unless both planted locks are really held, the acquisitions below would prove nothing.
  ASSERT_TRUE(planted1.Held() && planted2.Held());

  InstanceLock first, second;
  ASSERT_TRUE(first.AcquireFirstFree({"QVINST-1", "QVINST-2"}));
  ASSERT_TRUE(second.AcquireFirstFree({"QVINST-1", "QVINST-2"}));
  EXPECT_EQ(second.Name(), "QVINST-2");
  EXPECT_TRUE(fs::exists(Own() / "QVINST-1.lock"));
  EXPECT_TRUE(fs::exists(Own() / "QVINST-2.lock"));
}

TEST_F(InstanceLockTest, WithoutARuntimeFolderOrAPrivateOneNoLockIsTaken) {
  const test_support::ScopedEnvironment env("XDG_RUNTIME_DIR", std::nullopt);
  // The private folder's name leads into the shared folder.
  fs::create_directory_symlink(shared_.Path(), Own());
  InstanceLock lock;
  EXPECT_FALSE(lock.AcquireFirstFree({"QVINST-1", "QVINST-2"}));
  EXPECT_FALSE(fs::exists(shared_.Path() / "QVINST-1.lock"));
}

}  // namespace
}  // namespace platform
