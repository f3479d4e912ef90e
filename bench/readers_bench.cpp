// The client's readers of its own text and data files on a very large file
// (Arg: its size in MB; the figures are taken at 100): the settings file as
// the client reads it at start-up, a theme file as it loads the theme, a
// language file as its first text is asked for, and an item table piece as
// the table loads. Settings and theme files come in two shapes: many
// ordinary lines, and one line holding a single huge value. Besides the time,
// the counter "peak" gives the most memory the program's allocations held at
// once while reading, as a multiple of the file's size (the file's own bytes
// included).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "core/config.h"
#include "core/file_controller.h"
#include "core/string_container.h"
#include "platform/random_source.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"
#include "themes/file_themes.h"
#include "world/item_values.h"

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* Allocate(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) throw std::bad_alloc();
  const std::size_t live = liveBytes += malloc_usable_size(block);
  std::size_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return block;
}

void Release(void* block) {
  if (block == nullptr) return;
  liveBytes -= malloc_usable_size(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* block) noexcept {
  Release(block);
}
void operator delete[](void* block) noexcept {
  Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
  Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  Release(block);
}

namespace {

constexpr std::size_t kMegabyte = 1000 * 1000;

// Lines repeated until the text holds `size` bytes.
std::string Repeated(const std::string& lines, std::size_t size) {
  std::string text;
  text.reserve(size + lines.size());
  while (text.size() < size) text += lines;
  return text;
}

// A settings-style file of many lines, or of one "key=value" line.
std::string SettingsText(bool oneLine, const std::string& key, const std::string& lines,
                         std::size_t size) {
  if (oneLine) return key + "=" + std::string(size - key.size() - 1, 'v') + "\n";
  return Repeated(lines, size);
}

// Runs one read per iteration and gives its time and peak memory.
template <class Read>
void Measure(benchmark::State& state, std::size_t fileSize, Read read) {
  double peak = 0;
  for (auto _ : state) {
    const std::size_t before = liveBytes;
    peakBytes = before;
    read();
    peak = std::max(peak, static_cast<double>(peakBytes - before) / fileSize);
  }
  state.counters["peak"] = peak;
  state.counters["MB"] = static_cast<double>(fileSize) / kMegabyte;
}

void BM_SettingsFile(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) * kMegabyte;
  test_support::TempFolder folder;
  folder.Write("config/setup.ini",
               SettingsText(state.range(1) != 0, "Host",
                            "# comment\nHost=127.0.0.1\nPort=8078\nScale=2\nMusic=on\n"
                            "Unknown=7\n\n",
                            size));
  Measure(state, size, [&] {
    core::Config config(core::Config::Mode::Client, folder.Path());
    benchmark::DoNotOptimize(config.GetPort());
  });
}
BENCHMARK(BM_SettingsFile)
    ->ArgNames({"MB", "oneLine"})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_ThemeFile(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) * kMegabyte;
  test_support::TempFolder folder;
  const std::string header =
      "ThemeName=Large harbour\nThemeDesc=A large theme\nThemeAuthor=Bench\n"
      "ThemeVersion=1.00\nTargetMajorVersion=0\nTargetMinorVersion=3\n";
  folder.Write("large000.ini",
               header + SettingsText(state.range(1) != 0, "ThemeDesc",
                                     "FontColorMenu=#102030\nFontColorPopup=10,20,30\n"
                                     "ThemeCoAuthor=Somebody\n",
                                     size - header.size()));
  folder.Write("large001.qgf", "MZ");
  folder.Write("large002.qgf", "MZ");
  Measure(state, size, [&] {
    themes::FileThemes theme(folder.Path().string() + "/", 0, 3);
    benchmark::DoNotOptimize(theme.Load("large000.ini"));
  });
}
BENCHMARK(BM_ThemeFile)
    ->ArgNames({"MB", "oneLine"})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_LanguageFile(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) * kMegabyte;
  test_support::TempFolder folder;
  platform::SeededRandom random{1};
  core::FileController files(random);
  folder.Write(files.DataFilePath(6), Repeated("A language text of a usual length.\r\n", size));
  test_support::WorkingDirectory inside(folder.Path());
  Measure(state, size, [&] {
    core::StringContainer texts(files, 0);
    benchmark::DoNotOptimize(texts.GetText(1));
  });
}
BENCHMARK(BM_LanguageFile)->ArgName("MB")->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ItemTablePiece(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) * kMegabyte;
  test_support::TempFolder folder;
  // A piece's header (its magic, two revisions, 1,008 records) and then
  // bytes that read as records, of which the piece's 900 are taken.
  std::string piece = std::string("QIF\x01\x01\x01\x01\xFA\x04\x01", 10);
  piece += std::string(size - piece.size(), '\x02');
  folder.Write("dat001.qif", piece);
  Measure(state, size, [&] {
    world::ItemValues table(folder.Path(), true);
    table.Load();
    benchmark::DoNotOptimize(table.Count());
  });
}
BENCHMARK(BM_ItemTablePiece)->ArgName("MB")->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
