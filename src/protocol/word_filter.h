#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

// The chat word filter and its list file. The file holds the words, each
// ended by ":", passed through the multiple reversal and the interleave with
// kFileKey (the high-bit step is not used), so that it does not read as a
// plain list.
class WordFilter {
 public:
  static constexpr std::uint8_t kFileKey = 47;
  static constexpr char kWordDelimiter = ':';

  // Reads the list file; a missing or unreadable file leaves the list empty.
  void LoadWordFilter(const std::filesystem::path& file);
  // Fills the list from the file's stored bytes. Reading stops at the first
  // empty word, so two ":" in a row end the list.
  void LoadStored(std::string_view stored);
  // The stored bytes of a list file holding words.
  static std::string StoreWords(const std::vector<std::string>& words);

  // The text with every list word found in its lower-cased copy replaced by
  // "****"; empty when filterAll is on and anything was replaced; unchanged
  // when filter is off. List words are compared as they stand, so one with
  // an upper-case letter never matches.
  std::string FilterWords(std::string_view text, bool filter, bool filterAll) const;

  const std::vector<std::string>& Words() const { return words_; }

 private:
  std::vector<std::string> words_;
};

}  // namespace protocol
