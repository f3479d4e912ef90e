/*
 * Every view blit goes through the same steps. InView rejects sprites wholly off the view. Place
 * clips the source with ClipToView and moves the destination by the view's placement. Then the
 * keyed copy, the alpha blend or the half blend writes to the off-screen surface. The dialog
 * surfaces are made once at their listed sizes, and the loaders only draw into them through the
 * transfers object.
 */
#include "graphics/game_graphics.h"

#include <algorithm>
#include <utility>

namespace graphics {

using platform::Surface;

GameGraphics::GameGraphics(Surface& offscreen, ExtBlts& blender, GfxTransfers& transfers,
                           InventoryImages& itemImages, std::function<void()> raiseViewportRedraw)
    : offscreen_(offscreen),
      blender_(blender),
      transfers_(transfers),
      itemImages_(itemImages),
      viewFill_(blender.PackColour(8, 8, 8)) {
  raiseViewportRedraw_ = std::move(raiseViewportRedraw);
  // Each dialog surface exists from here on at its spec size, so the loaders never have to make
  // one.
  for (std::size_t i = 0; i < dialogs_.size(); ++i)
    dialogs_[i] = Surface(kDialogSurfaces[i].width, kDialogSurfaces[i].height);
}

bool GameGraphics::LoadInto(Surface& surface, const platform::ResourceModule* module,
                            std::int64_t resource) {
  return transfers_.LoadInto(surface, module, resource);
}

bool GameGraphics::LoadMessageBox(const platform::ResourceModule* module, std::int64_t resource) {
  return LoadInto(dialogs_[kMessageBox], module, resource);
}

bool GameGraphics::LoadQuestionBox(const platform::ResourceModule* module, std::int64_t resource) {
  return LoadInto(dialogs_[kQuestionBox], module, resource);
}

bool GameGraphics::LoadInputBox(const platform::ResourceModule* module, std::int64_t resource) {
  return LoadInto(dialogs_[kInputBox], module, resource);
}

bool GameGraphics::LoadFormPopup(const platform::ResourceModule* module, std::int64_t resource) {
  return LoadInto(dialogs_[kFormPopup], module, resource);
}

bool GameGraphics::LoadPopupMenu(const platform::ResourceModule* module, std::int64_t resource) {
  return LoadInto(dialogs_[kPopupMenu], module, resource);
}

bool GameGraphics::LoadButtonSheet(const platform::ResourceModule* module, std::int64_t resource) {
  return LoadInto(dialogs_[kButtonSheet], module, resource);
}

bool GameGraphics::LoadCaptchaBackground(const platform::ResourceModule* module,
                                         std::int64_t resource) {
  return LoadInto(dialogs_[kCaptchaBackground], module, resource);
}

bool GameGraphics::LoadVisualDocBackground(const platform::ResourceModule* module,
                                           std::int64_t resource) {
  return LoadInto(dialogs_[kVisualDocBackground], module, resource);
}

bool GameGraphics::LoadPaperdollBackground(const platform::ResourceModule* module,
                                           std::int64_t resource) {
  return LoadInto(dialogs_[kPaperdollBackground], module, resource);
}

bool GameGraphics::LoadHotkeyBar(const platform::ResourceModule* module, std::int64_t resource) {
  return LoadInto(dialogs_[kHotkeyBar], module, resource);
}

bool GameGraphics::LoadBookBackground(const platform::ResourceModule* module,
                                      std::int64_t resource) {
  return LoadInto(dialogs_[kBookBackground], module, resource);
}

bool GameGraphics::InView(int x, int y, const Rect& sourceRect) {
  // A sprite touching the view's left or top edge passes: x = -40 with width 40 gives 0 >= 0,
  // though clipping then leaves nothing. The right and bottom limits are the placement's 629 and
  // 308, not the bounds' 620 and 300.
  return x + sourceRect.Width() >= 0 && y + sourceRect.Height() >= 0 && x <= kViewPlacement.right &&
         y <= kViewPlacement.bottom;
}

GameGraphics::Rect GameGraphics::ClipToView(int x, int y, const Rect& sourceRect) {
  const int w = sourceRect.Width();
  const int h = sourceRect.Height();
  Rect clipped = sourceRect;
  // Cuts off the part left of or above the view: x = -10 moves the source's left 10 pixels in.
  if (x < 0) clipped.left -= x;
  if (y < 0) clipped.top -= y;
  // x = 600 with width 50 ends 30 pixels past 620, so right drops by 30; it never goes below 0.
  if (x + w > kViewBounds.right)
    clipped.right = std::max(clipped.right - (x + w - kViewBounds.right), 0);
  if (y + h > kViewBounds.bottom)
    clipped.bottom = std::max(clipped.bottom - (y + h - kViewBounds.bottom), 0);
  return clipped;
}

bool GameGraphics::Place(int x, int y, const Rect& sourceRect, platform::Point& at, Rect& clipped) {
  clipped = ClipToView(x, y, sourceRect);
  // The clipped part starts at the view's edge, so a negative coordinate counts as 0: x = -10, y =
  // 5 lands at 9, 13.
  at = {std::max(x, 0) + kViewPlacement.left, std::max(y, 0) + kViewPlacement.top};
  return clipped.Width() > 0 && clipped.Height() > 0;
}

bool GameGraphics::Blit(int x, int y, const Surface& source, const Rect& sourceRect) {
  if (!InView(x, y, sourceRect)) return false;
  platform::Point at;
  Rect clipped;
  if (Place(x, y, sourceRect, at, clipped))
    offscreen_.BltFast(at.x, at.y, source, clipped, platform::BltKey::SourceColourKey);
  return true;
}

void GameGraphics::AlphaBlit(int x, int y, const Surface& source, const Rect& sourceRect,
                             int alpha) {
  if (!InView(x, y, sourceRect)) return;
  platform::Point at;
  Rect clipped;
  if (Place(x, y, sourceRect, at, clipped))
    blender_.AlphaBlt(at.x, at.y, offscreen_, source, clipped, alpha);
}

void GameGraphics::HalfBlit(int x, int y, const Surface& source, const Rect& sourceRect) {
  if (!InView(x, y, sourceRect)) return;
  platform::Point at;
  Rect clipped;
  if (Place(x, y, sourceRect, at, clipped))
    blender_.HalfBlend(at.x, at.y, offscreen_, source, clipped);
}

void GameGraphics::DrawItemImage(int x, int y, int image) {
  // Not ready yet: the picture has been queued, and another frame is asked for when a hook is set.
  if (!itemImages_.RequestInventoryImage(image)) {
    if (raiseViewportRedraw_) raiseViewportRedraw_();
    return;
  }
  const SurfaceImage picture = itemImages_.GetInventoryImage(image);
  // No surface means nothing to draw; the picture's rectangle is used unclipped.
  if (picture.surface != nullptr)
    offscreen_.BltFast(x, y, *picture.surface, picture.rect, platform::BltKey::SourceColourKey);
}

}  // namespace graphics
