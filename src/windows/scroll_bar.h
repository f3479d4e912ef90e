#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace windows {

// A window's scrolled list: the first shown line, the thumb on its track,
// the held arrows with their repeat and the dragged thumb. n is the number
// of lines or rows the window holds; v of them are shown at once and the
// thumb travels over 0..T pixels.
class ScrollBar {
 public:
  // Most windows show 12 lines of 16 pixels and travel their thumb 152 px.
  static constexpr std::int32_t kTrack = 152;
  static constexpr std::int32_t kRowHeight = 37;
  static constexpr std::int32_t kThumbHeight = 15;
  // A held arrow scrolls at the press, on the fifth tick after it and then
  // on every tick.
  static constexpr std::int32_t kRepeatDelay = 4;
  // Where the windows with a list keep it, relative to their corner: the
  // list's zone (all four edges outside), the scroll column with its arrows
  // and the thumb's track.
  static constexpr platform::Rect kListZone{17, 43, 252, 243};
  static constexpr std::int32_t kColumnLeft = 252;
  static constexpr std::int32_t kColumnRight = 267;
  static constexpr std::int32_t kThumbTop = 58;
  static constexpr platform::Rect kUpArrow{252, 44, 267, 59};
  static constexpr platform::Rect kDownArrow{252, 228, 267, 243};
  static constexpr platform::Rect kThumbTrack{252, 58, 267, 229};

  explicit ScrollBar(std::int32_t visible, std::int32_t track = kTrack)
      : visible_(visible), track_(track) {}

  // One line; true when the list moved (the view is then drawn again).
  bool ScrollUp(std::int32_t n);
  bool ScrollDown(std::int32_t n);
  // A press on the thumb (from the track's top + thumbPos to 15 px below it,
  // both inside) starts its drag; windowY is the window's corner.
  bool PressThumb(std::int32_t py, std::int32_t windowY, std::int32_t trackTop);
  // While the thumb is dragged: the thumb follows the pointer over the track
  // and the list follows the thumb. True while it is dragged.
  bool MoveThumb(std::int32_t py, std::int32_t windowY, std::int32_t n);
  // A press on an arrow holds it and scrolls once.
  bool PressUp(std::int32_t n);
  bool PressDown(std::int32_t n);
  // Every 120 ms, open or not: a held arrow repeats once its delay ran out.
  bool Tick(std::int32_t n);
  void Release();
  // The usual scroll column (kColumnLeft..kColumnRight, its arrows and
  // track) of the window at corner. A press there: the thumb starts its
  // drag, or an arrow is held and scrolls once; true when the list moved.
  bool PressColumn(platform::Point corner, std::int32_t px, std::int32_t py, std::int32_t n);
  // The pointer's move: the dragged thumb follows it over the track and the
  // arrows' hover bytes follow it; true when either changed.
  bool MoveOverColumn(platform::Point corner, std::int32_t px, std::int32_t py, std::int32_t n,
                      std::uint8_t& upHover, std::uint8_t& downHover);
  // The list row under the pointer, for rows of the given height starting at
  // top below the window's corner.
  std::int32_t RowAt(std::int32_t py, std::int32_t windowY, std::int32_t top,
                     std::int32_t rowHeight = kRowHeight) const {
    return (py - windowY - top) / rowHeight + firstLine;
  }
  // Back to the top, as a window's opening does.
  void Reset();
  // After the list changed to n lines: the first line is brought back into
  // 0..n - v and the thumb placed for it (at the top when all lines show).
  void Fit(std::int32_t n);

  std::int32_t firstLine = 0;
  std::int32_t thumbPos = 0;
  std::uint8_t upHeld = 0;
  std::uint8_t downHeld = 0;
  std::int32_t repeatDelay = 0;
  std::uint8_t thumbDragging = 0;
  std::int32_t thumbGrab = 0;

 private:
  void PlaceThumb(std::int32_t n);

  std::int32_t visible_;
  std::int32_t track_;
};

}  // namespace windows
