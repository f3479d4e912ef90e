/*
 * Minimal WindowController that drives the shared WindowFrame and ScrollBar on a 200x150 window
 * whose list of lines shows 12. MouseDown tries the button, then the up and down arrows, then the
 * thumb, and hands frame.Press whether one of them took the press and whether the thumb is
 * dragging. MouseMove feeds both the frame drag and the thumb, and MouseUp releases both. Counters
 * record each handler call, and FixedWidthMeasurer charges 10 pixels a character for wrapping
 * tests.
 */
#pragma once

// A window built on the shared window code, for the tests of the pattern:
// a 200x150 window with a plain button, two scroll arrows, a thumb track
// and a list of n lines of which 12 show.

#include <string>

#include "ui/chat_text_measurer.h"
#include "windows/scroll_bar.h"
#include "windows/window_controller.h"
#include "windows/window_frame.h"

namespace windows {

class FixtureWindow final : public WindowController {
 public:
  static constexpr platform::Rect kButton{20, 100, 110, 128};
  static constexpr platform::Rect kUp{180, 20, 195, 35};
  static constexpr platform::Rect kDown{180, 110, 195, 125};
  static constexpr platform::Rect kClose{180, 2, 195, 16};
  static constexpr std::int32_t kTrackTop = 36;
  // Limits handed to the frame's drag in MouseMove.
  static constexpr std::int32_t kRight = 357;
  static constexpr std::int32_t kBottom = 73;

  bool IsOpen() const override { return frame.open != 0; }
  void Close() override { frame.open = 0; }
  void Tick() override { bar.Tick(lines); }
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override {
    ++presses;
    lastOtherButton = otherButton;
    bool took = false;
    if (frame.Hit(kButton, x, y)) {
      ++buttonPresses;
      took = true;
    } else if (frame.Hit(kUp, x, y)) {
      bar.PressUp(lines);
      took = true;
    } else if (frame.Hit(kDown, x, y)) {
      bar.PressDown(lines);
      took = true;
    } else if (bar.PressThumb(y, frame.y, kTrackTop)) {
      took = true;
    }
    // Runs after the zone checks, so the frame knows whether a zone already took the press.
    frame.Press(x, y, 200, 150, took, bar.thumbDragging != 0);
  }
  void MouseMove(std::int32_t x, std::int32_t y) override {
    frame.Drag(x, y, kRight, kBottom);
    bar.MoveThumb(y, frame.y, lines);
    ++moves;
  }
  void MouseUp() override {
    frame.Release();
    bar.Release();
    ++releases;
  }
  void ScrollUp() override { bar.ScrollUp(lines); }
  void ScrollDown() override { bar.ScrollDown(lines); }
  // Reports a tooltip scroll only while the tooltip has more than 6 lines.
  bool ScrollTooltip(bool /*up*/) override { return tooltipLines > 6; }
  platform::Point Corner() const override { return {frame.x, frame.y}; }
  std::optional<platform::Rect> CloseZone() const override { return kClose; }
  void DrawWindow() override {}

  WindowFrame frame{100, 100};
  ScrollBar bar{12};
  // Starts equal to the 12 shown, so nothing scrolls until a test raises it.
  std::int32_t lines = 12;
  int presses = 0;
  bool lastOtherButton = false;
  int buttonPresses = 0;
  int moves = 0;
  int releases = 0;
  int tooltipLines = 0;
};

// Every character measures 10 pixels.
class FixedWidthMeasurer final : public ui::ChatTextMeasurer {
 public:
  // Setting canMeasure false makes BeginText fail.
  bool BeginText() override { return canMeasure; }
  int TextWidth(std::string_view text) override { return 10 * static_cast<int>(text.size()); }
  void EndText() override {}
  bool canMeasure = true;
};

}  // namespace windows
