#pragma once

#include <cstdint>

namespace ui {

// The scroll column of a bottom-panel list of seven rows (the player list,
// the party): the first shown row, a thumb of 50 steps at x 569..585 from
// y 366, the up arrow at 350..365 and the down arrow at 432..447, held
// arrows that repeat after four ticks, the dragged thumb, and the two
// redraw flags its owner's drawing takes. Coordinates are logical.
class PanelListScroll {
 public:
  static constexpr std::int32_t kShownRows = 7;
  static constexpr std::int32_t kThumbEnd = 50;
  static constexpr std::int32_t kRepeatDelay = 4;
  static constexpr std::int32_t kLeft = 569;
  static constexpr std::int32_t kRight = 585;
  static constexpr std::int32_t kThumbTop = 366;
  static constexpr std::int32_t kThumbHeight = 15;

  // One row, for a list of count rows: nothing at the top or the bottom.
  void ScrollUp(std::int32_t count);
  void ScrollDown(std::int32_t count);
  // A press in the column: the thumb starts its drag, an arrow is held and
  // scrolls once. Presses elsewhere do nothing. True when one of the three
  // was hit.
  bool Press(std::int32_t x, std::int32_t y, std::int32_t count);
  // The held arrows and the drag end.
  void Release();
  // The dragged thumb follows the pointer; the arrows light under it, and an
  // arrow the pointer left is no longer held.
  void Hover(std::int32_t x, std::int32_t y, std::int32_t count);
  // The two halves of the hover, for lists that drag the thumb only over
  // part of the column.
  void DragThumb(std::int32_t y, std::int32_t count);
  void HoverArrows(std::int32_t x, std::int32_t y);
  // One 120 ms step: a held arrow repeats once its delay ran out.
  void Tick(std::int32_t count);
  // Back to the top row, the thumb at its start.
  void ToTop();
  // The arrows neither lit nor held. A running drag stays.
  void ClearArrows();
  // After the list changed: the first shown row kept within the list, and
  // the thumb placed for it.
  void Clamp(std::int32_t count);

  std::int32_t Position() const { return position_; }
  std::int32_t Thumb() const { return thumb_; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }
  void Invalidate() { contentRedraw_ = 1; }
  void InvalidateButtons() { buttonsRedraw_ = 1; }
  bool TakeButtonsRedraw() { return Take(buttonsRedraw_); }
  bool TakeRedraw() { return Take(contentRedraw_); }

 private:
  void Moved(std::int32_t count);
  static bool Take(std::uint8_t& flag) {
    const bool was = flag != 0;
    flag = 0;
    return was;
  }

  std::int32_t position_ = 0;
  std::int32_t thumb_ = 0;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  std::uint8_t upHeld_ = 0;
  std::uint8_t downHeld_ = 0;
  std::uint8_t dragging_ = 0;
  std::int32_t grab_ = 0;
  std::int32_t repeatDelay_ = 0;
  std::uint8_t buttonsRedraw_ = 0;
  std::uint8_t contentRedraw_ = 0;
};

}  // namespace ui
