/*
 * Checks the list of files the client must find before starting, the builders that format numbered
 * file names, and the presence check that walks the list. A scripted random source stands in for
 * the variant picker and records every bound it is asked for. This shows that listing and checking
 * draw no number, while the second effect family draws one per call. The check tests write every
 * listed file into a temporary folder and enter it. They then remove or rename files to see which
 * one is reported and with which kind letter.
 */
#include "core/file_controller.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/working_directory.h"

namespace core {
namespace {

// Hands out the numbers it was given, in order.
class ScriptedRandom final : public platform::RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> values) : values_(std::move(values)) {}
  int Next(int bound) override {
    // Every bound is kept, so tests can assert how often a variant was drawn and with what range.
    bounds.push_back(bound);
    // Once the script runs out, it answers 0, which gives the first variant.
    if (values_.empty()) return 0;
    const int value = values_.front();
    values_.pop_front();
    return value;
  }
  std::vector<int> bounds;

 private:
  std::deque<int> values_;
};

// Flattens the entries, since one entry may list several variant files.
std::vector<std::string> AllRequiredPaths(const FileController& files) {
  std::vector<std::string> paths;
  for (const auto& entry : files.RequiredFiles())
    paths.insert(paths.end(), entry.paths.begin(), entry.paths.end());
  return paths;
}

TEST(FileControllerTest, RequiredListHoldsTheEightyThreeEntriesInCheckOrder) {
  ScriptedRandom random({});
  const FileController files(random);
  const auto& required = files.RequiredFiles();
  // 1 program file, 13 data files, 25 graphics files, 41 music files and 3 sound entries: 83 in
  // all.
  ASSERT_EQ(required.size(), 83u);

  std::vector<FileController::RequiredFile> expected;
  expected.push_back({{"quarvel"}, "D"});
  for (int n = 1; n <= 13; ++n) expected.push_back({{files.DataFilePath(n)}, "D"});
  for (int n = 1; n <= 25; ++n) expected.push_back({{files.GraphicsFilePath(n)}, "G"});
  for (int n = 1; n <= 41; ++n) expected.push_back({{files.MusicPath(n)}, "M"});
  expected.push_back({{"sfx/client/sound001.wav"}, "V3"});
  expected.push_back({{"sfx/effect/hit001-1.wav", "sfx/effect/hit001-2.wav",
                       "sfx/effect/hit001-3.wav", "sfx/effect/hit001-4.wav"},
                      "V3"});
  expected.push_back({{"sfx/instr/instrument001.wav"}, "V3"});
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(required[i].paths, expected[i].paths);
    EXPECT_EQ(required[i].kind, expected[i].kind);
  }
  EXPECT_EQ(required[1].paths[0], "data/data001.qdf");
  EXPECT_EQ(required[13].paths[0], "data/data013.qdf");
  // Graphics start at index 14, after the program file and 13 data files, so gfx025 sits at 38.
  // Music starts at 39, so track041 sits at 79.
  EXPECT_EQ(required[38].paths[0], "gfx/gfx025.qgf");
  EXPECT_EQ(required[79].paths[0], "music/track041.mid");
  // Listing the entries picks no variant at random.
  EXPECT_TRUE(random.bounds.empty());
}

TEST(FileControllerTest, PathOperationsFormatTheirNumbers) {
  ScriptedRandom random({});
  const FileController files(random);
  struct Case {
    std::string path;
    const char* expected;
  };
  // NumberText pads to three digits with zeros; longer numbers and negative ones keep their own
  // width, so 1000 stays four digits and -4 stays two characters. InstrumentPath maps 1 and 49 to
  // 001, 50 to 002 and 51 to itself.
  const Case cases[] = {
      {FileController::NumberText(0), "000"},
      {FileController::NumberText(7), "007"},
      {FileController::NumberText(10), "010"},
      {FileController::NumberText(99), "099"},
      {FileController::NumberText(100), "100"},
      {FileController::NumberText(1000), "1000"},
      {FileController::NumberText(123456), "123456"},
      {FileController::NumberText(-4), "-4"},
      {files.DataFilePath(4), "data/data004.qdf"},
      {files.GraphicsFilePath(26), "gfx/gfx026.qgf"},
      {files.EffectPath(23), "sfx/client/sound023.wav"},
      {files.EffectPath2Variant(7, 3), "sfx/effect/hit007-3.wav"},
      {files.EffectPath3(8), "sfx/ctrl/cue008.wav"},
      {files.EffectPath4(14), "sfx/effect/spell014.wav"},
      {files.AmbientPath(2), "sfx/ctrl/ambient002.wav"},
      {files.InstrumentPath(1), "sfx/instr/instrument001.wav"},
      {files.InstrumentPath(49), "sfx/instr/instrument001.wav"},
      {files.InstrumentPath(50), "sfx/instr/instrument002.wav"},
      {files.InstrumentPath(51), "sfx/instr/instrument051.wav"},
      {files.MusicPath(41), "music/track041.mid"},
      {files.MusicPath2(1000), "music/jukebox/song1000.mid"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.path, c.expected);
}

TEST(FileControllerTest, SecondFamilyPicksAFreshVariantOnEveryCall) {
  // Each EffectPath2 call draws one value below 4 and adds 1, so the values 0, 3, 1 and 2 give
  // variants 1, 4, 2 and 3.
  ScriptedRandom random({0, 3, 1, 2});
  const FileController files(random);
  EXPECT_EQ(files.EffectPath2(2), "sfx/effect/hit002-1.wav");
  EXPECT_EQ(files.EffectPath2(2), "sfx/effect/hit002-4.wav");
  EXPECT_EQ(files.EffectPath2(5), "sfx/effect/hit005-2.wav");
  EXPECT_EQ(files.EffectPath2(5), "sfx/effect/hit005-3.wav");
  EXPECT_EQ(random.bounds, (std::vector<int>{4, 4, 4, 4}));
}

TEST(FileControllerTest, SoundFilesLieInTheFourSoundFolders) {
  ScriptedRandom random({});
  const FileController files(random);
  const std::string paths[] = {files.EffectPath(1),  files.EffectPath2Variant(1, 1),
                               files.EffectPath3(1), files.EffectPath4(1),
                               files.AmbientPath(1), files.InstrumentPath(1)};
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // Only the folder part is compared here; the file names are covered by the test above.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    EXPECT_TRUE(folder == "sfx/client" || folder == "sfx/ctrl" || folder == "sfx/effect" ||
                folder == "sfx/instr");
  }
}

