#pragma once

namespace graphics {
class GfxController;
}

namespace ui {

class GameController;

// The player menu over the view, while it is open: its shadow half-blended
// four pixels down and right, its panel, and the lit row of the hovered
// entry, in view coordinates from the menu's corner.
class PlayerMenuView {
 public:
  PlayerMenuView(const GameController& game, graphics::GfxController& gfx)
      : game_(game), gfx_(gfx) {}

  void Draw() const;
  // An entry is lit (the grid cursor then stays hidden).
  bool RowHovered() const;

 private:
  const GameController& game_;
  graphics::GfxController& gfx_;
};

}  // namespace ui
