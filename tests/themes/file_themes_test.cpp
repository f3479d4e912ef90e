/*
 * Tests a theme reader that is built with a folder and a required major and minor version. ReadIni
 * parses one ini file alone: header lines, texts and colour lines. Load also checks the ini file's
 * name and then looks for the two module files beside it. ScanFolder lists the valid, complete
 * themes in the folder. The fixture writes files into a temporary folder through WriteTheme and
 * ReadText and builds readers with MakeReader, so each test starts from a fresh reader. The static
 * helpers CleanText, BaseName and HexDigitValue are tested on their own. Two tests measure
 * allocation or depend on the folder listing's own order.
 */
#include "themes/file_themes.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "support/allocation_meter.h"
#include "support/temp_folder.h"

namespace themes {
namespace {

using Slot = ThemeColorSlot;

// Six header lines that make a valid theme targeting 0.3, with a name and an author longer than
// three characters; most tests start from this text and append colour lines to it.
constexpr std::string_view kHeader =
    "ThemeName=Old Wood\n"
    "ThemeDesc=A Brown Look\n"
    "ThemeAuthor=Jane Doe\n"
    "ThemeVersion=1.00\n"
    "TargetMajorVersion=0\n"
    "TargetMinorVersion=3\n";

class FileThemesTest : public testing::Test {
 protected:
  // The trailing slash matters because the reader's file paths are the folder text followed by a
  // file name, as the module paths expected in LoadsAValidTheme show.
  std::string Folder() const { return folder_.Path().string() + "/"; }

  // The three files of a theme; the modules' contents do not matter here.
  void WriteTheme(const std::string& base, std::string_view ini, bool module1 = true,
                  bool module2 = true) const {
    // The module flags let a test leave out 001 or 002 so that Load fails on that file; only the
    // modules' existence is checked, which is why two bytes of content are enough.
    folder_.Write(base + "000.ini", ini);
    if (module1) folder_.Write(base + "001.qgf", "MZ");
    if (module2) folder_.Write(base + "002.qgf", "MZ");
  }
  // The default required version 0.3 equals kHeader's target, so a theme made from kHeader is not
  // outdated unless a test passes another pair.
  FileThemes MakeReader(std::int16_t major = 0, std::int16_t minor = 3) const {
    return FileThemes(Folder(), major, minor);
  }
  // Reads ini text as a theme file; the reader is left as the read left it.
  FileThemes ReadText(std::string_view ini, std::int16_t major = 0, std::int16_t minor = 3) const {
    // Every call overwrites the same probe file, and ReadIni skips the name and module checks, so
    // only the ini text decides the outcome; callers inspect IsLoaded rather than the discarded
    // return value.
    folder_.Write("probe000.ini", ini);
    FileThemes reader = MakeReader(major, minor);
    reader.ReadIni("probe000.ini");
    return reader;
  }

