/*
 * Loads, stores and applies the chat word list. LoadStored undoes the scrambler's reversal and
 * interleave with kFileKey, then splits on ':'. StoreWords is the inverse, writing ':' after each
 * word. FilterWords searches a lower-cased copy one list word at a time. It keeps the copy, the
 * result and a mask map the same length so their positions stay aligned.
 */
#include "protocol/word_filter.h"

#include <algorithm>
#include <optional>

#include "platform/file_lookup.h"
#include "protocol/packet_scrambler.h"
#include "protocol/token_reader.h"

namespace protocol {

namespace {
constexpr std::string_view kMask = "****";
}

void WordFilter::LoadWordFilter(const std::filesystem::path& file) {
  words_.clear();
  // The list is cleared before the read, so a failed read leaves it empty rather than holding the
  // previous words.
  if (const std::optional<std::string> stored = platform::ReadWholeFile(file)) LoadStored(*stored);
}

void WordFilter::LoadStored(std::string_view stored) {
  words_.clear();
  TokenReader reader;
  reader.BeginRead(PacketScrambler::DeinterleaveAndReverse(kFileKey, stored), kWordDelimiter);
  // The ':' that StoreWords writes after the last word makes the next token empty, which ends the
  // loop; a list beginning with ':' loads nothing.
  for (std::string word = reader.ReadToken(); !word.empty(); word = reader.ReadToken())
    words_.push_back(std::move(word));
}

std::string WordFilter::StoreWords(const std::vector<std::string>& words) {
  std::string list;
  for (const auto& word : words) {
    list += word;
    list += kWordDelimiter;
  }
  return PacketScrambler::ReverseAndInterleave(kFileKey, list);
}

std::string WordFilter::FilterWords(std::string_view text, bool filter, bool filterAll) const {
  std::string result(text);
  if (!filter) return result;
  std::string copy(text);
  for (char& c : copy)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // Which characters of the copy are inserted masks. A list word never
  // matches across one: a word made of "*" would otherwise be found in its own
  // mask again and again (for ever, or growing the text fourfold per word).
  std::vector<bool> masked(copy.size(), false);
  bool replaced = false;
  for (const auto& word : words_) {
    if (word.empty() || copy.size() < word.size()) continue;
    std::size_t p = 0;
    while (p + word.size() <= copy.size()) {
      const auto from = masked.begin() + static_cast<std::ptrdiff_t>(p);
      const auto to = from + static_cast<std::ptrdiff_t>(word.size());
      // A match is taken only when none of its characters lie inside an earlier mask.
      if (copy.compare(p, word.size(), word) == 0 && std::find(from, to, true) == to) {
        // Both strings can be replaced at the same offset because lower-casing kept every length;
        // a three-letter word grows both by one.
        copy.replace(p, word.size(), kMask);
        result.replace(p, word.size(), kMask);
        // The mask map is shrunk and grown the same way, so masked stays as long as copy.
        const auto at = masked.erase(from, to);
        masked.insert(at, kMask.size(), true);
        replaced = true;
        // The scan resumes after the mask: with the word "aa", "aaaa" becomes "********".
        p += kMask.size();
      } else {
        ++p;
      }
    }
  }
  // Every word is still applied before the line is dropped; only the final result is discarded.
  if (filterAll && replaced) return {};
  return result;
}

}  // namespace protocol
