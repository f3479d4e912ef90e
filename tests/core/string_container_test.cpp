/*
 * Tests how StringContainer serves numbered lines from a FileController's data files. A fixture
 * writes per-language files into a temporary folder that is also the working directory, and each
 * test builds a container for one language and asks for texts, caption/message pairs or common
 * texts by number. The tests fix which file feeds which list, when files are read and reread, how
 * lines are cut at CR, LF and CR LF, and that out-of-range numbers and missing files give empty
 * texts.
 */
#include "core/string_container.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random_source.h"
#include "support/allocation_meter.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"

namespace core {
namespace {

class StringContainerTest : public ::testing::Test {
 protected:
  // Members are initialized in declaration order, not the order of this list: random_ exists
  // before files_ uses it, and folder_ exists before inside_ enters it.
  StringContainerTest() : files_(random_), inside_(folder_.Path()) {}

  void WriteDataFile(int n, std::string_view bytes) {
    folder_.Write(files_.DataFilePath(n), bytes);
  }

  // Each language's files: texts "<language> text <n>", pairs "<language> caption|message <n>".
  void WriteLanguages() {
    const char* names[] = {"english", "dutch", "swedish", "portuguese"};
    for (int language = 0; language < 4; ++language) {
      std::string texts, pairs;
      for (int n = 1; n <= 5; ++n) {
        texts += std::string(names[language]) + " text " + std::to_string(n) + "\r\n";
        pairs += std::string(names[language]) + " caption " + std::to_string(n) + "\r\n";
        pairs += std::string(names[language]) + " message " + std::to_string(n) + "\r\n";
      }
      // Language L keeps texts in file 2L+6 and pairs in file 2L+5, so english uses 6 and 5 and
      // portuguese uses 12 and 11; file 4 holds the common texts of every language.
      WriteDataFile(2 * language + 6, texts);
      WriteDataFile(2 * language + 5, pairs);
    }
    WriteDataFile(4, "common 1\r\ncommon 2\r\n");
  }

