#include "ui/interface_controller.h"

#include <utility>

#include "platform/random_source.h"

namespace ui {

namespace {

constexpr std::int32_t kNpcKind = 6;
constexpr std::int32_t kHotkeyKind = 9;
constexpr std::int32_t kLockerKind = 10;

}  // namespace

InterfaceController::InterfaceController(InterfaceControllerServices services)
    : services_(std::move(services)) {}

void InterfaceController::SetStatusMessage(std::int32_t kind, const std::string& text) {
  if (statusHold_ >= 1) return;
  std::string label;
  if (kind == kHotkeyKind) {
    label = "Hotkey";
  } else if (kind == kLockerKind) {
    label = "Locker";
  } else if (kind == kNpcKind) {
    label = "Npc";
  } else if (kind > 0 && kind < static_cast<std::int32_t>(kStatusLabelTexts.size()) &&
             services_.text) {
    label = services_.text(kStatusLabelTexts[static_cast<std::size_t>(kind)]);
  }
  const bool labelled = kind >= 1 && kind <= kLockerKind;
  statusText_ = labelled ? "[ " + label + " ] " + text : text;
  statusChanged_ = 1;
  statusSteps_ = kStatusSteps;
}

std::int32_t InterfaceController::TakeStatusChanged() {
  const std::int32_t changed = statusChanged_;
  statusChanged_ = 0;
  return changed;
}

void InterfaceController::ShowCenterMessage(const std::string& text, std::int32_t steps) {
  centerShown_ = 1;
  centerSteps_ = steps;
  centerText_ = text;
  RaiseViewportRedraw();
}

void InterfaceController::StartShake(std::int32_t n) {
  shakeSteps_ = 3 * n + 10;
  shakeAmplitude_ = 4 * n + 10;
  shakeOffset_ = 0;
  shakeActive_ = 1;
}

void InterfaceController::RequestFullRepaint(int frames) {
  fullRepaint_ = 1;
  fullRepaintFrames_ = static_cast<std::uint8_t>(frames);
}

bool InterfaceController::TakeFullRepaint() {
  if (fullRepaint_ == 0) return false;
  if (fullRepaintFrames_ > 0)
    --fullRepaintFrames_;
  else
    fullRepaint_ = 0;
  return true;
}

void InterfaceController::ClearFullRepaint() {
  fullRepaint_ = 0;
  fullRepaintFrames_ = 0;
}

bool InterfaceController::TakePanelRepaint() {
  const bool requested = panelRepaint_ != 0;
  panelRepaint_ = 0;
  return requested;
}

void InterfaceController::Tick() {
  if (centerShown_ != 0) {
    if (centerSteps_ <= 0) {
      centerShown_ = 0;
      RaiseViewportRedraw();
    } else {
      --centerSteps_;
    }
  }
  if (shakeActive_ != 0) {
    --shakeSteps_;
    platform::RandomSource* random = services_.random;
    shakeOffset_ = random ? random->Next(shakeAmplitude_) : 0;
    if (random && random->Next(2) == 1) shakeOffset_ = -shakeOffset_;
    if (shakeSteps_ <= 0) {
      shakeOffset_ = 0;
      shakeActive_ = 0;
    }
    RaiseViewportRedraw();
  }
}

void InterfaceController::Tick600() {
  if (screenshotBlock_ > 0) --screenshotBlock_;
  if (statusSteps_ > 0) {
    --statusSteps_;
    if (statusSteps_ <= 0) statusChanged_ = 2;
  }
  if (statusHold_ > 0) --statusHold_;
}

void InterfaceController::RaiseViewportRedraw() {
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
}

}  // namespace ui
