#include "platform/setting_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/allocation_meter.h"

namespace platform {
namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

// Longer than any key of the cases below.
constexpr std::size_t kLongestKey = 32;

Settings Read(std::string_view text) {
  Settings read;
  ForEachSetting(text, kLongestKey, [&read](std::string_view key, std::string_view value) {
    read.emplace_back(key, value);
  });
  return read;
}

TEST(SettingLinesTest, LinesEndsBlanksAndReturnsAsTheReaderTakesThem) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string text;
    Settings settings;
  };
  const Case cases[] = {
      {"line feeds", "Port=81\nScale=2\n", {{"PORT", "81"}, {"SCALE", "2"}}},
      {"no final line feed", "Port=81\nScale=2", {{"PORT", "81"}, {"SCALE", "2"}}},
      {"CR LF", "Port=81\r\nScale=2\r\n", {{"PORT", "81"}, {"SCALE", "2"}}},
      // A carriage return alone ends no line: it is dropped where it stands.
      {"CR alone", "Port=81\rScale=2\r", {{"PORT", "81Scale"}}},
      {"returns inside a key and a value", "Sc\rale=2\r4\r", {{"SCALE", "24"}}},
      {"empty lines", "\n\r\n\n  \nPort=81\n\n", {{"PORT", "81"}}},
      {"comments and sections", "#Port=1\n[Port=2]\n\r#Port=3\n Port=4\n", {{"PORT", "4"}}},
      {"blanks out of keys, trimmed off values", " Log File = a b  \n", {{"LOGFILE", "a b"}}},
      {"tabs stay", "\tPort=\t8\t\n", {{"\tPORT", "\t8\t"}}},
      {"a second equals ends the value", "Host=a=b\nHost==b\n", {{"HOST", "a"}}},
      {"no equals or no value", "Port\nPort=\nPort=  \r\n", {}},
      {"lower case keys, values as written", "host=Quay.Example\n", {{"HOST", "Quay.Example"}}},
      {"NUL bytes are characters",
       "Ho\0st=a\0b\nPort=1\0"s,
       {{"HO\0ST"s, "a\0b"s}, {"PORT", "1\0"s}}},
      {"bytes above 127",
       "N\xE4me=\xFC\xFF\n",
       {{"N\xE4"
         "ME",
         "\xFC\xFF"}}},
      {"nothing", "", {}},
      {"a key of the longest length", std::string(32, 'k') + "=1\n", {{std::string(32, 'K'), "1"}}},
      {"blanks and returns do not count",
       " k" + std::string(31, 'k') + " \r=1\n",
       {{std::string(32, 'K'), "1"}}},
      {"a key longer than the longest gives nothing",
       std::string(33, 'k') + "=1\nPort=2\n",
       {{"PORT", "2"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.text), c.settings) << c.name;
}

// A value as long as the file: it is handed over in place, whole.
TEST(SettingLinesTest, AHugeLineIsReadWhole) {
  const std::string value(1 << 22, 'v');
  const Settings read = Read("Host=" + value + "\nPort=9");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].second, value);
  EXPECT_EQ(read[1], (std::pair<std::string, std::string>{"PORT", "9"}));
}

// What a read holds beyond its text, as a reader of a huge line meets it: a
// key longer than any the caller knows is copied no further than that, and a
// value whose carriage returns are dropped is made in its final size at once,
// not grown through every size below it.
TEST(SettingLinesTest, AHugeKeyOrValueOfReturnsIsNotGrownCharacterByCharacter) {
  using Sizes = std::vector<std::pair<std::string, std::size_t>>;
  constexpr std::size_t kSize = 1 << 20;
  std::string returns;
  for (std::size_t i = 0; i < kSize / 2; ++i) returns += "v\r";
  struct Case {
    const char* name;
    std::string text;
    Sizes taken;  // each setting's key (its first characters) and the size of its value
  };
  const Case cases[] = {
      {"a huge key", std::string(kSize, 'K') + "=1\nPort=2", {{"PORT", 1}}},
      {"a huge run of blanks before a key", std::string(kSize, ' ') + "Port=3", {{"PORT", 1}}},
      {"a huge value of returns", "Host=" + returns + "\n", {{"HOST", kSize / 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sizes taken;
    const test_support::AllocationMeter meter;
    ForEachSetting(c.text, kLongestKey, [&](std::string_view key, std::string_view value) {
      // A key is noted by its first characters, so that a failure shows
      // no megabyte.
      taken.emplace_back(key.substr(0, 8), value.size());
      EXPECT_EQ(value.find_first_not_of(value.front()), std::string_view::npos);
    });
    const std::size_t held = meter.PeakBytes();
    EXPECT_EQ(taken, c.taken);
    const std::size_t largestValue = c.taken.back().second;
    EXPECT_LE(held, largestValue + largestValue / 16 + 256);
  }
}

}  // namespace
}  // namespace platform