  test_support::TempFolder folder_;
};

// A full load: name and description come back lower-cased while the author keeps its case,
// "#102030" is stored with its first byte lowest as 0x302010, and ChatWarning, which the file does
// not set, keeps its default.
TEST_F(FileThemesTest, LoadsAValidTheme) {
  WriteTheme("wood", std::string(kHeader) + "ThemeCoAuthor=Max Power\nFontColorMenu=#102030\n");
  FileThemes reader = MakeReader();
  ASSERT_TRUE(reader.Load("wood000.ini"));
  EXPECT_TRUE(reader.IsLoaded());
  EXPECT_FALSE(reader.IsOutdated());
  EXPECT_EQ(reader.GetErrorText(), "");
  EXPECT_EQ(reader.GetName(), "old wood");
  EXPECT_EQ(reader.GetDescription(), "a brown look");
  EXPECT_EQ(reader.GetAuthor(), "Jane Doe");
  EXPECT_EQ(reader.GetCoAuthors(), (std::array<std::string, 3>{"Max Power", "", ""}));
  EXPECT_EQ(reader.GetVersionText(), "1.00");
  EXPECT_EQ(reader.GetTargetMajor(), 0);
  EXPECT_EQ(reader.GetTargetMinor(), 3);
  EXPECT_EQ(reader.GetModule1Path(), Folder() + "wood001.qgf");
  EXPECT_EQ(reader.GetModule2Path(), Folder() + "wood002.qgf");
  EXPECT_EQ(reader.GetColor(Slot::Menu), 0x302010u);
  EXPECT_EQ(reader.GetColor(Slot::ChatWarning), 0x505AF0u);
}

// A theme file of several megabytes: a description of a megabyte and the
// colours at the end are all read as in a small one.
TEST_F(FileThemesTest, ALargeFileIsReadWhole) {
  // More than 4 MiB of CRLF filler with comment lines, unknown keys and blank lines; the
  // description and colour come last, so reading them shows the whole file was parsed.
  std::string ini(kHeader);
  while (ini.size() < (4u << 20)) ini += "# filler\r\nThemeUnknown=1\r\n\r\n";
  ini += "ThemeDesc=" + std::string(1u << 20, 'd') + "\nFontColorMenu=#102030";
  WriteTheme("large", ini);
  FileThemes reader = MakeReader();
  ASSERT_TRUE(reader.Load("large000.ini"));
  EXPECT_EQ(reader.GetName(), "old wood");
  // The megabyte description is cut to 64 characters and lower-cased, exactly as a short one is.
  EXPECT_EQ(reader.GetDescription(), std::string(64, 'd'));
  EXPECT_EQ(reader.GetColor(Slot::Menu), 0x302010u);
}

// A reader that has loaded nothing already answers every slot with its default colour and reports
// no theme loaded.
TEST_F(FileThemesTest, StartsWithTheDefaultColours) {
  const FileThemes reader = MakeReader();
  EXPECT_FALSE(reader.IsLoaded());
  const std::pair<Slot, ThemeColor> samples[] = {
      {Slot::Edits, 0x000000},         {Slot::PopupEdits, 0xB4C8DC},
      {Slot::MenuVersion, 0x96AABE},   {Slot::DialogCaption, 0xC8F0F0},
      {Slot::LockerItem, 0x648282},    {Slot::LockerItemHighlight, 0xBEBEC8},
      {Slot::ChatPrivate, 0xA5C8CD},   {Slot::ChatWarning, 0x505AF0},
      {Slot::ChatTabActive, 0xFFFFFF}, {Slot::ChatTabHighlight, 0xAAC8DC},
  };
  for (const auto& [slot, colour] : samples)
    EXPECT_EQ(reader.GetColor(slot), colour) << static_cast<int>(slot);
}

// Each case first loads wood successfully, so the checks show that a failed Load clears the loaded
// state and the name. An empty name or any casing of "default" fails with no error text. Any other
// bad name, including a wrong-case suffix, a subfolder, a relative path or an embedded NUL, fails
// as a wrong ini filename. The missing-file errors name the ini, then 001, then 002, in that
// order.
TEST_F(FileThemesTest, LoadRefusesNamesAndMissingFiles) {
  WriteTheme("wood", kHeader);
  WriteTheme("bare", kHeader, true, false);
  WriteTheme("none", kHeader, false, false);
  std::filesystem::create_directory(folder_.Path() / "sub");
  WriteTheme("sub/deep", kHeader);
  // The explicit length of 17 keeps the NUL and the bytes after it in the name; a plain literal
  // would stop at the NUL.
  const std::string withNul("wood\0/../x000.ini", 17);
  const struct {
    std::string name;
    std::string error;
  } cases[] = {
      {"", ""},
      {"abc", ""},
      {"default", ""},
      {"Default", ""},
      {"DEFAULT", ""},
      {"wood000.INI", "Wrong ini filename (wood000.INI)"},
      {"abc000.ini", "Wrong ini filename (abc000.ini)"},
      {"wood.ini", "Wrong ini filename (wood.ini)"},
      {"sub/deep000.ini", "Wrong ini filename (sub/deep000.ini)"},
      {"../../etc/wood000.ini", "Wrong ini filename (../../etc/wood000.ini)"},
      {withNul, "Wrong ini filename (" + withNul + ")"},
      {"gone000.ini", "Missing theme 000.ini"},
      {"none000.ini", "Missing theme 001.qgf"},
      {"bare000.ini", "Missing theme 002.qgf"},
  };
  for (const auto& c : cases) {
    FileThemes reader = MakeReader();
    ASSERT_TRUE(reader.Load("wood000.ini"));
    EXPECT_FALSE(reader.Load(c.name)) << c.name;
    EXPECT_FALSE(reader.IsLoaded()) << c.name;
    EXPECT_EQ(reader.GetErrorText(), c.error) << c.name;
    EXPECT_EQ(reader.GetName(), "") << c.name;
  }
}

// The ini name must end in lower-case "000.ini", but the module files are found whatever their
// case, and the paths reported keep the case found on disk.
TEST_F(FileThemesTest, FindsTheFilesWhateverTheCaseOfTheirNames) {
  folder_.Write("wood000.ini", kHeader);
  folder_.Write("Wood001.QGF", "MZ");
  folder_.Write("WOOD002.qgf", "MZ");
  FileThemes reader = MakeReader();
  ASSERT_TRUE(reader.Load("wood000.ini"));
  EXPECT_EQ(reader.GetModule1Path(), Folder() + "Wood001.QGF");
  EXPECT_EQ(reader.GetModule2Path(), Folder() + "WOOD002.qgf");
}

// "Theme Name" with blanks matches ThemeName, and the value "Old Wood " is trimmed and lowered; in
// "a=b" everything from the second "=" on is dropped, leaving "a".
TEST_F(FileThemesTest, HeaderLines) {
  // Keys ignore case and blanks; a second "=" ends the value.
  const FileThemes spaced = ReadText(
      " Theme Name = Old Wood \nTHEMEDESC=a=b\nthemeauthor=Jane Doe\nThemeVersion=1.00\n"
      "TargetMajorVersion=0\nTargetMinorVersion=3\n");
  EXPECT_TRUE(spaced.IsLoaded());
  EXPECT_EQ(spaced.GetName(), "old wood");
  EXPECT_EQ(spaced.GetDescription(), "a");

  // A version that is not digits only is no header line: five are too few.
  const FileThemes lettered = ReadText(
      "ThemeName=Old Wood\nThemeDesc=x\nThemeAuthor=Jane Doe\nThemeVersion=1.00\n"
      "TargetMajorVersion=1a\nTargetMinorVersion=3\n");
  // With "1a" rejected only five header lines remain, so the theme is invalid and the target major
  // keeps its initial 0.
  EXPECT_FALSE(lettered.IsLoaded());
  EXPECT_EQ(lettered.GetTargetMajor(), 0);

  // Six header lines but a name or author of three characters: invalid.
  const FileThemes shortAuthor = ReadText(
      "ThemeName=Old Wood\nThemeDesc=x\nThemeAuthor=Jo\nThemeVersion=1.00\n"
      "TargetMajorVersion=0\nTargetMinorVersion=3\n");
  EXPECT_FALSE(shortAuthor.IsLoaded());

  // Repeated header lines count each time.
  const FileThemes repeated = ReadText(
      "ThemeName=Old Wood\nThemeName=New Wood\nThemeName=Red Wood\nThemeAuthor=Jane Doe\n"
      "ThemeAuthor=Jane Doe\nThemeAuthor=Jane Roe\n");
  // Three names and three authors make six counted header lines, enough for validity even with no
  // description or version line; the last value of each key wins.
  EXPECT_TRUE(repeated.IsLoaded());
  EXPECT_EQ(repeated.GetName(), "red wood");
  EXPECT_EQ(repeated.GetAuthor(), "Jane Roe");
}

// Names and authors are cut to 24 characters and the description to 64. CleanText capitalises the
// author's first letter, while the name and the description are lowered afterwards.
TEST_F(FileThemesTest, TextsAreCleanedCutAndCased) {
  const std::string longName(30, 'x');
  const FileThemes reader =
      ReadText("ThemeName=" + longName + "\nThemeDesc=" + std::string(70, 'D') +
               "\nThemeAuthor=" + longName +
               "\nThemeVersion=1.0\nTargetMajorVersion=0\nTargetMinorVersion=3\n"
               "ThemeCoAuthor=Ann Lee\nThemeCoAuthor=Bo\nThemeCoAuthor=" +
               longName + "\nThemeCoAuthor=Cy Young\nThemeCoAuthor=Dee Dee\n");
  EXPECT_EQ(reader.GetName(), std::string(24, 'x'));
  EXPECT_EQ(reader.GetAuthor(), "X" + std::string(23, 'x'));
  EXPECT_EQ(reader.GetDescription(), std::string(64, 'd'));
  // Three characters are not a co-author; a fourth co-author finds no slot.
  EXPECT_EQ(reader.GetCoAuthors(),
            (std::array<std::string, 3>{"Ann Lee", "X" + std::string(23, 'x'), "Cy Young"}));
  // A version text of other than four characters reads as 0.01.
  EXPECT_EQ(reader.GetVersionText(), "0.01");
}

// Cleaning as the expected values show: runs of blanks or underscores collapse to one character,
// punctuation other than "-", "." and "/" is dropped, bytes above 127 and control characters are
// dropped, and a text made only of dropped characters becomes empty. A text that starts with a
// blank gets no capital, as "  lead" gives " lead".
TEST(FileThemesTextTest, CleanText) {
  const std::pair<std::string, std::string> cases[] = {
      {"ABCDEF", "AbCdEf"},
      {"OLD WOOD", "OlD Wood"},
      {"Old Wood", "Old Wood"},
      {"ABCDEFGH", "AbCdEfgh"},
      {"McDONALD", "McDoNald"},
      {"old wood", "Old wood"},
      {"hello   world", "Hello world"},
      {"x__ _y", "X_y"},
      {"  lead", " lead"},
      {"a!b@c#d(e)", "Abcde"},
      {"Caf\xE9 Noir", "Caf Noir"},
      {"\ttab\x01", "Tab"},
      {"v-1.0/x", "V-1.0/x"},
      {"", ""},
      {"!!!", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(FileThemes::CleanText(in), out) << in;
  // A text ends once it holds as many characters as asked for.
  EXPECT_EQ(FileThemes::CleanText("  old  wood here", 6), " old w");
}

// BaseName returns the part before the suffix only on an exact-case match; it gives "" when the
// suffix is the whole name and for "." or "..". HexDigitValue takes either case and gives 0 for
// any character that is not a hex digit.
TEST(FileThemesTextTest, BaseNameAndHexDigits) {
  EXPECT_EQ(FileThemes::BaseName("wood000.ini", "000.ini"), "wood");
  EXPECT_EQ(FileThemes::BaseName("wood000.INI", "000.ini"), "");
  EXPECT_EQ(FileThemes::BaseName("000.ini", "000.ini"), "");
  EXPECT_EQ(FileThemes::BaseName(".", ""), "");
  EXPECT_EQ(FileThemes::BaseName("..", ""), "");
  const std::pair<char, int> digits[] = {{'0', 0},  {'9', 9}, {'A', 10},
                                         {'f', 15}, {'g', 0}, {'#', 0}};
  for (const auto& [c, value] : digits) EXPECT_EQ(FileThemes::HexDigitValue(c), value) << c;
}

// A colour is either three decimal groups or six hex digits with an optional "#", stored with its
// first component in the lowest byte. A group over 255 wraps, so 300 becomes 300 - 256 = 44.
// Blanks around groups are allowed, a fourth group is ignored, and "12-34-56" reads as the hex
// pairs 12, 34 and 56. Wrong digit counts, two groups, an empty first group, non-hex letters and
// an oversized number all leave the default 0xDCDCDC. The key itself may contain blanks.
TEST_F(FileThemesTest, ColourForms) {
  const struct {
    const char* value;
    ThemeColor expected;
  } cases[] = {
      {"255,0,0", 0x0000FF},         {"#FF0000", 0x0000FF},
      {"ff8000", 0x0080FF},          {"300,0,0", 44},
      {"10 , 20 , 30", 0x1E140A},    {"1,2,3,4", 0x030201},
      {"12-34-56", 0x563412},        {"#FF00", 0xDCDCDC},
      {"255,0", 0xDCDCDC},           {",0,0", 0xDCDCDC},
      {"#12345678", 0xDCDCDC},       {"GG0000", 0xDCDCDC},
      {"99999999999,0,0", 0xDCDCDC},
  };
  for (const auto& c : cases) {
    const FileThemes reader =
        ReadText(std::string(kHeader) + "Font Color Menu = " + c.value + "\n");
    EXPECT_EQ(reader.GetColor(Slot::Menu), c.expected) << c.value;
  }
}

// A colour value followed by a megabyte of digits or letters reads as the
// short one does, looked at in place: the read holds the file and nothing of
// its size besides (no copy of the value, no group of digits grown).
TEST_F(FileThemesTest, AColourFollowedByAMegabyteIsReadInPlace) {
  // Each case ends its value with a megabyte of one character. Leading zeros do not make a group
  // too large, so "000…0255" reads as 255. Digits after a third comma are ignored, hex digits
  // beyond six make the value invalid, and non-hex characters after six digits end the value.
  constexpr std::size_t kSize = 1 << 20;
  const struct {
    const char* name;
    std::string value;
    ThemeColor expected;
  } cases[] = {
      {"a third group too large", "10,20," + std::string(kSize, '7'), 0xDCDCDC},
      {"a third group of leading zeros", "10,20," + std::string(kSize, '0') + "255", 0xFF140A},
      {"digits after the third comma", "10,20,30," + std::string(kSize, '7'), 0x1E140A},
      {"a first group too large", std::string(kSize, '1') + ",2,3", 0xDCDCDC},
      {"hexadecimal digits read only so far", "#102030" + std::string(kSize, '7'), 0xDCDCDC},
      {"hexadecimal in lower case", "ab12cd" + std::string(kSize, 'x'), 0xCD12AB},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string ini = std::string(kHeader) + "FontColorMenu=" + c.value + "\n";
    folder_.Write("probe000.ini", ini);
    FileThemes reader = MakeReader();
    // The meter is created after the file is written and the reader is built, so only ReadIni's
    // allocations count; its peak may exceed the file size by at most a sixteenth.
    const test_support::AllocationMeter meter;
    reader.ReadIni("probe000.ini");
    EXPECT_LE(meter.PeakBytes(), ini.size() + ini.size() / 16);
    EXPECT_EQ(reader.GetColor(Slot::Menu), c.expected);
  }
}

// Colour lines only take effect once the header lines have been seen: placed before the header,
// they leave ChatTab at 0 and Panel at its default of 0xC8C8C8. The unknown key FontColorNope is
// ignored.
TEST_F(FileThemesTest, ColoursCountOnlyAfterTheHeaderLines) {
  const std::string colours = "FontColorChatTab=1,2,3\nFontColorPanel=4,5,6\nFontColorNope=7,8,9\n";
  const FileThemes early = ReadText(colours + std::string(kHeader));
  EXPECT_TRUE(early.IsLoaded());
  EXPECT_EQ(early.GetColor(Slot::ChatTab), 0x000000u);
  EXPECT_EQ(early.GetColor(Slot::Panel), 0xC8C8C8u);

  const FileThemes late = ReadText(std::string(kHeader) + colours);
  EXPECT_EQ(late.GetColor(Slot::ChatTab), 0x030201u);
  EXPECT_EQ(late.GetColor(Slot::Panel), 0x060504u);

  // An invalid theme still leaves its colours, and the next theme keeps the
  // colours that it does not set.
  FileThemes reader = ReadText(
      "ThemeName=abc\nThemeName=abc\nThemeName=abc\nThemeName=abc\nThemeName=abc\n"
      "ThemeName=abc\nFontColorPanel=4,5,6\n");
  // Six "abc" names count as header lines, yet a three-character name makes the theme invalid; its
  // colour line is applied all the same, and the later Load only overwrites ChatTab.
  EXPECT_FALSE(reader.IsLoaded());
  EXPECT_EQ(reader.GetColor(Slot::Panel), 0x060504u);
  WriteTheme("wood", std::string(kHeader) + "FontColorChatTab=1,2,3\n");
  ASSERT_TRUE(reader.Load("wood000.ini"));
  EXPECT_EQ(reader.GetColor(Slot::Panel), 0x060504u);
  EXPECT_EQ(reader.GetColor(Slot::ChatTab), 0x030201u);
}

// The target is outdated only when (target major, target minor) is less than the required pair.
// For example, 1.0 against 0.3 is current even though 0 < 3, and 0.9 against 1.2 is outdated even
// though 9 > 2.
TEST_F(FileThemesTest, OutdatedComparesTheVersionAsAPair) {
  const struct {
    int targetMajor, targetMinor, requiredMajor, requiredMinor;
    bool outdated;
  } cases[] = {
      {0, 2, 0, 3, true},  {0, 3, 0, 3, false}, {0, 4, 0, 3, false}, {1, 0, 0, 3, false},
      {1, 3, 0, 3, false}, {0, 9, 1, 2, true},  {1, 1, 1, 2, true},  {2, 0, 1, 2, false},
  };
  for (const auto& c : cases) {
    const FileThemes reader = ReadText(
        "ThemeName=Old Wood\nThemeDesc=x\nThemeAuthor=Jane Doe\nThemeVersion=1.00\n"
        "TargetMajorVersion=" +
            std::to_string(c.targetMajor) +
            "\nTargetMinorVersion=" + std::to_string(c.targetMinor) + "\n",
        static_cast<std::int16_t>(c.requiredMajor), static_cast<std::int16_t>(c.requiredMinor));
    EXPECT_TRUE(reader.IsLoaded());
    EXPECT_EQ(reader.IsOutdated(), c.outdated)
        << c.targetMajor << "." << c.targetMinor << " against " << c.requiredMajor << "."
        << c.requiredMinor;
  }
}

// The oversized major drops only its own line, so the later "1" is taken and six header lines
// still count; the oversized colour group leaves Menu at its default while Panel, on the next
// line, is set.
TEST_F(FileThemesTest, ANumberTooLargeRefusesOnlyItsLine) {
  const FileThemes reader = ReadText(
      "ThemeName=Old Wood\nThemeDesc=x\nThemeAuthor=Jane Doe\nThemeVersion=1.00\n"
      "TargetMajorVersion=99999999999\nTargetMajorVersion=1\nTargetMinorVersion=2\n"
      "FontColorMenu=1,99999999999,3\nFontColorPanel=1,2,3\n");
  EXPECT_TRUE(reader.IsLoaded());
  EXPECT_EQ(reader.GetTargetMajor(), 1);
  EXPECT_EQ(reader.GetTargetMinor(), 2);
  EXPECT_EQ(reader.GetColor(Slot::Menu), 0xDCDCDCu);
  EXPECT_EQ(reader.GetColor(Slot::Panel), 0x030201u);
}

// Reading the thin theme after the full one resets author, description, version text ("0.01") and
// target minor to their initial values; with target 0.0 below the required 0.3, the reader reports
// it outdated.
TEST_F(FileThemesTest, AThemeNeverShowsThePreviousThemesTexts) {
  folder_.Write("full000.ini", std::string(kHeader) + "ThemeCoAuthor=Max Power\n");
  folder_.Write("thin000.ini",
                "ThemeName=Thin Theme\nThemeName=Thin Theme\nThemeName=Thin Theme\n"
                "ThemeName=Thin Theme\nThemeName=Thin Theme\nThemeName=Thin Theme\n");
  FileThemes reader = MakeReader();
  ASSERT_TRUE(reader.ReadIni("full000.ini"));
  EXPECT_FALSE(reader.ReadIni("thin000.ini"));
  EXPECT_EQ(reader.GetAuthor(), "");
  EXPECT_EQ(reader.GetDescription(), "");
  EXPECT_EQ(reader.GetVersionText(), "0.01");
  EXPECT_EQ(reader.GetTargetMinor(), 0);
  EXPECT_TRUE(reader.IsOutdated());
}

// Files that are no theme file at all: the reader stays inside its buffer
// (the sanitizer build checks that) and gives an invalid theme.
TEST_F(FileThemesTest, UnreadableAndMalformedFiles) {
  std::filesystem::create_directory(folder_.Path() / "dir000.ini");
  // A folder named like an ini, a missing file and an empty text all fail without throwing.
  EXPECT_FALSE(MakeReader().ReadIni("dir000.ini"));
  EXPECT_FALSE(MakeReader().ReadIni("gone000.ini"));
  EXPECT_FALSE(ReadText("").IsLoaded());

  std::string garbage;
  // A fixed, repeatable byte pattern of 4096 bytes, with no line structure of a theme.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
  const FileThemes binary = ReadText(garbage);
  EXPECT_FALSE(binary.IsLoaded());
  EXPECT_EQ(binary.GetColor(Slot::Menu), 0xDCDCDCu);

  const std::string longText(1 << 20, 'a');
  // A megabyte-long unknown key with a megabyte value is skipped; the long description is cut to
  // 64 characters, and a value of letters is no colour, so Menu keeps its default.
  const FileThemes longLines =
      ReadText(std::string(kHeader) + longText + "=" + longText + "\nThemeDesc=" + longText +
               "\nFontColorMenu=" + longText + "\n");
  EXPECT_TRUE(longLines.IsLoaded());
  EXPECT_EQ(longLines.GetDescription(), std::string(64, 'a'));
  EXPECT_EQ(longLines.GetColor(Slot::Menu), 0xDCDCDCu);
}

// Of the themes written here, only wood and iron are listed; each listed entry carries its parsed
// header fields and module flags. The lone module file without an ini adds nothing.
TEST_F(FileThemesTest, ScanListsCompleteValidThemes) {
  WriteTheme("wood", std::string(kHeader) + "ThemeCoAuthor=Max Power\n");
  WriteTheme("iron",
             "ThemeName=Iron Age\nThemeDesc=Grey\nThemeAuthor=Ann Lee\n"
             "ThemeVersion=2.00\nTargetMajorVersion=1\nTargetMinorVersion=0\n");
  WriteTheme("half", kHeader, true, false);  // no second module
  WriteTheme("junk", "ThemeName=Junk\n");    // invalid
  WriteTheme("abc", kHeader);                // base too short
  folder_.Write("lone001.qgf", "MZ");
  FileThemes reader = MakeReader();
  ASSERT_TRUE(reader.ScanFolder());
  EXPECT_FALSE(reader.IsFolderMissing());
  ASSERT_EQ(reader.GetListedCount(), 2);
  std::map<std::string, const FileTheme*> byFile;
  for (const FileTheme& theme : reader.GetListedThemes()) byFile[theme.iniFileName] = &theme;
  ASSERT_TRUE(byFile.count("wood000.ini") && byFile.count("iron000.ini"));
  const FileTheme& wood = *byFile["wood000.ini"];
  EXPECT_EQ(wood.baseName, "wood");
  EXPECT_TRUE(wood.valid && wood.hasModule1 && wood.hasModule2);
  EXPECT_EQ(wood.name, "old wood");
  EXPECT_EQ(wood.author, "Jane Doe");
  EXPECT_EQ(wood.coAuthors[0], "Max Power");
  EXPECT_EQ(wood.versionText, "1.00");
  EXPECT_EQ(wood.targetMinor, 3);
  const FileTheme& iron = *byFile["iron000.ini"];
  EXPECT_EQ(iron.description, "grey");
  EXPECT_EQ(iron.coAuthors[0], "");
  EXPECT_EQ(iron.targetMajor, 1);
  EXPECT_EQ(iron.targetMinor, 0);

  // The missing second module also fails a load.
  EXPECT_FALSE(reader.Load("half000.ini"));
  EXPECT_EQ(reader.GetErrorText(), "Missing theme 002.qgf");
}

// ScanFolder returns false when it lists nothing; IsFolderMissing tells an absent folder from an
// empty one.
TEST_F(FileThemesTest, ScanOfAnAbsentOrEmptyFolder) {
  FileThemes absent(Folder() + "nothing/", 0, 3);
  EXPECT_FALSE(absent.ScanFolder());
  EXPECT_TRUE(absent.IsFolderMissing());
  EXPECT_EQ(absent.GetListedCount(), 0);
  EXPECT_TRUE(absent.GetListedThemes().empty());

  FileThemes empty = MakeReader();
  EXPECT_FALSE(empty.ScanFolder());
  EXPECT_FALSE(empty.IsFolderMissing());
  EXPECT_EQ(empty.GetListedCount(), 0);
}

TEST_F(FileThemesTest, ScanReadsOnlyTheFirstEntriesOfTheListing) {
  // Each of the 40 themes has three files, so the listing holds 120 files plus "." and "..", which
  // is the 122 checked below.
  for (int i = 0; i < 40; ++i) WriteTheme("theme" + std::to_string(100 + i), kHeader);
  // The listing's own order decides which themes lie within the first entries.
  std::vector<std::string> listing;
  if (DIR* dir = opendir(folder_.Path().c_str())) {
    while (const dirent* entry = readdir(dir)) listing.emplace_back(entry->d_name);
    closedir(dir);
  }
  ASSERT_EQ(listing.size(), 122u);
  // Only the first kScanLimit entries in readdir's order are read, and a theme counts only if all
  // three of its files fall inside them; the expected set is built from that same order.
  listing.resize(FileThemes::kScanLimit);
  const std::set<std::string> seen(listing.begin(), listing.end());
  std::set<std::string> expected;
  for (int i = 0; i < 40; ++i) {
    const std::string base = "theme" + std::to_string(100 + i);
    if (seen.count(base + "000.ini") && seen.count(base + "001.qgf") &&
        seen.count(base + "002.qgf"))
      expected.insert(base + "000.ini");
  }
  FileThemes reader = MakeReader();
  reader.ScanFolder();
  std::set<std::string> listed;
  for (const FileTheme& theme : reader.GetListedThemes()) listed.insert(theme.iniFileName);
  EXPECT_EQ(listed, expected);
  // Fewer than 40 themes are listed, which shows the limit cut some off.
  EXPECT_LT(listed.size(), 40u);
}

}  // namespace
}  // namespace themes
