#include "sampledata/sample_data_set.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/file_controller.h"
#include "core/string_container.h"
#include "platform/file_lookup.h"
#include "platform/random_source.h"
#include "sampledata/text_writer.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"

extern char** environ;

namespace sampledata {
namespace {

namespace fs = std::filesystem;

// One generated set for all tests of this file.
class SampleDataSetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new test_support::TempFolder();
    WriteSampleDataSet(folder_->Path());
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static std::string Read(const fs::path& relative) {
    return platform::ReadWholeFile(folder_->Path() / relative).value_or("");
  }

  static test_support::TempFolder* folder_;
  platform::SeededRandom random_{7};
  core::FileController files_{random_};
};

test_support::TempFolder* SampleDataSetTest::folder_ = nullptr;

struct RunResult {
  int exitCode = -1;
  std::string output;
};

// Runs a program with its arguments (no shell) and collects its standard output.
RunResult Run(std::vector<std::string> arguments) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  RunResult result;
  char chunk[4096];
  for (ssize_t n; (n = read(pipeFds[0], chunk, sizeof chunk)) > 0;)
    result.output.append(chunk, static_cast<std::size_t>(n));
  close(pipeFds[0]);
  if (spawned != 0) return result;
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::uint32_t Le32(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + i));
  return value;
}

std::uint32_t Be32(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value = (value << 8) | static_cast<unsigned char>(bytes.at(offset + i));
  return value;
}

TEST_F(SampleDataSetTest, PassesTheClientsPresenceCheck) {
  test_support::WorkingDirectory inside(folder_->Path());
  EXPECT_TRUE(files_.Check()) << files_.ErrorText();
}

TEST_F(SampleDataSetTest, EveryLanguageHoldsDistinctTextsAndPairs) {
  test_support::WorkingDirectory inside(folder_->Path());
  core::StringContainer texts(files_, 0);
  std::set<std::string> seen;
  std::size_t served = 0;
  for (int language = 0; language < kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    texts.SetLanguage(language);
    for (int n = 1; n <= kTextCount; ++n) {
      const std::string text = texts.GetText(n);
      ASSERT_EQ(text, SampleText(language, n));
      seen.insert(text);
      ++served;
    }
    for (int n = 1; n <= kPairCount; ++n) {
      const std::string caption = texts.GetPairedText(n, false);
      const std::string message = texts.GetPairedText(n, true);
      ASSERT_EQ(caption, SampleCaption(language, n));
      ASSERT_EQ(message, SampleMessage(language, n));
      seen.insert(caption);
      seen.insert(message);
      served += 2;
    }
    EXPECT_EQ(texts.GetText(kTextCount + 1), "");
    EXPECT_EQ(texts.GetPairedText(kPairCount + 1, false), "");
  }
  for (int n = 1; n <= kCommonTextCount; ++n) {
    EXPECT_EQ(texts.GetCommonText(n), SampleCommonText(n));
    seen.insert(texts.GetCommonText(n));
    ++served;
  }
  EXPECT_EQ(seen.size(), served);
  EXPECT_TRUE(
      std::none_of(seen.begin(), seen.end(), [](const std::string& s) { return s.empty(); }));
  // Swedish and Portuguese texts carry Windows-1252 letters, not UTF-8.
  texts.SetLanguage(2);
  EXPECT_NE(texts.GetPairedText(1, true).find('\xE4'), std::string::npos);
}

