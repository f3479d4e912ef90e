#include "core/main_form.h"

#include "platform/trace.h"

namespace core {

namespace {
constexpr std::chrono::milliseconds kLogicTick{6};
}

TMainForm::TMainForm()
    : window_("Quarvel Online", {kScreenWidth, kScreenHeight}),
      offscreenSurface_(kScreenWidth, kScreenHeight) {
  if (!window_.IsCreated()) return;
  keyboard_.Acquire();
  multimediaTimer_.Start(kLogicTick, [this] { MultimediaTimerProc(); });
  started_ = true;
}

TMainForm::~TMainForm() { StopLoops(); }

void TMainForm::Run() {
  if (!started_) return;
  window_.Show();
  window_.RunMessageLoop(*this, keyboard_);
}

void TMainForm::OnRenderTick() {
  std::lock_guard lock(worldMutex_);
  ++renderTicks_;
  if (renderTicks_ > 49) renderTicks_ = 1;
}

void TMainForm::MultimediaTimerProc() {
  std::lock_guard lock(worldMutex_);
  ++logicTicks_;
}

void TMainForm::OnCloseRequest() {
  platform::Trace::Line("close", "");
  StopLoops();
  window_.Quit();
}

void TMainForm::StopLoops() {
  // The logic tick takes the world lock, so it is stopped without holding it.
  multimediaTimer_.Stop();
}

}  // namespace core
