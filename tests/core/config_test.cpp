/*
 * Tests Config, which reads config/setup.ini under a folder. Each case writes a fresh temporary
 * folder and builds a Config from it in client or configuration-program mode. The checks cover
 * defaults, every value form, the range corrections applied after reading, and the counters of
 * accepted lines: those counted towards the 50 keys, the six kept apart, and their total. They
 * also cover the theme file name in each mode, the program directory and screen folder, a
 * case-insensitive file name, and large, binary and malformed files.
 */
#include "core/config.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace core {
namespace {

using Mode = Config::Mode;

// Reads the settings text as the file config/setup.ini of a fresh folder.
Config ReadSettings(std::string_view text, Mode mode = Mode::Client) {
  // The third argument is the program path; its parent directory becomes the exe directory, here
  // the folder itself.
  test_support::TempFolder folder;
  folder.Write("config/setup.ini", text);
  return Config(mode, folder.Path(), folder.Path() / "quarvel");
}

// The same layout with no settings file, the case in which every value keeps its default.
Config ReadNoFile(Mode mode = Mode::Client) {
  test_support::TempFolder folder;
  return Config(mode, folder.Path(), folder.Path() / "quarvel");
}

using Getter = std::function<std::int32_t(const Config&)>;

// `key` only labels failure messages.
struct NamedGetter {
  const char* key;
  Getter get;
  std::int32_t expected;
};

TEST(ConfigTest, EveryNumberAndSwitchStartsAtItsDefault) {
  const NamedGetter rows[] = {
      {"PORT", &Config::GetPort, 8078},
      {"BUILDVERSION", &Config::GetBuildVersion, -1},
      {"DDRAWHARDWARE", &Config::GetDDrawHardware, 0},
      {"FULLSCREEN", &Config::GetFullscreen, 0},
      {"LIGHTING", &Config::GetLighting, 2},
      {"SKIPINTRO", &Config::GetSkipIntro, 1},
      {"SKIPSOFTPAD", &Config::GetSkipSoftPad, 1},
      {"PAGEFLIPPING", &Config::GetPageFlipping, 1},
      {"BLOCKTRANSFER", &Config::GetBlockTransfer, 0},
      {"FORCEBUFFER", &Config::GetForceBuffer, 0},
      {"STAYONTOP", &Config::GetStayOnTop, 0},
      {"FORCECLIENTSIZE", &Config::GetForceClientSize, 0},
      {"SIZEABLE", &Config::GetSizeable, 1},
      {"SCALE", &Config::GetScale, 1},
      {"STATICSPRITES", &Config::GetStaticSprites, 1},
      {"STATICOBJECTS", &Config::GetStaticObjects, 1},
      {"STATICTILES", &Config::GetStaticTiles, 1},
      {"LANGUAGE", &Config::GetLanguage, 0},
      {"KEYBOARD", &Config::GetKeyboard, 0},
      {"WASDKEYS", &Config::GetWasdKeys, 0},
      {"ALWAYSGHOST", &Config::GetAlwaysGhost, 0},
      {"FILTER", &Config::GetFilter, 1},
      {"FILTERALL", &Config::GetFilterAll, 0},
      {"SOUND", &Config::GetSound, 100},
      {"MUSIC", &Config::GetMusic, 50},
      {"SOUNDBUFFERS", &Config::GetSoundBuffers, 6},
      {"SHOWBALOONS", &Config::GetShowBaloons, 1},
      {"SHOWBALOONNAME", &Config::GetShowBaloonName, 1},
      {"AUTOOPENINVENTORY", &Config::GetAutoOpenInventory, 1},
      {"EXTENDEDTOOLTIP", &Config::GetExtendedTooltip, 1},
      {"ELEMENTALICONS", &Config::GetElementalIcons, 1},
      {"HOTKEYNOTIFICATIONS", &Config::GetHotkeyNotifications, 1},
      {"STATUSWIDGET", &Config::GetStatusWidget, 0},
      {"AUTODROPGAMEBARSDAMAGE", &Config::GetAutoDropGamebarsDamage, 1},
      {"AUTODROPGAMEBARSRECOVER", &Config::GetAutoDropGamebarsRecover, 1},
      {"AUTODROPGAMEBARSEXP", &Config::GetAutoDropGamebarsExp, 0},
      {"MINIMAPMODE", &Config::GetMiniMapMode, 0},
      {"RADARPOSITION", &Config::GetRadarPosition, 0},
      {"RADARCOORDS", &Config::GetRadarCoords, 0},
      {"MINIMAPICONS", &Config::GetMiniMapIcons, 1},
      {"MINIMAPGRID", &Config::GetMiniMapGrid, 0},
      {"SHOWSHADOWS", &Config::GetShowShadows, 1},
      {"HEARWHISPER", &Config::GetHearWhisper, 1},
      {"INTERACTION", &Config::GetInteraction, 1},
      {"IDLEDISCONNECT", &Config::GetIdleDisconnect, 0},
      {"LOGCHAT", &Config::GetLogChat, 0},
      {"DEFAULTCOLOR", &Config::GetDefaultColor, 0},
      {"NPCCOLOR", &Config::GetNpcColor, 4},
      {"GROUPCOLOR", &Config::GetGroupColor, 2},
      {"DEBUG", &Config::GetDebug, 0},
      {"SHOWGRIDCURSOR", &Config::GetShowGridCursor, 1},
  };
  // A missing file and a file of only comments both leave the defaults.
  for (const Config& config : {ReadNoFile(), ReadSettings("# nothing set\n[CONNECTION]\n")}) {
    // Each row is checked against both configs, the missing file and the comments-only file.
    for (const auto& row : rows) EXPECT_EQ(row.get(config), row.expected) << row.key;
    EXPECT_EQ(config.GetHost(), "");
    EXPECT_EQ(config.GetAutoAccountName(), "");
    EXPECT_EQ(config.GetLogFile(), "chatlog.txt");
    // The default position is {-1, -1}, the same value that "center" sets below.
    EXPECT_EQ(config.GetPosition(), (platform::Point{-1, -1}));
    // The saved volumes start equal to the music and sound defaults, 50 and 100.
    EXPECT_EQ(config.GetSavedMusic(), 50);
    EXPECT_EQ(config.GetSavedSound(), 100);
    EXPECT_EQ(config.GetTotalFound(), 0);
  }
}

struct ValueCase {
  const char* text;
  Getter get;
  std::int32_t expected;
  int counted;  // lines counted towards the 50 keys
  int apart;    // lines of the six keys counted apart
};

// Every value form, the corrections after reading, and the lines the reader
// refuses. Each case is a file of its own.
TEST(ConfigTest, ValueFormsAndCorrections) {
  // A refused line leaves the default and counts zero. BuildVersion, SkipIntro and Debug count
  // apart. Lighting=258 keeps only 258 & 0xFF = 2. Music=1 is read as the switch "on" and gives
  // 100. Scale 0 and 9 become 1 and 4. "Scale=2=3" keeps 2 because the value ends at the second
  // '='. Carriage returns are skipped like blanks.
  const ValueCase cases[] = {
      // number: digits only, leading zeros allowed
      {"Port=8079", &Config::GetPort, 8079, 1, 0},
      {"Port=0008079", &Config::GetPort, 8079, 1, 0},
      {"Port=2147483647", &Config::GetPort, 2147483647, 1, 0},
      {"Port=80 78", &Config::GetPort, 8078, 0, 0},
      {"Port=+80", &Config::GetPort, 8078, 0, 0},
      {"Port=0x50", &Config::GetPort, 8078, 0, 0},
      {"Port=\t80", &Config::GetPort, 8078, 0, 0},
      {"BuildVersion=-3", &Config::GetBuildVersion, -1, 0, 0},
      {"BuildVersion=0", &Config::GetBuildVersion, 0, 0, 1},
      // byte number: only the low 8 bits; no correction
      {"Lighting=258", &Config::GetLighting, 2, 1, 0},
      {"Lighting=7", &Config::GetLighting, 7, 1, 0},
      // switch: exactly on, off, 1 or 0 in any case
      {"Fullscreen=on", &Config::GetFullscreen, 1, 1, 0},
      {"Fullscreen=1", &Config::GetFullscreen, 1, 1, 0},
      {"Sizeable=OFF", &Config::GetSizeable, 0, 1, 0},
      {"Sizeable=0", &Config::GetSizeable, 0, 1, 0},
      {"Sizeable=no", &Config::GetSizeable, 1, 0, 0},
      {"Sizeable=true", &Config::GetSizeable, 1, 0, 0},
      {"Sizeable=00", &Config::GetSizeable, 1, 0, 0},
      {"SkipIntro=off", &Config::GetSkipIntro, 0, 0, 1},
      {"Debug = On", &Config::GetDebug, 1, 0, 1},
      // volume: a switch first, then a number lowered to 100
      {"Music=1", &Config::GetMusic, 100, 1, 0},
      {"Music=10", &Config::GetMusic, 10, 1, 0},
      {"Music=0", &Config::GetMusic, 0, 1, 0},
      {"Music=off", &Config::GetMusic, 0, 1, 0},
      {"Music=250", &Config::GetMusic, 100, 1, 0},
      {"Music=On", &Config::GetMusic, 100, 1, 0},
      {"Music=-5", &Config::GetMusic, 50, 0, 0},
      {"SoundBuffers=1", &Config::GetSoundBuffers, 6, 1, 0},
      {"SoundBuffers=off", &Config::GetSoundBuffers, 2, 1, 0},
      {"SoundBuffers=9", &Config::GetSoundBuffers, 6, 1, 0},
      {"Sound Buffers = 4", &Config::GetSoundBuffers, 4, 1, 0},
      // colour: default means 0; no range check
      {"DefaultColor=default", &Config::GetDefaultColor, 0, 1, 0},
      {"GroupColor=DeFaUlT", &Config::GetGroupColor, 0, 1, 0},
      {"NpcColor=9", &Config::GetNpcColor, 9, 1, 0},
      {"NpcColor=red", &Config::GetNpcColor, 4, 0, 0},
      {"StatusWidget=default", &Config::GetStatusWidget, 0, 1, 0},
      // corrections
      {"StatusWidget=12", &Config::GetStatusWidget, 3, 1, 0},
      {"Language=3", &Config::GetLanguage, 3, 1, 0},
      {"Language=4", &Config::GetLanguage, 0, 1, 0},
      {"Keyboard=7", &Config::GetKeyboard, 0, 1, 0},
      {"Scale=0", &Config::GetScale, 1, 1, 0},
      {"Scale=3", &Config::GetScale, 3, 1, 0},
      {"Scale=9", &Config::GetScale, 4, 1, 0},
      {"MiniMapMode=5", &Config::GetMiniMapMode, 2, 1, 0},
      {"RadarPosition=8", &Config::GetRadarPosition, 3, 1, 0},
      // key spelling: case and blanks do not matter, tabs do; only the
      // very first character makes a comment or a section head
      {"  sCaLe  =  2  ", &Config::GetScale, 2, 1, 0},
      {"S c a l e=2", &Config::GetScale, 2, 1, 0},
      {"\tScale=2", &Config::GetScale, 1, 0, 0},
      {" #Scale=2", &Config::GetScale, 1, 0, 0},
      {"#Scale=2", &Config::GetScale, 1, 0, 0},
      {"[Scale=2]", &Config::GetScale, 1, 0, 0},
      {"Scale=", &Config::GetScale, 1, 0, 0},
      {"Scale=   ", &Config::GetScale, 1, 0, 0},
      {"Scale", &Config::GetScale, 1, 0, 0},
      {"Scales=2", &Config::GetScale, 1, 0, 0},
      {"Scale=2=3", &Config::GetScale, 2, 1, 0},
      {"Sc\rale=2\r", &Config::GetScale, 2, 1, 0},
      // a later accepted line wins; a refused one changes nothing
      {"Scale=2\nScale=3", &Config::GetScale, 3, 2, 0},
      {"Scale=2\nScale=x", &Config::GetScale, 2, 1, 0},
      // a number too large for 32 bits refuses only its own line
      {"Port=2147483648\nScale=2", &Config::GetScale, 2, 1, 0},
      {"Port=99999999999", &Config::GetPort, 8078, 0, 0},
      {"Music=99999999999", &Config::GetMusic, 50, 0, 0},
      {"NpcColor=99999999999", &Config::GetNpcColor, 4, 0, 0},
  };
  // Every case still reads successfully, and the total is always counted plus apart.
  for (const auto& c : cases) {
    const Config config = ReadSettings(c.text);
    EXPECT_TRUE(config.GetReadResult()) << c.text;
    EXPECT_EQ(c.get(config), c.expected) << c.text;
    EXPECT_EQ(config.GetCountedFound(), c.counted) << c.text;
    EXPECT_EQ(config.GetOtherFound(), c.apart) << c.text;
    EXPECT_EQ(config.GetTotalFound(), c.counted + c.apart) << c.text;
  }
}

// Values lose their outer blanks but keep their case and inner blanks, and end at a second '='. An
// empty Host is kept as "" but not counted, while an empty LogFile keeps "chatlog.txt".
// AutoAccountName counts apart.
TEST(ConfigTest, TextValuesKeepTheirCaseAndStopAtASecondEquals) {
  const struct {
    const char* text;
    std::function<std::string(const Config&)> get;
    const char* expected;
  } cases[] = {
      {"Host = Play.Example.net  ", &Config::GetHost, "Play.Example.net"},
      {"Host=10.0.0.1=8078", &Config::GetHost, "10.0.0.1"},
      {"Host=", &Config::GetHost, ""},
      {"Host=a b", &Config::GetHost, "a b"},
      {"AutoAccountName=Bob", &Config::GetAutoAccountName, "Bob"},
      {"LogFile=My Log.TXT", &Config::GetLogFile, "My Log.TXT"},
      {"LogFile=", &Config::GetLogFile, "chatlog.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.get(ReadSettings(c.text)), c.expected) << c.text;
  EXPECT_EQ(ReadSettings("Host=").GetCountedFound(), 0);
  EXPECT_EQ(ReadSettings("AutoAccountName=Bob").GetOtherFound(), 1);
}

// Only "x,y" of unsigned digits with no blanks and a 32-bit y is accepted. "center" sets x to -1
// and "desktop" sets x to -2, both leaving y as it was.
TEST(ConfigTest, PositionForms) {
  const struct {
    const char* text;
    platform::Point expected;
    int counted;
  } cases[] = {
      {"Position=100,20", {100, 20}, 1},
      {"Position=center", {-1, -1}, 1},
      {"Position=DeskTop", {-2, -1}, 1},
      // CENTER and DESKTOP leave y as an earlier line set it
      {"Position=100,20\nPosition=Desktop", {-2, 20}, 2},
      {"Position=100, 20", {-1, -1}, 0},
      {"Position=,20", {-1, -1}, 0},
      {"Position=100,", {-1, -1}, 0},
      {"Position=-100,20", {-1, -1}, 0},
      {"Position=100,20,5", {-1, -1}, 0},
      {"Position=100", {-1, -1}, 0},
      {"Position=100,99999999999", {-1, -1}, 0},
  };
  for (const auto& c : cases) {
    const Config config = ReadSettings(c.text);
    EXPECT_EQ(config.GetPosition(), c.expected) << c.text;
    EXPECT_EQ(config.GetCountedFound(), c.counted) << c.text;
  }
}

// The client appends ".ini" unless the name already ends in lower-case ".ini", so "WOOD000.INI"
// becomes "WOOD000.INI.ini". A file without ThemeFile gives ".ini", and no file gives "". The
// configuration program keeps the name as written.
TEST(ConfigTest, OnlyTheClientCompletesTheThemeFileName) {
  const struct {
    const char* text;  // nullptr: no settings file
    Mode mode;
    const char* expected;
  } cases[] = {
      {"ThemeFile=wood000", Mode::Client, "wood000.ini"},
      {"ThemeFile=wood000.ini", Mode::Client, "wood000.ini"},
      {"ThemeFile=WOOD000.INI", Mode::Client, "WOOD000.INI.ini"},
      {"ThemeFile=default", Mode::Client, "default.ini"},
      {"Port=1", Mode::Client, ".ini"},
      {nullptr, Mode::Client, ""},
      {"ThemeFile=wood000", Mode::ConfigurationProgram, "wood000"},
      {"Port=1", Mode::ConfigurationProgram, ""},
      {nullptr, Mode::ConfigurationProgram, ""},
  };
  for (const auto& c : cases) {
    const Config config = c.text ? ReadSettings(c.text, c.mode) : ReadNoFile(c.mode);
    EXPECT_EQ(config.GetThemeFile(), c.expected) << (c.text ? c.text : "(no file)");
  }
}

TEST(ConfigTest, ConfigurationProgramAppliesTheSameCorrections) {
  // Scale 9 becomes 4, Language 8 becomes 0 and SoundBuffers 1 becomes 6, as in client mode.
  const Config config =
      ReadSettings("Scale=9\nLanguage=8\nSoundBuffers=1", Mode::ConfigurationProgram);
  EXPECT_EQ(config.GetScale(), 4);
  EXPECT_EQ(config.GetLanguage(), 0);
  EXPECT_EQ(config.GetSoundBuffers(), 6);
}

TEST(ConfigTest, LineEndingsDoNotChangeWhatIsRead) {
  // The blank line is skipped in both forms, so each gives three counted keys.
  const std::string lf = "Port=81\nScale=2\n\nMusic=10";
  const std::string crlf = "Port=81\r\nScale=2\r\n\r\nMusic=10\r\n";
  for (const std::string& text : {lf, crlf}) {
    const Config config = ReadSettings(text);
    EXPECT_EQ(config.GetPort(), 81);
    EXPECT_EQ(config.GetScale(), 2);
    EXPECT_EQ(config.GetMusic(), 10);
    EXPECT_EQ(config.GetCountedFound(), 3);
  }
}

// A complete file as the configuration program writes it: every key once.
std::string EveryKeyOnce() {
  // 56 lines, one per key: 50 count towards the keys and 6 are counted apart.
  return "Host=localhost\nPort=8078\nDdrawHardware=on\nFullscreen=off\nLighting=2\n"
         "Pageflipping=on\nBlockTransfer=off\nForceBuffer=off\nStayOnTop=off\n"
         "ForceClientSize=off\nSizeable=on\nScale=1\nPosition=center\nStaticSprites=on\n"
         "StaticObjects=on\nStaticTiles=on\nLanguage=0\nKeyboard=0\nWasdKeys=off\n"
         "AlwaysGhost=off\nFilter=on\nFilterAll=off\nThemeFile=default\nSound=on\nMusic=50\n"
         "SoundBuffers=6\nShowBaloons=on\nShowBaloonName=on\nAutoOpenInventory=on\n"
         "ExtendedTooltip=on\nElementalIcons=on\nHotkeyNotifications=on\nStatusWidget=0\n"
         "AutoDropGamebarsDamage=on\nAutoDropGamebarsRecover=on\nAutoDropGamebarsExp=off\n"
         "MiniMapMode=0\nRadarPosition=0\nRadarCoords=off\nMiniMapIcons=on\nMiniMapGrid=off\n"
         "ShowShadows=on\nHearWhisper=on\nInteraction=on\nIdleDisconnect=off\nLogChat=off\n"
         "LogFile=chatlog.txt\nDefaultColor=default\nNpcColor=default\nGroupColor=default\n"
         "BuildVersion=0\nAutoAccountName=0\nSkipintro=on\nSkipsoftpad=on\nDebug=off\n"
         "ShowGridCursor=on\n";
}

TEST(ConfigTest, CountsEveryAcceptedLine) {
  const Config complete = ReadSettings(EveryKeyOnce());
  EXPECT_EQ(complete.GetCountedFound(), 50);
  EXPECT_EQ(complete.GetOtherFound(), 6);
  EXPECT_EQ(complete.GetTotalFound(), 56);

  // A repeated key is counted again (51), and its later value wins.
  const Config repeated = ReadSettings(EveryKeyOnce() + "Port=8079\n");
  EXPECT_EQ(repeated.GetCountedFound(), 51);
  EXPECT_EQ(repeated.GetPort(), 8079);
}

TEST(ConfigTest, SavedVolumesAreTheVolumesAsRead) {
  // "off" reads as volume 0, and the saved copy takes that value rather than the default.
  const Config config = ReadSettings("Music=off\nSound=30");
  EXPECT_EQ(config.GetSavedMusic(), 0);
  EXPECT_EQ(config.GetSavedSound(), 30);
}

TEST(ConfigTest, ProgramDirectoryAndScreenFolder) {
  test_support::TempFolder folder;
  const std::filesystem::path program = folder.Path() / "bin" / "quarvel";
  std::filesystem::create_directories(program.parent_path());
  // The exe directory is the program's parent with a trailing '/'. The screen folder is looked up
  // at construction, so a second Config is built after the folder is created.
  const Config without(Mode::Client, folder.Path(), program);
  EXPECT_EQ(without.GetExeDirectory(), (folder.Path() / "bin").string() + "/");
  EXPECT_FALSE(without.HasScreenFolder());

  std::filesystem::create_directory(folder.Path() / "bin" / "screen");
  EXPECT_TRUE(Config(Mode::Client, folder.Path(), program).HasScreenFolder());

  // By default the program is this process's own executable.
  const std::string own = Config(Mode::Client, folder.Path()).GetExeDirectory();
  ASSERT_FALSE(own.empty());
  EXPECT_EQ(own.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(own));
}

TEST(ConfigTest, FindsTheFileWhateverTheCaseOfItsName) {
  test_support::TempFolder folder;
  // Both the folder and the file name differ in case from config/setup.ini and are still found.
  folder.Write("Config/SETUP.INI", "Scale=2");
  const Config config(Mode::Client, folder.Path(), folder.Path() / "quarvel");
  EXPECT_TRUE(config.GetReadResult());
  EXPECT_EQ(config.GetScale(), 2);
}

// A settings file of several megabytes: filler lines, a value of a megabyte
// and the settings at the end are all read as in a small one.
TEST(ConfigTest, ALargeFileIsReadWhole) {
  // Each round appends four filler lines that match no key, until the text passes 4 MiB, so only
  // the three lines at the end count.
  std::string text;
  while (text.size() < (4u << 20)) text += "# a comment line\nUnknownKey=1\n\r\n[Section]\n";
  const std::string host(1u << 20, 'h');
  text += "Host=" + host + "\r\nPort=8079\nScale=3";
  const Config config = ReadSettings(text);
  EXPECT_TRUE(config.GetReadResult());
  EXPECT_EQ(config.GetHost(), host);
  EXPECT_EQ(config.GetPort(), 8079);
  EXPECT_EQ(config.GetScale(), 3);
  EXPECT_EQ(config.GetTotalFound(), 3);
}

// Files that are no settings file at all: the reader stays inside its
// buffer (the sanitizer build checks that) and keeps the defaults.
TEST(ConfigTest, UnreadableAndMalformedFiles) {
  test_support::TempFolder folder;
  // A directory where the file should be fails the read and gives the theme "", as with no file.
  // An empty file reads successfully and gives ".ini".
  std::filesystem::create_directories(folder.Path() / "config" / "setup.ini");
  const Config directory(Mode::Client, folder.Path(), folder.Path() / "quarvel");
  EXPECT_FALSE(directory.GetReadResult());
  EXPECT_EQ(directory.GetThemeFile(), "");

  const Config empty = ReadSettings("");
  EXPECT_TRUE(empty.GetReadResult());
  EXPECT_EQ(empty.GetTotalFound(), 0);
  EXPECT_EQ(empty.GetThemeFile(), ".ini");

  std::string garbage;
  // Arbitrary bytes followed by a newline: the Scale line after them must still be found, while
  // Port keeps its default.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
  const Config binary = ReadSettings(garbage + "\nScale=2\n");
  EXPECT_TRUE(binary.GetReadResult());
  EXPECT_EQ(binary.GetPort(), 8078);
  EXPECT_EQ(binary.GetScale(), 2);

  // A key of a megabyte matches nothing. The megabyte Host value and Scale are still read, giving
  // two counted lines.
  const std::string longText(1 << 20, 'a');
  const Config longLines =
      ReadSettings(longText + "=" + longText + "\nHost=" + longText + "\nScale=3");
  EXPECT_EQ(longLines.GetHost(), longText);
  EXPECT_EQ(longLines.GetScale(), 3);
  EXPECT_EQ(longLines.GetCountedFound(), 2);
}

}  // namespace
}  // namespace core
