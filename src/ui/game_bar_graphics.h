#pragma once

#include <array>
#include <cstdint>

#include "platform/colour.h"

namespace graphics {
class InterfaceGraphics;
}

namespace ui {

class FrameCanvas;
class GameBars;
class StatusController;

// The game bar strip at the top of the screen: the stats and quest buttons,
// the four frames, their fills of 4 pixels per level, and for each bar whose
// numbers are shown a backdrop and the numbers in the theme's TOPBAR colour.
class GameBarGraphics {
 public:
  static constexpr std::array<int, 4> kFillX = {125, 234, 345, 454};
  static constexpr int kFillY = 4;
  static constexpr std::array<int, 4> kBackdropX = {101, 210, 321, 430};
  static constexpr int kBackdropY = 10;
  static constexpr std::array<int, 4> kNumberX = {104, 213, 324, 433};
  static constexpr int kNumberY = 14;

  GameBarGraphics(FrameCanvas& canvas, GameBars& bars, const StatusController& status,
                  platform::Colour topBarColour)
      : canvas_(canvas), bars_(bars), status_(status), colour_(topBarColour) {}

  // The buttons, frames and fills, and the backdrops of shown numbers.
  static void DrawStrip(FrameCanvas& canvas, const graphics::InterfaceGraphics& sheets,
                        const std::array<std::int32_t, 4>& levels,
                        const std::array<bool, 4>& shown);
  // The strip when the bars asked to be drawn, with its numbers.
  void Draw(const graphics::InterfaceGraphics* sheets);
  void DrawTexts();

 private:
  FrameCanvas& canvas_;
  GameBars& bars_;
  const StatusController& status_;
  platform::Colour colour_;
};

}  // namespace ui
