/*
 * Renders an item's or an NPC's picture onto a surface the object owns. Each Show call repaints
 * the backdrop first, then loads the graphic and blits it centred. NpcCut decides which part of an
 * NPC's first frame fits and where it goes. A graphic that fails to load leaves the plain
 * backdrop.
 */
#include "windows/memo_picture.h"

#include <algorithm>

#include "graphics/gfx_controller.h"
#include "graphics/interface_graphics.h"

namespace windows {

MemoPicture::Cut MemoPicture::NpcCut(const platform::Rect& frame) {
  const int w = frame.Width();
  const int h = frame.Height();
  // A 60 by 120 frame is placed at x 78 (108 - 30); its y of 55 - 60 is clamped to 0.
  Cut cut{frame, {kNpcCentreX - w / 2, std::max(0, kNpcCentreY - h / 2)}};
  if (h > kShownRows) {
    // A tall frame shows a band nearer its feet the taller it is.
    const int over = h - kShownRows;
    // A frame 120 rows high is 32 over and keeps its top. One 250 rows high is 162 over and skips
    // its first 60 rows.
    const int first = over > 150 ? 60 : over > 100 ? 40 : over > 50 ? 20 : 0;
    cut.source.top = frame.top + first;
    cut.source.bottom = cut.source.top + kShownRows;
  }
  if (w > kShownWidth) {
    const int side = (w - kShownWidth) / 2;
    cut.source.left += side;
    cut.source.right -= side;
    // A wide frame is trimmed equally on both sides and drawn from the left edge. For example, a
    // width of 300 loses 50 columns on each side.
    cut.at.x = 0;
  }
  return cut;
}

void MemoPicture::Backdrop() {
  surface_.Fill(kBackdrop, graphics::InterfaceGraphics::kShadeColour);
}

void MemoPicture::ShowItem(std::int32_t image) {
  Backdrop();
  graphics::ItemGraphics& images = gfx_.Items();
  if (!images.LoadInventoryImageNow(image)) return;
  const graphics::SurfaceImage picture = images.GetInventoryImage(image);
  if (picture.surface == nullptr) return;
  surface_.BltFast(kItemCentre.x - picture.rect.Width() / 2,
                   kItemCentre.y - picture.rect.Height() / 2, *picture.surface, picture.rect,
                   platform::BltKey::SourceColourKey);
}

void MemoPicture::ShowNpc(std::int32_t graphic) {
  Backdrop();
  graphics::NpcGraphics& npcs = gfx_.Npcs();
  if (!npcs.LoadNow(graphic)) return;
  const graphics::NpcWrapper* entry = npcs.FindEntry(graphic);
  if (entry == nullptr || !entry->resource) return;
  const graphics::NpcResource& frames = *entry->resource;
  const Cut cut = NpcCut(frames.GetFrameRect(0));
  surface_.BltFast(cut.at.x, cut.at.y, frames.Surface(graphics::NpcResource::kFront), cut.source,
                   platform::BltKey::SourceColourKey);
}

}  // namespace windows
