/*
 * Draws the current notice onto the frame canvas in layers. First comes the translucent
 * background, which is split into an upper and a lower part with a separator when there is a
 * second gain line. Then come the item picture or spell icon, the mark of an outcome from 1 to 3,
 * and last the gain texts. Item pictures are placed in view coordinates through the hook, while
 * the background, mark and texts use the notice's own coordinates.
 */
#include "ui/notification_graphics.h"

#include "graphics/game_graphics.h"
#include "graphics/interface_graphics.h"
#include "ui/frame_canvas.h"
#include "ui/notification.h"

namespace ui {

using graphics::InterfaceGraphics;

namespace {

constexpr int kViewLeft = graphics::GameGraphics::kViewPlacement.left;
constexpr int kViewTop = graphics::GameGraphics::kViewPlacement.top;
constexpr platform::Rect kSeparatorRect{52, 49, 68, 50};
constexpr platform::Rect kMarkBackgroundRect{52, 0, 68, 11};

// The first line takes the colour of the notice's gain kind; any other kind falls back to a light
// grey.
platform::Colour GainColour(std::int32_t kind) {
  switch (kind) {
    case Notification::kHitPoints:
      return platform::RgbColour(210, 224, 212);
    case Notification::kTechPoints:
      return platform::RgbColour(190, 200, 224);
    default:
      return platform::RgbColour(220, 220, 220);
  }
}

// Two columns wide from size 4; three rows high for sizes 2 and 5.
bool Wide(std::int32_t size) { return size >= 4; }
bool Tall(std::int32_t size) { return size == 2 || size == 5; }

}  // namespace

void NotificationGraphics::Draw(const InterfaceGraphics* sheets) {
  // Nothing is drawn without the interface sheets, while the notice is hidden, or after a rejected
  // id has left its kind at -1.
  if (!sheets || !note_.IsShowing() || note_.Kind() < 0) return;
  const platform::Surface& sheet = sheets->Surface(InterfaceGraphics::kNotification);
  const int x = Notification::kX;
  const int y = Notification::kY;
  if (note_.SecondGain().empty()) {
    canvas_.AlphaBlit(x, y, sheet, InterfaceGraphics::kNotificationRect, kBackgroundAlpha);
  } else {
    canvas_.AlphaBlit(x, y, sheet, InterfaceGraphics::kNotificationUpperRect, kBackgroundAlpha);
    canvas_.AlphaBlit(x, y + 45, sheet, InterfaceGraphics::kNotificationLowerRect,
                      kBackgroundAlpha);
    canvas_.Blit(x + 16, y + 45, sheet, kSeparatorRect);
  }
  if (note_.Kind() == Notification::kItem) DrawItem(sheet);
  if (note_.Kind() == Notification::kSpell) DrawSpell(sheet);
}

void NotificationGraphics::DrawMark(const platform::Surface& sheet, int x, int y) {
  const std::int32_t outcome = note_.Outcome();
  if (outcome < 1 || outcome > 3) return;
  canvas_.AlphaBlit(x, y, sheet, kMarkBackgroundRect, kMarkAlpha);
  canvas_.Blit(x + 9, y + 8, sheet, InterfaceGraphics::NotificationIconRect(outcome));
}

void NotificationGraphics::DrawItem(const platform::Surface& sheet) {
  const std::int32_t size = note_.Size();
  // For example, a size 5 item with a gain text sits at x0 = 20 + 2 = 22 and y0 = 20 + 12 - 7 - 11
  // = 14.
  const int x0 = Notification::kX + (Wide(size) ? 2 : 13);
  int y0 = Notification::kY + 12;
  if (!note_.FirstGain().empty()) y0 -= 7;
  if (Tall(size)) y0 -= 11;
  if (s_.drawItemImage) s_.drawItemImage(kViewLeft + x0 + 8, kViewTop + y0 + 9, note_.Image());
  DrawMark(sheet, x0 + (Wide(size) ? 20 : 13), y0 + (Tall(size) ? 22 : 15));
  // The texts are drawn inside the canvas's window text block, after the picture and the mark.
  if (!note_.FirstGain().empty()) canvas_.WindowTextBlock([this] { DrawTexts(); });
}

void NotificationGraphics::DrawSpell(const platform::Surface& sheet) {
  const platform::Surface* icon = s_.spellIcon ? s_.spellIcon(note_.Image()) : nullptr;
  // Until the icon cache has it, the background stands alone.
  if (!icon) return;
  const int x0 = Notification::kX + 9;
  const int y0 = Notification::kY + 8;
  // The icon strip holds two frames, each 34 pixels wide: a plain use (outcome 0) takes the second
  // frame, from 34 to 68, and any marked use takes the first.
  const int state = note_.Outcome() == 0 ? 1 : 0;
  canvas_.Blit(x0 + 8, y0 + 9, *icon, {34 * state, 0, 34 * state + 34, 32});
  DrawMark(sheet, x0 + 17, y0 + 19);
}

void NotificationGraphics::DrawTexts() {
  // The texts stand on the off-screen surface at the notice's own numbers,
  // below the view-placed pictures: the separator falls between the lines.
  const int x = Notification::kX;
  const int y = Notification::kY;
  canvas_.SetFont(1, 8, GainColour(note_.GainKind()));
  // Centred on x + 32: a text 20 pixels wide starts at x + 22.
  canvas_.Text(x + 32 - canvas_.TextWidth(note_.FirstGain()) / 2, y + 41, note_.FirstGain());
  if (note_.SecondGain().empty()) return;
  // The second line always takes the tech-point colour, whatever the gain kind.
  canvas_.SetFont(1, 8, GainColour(Notification::kTechPoints));
  canvas_.Text(x + 32 - canvas_.TextWidth(note_.SecondGain()) / 2, y + 53, note_.SecondGain());
}

}  // namespace ui
