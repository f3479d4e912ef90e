/*
 * Finds lines without splitting the text into pieces. The constructor walks every byte once and
 * records, at the start of each 256-byte block, how many lines began before it, and it also keeps
 * the total count. Line jumps to the right block with that index and walks forward from there.
 * Both rely on StartsLine, the one rule for where a line begins.
 */
#include "core/text_lines.h"

#include <algorithm>
#include <utility>

namespace core {

namespace {

constexpr std::size_t kBlockSize = 256;

}  // namespace

TextLines::TextLines(std::string text) : text_(std::move(text)) {
  // One entry per block, rounded up, so 600 bytes need 3 entries.
  linesBefore_.reserve((text_.size() + kBlockSize - 1) / kBlockSize);
  for (std::size_t at = 0; at < text_.size(); ++at) {
    // The count is stored before the block's first byte is checked, so a line starting at that
    // byte counts only toward later blocks.
    if (at % kBlockSize == 0) linesBefore_.push_back(count_);
    if (StartsLine(at)) ++count_;
  }
}

bool TextLines::StartsLine(std::size_t at) const {
  if (at == 0) return true;
  const char before = text_[at - 1];
  // The LF of a CR LF pair does not start a line; the line starts after the LF. A break at the
  // very end starts nothing, because no byte follows it.
  return before == '\n' || (before == '\r' && text_[at] != '\n');
}

std::string_view TextLines::Line(std::size_t index) const {
  if (index >= count_) return {};
  // The line begins in the last block before which no more than `index`
  // lines begin.
  const auto block = std::upper_bound(linesBefore_.begin(), linesBefore_.end(), index) - 1;
  std::size_t start = static_cast<std::size_t>(block - linesBefore_.begin()) * kBlockSize;
  // The walk stays inside the text, because index < count_ means the wanted line start exists.
  for (std::size_t seen = *block;; ++start) {
    if (StartsLine(start) && seen++ == index) break;
  }
  std::size_t end = start;
  while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
  return std::string_view(text_).substr(start, end - start);
}

}  // namespace core