class FileControllerCheckTest : public ::testing::Test {
 protected:
  // Writes every required file, its name upper-cased when asked, and makes
  // the folder the working folder.
  void WriteAllAndEnter(bool upperCase = false) {
    // path is a copy, so upper-casing it leaves the listed name intact.
    for (std::string path : AllRequiredPaths(files_)) {
      if (upperCase)
        for (char& c : path)
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      folder_.Write(path, "x");
    }
    // The working folder is entered only after writing, because Check resolves the listed relative
    // paths against it.
    inside_.emplace(folder_.Path());
  }

  test_support::TempFolder folder_;
  ScriptedRandom random_{{}};
  FileController files_{random_};
  // Optional, so constructing the fixture leaves the working folder alone until WriteAllAndEnter
  // runs.
  std::optional<test_support::WorkingDirectory> inside_;
};

TEST_F(FileControllerCheckTest, ReportsEachMissingFileWithItsKind) {
  WriteAllAndEnter();
  EXPECT_TRUE(files_.Check());
  EXPECT_EQ(files_.ErrorText(), "");
  EXPECT_EQ(files_.FailingKind(), "");
  for (const auto& entry : files_.RequiredFiles()) {
    for (const std::string& path : entry.paths) {
      SCOPED_TRACE(path);
      // Renaming rather than deleting lets the file come back unchanged, so exactly one file is
      // missing in each round.
      std::filesystem::rename(path, path + ".away");
      EXPECT_FALSE(files_.Check());
      EXPECT_EQ(files_.ErrorText(), "Corrupt file : " + path);
      EXPECT_EQ(files_.FailingKind(), entry.kind);
      std::filesystem::rename(path + ".away", path);
    }
  }
  // A passing check clears the error text left by the last failure.
  EXPECT_TRUE(files_.Check());
  EXPECT_EQ(files_.ErrorText(), "");
  // The presence check never depends on the random source.
  EXPECT_TRUE(random_.bounds.empty());
}

TEST_F(FileControllerCheckTest, ReportsTheFirstMissingEntryInOrder) {
  WriteAllAndEnter();
  std::filesystem::remove("gfx/gfx025.qgf");
  std::filesystem::remove("music/track001.mid");
  // The graphics entries come before the music entries, so gfx025 is reported even though track001
  // is missing too.
  EXPECT_FALSE(files_.Check());
  EXPECT_EQ(files_.ErrorText(), "Corrupt file : gfx/gfx025.qgf");
  EXPECT_EQ(files_.FailingKind(), "G");

  // Started from another folder, the program file is the first one missed.
  test_support::TempFolder elsewhere;
  // Declared after elsewhere, so the working folder is restored before that temporary folder is
  // removed.
  test_support::WorkingDirectory away(elsewhere.Path());
  EXPECT_FALSE(files_.Check());
  EXPECT_EQ(files_.ErrorText(), "Corrupt file : quarvel");
  EXPECT_EQ(files_.FailingKind(), "D");
}

TEST_F(FileControllerCheckTest, AcceptsNamesThatDifferOnlyInCase) {
  WriteAllAndEnter(/*upperCase=*/true);
  // On failure, the reported file name is printed with the assertion.
  EXPECT_TRUE(files_.Check()) << files_.ErrorText();
}

}  // namespace
}  // namespace core