  platform::SeededRandom random_{1};
  test_support::TempFolder folder_;
  FileController files_;
  test_support::WorkingDirectory inside_;
};

TEST_F(StringContainerTest, ServesTextsPairsAndCommonTextsByNumber) {
  WriteLanguages();
  StringContainer texts(files_, 0);
  EXPECT_EQ(texts.GetText(1), "english text 1");
  EXPECT_EQ(texts.GetText(5), "english text 5");
  EXPECT_EQ(texts.GetPairedText(1, false), "english caption 1");
  EXPECT_EQ(texts.GetPairedText(1, true), "english message 1");
  EXPECT_EQ(texts.GetPairedText(3, false), "english caption 3");
  EXPECT_EQ(texts.GetPairedText(3, true), "english message 3");
  EXPECT_EQ(texts.GetCommonText(2), "common 2");
}

TEST_F(StringContainerTest, EachLanguageReadsItsOwnDataFiles) {
  WriteLanguages();
  const char* names[] = {"english", "dutch", "swedish", "portuguese"};
  for (int language = 0; language < 4; ++language) {
    SCOPED_TRACE(language);
    StringContainer texts(files_, language);
    EXPECT_EQ(texts.GetText(2), std::string(names[language]) + " text 2");
    EXPECT_EQ(texts.GetPairedText(4, true), std::string(names[language]) + " message 4");
  }
}

TEST_F(StringContainerTest, LanguageSwitchRereadsTheListsAlreadyRead) {
  WriteLanguages();
  StringContainer texts(files_, 0);
  EXPECT_EQ(texts.GetText(1), "english text 1");
  EXPECT_EQ(texts.GetPairedText(2, false), "english caption 2");
  EXPECT_EQ(texts.GetCommonText(1), "common 1");

  // Read lists are served from memory until the language changes.
  WriteDataFile(4, "changed common\r\n");
  // Both files now differ on disk, yet the container keeps answering from what it read before.
  WriteDataFile(6, "changed english\r\n");
  EXPECT_EQ(texts.GetText(1), "english text 1");

  texts.SetLanguage(2);
  EXPECT_EQ(texts.GetText(1), "swedish text 1");
  EXPECT_EQ(texts.GetPairedText(2, false), "swedish caption 2");
  // Common texts are not reread at the switch: file 4 now holds "changed common", but the old line
  // is still served.
  EXPECT_EQ(texts.GetCommonText(1), "common 1");

  // The new language's files were read at the switch, not on the next request.
  std::filesystem::remove(files_.DataFilePath(10));
  std::filesystem::remove(files_.DataFilePath(9));
  // Served although files 10 and 9 are gone, so they were read when SetLanguage(2) ran.
  EXPECT_EQ(texts.GetText(3), "swedish text 3");
  EXPECT_EQ(texts.GetPairedText(3, true), "swedish message 3");

  texts.SetLanguage(0);
  // Switching back rereads file 6 and finds the text written after the first read.
  EXPECT_EQ(texts.GetText(1), "changed english");
}

TEST_F(StringContainerTest, SwitchBeforeAnyRequestReadsTheNewLanguageOnFirstUse) {
  WriteLanguages();
  StringContainer texts(files_, 0);
  texts.SetLanguage(3);
  EXPECT_EQ(texts.GetPairedText(5, false), "portuguese caption 5");
  EXPECT_EQ(texts.GetText(4), "portuguese text 4");
}

TEST_F(StringContainerTest, NumbersOutsideTheListGiveEmptyTexts) {
  WriteLanguages();
  StringContainer texts(files_, 1);
  // Zero, negatives and numbers past the five lines, up to the int limits, all give empty texts.
  for (int n : {0, -1, 6, 1000, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(texts.GetText(n), "");
    EXPECT_EQ(texts.GetPairedText(n, false), "");
    EXPECT_EQ(texts.GetPairedText(n, true), "");
  }
  // File 4 has two lines, so 3 is already out of range.
  EXPECT_EQ(texts.GetCommonText(3), "");
  EXPECT_EQ(texts.GetCommonText(0), "");
}

TEST_F(StringContainerTest, LinesEndAtCrLfLfOrCr) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // A break after the last line adds no empty line, while LF followed by CR counts as two breaks
  // with an empty line between them.
  const Case cases[] = {
      {"crlf", "a\r\nb\r\n", {"a", "b"}},
      {"lf", "a\nb\n", {"a", "b"}},
      {"cr", "a\rb\r", {"a", "b"}},
      {"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"last line without a break", "a\nb", {"a", "b"}},
      {"lf then cr is two breaks", "a\n\rb", {"a", "", "b"}},
      {"empty lines stay", "\r\n\r\nc\r\n", {"", "", "c"}},
      {"blanks are kept", "  a b  \r\n", {"  a b  "}},
      {"empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteDataFile(6, c.bytes);
    StringContainer texts(files_, 0);
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(texts.GetText(static_cast<int>(i) + 1), c.lines[i]);
    EXPECT_EQ(texts.GetText(static_cast<int>(c.lines.size()) + 1), "");
  }
}

// The same lines as the reader should find them, worked out another way:
// every break made a line feed, then cut at line feeds.
std::vector<std::string> ExpectedLines(std::string text) {
  std::string unified;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR directly followed by LF is dropped so the pair makes one break, and any other CR
    // becomes LF: "a\rb\r\nc" becomes "a\nb\nc" and is cut into a, b and c.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    unified += text[i] == '\r' ? '\n' : text[i];
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = unified.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(unified.substr(start, end - start));
  // A piece after the last LF counts as a line only if it is non-empty, so a trailing break adds
  // no empty line.
  if (start < unified.size()) lines.push_back(unified.substr(start));
  return lines;
}

TEST_F(StringContainerTest, BinaryGarbageAndOverlongLinesKeepTheirBytes) {
  // The explicit length 28 keeps the zero byte and the word after it; without it the string would
  // end at the zero.
  const std::string eightBit("Exempelmeddelande \xE4 \x80 \x00 slut", 28);
  std::string everyByte;
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') everyByte += static_cast<char>(b);
  const std::string longLine(3'000'000, 'w');
  std::string garbage;
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 37 + 11) & 0xFF);

  const std::string bytes = eightBit + "\r\n" + everyByte + "\n" + longLine + "\r" + garbage;
  WriteDataFile(8, bytes);
  StringContainer texts(files_, 1);
  const std::vector<std::string> expected = ExpectedLines(bytes);
  // Four would mean the garbage tail held no break; more than four shows it was cut as well.
  ASSERT_GT(expected.size(), 4u);
  for (std::size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(texts.GetText(static_cast<int>(i) + 1), expected[i]) << "line " << i + 1;
  EXPECT_EQ(texts.GetText(static_cast<int>(expected.size()) + 1), "");
  EXPECT_EQ(texts.GetText(1), eightBit);
  EXPECT_EQ(texts.GetText(2), everyByte);
  EXPECT_EQ(texts.GetText(3), longLine);
}

// A text file of megabytes, every kind of break mixed: each line is where a
// small file has it, the first, the last and every one between.
TEST_F(StringContainerTest, ALargeFileIsReadWhole) {
  const char* breaks[] = {"\r\n", "\n", "\r"};
  std::string bytes;
  for (int n = 1; bytes.size() < (4u << 20); ++n)
    bytes += "text " + std::to_string(n) + (n % 7 == 0 ? "" : " of a usual length") + breaks[n % 3];
  bytes += "the last, unbroken";
  WriteDataFile(6, bytes);
  StringContainer texts(files_, 0);
  const std::vector<std::string> expected = ExpectedLines(bytes);
  ASSERT_GT(expected.size(), 100'000u);
  for (std::size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(texts.GetText(static_cast<int>(i) + 1), expected[i]) << "line " << i + 1;
  EXPECT_EQ(texts.GetText(static_cast<int>(expected.size())), "the last, unbroken");
  EXPECT_EQ(texts.GetText(static_cast<int>(expected.size()) + 1), "");
}

// A file of line breaks alone has a text for every byte. The list holds the
// file and an index of 8 bytes for each 256 of its bytes, not an entry for
// each of its lines.
TEST_F(StringContainerTest, AFileOfLineBreaksAloneIsHeldInAboutItsOwnSize) {
  for (const std::string_view lineBreak : {"\n", "\r", "\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(lineBreak)));
    std::string bytes;
    for (std::size_t size = 0; size < (1u << 20); size += lineBreak.size()) bytes += lineBreak;
    bytes += "the last";
    WriteDataFile(6, bytes);
    // Each break ends one empty line, so the text after them is the next line: 1,048,577 for LF or
    // CR, 524,289 for CR LF.
    const std::int32_t last = static_cast<std::int32_t>((1u << 20) / lineBreak.size()) + 1;
    const test_support::AllocationMeter meter;
    StringContainer texts(files_, 0);
    EXPECT_EQ(texts.GetText(1), "");
    EXPECT_EQ(texts.GetText(last - 1), "");
    EXPECT_EQ(texts.GetText(last), "the last");
    EXPECT_EQ(texts.GetText(last + 1), "");
    // The bound allows one sixteenth above the file size, 65,536 bytes for LF, far below the 8 MiB
    // that even 8 bytes for each of its 1,048,576 lines would take.
    EXPECT_LE(meter.PeakBytes(), bytes.size() + bytes.size() / 16);
  }
}

TEST_F(StringContainerTest, MissingFilesGiveEmptyTexts) {
  StringContainer texts(files_, 0);
  EXPECT_EQ(texts.GetText(1), "");
  EXPECT_EQ(texts.GetPairedText(1, false), "");
  EXPECT_EQ(texts.GetCommonText(1), "");

  // A file named in another case is still found.
  folder_.Write("DATA/Data005.QDF", "caption\nmessage\n");
  texts.SetLanguage(0);
  // SetLanguage rereads the files even when the language stays 0, so the file written under other
  // case is picked up.
  EXPECT_EQ(texts.GetPairedText(1, true), "message");
}

}  // namespace
}  // namespace core
