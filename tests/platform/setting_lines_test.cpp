#include "platform/setting_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

Settings Read(std::string_view text) {
  Settings read;
  ForEachSetting(text, [&read](std::string_view key, std::string_view value) {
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

}  // namespace
}  // namespace platform
