#pragma once

#include <array>
#include <string>

#include "platform/surface.h"
#include "ui/boss_bars.h"

namespace graphics {
class InterfaceGraphics;
}

namespace ui {

class FrameCanvas;

// The boss bars (frame, grade marks, name, health fill) stacked from their
// anchor, and the weakness pop-up (its frame, two lines and the glyph). Each
// bar's name is painted white onto a surface of its own whenever the bar
// shows another name, and blended over the view: a little less while the
// bar of a dying boss blinks.
class BossBarGraphics {
 public:
  static constexpr int kNameRoom = 190;
  static constexpr int kNameHeight = 14;
  static constexpr int kNameAlpha = 200;
  static constexpr int kNameBlinkFade = 10;

  BossBarGraphics(FrameCanvas& canvas, const BossBars& bars, const PopupElement& popup)
      : canvas_(canvas), bars_(bars), popup_(popup) {}

  // The pop-up, then the bars while one shows.
  void Draw(const graphics::InterfaceGraphics* sheets);
  void DrawBars(const graphics::InterfaceGraphics& sheets);
  void DrawPopup(const graphics::InterfaceGraphics& sheets);

  const platform::Surface& NameSurface(int bar) const {
    return names_.at(static_cast<std::size_t>(bar)).surface;
  }

 private:
  // A bar's name as last painted, and its width plus 20.
  struct PaintedName {
    platform::Surface surface{kNameRoom, kNameHeight};
    std::string name;
    int width = 0;
  };

  void DrawBar(const graphics::InterfaceGraphics& sheets, int index, int x, int y);
  const PaintedName& Paint(int index, const std::string& name);

  FrameCanvas& canvas_;
  const BossBars& bars_;
  const PopupElement& popup_;
  std::array<PaintedName, BossBars::kCount> names_;
};

}  // namespace ui
