#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/panel_list_scroll.h"
#include "ui/panel_rows.h"
#include "ui/panel_tabs.h"

namespace ui {

class ChatTextMeasurer;

// One display row of the news: the first row of a news text is marked.
struct NewsLine {
  std::string text;
  bool first = false;
};

// The news page of the bottom panel: the news texts of entering the game,
// each wrapped into rows of at most 420 pixels (face 1, 8 points) behind an
// empty row, seven rows shown with the scroll column of the panel lists, and
// a blinking down arrow that invites the player to scroll a list longer than
// the page until an arrow or the thumb is pressed. The dispatcher fills it,
// the page's drawing reads it and takes its two redraw flags. Clicks and the
// dispatcher run on the main thread, the tick and the hover on the logic
// tick, under the world lock.
class NewslistController final : public PanelTab, public PanelRows {
 public:
  // A text of this many characters or fewer is no news.
  static constexpr std::size_t kShortest = 1;
  // The highlight's steps: 0, 1, 2, 3, then back to -1; lit above 1.
  static constexpr std::int32_t kLastHighlightStep = 3;
  static constexpr std::int32_t kHighlightRestart = -1;
  static constexpr std::int32_t kHighlightLitAbove = 1;

  // The measurer is the program's fonts; without it no news is added.
  explicit NewslistController(ChatTextMeasurer* measurer = nullptr) : measurer_(measurer) {}

  // Hovers, held arrows, the highlight, scroll position and thumb, and the
  // rows.
  void Clear();
  void SetNews(const std::string& text);
  std::int32_t LineCount() const { return static_cast<std::int32_t>(lines_.size()); }
  // The down arrow blinks while the news is longer than the page.
  void StartHighlight();
  bool IsHighlightLit() const { return highlightStep_ > kHighlightLitAbove; }

  void ScrollUp() override { scroll_.ScrollUp(LineCount()); }
  void ScrollDown() override { scroll_.ScrollDown(LineCount()); }
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseUp() override { scroll_.Release(); }
  void MouseMove(std::int32_t x, std::int32_t y) override;
  // One 120 ms step: the highlight, then a held arrow's repeat.
  void Tick();

  const std::vector<NewsLine>& Lines() const { return lines_; }
  std::int32_t GetScrollPosition() const { return scroll_.Position(); }
  std::int32_t GetThumb() const { return scroll_.Thumb(); }
  bool UpHover() const { return scroll_.UpHover(); }
  bool DownHover() const { return scroll_.DownHover(); }
  bool TakeButtonsRedraw() override { return scroll_.TakeButtonsRedraw(); }
  bool TakeRedraw() override { return scroll_.TakeRedraw(); }
  void Invalidate() override { scroll_.Invalidate(); }

  // The page's drawing: the first row of each text carries the bullet; the
  // down arrow is lit under the pointer and while it invites scrolling.
  std::size_t RowCount() const override { return lines_.size(); }
  const std::string& RowText(std::size_t row) const override { return lines_.at(row).text; }
  bool RowBullet(std::size_t row) const override { return lines_.at(row).first; }
  bool RowUnderlined(std::size_t) const override { return false; }
  std::int32_t FirstRow() const override { return GetScrollPosition(); }
  std::int32_t Thumb() const override { return GetThumb(); }
  bool UpArrowLit() const override { return UpHover(); }
  bool DownArrowLit() const override { return DownHover() || IsHighlightLit(); }

 private:
  ChatTextMeasurer* measurer_;
  std::vector<NewsLine> lines_;
  PanelListScroll scroll_;
  std::uint8_t highlightOn_ = 0;
  std::int32_t highlightStep_ = 0;
};

}  // namespace ui
