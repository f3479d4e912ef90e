/*
 * Checks that a write replaces its file with no other file left beside it, and that it removes old
 * temporary files of its own naming from the folder while leaving recent ones, lookalikes and
 * links alone. The first-free-name writer is checked to clear them too. Each test works in a fresh
 * temporary folder and compares the folder's sorted listing with the names it expects.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_lookup.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Sorted, so that the comparison does not depend on the order the directory iterator returns.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Sets the file's modification time back by the given minutes, so it looks as if it was left
// behind by an earlier write.
void Age(const fs::path& file, std::chrono::minutes by) {
  fs::last_write_time(file, fs::file_time_type::clock::now() - by);
}

TEST(AtomicFileTest, AWriteLeavesOnlyItsFile) {
  test_support::TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder.Path() / "friends.ini", "Alba\r\n"));
  ASSERT_TRUE(WriteFileAtomically(folder.Path() / "friends.ini", "Bram\r\n"));
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"friends.ini"});
  EXPECT_EQ(ReadWholeFile(folder.Path() / "friends.ini"), "Bram\r\n");
}

TEST(AtomicFileTest, TemporaryFilesLeftByAKilledWriteGoAtTheNextWriteToTheFolder) {
  test_support::TempFolder folder;
  // Left by writes killed before their rename, an hour ago and just now (a
  // write of another client may still be running), and files of the
  // player's that only look alike.
  const std::vector<std::string> stale = {".friends.ini.quarvel-a1B2c3", ".00005.qmf.quarvel-ZZZZZZ"};
  // Each differs from the stale pattern in one way: the first is written just now (front, not
  // aged), the next has no pattern, the third lacks the leading dot, the fourth has four
  // characters after the dash, and the last ends in a non-alphanumeric character.
  const std::vector<std::string> kept = {".ignore.ini.quarvel-q9Q9q9", "notes.backup",
                                         "friends.ini.quarvel-a1B2c3", ".friends.ini.quarvel-a1B2",
                                         ".x.quarvel-a1B2c!"};
  for (const std::string& name : stale) {
    folder.Write(name, "half");
    Age(folder.Path() / name, std::chrono::minutes(60));
  }
  for (const std::string& name : kept) folder.Write(name, "mine");
  for (const std::string& name : kept)
    if (name != kept.front()) Age(folder.Path() / name, std::chrono::minutes(60));
  // A planted link of the pattern is not a file the client wrote: left alone,
  // and what it points at too.
  folder.Write("target", "theirs");
  fs::create_symlink(folder.Path() / "target", folder.Path() / ".ignore.ini.quarvel-LINK00");

  // Writing another file in the same folder is what triggers the clearing.
  ASSERT_TRUE(WriteFileAtomically(folder.Path() / "registry.ini", "[a]\r\n"));

  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {"registry.ini", "target", ".ignore.ini.quarvel-LINK00"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(folder.Path()), expected);
  EXPECT_EQ(ReadWholeFile(folder.Path() / "target"), "theirs");
}

TEST(AtomicFileTest, TheFirstFreeNameAlsoClearsStaleTemporaryFiles) {
  test_support::TempFolder folder;
  folder.Write(".shot001.bmp.quarvel-Ab0000", "half");
  Age(folder.Path() / ".shot001.bmp.quarvel-Ab0000", std::chrono::minutes(5));
  folder.Write("shot001.bmp", "old");
  // Returns 1 because the first path already exists, so the second becomes the written file.
  EXPECT_EQ(WriteFirstFreeFile("new", {folder.Path() / "shot001.bmp", folder.Path() / "shot002.bmp"}),
            1);
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{"shot001.bmp", "shot002.bmp"}));
}

}  // namespace
}  // namespace platform
