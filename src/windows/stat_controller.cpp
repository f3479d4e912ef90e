/*
 * Handles the stats window's open state, dragging and close-button hover, and computes its eight
 * row values on demand from the figures service and the steady clock. Opening and closing call the
 * graphics hooks around the frame's open flag, and each visible change raises a viewport redraw.
 * The hourly rates divide an amount by the minutes played, using integer steps.
 */
#include "windows/stat_controller.h"

#include "platform/clock.h"

namespace windows {

void StatController::Open() {
  // The picture is loaded before the window is marked open.
  if (s_.loadGraphics) s_.loadGraphics();
  frame_.open = 1;
  Redraw();
}

void StatController::Close() {
  // The picture is freed only after the window is marked closed.
  frame_.open = 0;
  if (s_.freeGraphics) s_.freeGraphics();
  Redraw();
}

void StatController::MouseDown(std::int32_t x, std::int32_t y) {
  // The close button is the click chain's: a press on it starts a drag
  // too, which its release ends.
  if (!frame_.dragging) frame_.Press(x, y, kWidth, kHeight, false, false);
}

void StatController::MouseMove(std::int32_t x, std::int32_t y) {
  if (frame_.Drag(x, y, kRightLimit, kBottomLimit)) Redraw();
  if (WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kCloseButton, x, y))) Redraw();
}

std::int64_t StatController::MinutesInGame() const {
  // Without figures or a clock the minutes count as 1.
  if (!s_.figures || !s_.clock) return 1;
  const std::int64_t m =
      (s_.clock->SteadyMilliseconds() - s_.figures->EntryTime()) / kMillisecondsPerMinute;
  // For example, 150000 ms since entry gives 2 minutes; less than 60000 ms gives 0, which is
  // counted as 1.
  return m == 0 ? 1 : m;
}

std::int64_t StatController::HourlyRate(std::int64_t amount, std::int64_t minutes) {
  // In 64 bits: 60 times a large gain does not fit in 32.
  if (minutes >= 60) return amount / (minutes / 60);
  // Below an hour, the amount is multiplied by whole fractions of an hour: 100 over 7 minutes is
  // (60 / 7) × 100 = 800. Negative minutes give 0.
  if (minutes > 0) return (60 / minutes) * amount;
  return 0;
}

std::int64_t StatController::InGameRate() const {
  return s_.figures ? HourlyRate(s_.figures->GainSinceEntering(), MinutesInGame()) : 0;
}

std::int64_t StatController::OverallRate() const {
  if (!s_.figures) return 0;
  std::int64_t m2 = MinutesInGame() + s_.figures->MinutesBeforeEntry();
  // The sum can reach 0 when the in-game minutes went negative; it is then counted as 1.
  if (m2 == 0) m2 = 1;
  return HourlyRate(s_.figures->Experience(), m2);
}

std::int64_t StatController::RowValue(std::int32_t row) const {
  const StatFiguresService* f = s_.figures;
  if (!f) return 0;
  // Row i is drawn beside label text kFirstRowText + i; rows outside 0 to 7 read 0.
  switch (row) {
    case 0:
      return f->Experience();
    case 1:
      return f->BandSpan();
    case 2:
      return f->ExperienceToNext();
    case 3:
      return f->GainSinceEntering();
    case 4:
      return OverallRate();
    case 5:
      return InGameRate();
    case 6:
      return f->LargestGain();
    case 7:
      return f->LastGain();
    default:
      return 0;
  }
}

}  // namespace windows
