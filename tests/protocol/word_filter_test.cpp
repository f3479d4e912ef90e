/*
 * Checks WordFilter through its stored list form: each filter is built by storing a word list and
 * loading it back, and FilterWords is then driven with its two flags. The expectations pin down
 * case folding, the fixed four-star mask, that masks are not searched again, how a stored list
 * ends at its first empty word, and that a missing list file leaves no words.
 */
#include "protocol/word_filter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "protocol/packet_scrambler.h"
#include "support/temp_folder.h"

namespace protocol {
namespace {

// Round-trips the words through StoreWords and LoadStored, so every test also exercises the stored
// format instead of setting words directly.
WordFilter FilterOf(const std::vector<std::string>& words) {
  WordFilter filter;
  filter.LoadStored(WordFilter::StoreWords(words));
  return filter;
}

TEST(WordFilterTest, ReplacesListWordsFoundInTheLowerCasedText) {
  const WordFilter filter = FilterOf({"bad", "Ugly", "oops"});
  const struct {
    const char* name;
    const char* in;
    const char* out;
  } cases[] = {
      {"middle word in capitals", "a BAD word", "a **** word"},
      {"case kept outside the match", "Not So bAd", "Not So ****"},
      {"inside another word", "badge", "****ge"},
      {"twice and back to back", "bad badbad", "**** ********"},
      {"list word with a capital never matches", "ugly Ugly", "ugly Ugly"},
      {"second list word", "oops, bad", "****, ****"},
      {"nothing to do", "fine", "fine"},
      {"text shorter than every word", "ba", "ba"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    // The first flag turns filtering on and the second is false, so matches are masked in place;
    // each match becomes exactly four stars whatever its length, e.g. "oops" and "bad" both give
    // "****".
    EXPECT_EQ(filter.FilterWords(c.in, true, false), c.out) << c.name;
  }
  // With both flags set, a text holding a list word comes back empty while a clean text is kept;
  // with the first flag off nothing changes, whatever the second.
  EXPECT_EQ(filter.FilterWords("a BAD word", true, true), "");
  EXPECT_EQ(filter.FilterWords("a fine word", true, true), "a fine word");
  EXPECT_EQ(filter.FilterWords("a BAD word", false, true), "a BAD word");
  EXPECT_EQ(filter.FilterWords("a BAD word", false, false), "a BAD word");
}

TEST(WordFilterTest, AWordFoundInsideTheMaskDoesNotLoopForever) {
  const WordFilter filter = FilterOf({"bad", "*"});
  // The mask that replaced "bad" is not searched again; a star the player
  // typed is.
  EXPECT_EQ(filter.FilterWords("bad", true, false), "****");
  // The typed star is matched by the list word "*" and masked to four stars, giving "x****y".
  EXPECT_EQ(filter.FilterWords("x*y bad", true, false), "x****y ****");
  const WordFilter stars = FilterOf({"*", "**", "*", "***"});
  // Two typed stars come out as eight: two four-star masks.
  EXPECT_EQ(stars.FilterWords("**", true, false), "********");
}

TEST(WordFilterTest, StoredListLoadsUntilTheFirstEmptyWord) {
  const std::vector<std::string> words = {"bad", "worse", "w0rst!"};
  const std::string stored = WordFilter::StoreWords(words);
  EXPECT_EQ(stored.find("worse"), std::string::npos);  // not a plain list
  WordFilter filter;
  filter.LoadStored(stored);
  EXPECT_EQ(filter.Words(), words);

  filter.LoadStored(PacketScrambler::ReverseAndInterleave(WordFilter::kFileKey, "a:b::c:"));
  EXPECT_EQ(filter.Words(), (std::vector<std::string>{"a", "b"}));
  // The last word needs no ":" after it.
  filter.LoadStored(PacketScrambler::ReverseAndInterleave(WordFilter::kFileKey, "a:b"));
  EXPECT_EQ(filter.Words(), (std::vector<std::string>{"a", "b"}));
  filter.LoadStored("");
  EXPECT_TRUE(filter.Words().empty());
}

TEST(WordFilterTest, LoadsTheListFileAndToleratesItsAbsence) {
  const test_support::TempFolder folder;
  const auto file = folder.Path() / "words.dat";
  folder.Write("words.dat", WordFilter::StoreWords({"bad", "worse"}));
  WordFilter filter;
  filter.LoadWordFilter(file);
  EXPECT_EQ(filter.Words(), (std::vector<std::string>{"bad", "worse"}));
  std::filesystem::remove(file);
  filter.LoadWordFilter(file);
  EXPECT_TRUE(filter.Words().empty());
}

}  // namespace
}  // namespace protocol
