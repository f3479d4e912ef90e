#include "config_tool/settings_file_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/allocation_meter.h"

namespace config_tool {
namespace {

using Lines = std::vector<std::string>;

SettingsFileWriter WriterWith(const std::string& text) {
  SettingsFileWriter writer;
  writer.LoadText(text);
  return writer;
}

TEST(SettingsFileWriterTest, SplitsAtEveryLineBreakAndWritesCrLf) {
  struct Case {
    const char* text;
    Lines lines;
  };
  const Case cases[] = {
      {"a=1\r\nb=2\r\n", {"a=1", "b=2"}},
      {"a=1\nb=2", {"a=1", "b=2"}},
      {"a=1\rb=2\r", {"a=1", "b=2"}},
      {"a=1\n\n\r\n#c\n", {"a=1", "", "", "#c"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SettingsFileWriter writer = WriterWith(c.text);
    EXPECT_EQ(writer.Lines(), c.lines);
  }
  EXPECT_EQ(WriterWith("a=1\nb=2").Text(), "a=1\r\nb=2\r\n");
  const std::string crLf = "# x\r\n\r\nHost=a.b\r\n\r\n";
  EXPECT_EQ(WriterWith(crLf).Text(), crLf);
}

// A save rewrites the lines of a key in their own form, or removes them, and
// leaves every other line as it was, whatever breaks the file had: a removed
// line takes its own break with it and no other.
TEST(SettingsFileWriterTest, RewritesOrRemovesTheLinesOfAKeyAndNoOther) {
  struct Case {
    const char* name;
    const char* text;
    const char* key;
    const char* value;
    bool drop;
    Lines after;
  };
  const Case cases[] = {
      {"key as written is kept",
       "# c\nhost=old\nPort=1\n",
       "Host",
       "new",
       false,
       {"# c", "host=new", "Port=1"}},
      {"blanks in the key part are kept",
       "Sound Buffers = 4\n",
       "SoundBuffers",
       "6",
       false,
       {"Sound Buffers =6"}},
      {"text after the first = is replaced",
       "Host=a=b\nHost=c",
       "HOST",
       "d",
       false,
       {"Host=d", "Host=d"}},
      {"a duplicate is rewritten too",
       "Music=55\nx=1\nMUSIC=30\n",
       "Music",
       "on",
       false,
       {"Music=on", "x=1", "MUSIC=on"}},
      {"comments and sections are never rewritten",
       "#Host=a\n[Host=b]\n Host=c\n",
       "Host",
       "d",
       false,
       {"#Host=a", "[Host=b]", " Host=d"}},
      {"a line without = or of two characters takes no part",
       "Host\nH=\nHo\n",
       "H",
       "x",
       false,
       {"Host", "H=", "Ho"}},
      {"a key with no line adds nothing", "Port=1\n", "Host", "a", false, {"Port=1"}},
      {"a longer key is another key",
       "HostName=a\nHos=b\n",
       "Host",
       "c",
       false,
       {"HostName=a", "Hos=b"}},
      {"drop removes on -1",
       "a=1\nBuildVersion=0\nb=2\n",
       "BuildVersion",
       "-1",
       true,
       {"a=1", "b=2"}},
      {"drop removes on empty, every copy",
       "AutoAccountName=0\nAutoAccountName=x\n",
       "AutoAccountName",
       "",
       true,
       {}},
      {"drop keeps a real value",
       "BuildVersion=0\n",
       "BuildVersion",
       "7",
       true,
       {"BuildVersion=7"}},
      {"without drop -1 is written", "NpcColor=9\n", "NpcColor", "-1", false, {"NpcColor=-1"}},
      {"a removed line between a lone CR and an empty line",
       "a\rAutoAccountName=\n\nc",
       "AutoAccountName",
       "",
       true,
       {"a", "", "c"}},
      {"the first line removed", "BuildVersion=0\r\nb\r\n", "BuildVersion", "-1", true, {"b"}},
      {"the last line, unbroken, removed",
       "a\r\nAutoAccountName=",
       "AutoAccountName",
       "",
       true,
       {"a"}},
      {"the last line, unbroken, rewritten", "a\rPort=1", "Port", "2", false, {"a", "Port=2"}},
      {"every line removed", "Port=1\rPort=2\r\nPort=3", "Port", "", true, {}},
      {"lines without a key between",
       "x\n\ny\rPort=1\r\nz=\nPort=7",
       "Port",
       "5",
       false,
       {"x", "", "y", "Port=5", "z=", "Port=5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsFileWriter writer = WriterWith(c.text);
    writer.WriteSetting(c.key, c.value, c.drop);
    EXPECT_EQ(writer.Lines(), c.after);
    std::string text;
    for (const std::string& line : c.after) text += line + "\r\n";
    EXPECT_EQ(writer.Text(), text);
  }
}

// A value with a line break in it is written as one line, so that a second
// save in the same run rewrites all of it: nothing of the first value stays
// behind, in the lines or in the file.
TEST(SettingsFileWriterTest, AValueWithLineBreaksStaysOneLineThatALaterSaveReplaces) {
  struct Case {
    const char* name;
    const char* value;
    const char* written;
  };
  const Case cases[] = {
      {"LF", "chat\nlog.txt", "chatlog.txt"},
      {"CR", "chat\rlog.txt", "chatlog.txt"},
      {"CR LF", "chat\r\nlog.txt", "chatlog.txt"},
      {"a break at the end", "chatlog.txt\r\n", "chatlog.txt"},
      {"breaks only", "\n\r\n\r", ""},
  };
  const auto textOf = [](const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SettingsFileWriter writer = WriterWith("[SOCIAL]\nLogFile=old.txt\nLogChat=on\n");
    writer.WriteSetting("LogFile", c.value, false);
    const Lines first{"[SOCIAL]", std::string("LogFile=") + c.written, "LogChat=on"};
    EXPECT_EQ(writer.Lines(), first);
    EXPECT_EQ(writer.Text(), textOf(first));
    writer.WriteSetting("LogFile", "second.txt", false);
    const Lines second{"[SOCIAL]", "LogFile=second.txt", "LogChat=on"};
    EXPECT_EQ(writer.Lines(), second);
    EXPECT_EQ(writer.Text(), textOf(second));
  }
}

// A file of many empty lines is held as one text, not as a string for each
// of its lines.
TEST(SettingsFileWriterTest, ALoadedFileIsHeldInItsOwnSize) {
  for (const std::string_view lineBreak : {"\n", "\r", "\r\n"}) {
    SCOPED_TRACE(::testing::PrintToString(std::string(lineBreak)));
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += lineBreak;
    text += "Port=1";
    SettingsFileWriter writer;
    {
      const test_support::AllocationMeter meter;
      writer.LoadText(text);
      EXPECT_LE(meter.PeakBytes(), text.size() + text.size() / 16);
    }
    const Lines lines = writer.Lines();
    ASSERT_EQ(lines.size(), 100'001u);
    EXPECT_EQ(lines.back(), "Port=1");
  }
}

// Loading a file of 20,000 lines that a save removes, and saving it: the
// file is held once, each setting that changes something writes the text
// anew once, in its final size, and so does the saved text.
TEST(SettingsFileWriterTest, ASaveRemovingManyLinesWritesTheTextOncePerSetting) {
  std::string text = "Host=a\n";
  for (int i = 0; i < 10'000; ++i) text += "AutoAccountName=\nBuildVersion=-1\n";
  text += "Port=1\n";
  SettingsFileWriter writer;
  std::string saved;
  {
    const test_support::AllocationMeter meter;
    writer.LoadText(text);
    writer.WriteSetting("AutoAccountName", "", true);
    writer.WriteNumber("BuildVersion", -1, true);
    writer.WriteNumber("Port", 2, false);
    saved = writer.Text();
    // The text copied in, three settings and the saved text.
    EXPECT_LE(meter.Allocations(), 5u);
    EXPECT_LE(meter.PeakBytes(), 2 * text.size());
  }
  EXPECT_EQ(saved, "Host=a\r\nPort=2\r\n");
}

TEST(SettingsFileWriterTest, ValueForms) {
  EXPECT_EQ(SettingsFileWriter::SwitchText(true), "on");
  EXPECT_EQ(SettingsFileWriter::SwitchText(false), "off");
  EXPECT_EQ(SettingsFileWriter::ColourText(0), "default");
  EXPECT_EQ(SettingsFileWriter::ColourText(3), "3");
  EXPECT_EQ(SettingsFileWriter::ColourText(-1), "-1");
  struct Volume {
    bool checked;
    int volume;
    const char* text;
  };
  for (const Volume& v : {Volume{true, 100, "on"}, Volume{true, 55, "55"}, Volume{true, 0, "off"},
                          Volume{false, 55, "off"}, Volume{true, 1, "1"}}) {
    EXPECT_EQ(SettingsFileWriter::VolumeText(v.checked, v.volume), v.text)
        << v.checked << " " << v.volume;
  }
  SettingsFileWriter writer;
  writer.LoadText("Lighting=2\nDefaultColor=3\nPort=1\n");
  writer.WriteSwitch("lighting", true);
  writer.WriteColour("DefaultColor", 0);
  writer.WriteNumber("Port", 8078, false);
  EXPECT_EQ(writer.Lines(), (Lines{"Lighting=on", "DefaultColor=default", "Port=8078"}));
}

}  // namespace
}  // namespace config_tool
