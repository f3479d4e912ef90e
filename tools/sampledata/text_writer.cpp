/*
 * Produces the sample language texts and writes them as data files: for each language, one file of
 * numbered texts and one of caption and message pairs, then one common file of melody names.
 * Language 0 takes an English text or pair where the English tables give one; every other entry is
 * the language's wording followed by its number.
 */
#include "sampledata/text_writer.h"

#include <algorithm>
#include <iterator>

#include "sampledata/english_texts.h"
#include "sampledata/music_writer.h"

namespace sampledata {

namespace {

struct Wording {
  const char* text;
  const char* caption;
  const char* message;
};

// By language number: english, dutch, swedish, portuguese. Bytes above 127
// are Windows-1252, as the client keeps its texts.
constexpr Wording kWordings[kLanguageCount] = {
    {"Sample text ", "Sample notice ", "This is sample message "},
    {"Voorbeeldtekst ", "Voorbeeldmelding ", "Dit is voorbeeldbericht "},
    {"Exempeltext ", "Exempelnotis ", "Det h\xE4r \xE4r exempelmeddelande "},
    {"Texto de exemplo ", "Aviso de exemplo ", "Esta \xE9 a mensagem de exemplo "},
};

// The locker-full notice's text carries the capacity that the client
// replaces.
constexpr int kLockerFullPair = 59;

}  // namespace

// A number in kMarkedTexts gets a leading asterisk in every language, English included, so a
// marked n in Dutch gives "*Voorbeeldtekst n". language must lie from 0 to 3, since it indexes
// kWordings.
std::string SampleText(int language, int n) {
  const bool marked =
      std::find(std::begin(kMarkedTexts), std::end(kMarkedTexts), n) != std::end(kMarkedTexts);
  const std::string mark = marked ? "*" : "";
  if (const char* english = language == 0 ? EnglishText(n) : nullptr) return mark + english;
  return mark + kWordings[language].text + std::to_string(n);
}

std::string SampleCaption(int language, int n) {
  if (const EnglishPair* english = language == 0 ? EnglishPairOf(n) : nullptr)
    return english->caption;
  return kWordings[language].caption + std::to_string(n);
}

std::string SampleMessage(int language, int n) {
  if (const EnglishPair* english = language == 0 ? EnglishPairOf(n) : nullptr)
    return english->message;
  // Reached only when there is no English pair; in Dutch, pair 59 reads "Dit is voorbeeldbericht
  // 59: 25."
  if (n == kLockerFullPair) return kWordings[language].message + std::to_string(n) + ": 25.";
  return kWordings[language].message + std::to_string(n) + ".";
}

std::string SampleCommonText(int n) {
  return MelodyName(JukeboxTrack(n));
}

void WriteTexts(const SampleFolder& folder, const core::FileController& files) {
  for (int language = 0; language < kLanguageCount; ++language) {
    std::string texts, pairs;
    for (int n = 1; n <= kTextCount; ++n) texts += SampleText(language, n) + "\r\n";
    for (int n = 1; n <= kPairCount; ++n)
      pairs += SampleCaption(language, n) + "\r\n" + SampleMessage(language, n) + "\r\n";
    // Language L writes its texts to data file 2L+6 and its pairs to 2L+5, so English uses 6 and 5
    // and Portuguese uses 12 and 11.
    folder.Write(files.DataFilePath(2 * language + 6), texts);
    folder.Write(files.DataFilePath(2 * language + 5), pairs);
  }
  std::string common;
  for (int n = 1; n <= kCommonTextCount; ++n) common += SampleCommonText(n) + "\r\n";
  folder.Write(files.DataFilePath(4), common);
}

}  // namespace sampledata
