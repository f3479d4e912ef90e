/*
 * Routes a press in the open game by area, tested in order: the leave strip, the game-bar strip,
 * then the inside of the map view; a press anywhere else does nothing. The leave strip asks its
 * two-button question unless a map change is pending, and its confirm, registered here, calls the
 * leave hook.
 */
#include "input/strip_clicks.h"

#include "graphics/game_graphics.h"
#include "input/popup_confirms.h"
#include "ui/edits.h"
#include "ui/game_popups.h"

namespace input {

bool StripClicks::OnLeaveStrip(std::int32_t x, std::int32_t y) {
  // With the strip's numbers, x 594 and 623 both count while y 332 and 350 do not, so y runs 333
  // to 349.
  return x >= kLeaveStrip.left && x <= kLeaveStrip.right && y > kLeaveStrip.top &&
         y < kLeaveStrip.bottom;
}

bool StripClicks::OnGameBars(std::int32_t x, std::int32_t y) {
  if (x < kGameBarStrip.left || x > kGameBarStrip.right || y > kGameBarStrip.bottom) return false;
  // Within the strip's width, a press at y 11 to 13 counts only at the ends, x 94 or less or 546
  // or more; for example, (300, 12) falls through to the map view test.
  return y <= kGameBarMiddleBottom || x <= kGameBarLeftEnd || x >= kGameBarRightEnd;
}

void StripClicks::RegisterConfirms(PopupConfirms& confirms) {
  // The question closes without a redraw, with the click sound.
  confirms.OnMessage(kLeavePurpose, [this] {
    if (s_.leaveGame) s_.leaveGame();
    return PopupClose{.redraw = false, .sound = true};
  });
}

void StripClicks::Press(std::int32_t x, std::int32_t y, bool otherButton) {
  if (OnLeaveStrip(x, y)) {
    Leave();
    return;
  }
  if (OnGameBars(x, y)) {
    if (s_.gameBars) s_.gameBars(x, y, otherButton);
    return;
  }
  constexpr platform::Rect kView = graphics::GameGraphics::kViewPlacement;
  if (x > kView.left && x < kView.right && y > kView.top && y < kView.bottom)
    MapView(x, y, otherButton);
}

void StripClicks::Leave() {
  if (s_.mapChanging && s_.mapChanging()) {
    if (s_.leaveGame) s_.leaveGame();
    return;
  }
  const auto text = [this](bool second) {
    return s_.pairedText ? s_.pairedText(kLeaveText, second) : std::string();
  };
  if (s_.popups) s_.popups->ShowMessage(kTwoButtons, kLeavePurpose, text(false), text(true));
  if (s_.edits) s_.edits->SetInputEnabled(false);
}

void StripClicks::MapView(std::int32_t x, std::int32_t y, bool otherButton) {
  const PanelDrags& drags = s_.drags;
  // A carried spell is tested before a carried item, so one press drops at most one of them.
  if (Held(drags.spellHeld)) {
    if (drags.dropSpell) drags.dropSpell(x, y, otherButton);
    return;
  }
  if (Held(drags.itemHeld)) {
    if (drags.dropItem) drags.dropItem(x, y, otherButton);
    return;
  }
  // The map's press stops the click walk first, whatever it then does.
  if (s_.mapPress) s_.mapPress(x, y, otherButton);
}

}  // namespace input
