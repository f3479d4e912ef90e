// The captcha window's two costs: reading the data file into its pictures
// (76,891 pixels) at every opening, which must fit in one 10 ms render
// tick, and drawing the window with its noise, letters and decoy, well
// inside a 2 ms frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/file_controller.h"
#include "graphics/module_cache_loader.h"
#include "platform/random_source.h"
#include "sample_graphics.h"
#include "themes/file_themes.h"
#include "ui/edits.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_windows.h"
#include "windows/captcha_controller.h"
#include "windows/captcha_graphics.h"

namespace {

// The number passed to DataFilePath both by the glyph hook and by BM_CaptchaLoad, so both read the
// same data file.
constexpr std::int32_t kCaptchaDataFile = 13;

// Builds the captcha window on the sample graphics in the order its parts depend on: game graphics
// created and loaded before the canvas, the canvas and loader before the window's drawing, and the
// controller before the drawing that takes it by reference. The controller's two hooks dereference
// drawing, which is set only after the controller is made, so they can be called only once the
// constructor has finished.
struct CaptchaScreen {
  CaptchaScreen() : g("captcha") {
    g.gfx->CreateGameGraphics();
    g.gfx->LoadGameGraphics();
    canvas = std::make_unique<ui::GameFrameCanvas>(*g.gfx, g.screen, *g.blender, *g.fonts);
    loader = std::make_unique<graphics::ModuleCacheLoader>(*g.modules, *g.transfers);
    windows::CaptchaServices s;
    s.random = &random;
    s.edits = &edits;
    s.createGraphics = [this] { drawing->Create(); };
    s.glyphsReady = [this] { return drawing->Load(g.files->DataFilePath(kCaptchaDataFile)); };
    captcha = std::make_unique<windows::CaptchaController>(std::move(s));
    drawing = std::make_unique<windows::CaptchaGraphics>(
        *captcha, windows::WindowGraphicsServices{*canvas, theme, *loader,
                                                  [this] { return g.gfx->Interface(); },
                                                  [this] { return g.gfx->Game(); }, {}});
    windows = std::make_unique<ui::GameWindows>(*canvas);
    windows->Attach(ui::GameWindows::kCaptcha, drawing.get());
  }

  bench::SampleGraphics g;
  platform::SeededRandom random{3};
  ui::Edits edits{platform::Colour{0}};
  themes::FileThemes theme{"./gfx/themes/", 0, 3};
  std::unique_ptr<ui::GameFrameCanvas> canvas;
  std::unique_ptr<graphics::ModuleCacheLoader> loader;
  std::unique_ptr<windows::CaptchaController> captcha;
  std::unique_ptr<windows::CaptchaGraphics> drawing;
  std::unique_ptr<ui::GameWindows> windows;
};

void BM_CaptchaLoad(benchmark::State& state) {
  CaptchaScreen screen;
  // Create runs once outside the loop, so only Load of the file is timed.
  screen.drawing->Create();
  const std::string file = screen.g.files->DataFilePath(kCaptchaDataFile);
  for (auto _ : state) benchmark::DoNotOptimize(screen.drawing->Load(file));
  // Reported as a counter, not per iteration: 220 × 201 + 883 × 37 = 44,220 + 32,671 = 76,891
  // pixels.
  state.counters["pixels"] = 220 * 201 + 883 * 37;
}
BENCHMARK(BM_CaptchaLoad)->Unit(benchmark::kMillisecond);

void BM_CaptchaDraw(benchmark::State& state) {
  CaptchaScreen screen;
  // Open returning false skips the benchmark, and the timed loop below then runs no iterations.
  if (!screen.captcha->Open(7, "ABCDE", 250)) state.SkipWithError("the glyphs did not load");
  for (auto _ : state) {
    // Each frame advances the controller a tick and then draws the attached windows; DoNotOptimize
    // on the screen's pixels keeps the drawing from being dropped.
    screen.captcha->Tick();
    screen.windows->Draw();
    benchmark::DoNotOptimize(screen.g.screen.Pixels());
  }
}
BENCHMARK(BM_CaptchaDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