TEST_F(SampleDataSetTest, SettingsFileSetsEveryKeyOnce) {
  const char* keys[] = {"HOST",
                        "PORT",
                        "BUILDVERSION",
                        "AUTOACCOUNTNAME",
                        "DDRAWHARDWARE",
                        "FULLSCREEN",
                        "LIGHTING",
                        "SKIPINTRO",
                        "SKIPSOFTPAD",
                        "PAGEFLIPPING",
                        "BLOCKTRANSFER",
                        "FORCEBUFFER",
                        "STAYONTOP",
                        "FORCECLIENTSIZE",
                        "SIZEABLE",
                        "SCALE",
                        "POSITION",
                        "STATICSPRITES",
                        "STATICOBJECTS",
                        "STATICTILES",
                        "LANGUAGE",
                        "KEYBOARD",
                        "WASDKEYS",
                        "ALWAYSGHOST",
                        "FILTER",
                        "FILTERALL",
                        "THEMEFILE",
                        "SOUND",
                        "MUSIC",
                        "SOUNDBUFFERS",
                        "SHOWBALOONS",
                        "SHOWBALOONNAME",
                        "AUTOOPENINVENTORY",
                        "EXTENDEDTOOLTIP",
                        "ELEMENTALICONS",
                        "HOTKEYNOTIFICATIONS",
                        "STATUSWIDGET",
                        "AUTODROPGAMEBARSDAMAGE",
                        "AUTODROPGAMEBARSRECOVER",
                        "AUTODROPGAMEBARSEXP",
                        "MINIMAPMODE",
                        "RADARPOSITION",
                        "RADARCOORDS",
                        "MINIMAPICONS",
                        "MINIMAPGRID",
                        "SHOWSHADOWS",
                        "HEARWHISPER",
                        "INTERACTION",
                        "IDLEDISCONNECT",
                        "LOGCHAT",
                        "LOGFILE",
                        "DEFAULTCOLOR",
                        "NPCCOLOR",
                        "GROUPCOLOR",
                        "DEBUG",
                        "SHOWGRIDCURSOR"};
  ASSERT_EQ(std::size(keys), 56u);

  std::map<std::string, std::vector<std::string>> values;
  const std::string text = Read("config/setup.ini");
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#' || line[0] == '[') continue;
    const std::size_t equals = line.find('=');
    ASSERT_NE(equals, std::string::npos) << line;
    std::string key = line.substr(0, equals);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    values[key].push_back(line.substr(equals + 1));
  }
  EXPECT_EQ(values.size(), 56u);
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    ASSERT_EQ(values[key].size(), 1u);
    if (std::string(key) != "AUTOACCOUNTNAME") EXPECT_FALSE(values[key][0].empty());
  }
  EXPECT_EQ(values["HOST"][0], "127.0.0.1");
  EXPECT_EQ(values["DEBUG"][0], "off");

  // The theme it names is there with both its modules.
  const std::string theme = values["THEMEFILE"][0];
  ASSERT_TRUE(theme.ends_with("000.ini"));
  const std::string base = "gfx/themes/" + theme.substr(0, theme.size() - 7);
  for (const char* ending : {"000.ini", "001.qgf", "002.qgf"})
    EXPECT_TRUE(fs::is_regular_file(folder_->Path() / (base + ending))) << base << ending;
}

TEST_F(SampleDataSetTest, ThemeSetsItsHeaderBeforeItsColours) {
  const std::string ini = Read("gfx/themes/harbour000.ini");
  const char* headers[] = {"ThemeName=",        "ThemeDesc=",           "ThemeAuthor=",
                           "ThemeVersion=1.00", "TargetMajorVersion=0", "TargetMinorVersion=3"};
  const std::size_t firstColour = ini.find("FontColor");
  for (const char* header : headers) {
    SCOPED_TRACE(header);
    const std::size_t at = ini.find(header);
    ASSERT_NE(at, std::string::npos);
    EXPECT_LT(at, firstColour);
  }
  const char* slots[] = {"EDITS",          "CHATEDIT",      "POPUPEDITS",
                         "MENU",           "MENUVERSION",   "TOPBAR",
                         "BOTTOMBAR",      "PANEL",         "PANELLIST",
                         "DIALOG",         "DIALOGSOFT",    "DIALOGCAPTION",
                         "DIALOGLINKOVER", "DIALOGLINK",    "POPUPCAPTION",
                         "POPUP",          "LOCKERITEM",    "LOCKERITEMHIGHLIGHT",
                         "CHATDEFAULT",    "CHATPRIVATE",   "CHATSYSTEM",
                         "CHATWARNING",    "CHATGLOBAL",    "CHATADMIN",
                         "CHATTAB",        "CHATTABACTIVE", "CHATTABHIGHLIGHT"};
  std::string upper = ini;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  for (const char* slot : slots)
    EXPECT_NE(upper.find("\nFONTCOLOR" + std::string(slot) + "="), std::string::npos) << slot;
}

