#include "core/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core {
namespace {

std::vector<std::string> AllLines(const TextLines& lines) {
  std::vector<std::string> all;
  for (std::size_t i = 0; i < lines.Count(); ++i) all.emplace_back(lines.Line(i));
  return all;
}

// The index counts the lines begun before each block of 256 bytes: a break
// on either side of a block's edge, or split across it, ends its line once.
TEST(TextLinesTest, BreaksAtTheEdgesOfTheIndexBlocks) {
  const std::string a255(255, 'a');
  const std::string a256(256, 'a');
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"CR LF split across the edge", a255 + "\r\nb", {a255, "b"}},
      {"lone CR before the edge", a255 + "\rb", {a255, "b"}},
      {"LF right after the edge", a256 + "\nb", {a256, "b"}},
      {"line begun right at the edge", a255 + "\nb\r\n", {a255, "b"}},
      {"a break as the last byte of a block", a255 + "\n", {a255}},
      {"empty lines across edges", std::string(300, '\n'), std::vector<std::string>(300)},
      {"CR LF pairs across edges",
       [] {
         std::string text;
         for (int i = 0; i < 300; ++i) text += "\r\n";
         return text;
       }(),
       std::vector<std::string>(300)},
      {"CR then LF apart", "\n\r", {"", ""}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TextLines lines(c.text);
    EXPECT_EQ(AllLines(lines), c.lines);
    EXPECT_EQ(lines.Line(c.lines.size()), "");
  }
}

}  // namespace
}  // namespace core
