/*
 * Tests PrivateTempFolder, which must yield the per-user folder under a shared temporary folder
 * only when that path is a real directory owned by the effective user with mode 0700.
 * SharedTempFolder supplies the shared folder, and Own gives the expected path. Each case plants
 * something at that path before asking again.
 */
#include "platform/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "support/shared_temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class PrivateFolderTest : public ::testing::Test {
 protected:
  fs::path Own() const { return shared_.Own(); }

  test_support::SharedTempFolder shared_;
};

TEST_F(PrivateFolderTest, IsMadeForThisUserAloneAndFoundAgain) {
  ASSERT_EQ(PrivateTempFolder(), Own());
  struct stat info {};
  ASSERT_EQ(lstat(Own().c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_uid, geteuid());
  // Masking keeps the permission and special bits, so only owner read, write and search with
  // nothing else passes.
  EXPECT_EQ(info.st_mode & 07777, 0700u);
  EXPECT_EQ(PrivateTempFolder(), Own());
}

TEST_F(PrivateFolderTest, ANameTakenByAnythingElseIsRefused) {
  const fs::path elsewhere = shared_.Path() / "elsewhere";
  const struct {
    const char* name;
    std::function<void()> take;
  } cases[] = {
      {"a file", [&] { shared_.Write(Own().filename(), "planted"); }},
      {"a link to a private folder",
       [&] {
         fs::create_directory(elsewhere);
         fs::permissions(elsewhere, fs::perms::owner_all);
         // The link's target is itself private, so the refusal must come from the name being a
         // link, not from the target's mode.
         fs::create_directory_symlink(elsewhere, Own());
       }},
      {"a folder others may enter",
       [&] {
         fs::create_directory(Own());
         // Group read and search plus others' search are enough to refuse the folder, even though
         // its owner is right.
         fs::permissions(Own(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_exec);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a free name, since the previous case left its file, link or folder
    // there.
    fs::remove_all(Own());
    fs::remove_all(elsewhere);
    c.take();
    EXPECT_EQ(PrivateTempFolder(), std::nullopt);
  }
}

TEST_F(PrivateFolderTest, AnotherUsersFolderIsRefused) {
  // Only the superuser can give a folder away.
  if (geteuid() != 0) GTEST_SKIP() << "needs the superuser to make another user's folder";
  fs::create_directory(Own());
  fs::permissions(Own(), fs::perms::owner_all);
  // Ownership leaves the effective user while the mode stays 0700, so only the owner check can
  // refuse it.
  ASSERT_EQ(chown(Own().c_str(), 4321, 4321), 0);
  EXPECT_EQ(PrivateTempFolder(), std::nullopt);
}

}  // namespace
}  // namespace platform
