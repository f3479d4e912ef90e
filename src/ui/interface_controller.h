#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/ui_services.h"

namespace platform {
class RandomSource;
}

namespace ui {

struct InterfaceControllerServices {
  // Language text by number: the labels of the status line.
  std::function<std::string(std::int32_t)> text;
  platform::RandomSource* random = nullptr;
  // Raises the main window's viewport-redraw flag.
  std::function<void()> raiseViewportRedraw;
};

// The hub of the in-game interface, so far its status line, the view effects
// (a centred message in place of the view, a horizontal screen shake), the
// block that spaces screenshots apart, and the one-shot repaint requests the
// renderers take. It never draws: the renderers read it and take its flags.
// Its ticks run on the logic tick; everything is under the world lock.
class InterfaceController final : public core::InterfaceControllerService {
 public:
  // Ten 600 ms steps a status message stays.
  static constexpr std::int32_t kStatusSteps = 10;
  // The number of the label text in front of a status message, by kind: 0
  // for the kinds with a fixed label or none.
  static constexpr std::array<std::int32_t, 11> kStatusLabelTexts = {0, 38,  39,  40, 41, 55,
                                                                     0, 298, 299, 0,  0};

  explicit InterfaceController(InterfaceControllerServices services);

  // The status line: a message behind the label of its kind, shown for ten
  // 600 ms steps, unless the line is held.
  void SetStatusMessage(std::int32_t kind, const std::string& text) override;
  const std::string& StatusText() const { return statusText_; }
  // 1 the line changed, 2 it expired and is to be cleared, 0 nothing new;
  // cleared on reading.
  std::int32_t TakeStatusChanged();
  // The next two 600 ms steps ignore new status messages.
  void HoldStatusLine() { statusHold_ = 2; }

  bool ScreenshotBlocked() const { return screenshotBlock_ > 0; }
  // No screenshot for the next two 600 ms steps.
  void BlockScreenshots() { screenshotBlock_ = 2; }

  // A message the game renderer shows in place of the view for a number of
  // 120 ms steps.
  void ShowCenterMessage(const std::string& text, std::int32_t steps);
  bool CenterMessageShown() const { return centerShown_ != 0; }
  const std::string& CenterMessageText() const { return centerText_; }

  // Shakes the view sideways for 3n + 10 steps of 120 ms, by less than
  // 4n + 10 pixels either way.
  void StartShake(std::int32_t n);
  bool ShakeActive() const { return shakeActive_ != 0; }
  std::int32_t ShakeOffset() const { return shakeOffset_; }

  // Repaints: the whole interface for one frame and n more, the bottom panel.
  void RequestFullRepaint(int frames) override;
  // True while requested, counting the extra frames down.
  bool TakeFullRepaint();
  void ClearFullRepaint();
  void RequestPanelRepaint() override { panelRepaint_ = 1; }
  bool TakePanelRepaint();

  // Entering the game: the next large gold drop asks first, and a notice
  // waits for the message box.
  void ArmGoldDropWarning() { goldDropWarning_ = 1; }
  bool GoldDropWarningArmed() const { return goldDropWarning_ != 0; }
  void DisarmGoldDropWarning() { goldDropWarning_ = 0; }
  void SetEnteringNotice(bool on) { pendingNotice_ = on ? 1 : 0; }
  bool EnteringNotice() const { return pendingNotice_ != 0; }

  // Every 120 ms: the centred message and the shake.
  void Tick() override;
  // Every 600 ms: the screenshot block and the status line.
  void Tick600() override;

 private:
  void RaiseViewportRedraw();

  InterfaceControllerServices services_;
  std::uint8_t goldDropWarning_ = 1;
  std::uint8_t pendingNotice_ = 0;
  std::uint8_t shakeActive_ = 0;
  std::int32_t shakeOffset_ = 0;
  std::uint8_t centerShown_ = 0;
  std::int32_t centerSteps_ = 0;
  std::string centerText_;
  std::int32_t shakeSteps_ = 0;
  std::int32_t shakeAmplitude_ = 0;
  std::uint8_t fullRepaint_ = 0;
  std::uint8_t fullRepaintFrames_ = 0;
  std::uint8_t panelRepaint_ = 0;
  std::string statusText_;
  std::int32_t statusSteps_ = 0;
  std::int32_t statusChanged_ = 0;
  std::int32_t screenshotBlock_ = 0;
  std::int32_t statusHold_ = 0;
};

}  // namespace ui
