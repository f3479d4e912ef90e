/*
 * Draws one NPC. DrawNpc takes the loaded strips from the NPC image cache, places the frame
 * rectangle from the feet point and the graphic's metrics row, and picks the frame and offset for
 * attacking, walking or idle. It blits the frame through BlitNpcFrame, then draws the number and
 * bar at a label point that moves with the sprite. Nothing is drawn until a blitter is supplied.
 */
#include "graphics/npc_global_graphics.h"

#include <algorithm>

#include "graphics/interface_graphics.h"
#include "graphics/npc_metrics.h"

namespace graphics {

namespace {

// Directions 2 and 3 use the mirrored strips, matching Placement::mirrored being direction > 1;
// any value outside 1 to 3 falls back to the front strip.
NpcResource::Strip StripOf(std::int32_t direction) {
  switch (direction) {
    case 1:
      return NpcResource::kBack;
    case 2:
      return NpcResource::kBackMirrored;
    case 3:
      return NpcResource::kFrontMirrored;
    default:
      return NpcResource::kFront;
  }
}

}  // namespace

bool NpcGlobalGraphics::DrawNpc(Placement& placement, std::int16_t x, std::int16_t y,
                                const NpcSpriteView& npc, std::int16_t shake, int alpha) {
  const NpcWrapper* entry = cache_.Get(npc.graphic);
  if (!entry || !blitter_) return false;
  const NpcResource& r = *entry->resource;
  const NpcMetrics::Row& m = NpcMetrics::For(npc.graphic);
  const int footX = x + shake;
  platform::Rect& rect = placement.rect;
  // The frame is centred on the feet and its bottom is lifted by drawY. For example, width 40,
  // height 60, x 100, shake 0 and drawY 16 give left 80, right 120, top y - 76 and bottom y - 16.
  rect.left = footX - r.FrameWidth() / 2;
  rect.right = rect.left + r.FrameWidth();
  rect.top = y - r.FrameHeight() - m.drawY;
  rect.bottom = y - m.drawY;
  int labelX = footX;
  int labelY = y - m.headHeight;
  placement.mirrored = npc.direction > 1;
  const int toRight = placement.mirrored ? -1 : 1;
  rect.left += toRight * m.drawX;
  rect.right += toRight * m.drawX;
  const auto move = [&rect, &labelX, &labelY](int dx, int dy) {
    rect.left += dx;
    rect.right += dx;
    rect.top += dy;
    rect.bottom += dy;
    labelX += dx;
    labelY += dy;
  };

  int frame = 0;
  if (npc.attacking && npc.attackFrame <= 3) {
    // Attack frame 0 or below shows frame 6, and attack frames 1 to 3 show frame 7, which alone is
    // shifted by the attack offsets; attacks are always drawn opaque.
    frame = npc.attackFrame < 1 ? 6 : 7;
    if (frame == 7) {
      const bool down = npc.direction == 1 || npc.direction == 2;
      move(toRight * m.attackX, down ? m.attackY : -m.attackY);
    }
    alpha = kOpaque;
  } else if (npc.walking) {
    const int k = std::clamp(npc.walkFrame, 0, 3);
    frame = k + 2;
    const int d = npc.walkDirection;
    // k 0 to 3 gives dx ±24, ±16, ±8, 0 and dy ±12, ±8, ±4, 0, with the signs set by
    // walkDirection. For example, d 0 and k 1 move the sprite 16 right and 8 up.
    move(d < 2 ? 24 - 8 * k : 8 * k - 24, d == 1 || d == 2 ? 12 - 4 * k : 4 * k - 12);
  } else {
    frame = npc.idleFrame > 1 ? 1 : 0;
  }
  BlitNpcFrame(rect.left, rect.top, r.Surface(StripOf(npc.direction)), r.GetFrameRect(frame),
               alpha);
  if (npc.numberShown) DrawNpcNumber(labelX, labelY, npc);
  if (npc.barShown && npc.barKind <= 2)
    DrawNpcBar(labelX, labelY, npc.barKind, npc.barValues[npc.barKind]);
  return true;
}

void NpcGlobalGraphics::BlitNpcFrame(int left, int top, const platform::Surface& strip,
                                     const platform::Rect& source, int alpha) {
  if (!blitter_) return;
  if (alpha < kOpaque)
    blitter_->AlphaBlit(left, top, strip, source, alpha);
  else
    blitter_->Blit(left, top, strip, source);
}

void NpcGlobalGraphics::DrawNpcBar(int x, int y, int kind, int value) {
  if (!blitter_ || !barSheet_) return;
  // The background and frame are drawn before the kind is checked, so an unknown kind leaves an
  // empty bar.
  blitter_->HalfBlit(x - 17, y - 52, *barSheet_, InterfaceGraphics::kSmallBarBackgroundRect);
  blitter_->Blit(x - 17, y - 52, *barSheet_, InterfaceGraphics::kSmallBarFrameRect);
  int row = 0;
  switch (kind) {
    case 0:
      // Kind 0 picks its row by value: above 12 gives row 0, 6 to 12 gives row 1, and below 6
      // gives row 2. For example, 7 gives row 1.
      row = value > 12 ? 0 : (value >= 6 ? 1 : 2);
      break;
    case 1:
      row = 4;
      break;
    case 2:
      row = 5;
      break;
    default:
      return;
  }
  blitter_->Blit(x - 15, y - 50, *barSheet_, InterfaceGraphics::BarRect(row, value));
}

void NpcGlobalGraphics::DrawNpcNumber(int x, int y, const NpcSpriteView& npc) {
  if (!blitter_ || !barSheet_) return;
  const int rise = 2 * npc.numberRise;
  if (npc.numberValue < 1 && npc.numberColourRow == 0) {
    blitter_->Blit(x - 13, y + rise - 81, *barSheet_, InterfaceGraphics::WideGlyphRect(0));
    return;
  }
  // The digits of the value, the last n of them when the count is short.
  std::int64_t value = npc.numberValue < 0 ? -std::int64_t{npc.numberValue} : npc.numberValue;
  const int n = std::clamp(npc.digitCount, 0, kMaxDigits);
  // The rightmost digit is drawn first, at i = n, with glyphs 8 pixels apart; n 3 puts them at x -
  // 8, x and x + 8. A count above the number of digits pads with zeros.
  for (int i = n; i >= 1; --i) {
    blitter_->Blit(x + 8 * i - 4 * n - 4, y + rise - 82, *barSheet_,
                   InterfaceGraphics::GlyphRect(static_cast<int>(value % 10), npc.numberColourRow));
    value /= 10;
  }
}

}  // namespace graphics
