#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "core/hook.h"
#include "platform/geometry.h"
#include "platform/surface.h"
#include "ui/game_windows.h"
#include "windows/window_graphics_services.h"

namespace windows {

class CaptchaController;

// The captcha's two pictures, read from the captcha data file from opening
// to closing, and the window's drawing: the background, a slice of noise,
// the shown letters at their sway and offsets, the faint decoy, the confirm
// button and the texts (with a notice when the glyphs are missing).
class CaptchaGraphics final : public ui::GameWindow {
 public:
  static constexpr platform::Point kBase{16, 72};
  static constexpr platform::Size kNoiseSlice{191, 37};
  static constexpr int kGlyphWidth = 33;
  static constexpr int kDecoyAlpha = 180;
  static constexpr int kConfirmButtonRow = 4;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;
  static constexpr int kCentre = 112;
  static constexpr const char* kCaption = "Captcha Reward";
  static constexpr const char* kInvitation = "Solve the next captcha to earn a reward!";
  static constexpr const char* kAnswerLabel = "Answer:";
  static constexpr const char* kMissingNotice = "The letters could not be read.";

  // drawAnswerBox draws the text boxes of the answer box's group: the
  // window's animation draws the view again every tick, over the box.
  CaptchaGraphics(CaptchaController& captcha, WindowGraphicsServices sources,
                  std::function<void()> drawAnswerBox = {})
      : captcha_(captcha), s_(std::move(sources)) {
    drawAnswerBox_ = std::move(drawAnswerBox);
  }

  void Create() { created_ = true; }
  void Free();
  // Reads the data file into the two pictures; false (the glyphs left
  // empty) when the holder is missing or the file cannot be read or fails
  // its checks.
  bool Load(const std::filesystem::path& file);
  bool GlyphsLoaded() const { return !glyphs_.IsEmpty(); }
  const platform::Surface& Background() const { return background_; }
  const platform::Surface& Glyphs() const { return glyphs_; }

  // The glyph cell of a letter; anything but "A" to "Z" shows "A".
  static platform::Rect GlyphRect(char letter);

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawContent() override;
  void DrawButtons() override;
  void DrawTexts() override;
  void DrawEdits() override {
    if (drawAnswerBox_) drawAnswerBox_();
  }

 private:
  CaptchaController& captcha_;
  WindowGraphicsServices s_;
  core::Hook<void()> drawAnswerBox_{"windows::CaptchaGraphics::drawAnswerBox_"};
  bool created_ = false;
  platform::Surface background_;
  platform::Surface glyphs_;
};

}  // namespace windows
