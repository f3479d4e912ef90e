#pragma once

#include <cstdint>

namespace ui {

// The scroll column of a bottom-panel list of seven rows (x 569 to 585): the
// up arrow (y 350 to 365), a 16-pixel thumb that travels 50 pixels below
// y 366, and the down arrow (y 432 to 447). Arrows scroll a row at a time and,
// held, repeat after four steps; dragging the thumb picks the first row.
// It keeps the list's two redraw flags: its rows and its scroll buttons.
class PanelListScroll {
 public:
  static constexpr std::int32_t kShownRows = 7;
  static constexpr std::int32_t kThumbEnd = 50;
  static constexpr std::int32_t kRepeatDelay = 4;
  static constexpr std::int32_t kColumnLeft = 569;
  static constexpr std::int32_t kColumnRight = 585;
  static constexpr std::int32_t kUpTop = 350;
  static constexpr std::int32_t kUpBottom = 365;
  static constexpr std::int32_t kThumbTop = 366;
  static constexpr std::int32_t kThumbHeight = 16;
  static constexpr std::int32_t kDownTop = 432;
  static constexpr std::int32_t kDownBottom = 447;

  // Hovers, held arrows, first row and thumb back to 0; a drag goes on.
  void Reset();

  // count: the rows of the list now.
  void ScrollUp(std::int32_t count);
  void ScrollDown(std::int32_t count);
  // While the thumb is dragged: the thumb follows the pointer's y.
  void DragThumb(std::int32_t y, std::int32_t count);
  // A press on the column: the thumb starts a drag, an arrow is held. True
  // when one of the three was hit.
  bool Press(std::int32_t x, std::int32_t y, std::int32_t count);
  // The button went up: no arrow is held, no drag goes on.
  void Release();
  // The arrows' hover; leaving an arrow lets it go.
  void Hover(std::int32_t x, std::int32_t y);
  // One 120 ms step: a held arrow repeats once its delay ran out.
  void Tick(std::int32_t count);

  std::int32_t FirstRow() const { return first_; }
  std::int32_t Thumb() const { return thumb_; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }

  void MarkRows() { rowsRedraw_ = 1; }
  void MarkButtons() { buttonsRedraw_ = 1; }
  bool TakeRowsRedraw() { return Take(rowsRedraw_); }
  bool TakeButtonsRedraw() { return Take(buttonsRedraw_); }

 private:
  void Moved(std::int32_t count);
  static bool Take(std::uint8_t& flag) {
    const bool was = flag != 0;
    flag = 0;
    return was;
  }

  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  std::uint8_t buttonsRedraw_ = 0;
  std::uint8_t rowsRedraw_ = 0;
  std::int32_t first_ = 0;
  std::int32_t thumb_ = 0;
  std::uint8_t upHeld_ = 0;
  std::uint8_t downHeld_ = 0;
  std::uint8_t dragging_ = 0;
  std::int32_t grab_ = 0;
  std::int32_t repeatDelay_ = 0;
};

}  // namespace ui
