#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A text's lines by number. Lines end at CR LF, LF or a lone CR; a break at
// the very end adds no empty line. The text is held once, and beside it, for
// each block of 256 of its bytes, how many lines begin before the block:
// 8 bytes of index for every 256 bytes of text, whatever its lines are (a
// text of line breaks alone has a line for every byte). A line is found by
// a binary search of the blocks and a walk through one of them.
class TextLines {
 public:
  TextLines() = default;
  explicit TextLines(std::string text);

  std::size_t Count() const { return count_; }
  // Line index (from 0) without its break; empty past the last line.
  std::string_view Line(std::size_t index) const;

 private:
  // Whether a line begins at byte `at` of the text (at < its size).
  bool StartsLine(std::size_t at) const;

  std::string text_;
  std::vector<std::size_t> linesBefore_;
  std::size_t count_ = 0;
};

}  // namespace core
