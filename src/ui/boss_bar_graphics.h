#pragma once

namespace graphics {
class InterfaceGraphics;
}

namespace ui {

class BossBars;
class FrameCanvas;
class PopupElement;
struct BossBar;

// The boss bars (frame, grade marks, name, health fill) stacked from their
// anchor, and the weakness pop-up (its frame, two lines and the glyph).
class BossBarGraphics {
 public:
  static constexpr int kNameRoom = 190;
  static constexpr int kNameAlpha = 200;

  BossBarGraphics(FrameCanvas& canvas, const BossBars& bars, const PopupElement& popup)
      : canvas_(canvas), bars_(bars), popup_(popup) {}

  // The pop-up, then the bars while one shows.
  void Draw(const graphics::InterfaceGraphics* sheets);
  void DrawBars(const graphics::InterfaceGraphics& sheets);
  void DrawPopup(const graphics::InterfaceGraphics& sheets);

 private:
  void DrawBar(const graphics::InterfaceGraphics& sheets, const BossBar& bar, int x, int y);

  FrameCanvas& canvas_;
  const BossBars& bars_;
  const PopupElement& popup_;
};

}  // namespace ui
