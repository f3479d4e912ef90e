// Laying out one long server text with the real fonts, as the client does
// when the message arrives (or, for the popups, at their next frame): a
// 64,000-byte text of words and blanks (Arg 1) or of one word without a blank
// (Arg 0) as a memo page (Command 2), a quest dialog page (Quest 34), a quest
// name on the progress page (Quest 18), a question and a message box. Each
// happens once under the world lock, in place of a frame: its budget is
// 20 ms, two render ticks, against about 1 ms for a whole game frame
// (bench_frame). The counter "lines" is the number of lines a window holds.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "sample_graphics.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_popups.h"
#include "windows/dialog_controller.h"
#include "windows/memo_controller.h"
#include "windows/popup_graphics.h"
#include "windows/quest_controller.h"

namespace {

constexpr std::size_t kTextLength = 64000;
constexpr char kSeparator = '\xFF';

// Letters in a fixed pseudo-random order; with blanks, words of 1 to 9 letters.
std::string LongText(bool blanks) {
  std::string text;
  text.reserve(kTextLength);
  unsigned state = 12345;
  std::size_t wordLeft = 0;
  while (text.size() < kTextLength) {
    state = state * 1103515245u + 12345u;
    if (blanks && wordLeft == 0) {
      wordLeft = 1 + (state >> 16) % 9;
      if (!text.empty()) {
        text += ' ';
        continue;
      }
    }
    text += static_cast<char>('a' + (state >> 16) % 26);
    if (wordLeft > 0) --wordLeft;
  }
  return text;
}

// The graphics over the sample data, made once for every benchmark.
bench::SampleGraphics& Graphics() {
  static bench::SampleGraphics graphics("text-layout");
  return graphics;
}

struct Layout {
  bench::SampleGraphics& graphics = Graphics();
  ui::FontsChatMeasurer measurer{*graphics.fonts};
};

void BM_MemoPage(benchmark::State& state) {
  Layout layout;
  windows::MemoServices services;
  services.measurer = &layout.measurer;
  windows::MemoController memo(services);
  const std::string text = LongText(state.range(0) != 0);
  for (auto _ : state) {
    memo.OpenWithTitle("Notes");
    memo.AddLine(text, "");
  }
  state.counters["lines"] = memo.LineCount();
}
BENCHMARK(BM_MemoPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_QuestDialog(benchmark::State& state) {
  Layout layout;
  windows::DialogServices services;
  services.measurer = &layout.measurer;
  windows::DialogController dialog(services);
  dialog.SetEntries({"Harbour"}, {1});
  const std::string text = LongText(state.range(0) != 0);
  for (auto _ : state) {
    dialog.Open("Harbour");
    dialog.AddPage(text);
    dialog.ShowPage();
  }
  state.counters["lines"] = static_cast<double>(dialog.Lines().size());
}
BENCHMARK(BM_QuestDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_QuestProgress(benchmark::State& state) {
  Layout layout;
  windows::QuestServices services;
  services.measurer = &layout.measurer;
  windows::QuestController book(services);
  // One record: the name, its step and its progress.
  const std::string record =
      LongText(state.range(0) != 0) + kSeparator + "step" + kSeparator + "n/a" + kSeparator;
  for (auto _ : state) {
    book.Open();
    book.SetProgress(record, kSeparator);
  }
  state.counters["lines"] = static_cast<double>(book.Names().size());
}
BENCHMARK(BM_QuestProgress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The popups wrap their texts when they are drawn, inside the frame's text pass.
struct PopupLayout : Layout {
  PopupLayout()
      : popupGraphics(popups, graphics.screen, *graphics.fonts, *graphics.gfx,
                      windows::PopupGraphicsServices{}) {}
  ui::GamePopups popups;
  windows::PopupGraphics popupGraphics;
};

// Opens the popup with the text, then draws its texts as a frame does.
template <class Open>
void LayOutPopup(benchmark::State& state, Open open, void (windows::PopupGraphics::*draw)()) {
  PopupLayout layout;
  graphics::Fonts& fonts = *layout.graphics.fonts;
  const std::string text = LongText(state.range(0) != 0);
  for (auto _ : state) {
    open(layout.popups, text);
    fonts.BeginText(false);
    (layout.popupGraphics.*draw)();
    fonts.EndText();
  }
}

void BM_QuestionPopup(benchmark::State& state) {
  LayOutPopup(
      state,
      [](ui::GamePopups& popups, const std::string& text) {
        popups.OpenQuestion(3, 0, "Guild", text);
      },
      &windows::PopupGraphics::DrawQuestionTexts);
}
BENCHMARK(BM_QuestionPopup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MessagePopup(benchmark::State& state) {
  LayOutPopup(
      state,
      [](ui::GamePopups& popups, const std::string& text) {
        popups.ShowMessage(1, 0, "Priest", text);
      },
      &windows::PopupGraphics::DrawMessageBoxTexts);
}
BENCHMARK(BM_MessagePopup)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
