// Language texts: a language switch reads two files again; a text request is
// served from memory.
#include <benchmark/benchmark.h>

#include <string>

#include "core/file_controller.h"
#include "core/string_container.h"
#include "platform/random_source.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"

namespace {

// A folder with language files of the sample set's size: 434 texts, 140 pairs.
struct LanguageFolder {
  // Writes four languages, each with 434 texts and 140 caption-and-message pairs, all with CRLF
  // line ends. The texts go to data file 2 * language + 6 and the pairs to 2 * language + 5, so
  // language 3 uses files 12 and 11.
  LanguageFolder() : files(random) {
    for (int language = 0; language < 4; ++language) {
      std::string texts, pairs;
      for (int n = 1; n <= 434; ++n)
        texts += "Placeholder text number " + std::to_string(n) + "\r\n";
      for (int n = 1; n <= 140; ++n)
        pairs += "Caption " + std::to_string(n) + "\r\nA longer message, number " +
                 std::to_string(n) + ", as a message box shows it.\r\n";
      folder.Write(files.DataFilePath(2 * language + 6), texts);
      folder.Write(files.DataFilePath(2 * language + 5), pairs);
    }
  }
  test_support::TempFolder folder;
  // files takes random in its constructor, so random must be declared before it.
  platform::SeededRandom random{1};
  core::FileController files;
};

// The first GetText and GetPairedText calls happen before timing, so the loop measures only the
// rereads. Each switch moves through languages 1, 2, 3 and then back to 0.
void BM_LanguageSwitch(benchmark::State& state) {
  LanguageFolder languages;
  test_support::WorkingDirectory inside(languages.folder.Path());
  core::StringContainer texts(languages.files, 0);
  texts.GetText(1);
  texts.GetPairedText(1, false);
  int language = 0;
  for (auto _ : state) {
    language = (language + 1) % 4;
    texts.SetLanguage(language);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LanguageSwitch);

void BM_GetText(benchmark::State& state) {
  LanguageFolder languages;
  test_support::WorkingDirectory inside(languages.folder.Path());
  core::StringContainer texts(languages.files, 0);
  int n = 0;
  for (auto _ : state) {
    // Cycles n through 1 to 434: when n is 434, 434 % 434 + 1 gives 1.
    n = n % 434 + 1;
    benchmark::DoNotOptimize(texts.GetText(n));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetText);

}  // namespace
