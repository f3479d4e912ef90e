// Adding one chat message: its wrapping measured with the real chat font, the
// tab's trimming at its cap and the chat log, all under the world lock as the
// dispatcher and the chat line add lines. A message must cost well below a
// millisecond, one logic tick's share.
#include <benchmark/benchmark.h>

#include <mutex>
#include <string>

#include "core/f_file_log.h"
#include "graphics/fonts.h"
#include "platform/surface.h"
#include "support/temp_folder.h"
#include "support/working_directory.h"
#include "ui/chat_controller.h"
#include "ui/fonts_chat_measurer.h"

namespace {

// 300 characters of words and blanks, as a long chat line is.
std::string LongMessage() {
  std::string text;
  for (int i = 0; text.size() < 300; ++i) text += "word" + std::to_string(i) + " ";
  return text.substr(0, 300);
}

void BM_AddLongLocalMessage(benchmark::State& state) {
  test_support::TempFolder folder;
  folder.Write("chatlog.txt", "");
  test_support::WorkingDirectory inside(folder.Path());
  core::FFileLog log(true, "chatlog.txt", [] { return std::string("01.01.2026 12:00:00"); });
  platform::Surface offscreen(640, 480);
  graphics::Fonts fonts(true, offscreen);
  ui::FontsChatMeasurer measurer(fonts);
  ui::ChatServices services;
  services.measurer = &measurer;
  services.log = &log;
  ui::ChatController chat(services);
  std::mutex worldLock;
  const std::string message = LongMessage();
  // The tab starts full, so every message trims as well.
  for (int i = 0; i < 300; ++i) chat.AddLocalLine(0, 0, "Aria", "filler", false);
  for (auto _ : state) {
    std::lock_guard<std::mutex> held(worldLock);
    chat.AddLocalLine(0, 0, "Aria", message, false);
  }
  state.counters["lines"] = static_cast<double>(chat.Lines(ui::kChatLocal).size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddLongLocalMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