TEST_F(SampleDataSetTest, GraphicsModulesAreResourceModulesWithABitmap) {
  std::vector<std::string> modules;
  for (int n = 1; n <= 25; ++n) modules.push_back(files_.GraphicsFilePath(n));
  modules.push_back("gfx/themes/harbour001.qgf");
  modules.push_back("gfx/themes/harbour002.qgf");
  for (const std::string& module : modules) {
    SCOPED_TRACE(module);
    const std::string bytes = Read(module);
    ASSERT_GT(bytes.size(), 0x200u);
    EXPECT_EQ(bytes.substr(0, 2), "MZ");
    const std::uint32_t pe = Le32(bytes, 0x3C);
    EXPECT_EQ(bytes.substr(pe, 4), std::string("PE\0\0", 4));
  }

  // A real toolchain's dump tool reads the resource tree, when it is installed.
  const std::string dumper = "i686-w64-mingw32-objdump";
  const RunResult dump = Run({dumper, "-p", (folder_->Path() / modules[0]).string()});
  if (dump.exitCode == -1) GTEST_SKIP() << dumper << " is not installed";
  ASSERT_EQ(dump.exitCode, 0);
  EXPECT_NE(dump.output.find("file format pei-i386"), std::string::npos) << dump.output;
  EXPECT_NE(dump.output.find("Entry: ID: 0x000002"), std::string::npos) << dump.output;  // bitmaps
  EXPECT_NE(dump.output.find("Entry: ID: 0x000065"), std::string::npos) << dump.output;  // id 101
}

TEST_F(SampleDataSetTest, SoundsAreWavAndMusicIsStandardMidi) {
  test_support::WorkingDirectory inside(folder_->Path());
  std::vector<std::string> sounds = {files_.EffectPath(1), files_.InstrumentPath(1)};
  for (int variant = 1; variant <= 4; ++variant)
    sounds.push_back(files_.EffectPath2Variant(1, variant));
  for (const std::string& sound : sounds) {
    SCOPED_TRACE(sound);
    const std::string bytes = Read(sound);
    ASSERT_GE(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(Le32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(Le32(bytes, 40), bytes.size() - 44);
    EXPECT_GT(Le32(bytes, 40), 0u);
  }
  for (int n = 1; n <= 41; ++n) {
    SCOPED_TRACE(n);
    const std::string bytes = Read(files_.MusicPath(n));
    ASSERT_GE(bytes.size(), 22u);
    EXPECT_EQ(bytes.substr(0, 4), "MThd");
    EXPECT_EQ(Be32(bytes, 4), 6u);
    EXPECT_EQ(bytes.substr(14, 4), "MTrk");
    EXPECT_EQ(Be32(bytes, 18), bytes.size() - 22);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), std::string("\xFF\x2F\x00", 3));
  }
}

TEST(SampleDataProgramTest, WritesTheSetIntoItsOneArgument) {
  const std::string program = QUARVEL_BINARY_DIR "/tools/sampledata/sampledata";
  test_support::TempFolder folder;
  const fs::path target = folder.Path() / "new folder";
  EXPECT_EQ(Run({program, target.string()}).exitCode, 0);
  EXPECT_TRUE(fs::is_regular_file(target / "config/setup.ini"));

  EXPECT_EQ(Run({program}).exitCode, 2);
  EXPECT_EQ(Run({program, "a", "b"}).exitCode, 2);
  // A folder that cannot be made: a file stands in its way.
  folder.Write("blocked", "x");
  EXPECT_EQ(Run({program, (folder.Path() / "blocked").string()}).exitCode, 1);
}

}  // namespace
}  // namespace sampledata
