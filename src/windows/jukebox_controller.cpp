/*
 * Runs the jukebox window. Open and Close load and free its picture, and the busy flag with its
 * tick timer marks a song in play. Clicks on row 0 step the chosen song, and clicks on row 1 ask
 * to pay for it; ConfirmPlay then sends the request. Each visible change raises a viewport redraw
 * through the hook.
 */
#include "windows/jukebox_controller.h"

#include <utility>

#include "protocol/packet_operator.h"

namespace windows {

// notices_ is built from s_.notices after the move, which is sound because s_ is declared, and so
// initialised, first.
JukeboxController::JukeboxController(JukeboxServices services)
    : s_(std::move(services)), notices_(s_.notices) {}

// The timer is set only when busy. Otherwise busy_ is 0 and Tick returns at once, whatever the
// timer holds.
void JukeboxController::Open(bool busy, const std::string& requester) {
  if (s_.loadGraphics) s_.loadGraphics();
  busy_ = busy ? 1 : 0;
  requester_ = requester;
  if (busy) playTimer_ = kPlayTicks;
  song_ = 0;
  frame_.open = 1;
  Redraw();
}

void JukeboxController::Close() {
  if (s_.freeGraphics) s_.freeGraphics();
  frame_.open = 0;
  Redraw();
}

void JukeboxController::StartSong() {
  busy_ = 1;
  playTimer_ = kPlayTicks;
}

void JukeboxController::NoticeBusy() const {
  if (IsOpen()) notices_.Paired(kBusyNotice);
}

// The song is sent zero-based, 0 to 19.
void JukeboxController::ConfirmPlay() const {
  if (s_.requests) s_.requests->SendJukebox15(0, 0, song_);
}

// From kPlayTicks = 800, the 800th tick brings the timer to 0, clears busy and redraws.
void JukeboxController::Tick() {
  if (!busy_) return;
  if (--playTimer_ > 0) return;
  busy_ = 0;
  Redraw();
}

// All four edges are exclusive. With the corner at y 53, py 113 gives (60 - 52) / 37 = 0, and the
// lowest allowed py gives 117 / 37 = 3, so rows 0 to 3 can come back.
std::optional<std::int32_t> JukeboxController::RowAt(std::int32_t px, std::int32_t py) const {
  if (px <= frame_.x + kRowZone.left || px >= frame_.x + kRowZone.right ||
      py <= frame_.y + kRowZone.top || py >= frame_.y + kRowZone.bottom)
    return std::nullopt;
  // Truncated towards zero: the pixel row above row 0 counts as row 0.
  return (py - frame_.y - kFirstRowTop) / kRowHeight;
}

// Row 0 wraps the song from 19 back to 0. Any other row, or a point outside the zone, falls
// through to the frame's press.
void JukeboxController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  const std::optional<std::int32_t> row = RowAt(x, y);
  if (row == 0) {
    song_ = (song_ + 1) % kSongs;
    Redraw();
    return;
  }
  if (row == 1) {
    PressPlay();
    return;
  }
  frame_.Press(x, y, kWidth, kHeight, false, false);
}

// Too little gold is told before busy, so a poor player never hears of the busy state.
void JukeboxController::PressPlay() const {
  const std::int32_t gold = s_.gold ? s_.gold() : 0;
  if (gold < kPrice) {
    notices_.TooLittleGold();
  } else if (busy_) {
    notices_.Paired(kBusyNotice);
  } else {
    notices_.Ask(kPlayPurpose, notices_.Text(kPlayCaption),
                 notices_.Text(kPlayQuestion) + " " + std::to_string(kPrice) + " " +
                     notices_.GoldName() + "?");
  }
}

// No row is hovered while dragging, and rows 2 and 3 count as none.
void JukeboxController::MouseMove(std::int32_t x, std::int32_t y) {
  bool changed = frame_.Drag(x, y, kRightLimit, kBottomLimit);
  std::int32_t row = -1;
  if (!frame_.dragging) {
    const std::optional<std::int32_t> under = RowAt(x, y);
    if (under && *under <= 1) row = *under;
  }
  if (row != hoverRow_) {
    hoverRow_ = row;
    changed = true;
  }
  // |= evaluates the hover update even when a change is already known.
  changed |= WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kCloseHover, x, y));
  if (changed) Redraw();
}

}  // namespace windows
