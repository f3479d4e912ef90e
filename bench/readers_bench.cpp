// The client's readers of its own text and data files on a very large file
// (Arg: its size in MB; the figures are taken at 100): the settings file as
// the client reads it at start-up, a theme file as it loads the theme, a
// language file as its first text is asked for, and an item table piece as
// the table loads. Settings and theme files come in several shapes: many
// ordinary lines, one line holding a single huge value, one huge key, a huge
// value of carriage returns between its characters, and (themes) a colour
// followed by a huge run of digits; language files of ordinary lines and of
// line breaks alone. Besides the time, the counter "peak" gives the most
// memory the program's allocations held at once while reading, as a multiple
// of the file's size (the file's own bytes included).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/config.h"
#include "core/file_controller.h"
#include "core/string_container.h"
#include "file_measure.h"
#include "platform/random_source.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"
#include "themes/file_themes.h"
#include "world/item_values.h"

namespace {

using bench::kMegabyte;
using bench::Measure;
using bench::Repeated;

// The shapes of a settings-style file.
enum Shape : std::int64_t { kManyLines, kOneValue, kOneKey, kReturnsValue, kColourDigits };

constexpr const char* kShapeNames[] = {"many lines", "one value", "one key", "value of returns",
                                       "colour and digits"};

// A settings-style file of `size` bytes in that shape; `key` is the key of
// its one line, `lines` what many lines repeat.
std::string SettingsText(Shape shape, const std::string& key, const std::string& lines,
                         std::size_t size) {
  const std::size_t valueSize = size - key.size() - 2;
  switch (shape) {
    case kManyLines:
      return Repeated(lines, size);
    case kOneValue:
      return key + "=" + std::string(valueSize, 'v') + "\n";
    case kOneKey:
      return std::string(size - 3, 'K') + "=1\n";
    case kReturnsValue:
      return key + "=" + Repeated("v\r", valueSize).substr(0, valueSize) + "\n";
    case kColourDigits:
      // Two groups of a decimal colour, the third as long as the file.
      return key + "=10,20," + std::string(valueSize - 6, '7') + "\n";
  }
  return {};
}

Shape ShapeOf(benchmark::State& state) {
  const auto shape = static_cast<Shape>(state.range(1));
  state.SetLabel(kShapeNames[shape]);
  return shape;
}

void BM_SettingsFile(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) * kMegabyte;
  test_support::TempFolder folder;
  folder.Write("config/setup.ini",
               SettingsText(ShapeOf(state), "Host",
                            "# comment\nHost=127.0.0.1\nPort=8078\nScale=2\nMusic=on\n"
                            "Unknown=7\n\n",
                            size));
  Measure(state, size, [&] {
    core::Config config(core::Config::Mode::Client, folder.Path());
    benchmark::DoNotOptimize(config.GetPort());
  });
}
BENCHMARK(BM_SettingsFile)
    ->ArgNames({"MB", "shape"})
    ->Args({100, kManyLines})
    ->Args({100, kOneValue})
    ->Args({100, kOneKey})
    ->Args({100, kReturnsValue})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_ThemeFile(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) * kMegabyte;
  test_support::TempFolder folder;
  const std::string header =
      "ThemeName=Large harbour\nThemeDesc=A large theme\nThemeAuthor=Bench\n"
      "ThemeVersion=1.00\nTargetMajorVersion=0\nTargetMinorVersion=3\n";
  const Shape shape = ShapeOf(state);
  folder.Write("large000.ini",
               header + SettingsText(shape, shape == kColourDigits ? "FontColorMenu" : "ThemeDesc",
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
    ->ArgNames({"MB", "shape"})
    ->Args({100, kManyLines})
    ->Args({100, kOneValue})
    ->Args({100, kColourDigits})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_LanguageFile(benchmark::State& state) {
  const std::size_t size = static_cast<std::size_t>(state.range(0)) * kMegabyte;
  test_support::TempFolder folder;
  platform::SeededRandom random{1};
  core::FileController files(random);
  const bool breaksOnly = state.range(1) != 0;
  state.SetLabel(breaksOnly ? "line breaks alone" : "usual lines");
  folder.Write(files.DataFilePath(6),
               Repeated(breaksOnly ? "\n" : "A language text of a usual length.\r\n", size));
  test_support::WorkingDirectory inside(folder.Path());
  Measure(state, size, [&] {
    core::StringContainer texts(files, 0);
    benchmark::DoNotOptimize(texts.GetText(1));
  });
}
BENCHMARK(BM_LanguageFile)
    ->ArgNames({"MB", "breaksOnly"})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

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
