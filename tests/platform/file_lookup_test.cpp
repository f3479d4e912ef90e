/*
 * Runs the case-insensitive path lookups and the two whole-file readers against files written into
 * a temporary folder. Each path component is matched ignoring case, and the spelling on disk comes
 * back. An exact name beats its other case variants, and only regular files are read or mapped.
 */
#include "platform/file_lookup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"
#include "support/working_directory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(FileLookupTest, FindsEachComponentIgnoringCase) {
  test_support::TempFolder folder;
  folder.Write("Data/Data001.QDF", "x");
  folder.Write("gfx/themes/Wood000.ini", "y");
  struct Case {
    const char* asked;
    const char* found;  // nullptr: no match
  };
  // A trailing slash is dropped and "." components are kept as asked. A regular file in the middle
  // of a path gives no match.
  const Case cases[] = {
      {"Data/Data001.QDF", "Data/Data001.QDF"},
      {"data/data001.qdf", "Data/Data001.QDF"},
      {"DATA/data001.Qdf", "Data/Data001.QDF"},
      {"./data/./DATA001.qdf", "./Data/./Data001.QDF"},
      {"GFX/THEMES/", "gfx/themes"},
      {"gfx/Themes/wood000.INI", "gfx/themes/Wood000.ini"},
      {"data/data002.qdf", nullptr},
      {"nothing/data001.qdf", nullptr},
      {"data/data001.qdf/more", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    const auto found = FindFileCaseInsensitive(folder.Path() / c.asked);
    if (c.found == nullptr) {
      EXPECT_FALSE(found.has_value());
    } else {
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(*found, folder.Path() / c.found);
    }
  }
  EXPECT_FALSE(FindFileCaseInsensitive("").has_value());
}

TEST(FileLookupTest, RelativePathsStartInTheWorkingFolder) {
  test_support::TempFolder folder;
  folder.Write("Config/Setup.ini", "Host=a");
  test_support::WorkingDirectory inside(folder.Path());
  // A relative path comes back relative, looked up from the working folder.
  EXPECT_EQ(FindFileCaseInsensitive("config/setup.ini"), fs::path("Config/Setup.ini"));
  EXPECT_EQ(FindFileCaseInsensitive("./config/setup.ini"), fs::path("./Config/Setup.ini"));
  EXPECT_EQ(ReadWholeFile("CONFIG/SETUP.INI"), "Host=a");
}

TEST(FileLookupTest, ExactNameWinsOverOtherCasesThenByteOrder) {
  test_support::TempFolder folder;
  folder.Write("sound.WAV", "upper");
  folder.Write("sound.wav", "exact");
  folder.Write("SOUND.wav", "first in byte order");
  EXPECT_EQ(ReadWholeFile(folder.Path() / "sound.wav"), "exact");
  // Three names that differ only in case need a case-sensitive file system. Without an exact match
  // the variants are ranked by bytes, and 'S' is 0x53 while 's' is 0x73, so SOUND.wav comes before
  // sound.WAV.
  EXPECT_EQ(ReadWholeFile(folder.Path() / "Sound.Wav"), "first in byte order");
}

TEST(FileLookupTest, CaseVariantsAreEveryNameThatDiffersOnlyInCase) {
  test_support::TempFolder folder;
  folder.Write("Pub/dat001.qif", "a");
  folder.Write("Pub/DAT001.QIF", "b");
  folder.Write("Pub/dat001.qif.tmp", "c");
  folder.Write("Pub/dat002.qif", "d");
  const fs::path pub = folder.Path() / "Pub";
  // The folder part is matched ignoring case too. Every variant is listed in byte order, uppercase
  // first, and names that only begin with the same text are left out.
  EXPECT_EQ(FindCaseVariants(folder.Path() / "pub" / "Dat001.qif"),
            (std::vector<fs::path>{pub / "DAT001.QIF", pub / "dat001.qif"}));
  EXPECT_TRUE(FindCaseVariants(folder.Path() / "pub" / "dat003.qif").empty());
  EXPECT_TRUE(FindCaseVariants(folder.Path() / "nothing" / "dat001.qif").empty());
}

// Both ways of taking a whole file: reading it, and mapping it.
TEST(FileLookupTest, ReadsOrMapsWholeRegularFilesOnly) {
  test_support::TempFolder folder;
  std::string binary(200000, '\0');
  for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7);
  folder.Write("big.bin", binary);
  folder.Write("empty.txt", "");
  fs::create_directories(folder.Path() / "folder.txt");
  // A FIFO that no one writes and a device that never ends, at a data
  // file's name: neither is waited for nor taken.
  ASSERT_EQ(::mkfifo((folder.Path() / "data006.qdf").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", folder.Path() / "data007.qdf");

  using Reader = std::optional<std::string> (*)(const fs::path&);
  // Both readers get the same checks. Lambdas without captures convert to the plain function
  // pointer Reader.
  const std::pair<const char*, Reader> readers[] = {
      {"read", [](const fs::path& path) { return ReadWholeFile(path); }},
      {"mapped",
       [](const fs::path& path) -> std::optional<std::string> {
         const std::optional<MappedFile> mapped = MapWholeFile(path);
         if (!mapped) return std::nullopt;
         return std::string(mapped->Bytes());
       }},
  };
  for (const auto& [name, take] : readers) {
    SCOPED_TRACE(name);
    EXPECT_EQ(take(folder.Path() / "big.bin"), binary);
    EXPECT_EQ(take(folder.Path() / "BIG.BIN"), binary);
    EXPECT_EQ(take(folder.Path() / "empty.txt"), "");
    EXPECT_FALSE(take(folder.Path() / "folder.txt").has_value());
    EXPECT_FALSE(take(folder.Path() / "missing.txt").has_value());
    // Opening a FIFO for reading with no writer blocks, and /dev/zero never ends, so both must be
    // refused rather than read. The link is also found under an uppercase name.
    EXPECT_FALSE(take(folder.Path() / "data006.qdf").has_value());
    EXPECT_FALSE(take(folder.Path() / "DATA007.QDF").has_value());
  }
}

// A mapping stays whole however it is handed on, and after its file is gone.
TEST(FileLookupTest, AMappingMovesWholeAndOutlivesItsFile) {
  test_support::TempFolder folder;
  folder.Write("face.ttf", "glyphs");
  std::optional<MappedFile> mapped = MapWholeFile(folder.Path() / "face.ttf");
  ASSERT_TRUE(mapped.has_value());
  fs::remove(folder.Path() / "face.ttf");
  MappedFile moved(std::move(*mapped));
  EXPECT_EQ(moved.Bytes(), "glyphs");
  // The moved-from mapping is left empty, while the bytes stay readable even though the file was
  // removed before the move.
  EXPECT_TRUE(mapped->Bytes().empty());
  folder.Write("other.ttf", "kerning");
  std::optional<MappedFile> other = MapWholeFile(folder.Path() / "other.ttf");
  ASSERT_TRUE(other.has_value());
  *other = std::move(moved);  // its own mapping goes
  // Move assignment hands over the first mapping and drops the one other held of other.ttf.
  EXPECT_EQ(other->Bytes(), "glyphs");
  EXPECT_TRUE(moved.Bytes().empty());
}

}  // namespace
}  // namespace platform
