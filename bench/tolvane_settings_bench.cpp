// Tolvane's settings file: loading a file of 10 million empty lines (Arg:
// millions of lines) as the program loads a complete file, and saving a file
// that holds 100,000 lines of a setting that the save removes (Arg: thousands
// of lines), an empty "AutoAccountName=" or "BuildVersion=-1", after the
// sample settings. The counter "peak" gives the most memory held at once as a
// multiple of the file's size (the file's own bytes included).
#include <benchmark/benchmark.h>

#include <string>

#include "config_tool/settings_file_writer.h"
#include "file_measure.h"
#include "platform/file_lookup.h"
#include "support/temp_folder.h"

namespace {

using bench::Measure;
using config_tool::SettingsFileWriter;

// The template's lines as a file, which holds every setting the program
// needs, and then `count` more lines.
std::string SettingsWith(const std::string& line, std::size_t count) {
  std::string text = SettingsFileWriter().Text();
  text.reserve(text.size() + line.size() * count);
  for (std::size_t i = 0; i < count; ++i) text += line;
  return text;
}

void BM_TolvaneLoad(benchmark::State& state) {
  const std::string text = SettingsWith("\n", static_cast<std::size_t>(state.range(0)) * 1000000);
  test_support::TempFolder folder;
  folder.Write("setup.ini", text);
  Measure(state, text.size(), [&] {
    SettingsFileWriter writer;
    writer.LoadText(*platform::ReadWholeFile(folder.Path() / "setup.ini"));
    benchmark::DoNotOptimize(writer);
  });
}
BENCHMARK(BM_TolvaneLoad)
    ->ArgName("millionLines")
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_TolvaneSave(benchmark::State& state) {
  const bool buildVersion = state.range(1) != 0;
  state.SetLabel(buildVersion ? "BuildVersion=-1" : "AutoAccountName=");
  const std::string text = SettingsWith(buildVersion ? "BuildVersion=-1\n" : "AutoAccountName=\n",
                                        static_cast<std::size_t>(state.range(0)) * 1000);
  SettingsFileWriter writer;
  Measure(state, text.size(), [&] {
    state.PauseTiming();
    writer.LoadText(text);
    state.ResumeTiming();
    writer.WriteSetting("AutoAccountName", "", true);
    writer.WriteNumber("BuildVersion", -1, true);
    benchmark::DoNotOptimize(writer.Text());
  });
}
BENCHMARK(BM_TolvaneSave)
    ->ArgNames({"thousandLines", "buildVersion"})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
