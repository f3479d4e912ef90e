/*
 * Tests RegistryStore, which keeps keys as bracketed sections of an ini-style file and values as
 * name=value lines. OpenKey gives a key that reads and writes in memory. Only Close brings those
 * writes to the file, merging them into whatever the file holds at that moment, and a closed key
 * takes no more writes. The tests cover byte-exact round trips through escaping, matching without
 * regard to case, merge order, not rewriting unchanged keys, lenient reading of edited files and
 * where DefaultPath puts the file.
 */
#include "platform/registry_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/file_lookup.h"
#include "support/scoped_environment.h"
#include "support/shared_temp_folder.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"

namespace platform {
namespace {

// A missing or unreadable file reads as empty text, so Heads then finds no sections.
std::string ReadText(const std::filesystem::path& path) {
  return ReadWholeFile(path).value_or("");
}

// The section heads of the file, in order.
std::vector<std::string> Heads(const std::filesystem::path& path) {
  std::vector<std::string> heads;
  std::istringstream lines(ReadText(path));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '[') heads.push_back(line);
  return heads;
}

class RegistryStoreTest : public ::testing::Test {
 protected:
  test_support::TempFolder folder_;
  // The quarvel subfolder does not exist yet, so the store must create it. Fields initialise in
  // declaration order: folder_, then file_, then store_.
  std::filesystem::path file_ = folder_.Path() / "quarvel" / "registry.ini";
  RegistryStore store_{file_};
};

TEST_F(RegistryStoreTest, ValuesSurviveTheFileWhateverBytesTheyHold) {
  const std::pair<std::string, std::string> values[] = {
      {"item1", "42"},
      {"item2", ""},
      {"item3", "line\n[forged]\nitem1=9"},
      {"it]em=4", "%41 stays %41, = stays ="},
      {";not a comment", std::string("nul\0and\r\x7f\xe9", 10)},
  };
  // The key path holds brackets, a newline and a percent sign, and all of them must be escaped for
  // the section to stay a single head line.
  const std::string path = "Software\\Q\\[odd] key\nwith a break%";
  {
    auto key = store_.OpenKey(path);
    for (const auto& [name, text] : values) key->WriteString(name, text);
    EXPECT_TRUE(key->Close());
  }
  // Exactly one head means the value holding "[forged]" on its own line did not open a section.
  EXPECT_EQ(Heads(file_).size(), 1u) << ReadText(file_);

  // A fresh store over the same file reads only what Close wrote, nothing from the first store's
  // memory.
  auto again = RegistryStore(file_).OpenKey(path);
  for (const auto& [name, text] : values) {
    SCOPED_TRACE(name);
    EXPECT_EQ(again->ReadString(name), text);
  }
  EXPECT_EQ(again->ReadString("forged"), std::nullopt);
  EXPECT_EQ(RegistryStore(file_).OpenKey("forged")->ReadString("item1"), std::nullopt);
}

TEST_F(RegistryStoreTest, KeysAndNamesMatchWithoutRegardToCase) {
  auto key = store_.OpenKey("Software\\QuarvelOnline\\x\\inventory");
  key->WriteString("Item7", "a");
  key->Close();
  // Every level and the name differ in case from the first path, yet the lookup finds the same
  // value and overwrites it.
  auto other = store_.OpenKey("software\\quarvelonline\\X\\INVENTORY");
  EXPECT_EQ(other->ReadString("ITEM7"), "a");
  other->WriteString("item7", "b");
  other->Close();
  // Still one section: the second close merged into the existing head rather than adding one that
  // differs only in case.
  EXPECT_EQ(Heads(file_).size(), 1u);
  EXPECT_EQ(store_.OpenKey("SOFTWARE\\QUARVELONLINE\\X\\inventory")->ReadString("item7"), "b");
}

TEST_F(RegistryStoreTest, ClosingMergesIntoTheFileAsItStandsThen) {
  // Both keys are opened before either writes, as two clients would.
  auto first = store_.OpenKey("k");
  auto second = store_.OpenKey("K");
  first->WriteString("item1", "one");
  second->WriteString("item2", "two");
  first->WriteString("item3", "three");
  second->WriteString("item3", "last");
  EXPECT_TRUE(first->Close());
  // first closed before this, so second's close finds item1 and item3 in the file and keeps them
  // beside item2. Its own item3 replaces "three".
  EXPECT_TRUE(second->Close());
  auto key = store_.OpenKey("k");
  EXPECT_EQ(key->ReadString("item1"), "one");
  EXPECT_EQ(key->ReadString("item2"), "two");
  EXPECT_EQ(key->ReadString("item3"), "last");
  // A closed key takes no more writes.
  first->WriteString("item4", "late");
  EXPECT_EQ(store_.OpenKey("k")->ReadString("item4"), std::nullopt);
}

TEST_F(RegistryStoreTest, OpeningCreatesTheKeyButAnUnchangedKeyIsNotRewritten) {
  // Opening and closing with no writes still leaves an empty [empty] section in the file.
  store_.OpenKey("empty")->Close();
  EXPECT_EQ(Heads(file_), std::vector<std::string>{"[empty]"});
  struct stat before {};
  ASSERT_EQ(stat(file_.c_str(), &before), 0);
  {
    auto key = store_.OpenKey("empty");
    EXPECT_EQ(key->ReadString("item1"), std::nullopt);
  }
  struct stat after {};
  ASSERT_EQ(stat(file_.c_str(), &after), 0);
  // An equal inode shows the file was not written by replacing it, such as with a temporary file
  // renamed over it.
  EXPECT_EQ(before.st_ino, after.st_ino) << "the file was replaced";
}

TEST_F(RegistryStoreTest, AnEditedFileIsReadForWhatMakesSense) {
  // A line before any head belongs to no key, and a line without '=' is skipped. A CR before LF is
  // dropped, and only the first '=' splits. A bare "[" line does not end section a, since item4 is
  // still read there.
  folder_.Write("quarvel/registry.ini",
                "orphan=1\n"
                "[a]\r\n"
                "item1=x=y\r\n"
                "no equals sign\n"
                "item2=%4\n"
                "item3=%zz%41\n"
                "[\n"
                "item4=4");
  auto key = store_.OpenKey("a");
  EXPECT_EQ(key->ReadString("item1"), "x=y");
  EXPECT_EQ(key->ReadString("item2"), "%4");
  // An invalid escape such as %zz is kept as written, while the valid %41 after it still decodes.
  EXPECT_EQ(key->ReadString("item3"), "%zzA");
  EXPECT_EQ(key->ReadString("item4"), "4");
  EXPECT_EQ(key->ReadString("orphan"), std::nullopt);
}

TEST(RegistryStorePathTest, LivesUnderTheConfigFolder) {
  const test_support::ScopedEnvironment home("HOME", "/home/someone");
  {
    const test_support::ScopedEnvironment config("XDG_CONFIG_HOME", "/somewhere/config");
    // An absolute XDG_CONFIG_HOME wins over HOME.
    EXPECT_EQ(RegistryStore::DefaultPath(), "/somewhere/config/quarvel/registry.ini");
  }
  {
    // A relative folder is ignored, as the base-directory rules say.
    const test_support::ScopedEnvironment config("XDG_CONFIG_HOME", "relative");
    EXPECT_EQ(RegistryStore::DefaultPath(), "/home/someone/.config/quarvel/registry.ini");
  }
  // Leaving the variable unset falls back to HOME/.config, the same as a relative value does.
  const test_support::ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(RegistryStore::DefaultPath(), "/home/someone/.config/quarvel/registry.ini");
}

TEST(RegistryStorePathTest, WithoutAHomeTheUsersPrivateFolderHoldsIt) {
  const test_support::SharedTempFolder shared;
  const test_support::ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
  const test_support::ScopedEnvironment home("HOME", std::nullopt);
  const std::filesystem::path own = shared.Own();
  // With neither variable set, the file goes inside the folder PrivateTempFolder yields.
  EXPECT_EQ(RegistryStore::DefaultPath(), own / "quarvel" / "registry.ini");

  // A name another user could have planted is not used: the store keeps nothing.
  std::filesystem::remove_all(own);
  std::filesystem::create_directory_symlink(shared.Path(), own);
  // DefaultPath is empty when the private folder is refused, here because its name is a link into
  // the shared folder.
  EXPECT_EQ(RegistryStore::DefaultPath(), std::filesystem::path());
  // Working inside the shared folder means a file written under an empty or relative path would
  // land there and be counted below.
  const test_support::WorkingDirectory inside(shared.Path());
  RegistryStore store(RegistryStore::DefaultPath());
  auto key = store.OpenKey("a");
  key->WriteString("item1", "42");
  // With an empty path, Close reports failure instead of writing anywhere.
  EXPECT_FALSE(key->Close());
  // The single entry is the planted link itself, so the store created nothing.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(RegistryStoreEscapeTest, AKeyPartCannotAddALevel) {
  // Backslash separates key levels, so it and the percent sign are written as %XX codes. Plain
  // names pass through unchanged.
  EXPECT_EQ(RegistryStore::EscapeKeyPart("alice"), "alice");
  EXPECT_EQ(RegistryStore::EscapeKeyPart("a\\b"), "a%5Cb");
  EXPECT_EQ(RegistryStore::EscapeKeyPart("100%"), "100%25");
}

}  // namespace
}  // namespace platform
