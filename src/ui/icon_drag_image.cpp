/*
 * Draw keeps the part of the off-screen picture around the dragged icon in the drag save surface,
 * then half-blends the icon's lit state there. Undo copies the kept part back, so the two calls
 * pair around each present.
 */
#include "ui/icon_drag_image.h"

#include <algorithm>

#include "graphics/gfx_controller.h"
#include "ui/icon_grid.h"

namespace ui {
namespace {

using graphics::InterfaceGraphics;

constexpr platform::Rect kScreen{0, 0, 640, 480};

}  // namespace

void IconDragImage::Draw() {
  InterfaceGraphics* ui = gfx_.Interface();
  if (!grid_.IsDragging() || !ui) return;
  const platform::Point at = grid_.DragPosition();
  const platform::Rect wanted =
      platform::Rect::FromSize(at.x - kSaveOffset, at.y - kSaveOffset, kSaveSize, kSaveSize);
  // The kept area is clipped to the screen: with the pointer at 10,5, the wanted 50 by 50 square
  // starts at -15,-20 and the kept rect is 0,0 to 35,30.
  saved_ = {std::max(wanted.left, kScreen.left), std::max(wanted.top, kScreen.top),
            std::min(wanted.right, kScreen.right), std::min(wanted.bottom, kScreen.bottom)};
  ui->Surface(InterfaceGraphics::kDragSave).BltFast(0, 0, offscreen_, saved_);
  graphics::IconGraphics& icons = gfx_.Icons();
  // saved_ is already set at this point, so Undo restores the area even when the icon is not
  // loaded.
  if (!icons.IsLoaded(grid_.DragIcon())) return;
  const graphics::IconResource* icon = icons.Use(grid_.DragIcon());
  // The lit state, clipped to the screen: what lies off it is cut from the
  // picture's edges.
  platform::Rect source = graphics::IconResource::SourceRect(1);
  int x = at.x - kIconOffset;
  int y = at.y - kIconOffset;
  // With x at -6, the picture's first 6 columns are cut and it is drawn from x 0.
  if (x < 0) {
    source.left -= x;
    x = 0;
  }
  if (y < 0) {
    source.top -= y;
    y = 0;
  }
  source.right -= std::max(0, x + source.Width() - kScreen.right);
  source.bottom -= std::max(0, y + source.Height() - kScreen.bottom);
  if (source.IsEmpty()) return;
  blender_.HalfBlend(x, y, offscreen_, icon->Surface(), source);
}

void IconDragImage::Undo() {
  const InterfaceGraphics* ui = gfx_.Interface();
  if (!ui || saved_.IsEmpty()) return;
  offscreen_.BltFast(saved_.left, saved_.top, ui->Surface(InterfaceGraphics::kDragSave),
                     {0, 0, saved_.Width(), saved_.Height()});
}

}  // namespace ui
