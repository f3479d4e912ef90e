// Laying out one long server text with the real fonts, as the client does
// when the message arrives (or, for the popups, at their next frame): a
// 64,000-byte text (the kinds below) as a memo page (Command 2), a quest
// dialog page (Quest 34), a quest name on the progress page (Quest 18), a
// progress record whose long name wraps beside a long step, a question, a
// message box and the news rows of the bottom panel. Each happens once under
// the world lock, in place of a frame: its budget is 20 ms, two render
// ticks, against about 1 ms for a whole game frame (bench_frame). The
// counter "lines" is the number of lines a window holds. Drawing such a text
// where it runs far past the surface's edge, as the quest book draws a long
// step, has a budget of 2 ms, as has any text drawn in a place of one line
// (the status line, the centre message, a name tag, the popups, a clipped
// draw), whatever its bytes: these places are also drawn with texts of soft
// hyphens, which draw nothing, alone and between letters.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "graphics/sprite_global_graphics.h"
#include "sample_graphics.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_popups.h"
#include "ui/newslist_controller.h"
#include "windows/dialog_controller.h"
#include "windows/memo_controller.h"
#include "windows/popup_graphics.h"
#include "windows/quest_controller.h"

namespace {

constexpr std::size_t kTextLength = 64000;
constexpr char kSeparator = '\xFF';

// The texts' kinds, the benchmarks' argument: letters a to z, or bytes 128
// to 254 (accented letters, signs and punctuation of Windows-1252, short of
// the quest lists' separator); as one word, or as words and blanks. The
// places of one line also take soft hyphens alone, and 'W' and a soft
// hyphen in turn.
enum TextKind : int {
  kLettersOneWord,
  kLettersWords,
  kHighBytesOneWord,
  kHighBytesWords,
  kSoftHyphens,
  kWAndSoftHyphens
};
constexpr std::initializer_list<std::int64_t> kKinds = {kLettersOneWord, kLettersWords,
                                                        kHighBytesOneWord, kHighBytesWords};
constexpr std::initializer_list<std::int64_t> kOneLineKinds = {kLettersOneWord,   kLettersWords,
                                                               kHighBytesOneWord, kHighBytesWords,
                                                               kSoftHyphens,      kWAndSoftHyphens};
constexpr char kSoftHyphen = '\xAD';

void TextKinds(benchmark::internal::Benchmark* b) {
  b->ArgName("kind");
  for (const std::int64_t kind : kKinds) b->Arg(kind);
}

void OneLineKinds(benchmark::internal::Benchmark* b) {
  b->ArgName("kind");
  for (const std::int64_t kind : kOneLineKinds) b->Arg(kind);
}

// Characters of the kind in a fixed pseudo-random order; with blanks, words
// of 1 to 9 characters.
std::string LongText(std::int64_t kind, std::size_t length = kTextLength) {
  if (kind == kSoftHyphens) return std::string(length, kSoftHyphen);
  if (kind == kWAndSoftHyphens) {
    std::string text;
    while (text.size() < length) text += text.size() % 2 == 0 ? 'W' : kSoftHyphen;
    return text;
  }
  const bool blanks = kind == kLettersWords || kind == kHighBytesWords;
  const bool high = kind == kHighBytesOneWord || kind == kHighBytesWords;
  std::string text;
  text.reserve(length);
  unsigned state = 12345;
  std::size_t wordLeft = 0;
  while (text.size() < length) {
    state = state * 1103515245u + 12345u;
    if (blanks && wordLeft == 0) {
      wordLeft = 1 + (state >> 16) % 9;
      if (!text.empty()) {
        text += ' ';
        continue;
      }
    }
    text += static_cast<char>(high ? 128 + (state >> 16) % 127 : 'a' + (state >> 16) % 26);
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
  const std::string text = LongText(state.range(0));
  for (auto _ : state) {
    memo.OpenWithTitle("Notes");
    memo.AddLine(text, "");
  }
  state.counters["lines"] = memo.LineCount();
}
BENCHMARK(BM_MemoPage)->Apply(TextKinds)->Unit(benchmark::kMillisecond);

void BM_QuestDialog(benchmark::State& state) {
  Layout layout;
  windows::DialogServices services;
  services.measurer = &layout.measurer;
  windows::DialogController dialog(services);
  dialog.SetEntries({"Harbour"}, {1});
  const std::string text = LongText(state.range(0));
  for (auto _ : state) {
    dialog.Open("Harbour");
    dialog.AddPage(text);
    dialog.ShowPage();
  }
  state.counters["lines"] = static_cast<double>(dialog.Lines().size());
}
BENCHMARK(BM_QuestDialog)->Apply(TextKinds)->Unit(benchmark::kMillisecond);

void BM_QuestProgress(benchmark::State& state) {
  Layout layout;
  windows::QuestServices services;
  services.measurer = &layout.measurer;
  windows::QuestController book(services);
  // One record: the name, its step and its progress.
  const std::string record =
      LongText(state.range(0)) + kSeparator + "step" + kSeparator + "n/a" + kSeparator;
  for (auto _ : state) {
    book.Open();
    book.SetProgress(record, kSeparator);
  }
  state.counters["lines"] = static_cast<double>(book.Names().size());
}
BENCHMARK(BM_QuestProgress)->Apply(TextKinds)->Unit(benchmark::kMillisecond);

// A 64,000-byte record: a name of 31,500 characters of the kind, which wraps
// to many lines, and a step of 31,500 bytes of the same kind shown on each.
void BM_QuestProgressLongStep(benchmark::State& state) {
  constexpr std::size_t kHalf = 31500;
  Layout layout;
  windows::QuestServices services;
  services.measurer = &layout.measurer;
  windows::QuestController book(services);
  const std::string record = LongText(state.range(0), kHalf) + kSeparator +
                             LongText(state.range(0), kHalf) + kSeparator + "n/a" + kSeparator;
  for (auto _ : state) {
    book.Open();
    book.SetProgress(record, kSeparator);
  }
  state.counters["lines"] = static_cast<double>(book.Names().size());
}
BENCHMARK(BM_QuestProgressLongStep)->Apply(TextKinds)->Unit(benchmark::kMillisecond);

// The news page's rows, cut to the panel's width.
void BM_NewsPanel(benchmark::State& state) {
  Layout layout;
  ui::NewslistController news(&layout.measurer);
  const std::string text = LongText(state.range(0));
  for (auto _ : state) {
    news.Clear();
    news.SetNews(text);
  }
  state.counters["lines"] = static_cast<double>(news.LineCount());
}
BENCHMARK(BM_NewsPanel)->Apply(TextKinds)->Unit(benchmark::kMillisecond);

// The text drawn from a position on (the second argument) with only what
// can show drawn: from the quest book's step column, running thousands of
// surfaces past the right edge, and from as far left as a 16-bit position
// reaches, where the text's first 32,000 pixels lie left of the surface.
void BM_DrawClipped(benchmark::State& state) {
  bench::SampleGraphics& graphics = Graphics();
  graphics::Fonts& fonts = *graphics.fonts;
  fonts.SetFace(1);
  fonts.SetSize(8);
  const std::string text = LongText(state.range(0));
  const int x = static_cast<int>(state.range(1));
  for (auto _ : state) {
    fonts.BeginTextOnScreen();
    fonts.DrawText(x, 100, text);
    fonts.EndText();
  }
}
BENCHMARK(BM_DrawClipped)
    ->ArgNames({"kind", "x"})
    ->ArgsProduct({kOneLineKinds, {264, -32000}})
    ->Unit(benchmark::kMillisecond);

// A notice on the status line, drawn as the bottom panel draws it when it
// changes.
void BM_StatusLine(benchmark::State& state) {
  graphics::Fonts& fonts = *Graphics().fonts;
  const std::string text = LongText(state.range(0));
  for (auto _ : state) {
    fonts.BeginTextOnScreen();
    fonts.SetFace(0);
    fonts.SetSize(7);
    fonts.DrawText(99, 455, text);
    fonts.EndText();
  }
}
BENCHMARK(BM_StatusLine)->Apply(OneLineKinds)->Unit(benchmark::kMicrosecond);

// The centre message, measured whole and drawn centred, as each game frame
// that shows it does.
void BM_CentreMessage(benchmark::State& state) {
  graphics::Fonts& fonts = *Graphics().fonts;
  const std::string text = LongText(state.range(0));
  for (auto _ : state) {
    fonts.BeginTextOnScreen();
    fonts.SetFace(0);
    fonts.SetSize(10);
    fonts.DrawText(320 - fonts.TextWidth(text) / 2, 156, text);
    fonts.EndText();
  }
}
BENCHMARK(BM_CentreMessage)->Apply(OneLineKinds)->Unit(benchmark::kMicrosecond);

// The name tag of a character under the pointer: measured, then drawn on a
// surface of its own as wide as the name.
void BM_NameTag(benchmark::State& state) {
  graphics::SpriteGlobalGraphics& sprites = Graphics().gfx->Sprites();
  const std::string text = LongText(state.range(0));
  for (auto _ : state) sprites.SetNameLabel(text, 0, 0);
}
BENCHMARK(BM_NameTag)->Apply(OneLineKinds)->Unit(benchmark::kMicrosecond);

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
  const std::string text = LongText(state.range(0));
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
BENCHMARK(BM_QuestionPopup)->Apply(OneLineKinds)->Unit(benchmark::kMillisecond);

void BM_MessagePopup(benchmark::State& state) {
  LayOutPopup(
      state,
      [](ui::GamePopups& popups, const std::string& text) {
        popups.ShowMessage(1, 0, "Priest", text);
      },
      &windows::PopupGraphics::DrawMessageBoxTexts);
}
BENCHMARK(BM_MessagePopup)->Apply(OneLineKinds)->Unit(benchmark::kMillisecond);

}  // namespace
