#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/colour.h"
#include "platform/geometry.h"

namespace core {
class Config;
}
namespace world {
class ClassValues;
class ItemValues;
class SkillValues;
}  // namespace world

namespace ui {

class ChatTextMeasurer;

// What every tooltip builds its lines from: the data tables, the two
// settings that shape it, and the measurer of face 1, 8 points. Any may be
// missing: no table gives no lines, no settings count as both on, no
// measurer leaves the widths at 0.
struct TooltipSources {
  core::ServicePtr<const world::ItemValues> items{"ui::TooltipSources::items"};
  core::ServicePtr<const world::SkillValues> skills{"ui::TooltipSources::skills"};
  core::ServicePtr<const world::ClassValues> classes{"ui::TooltipSources::classes"};
  core::ServicePtr<const core::Config> config{"ui::TooltipSources::config"};
  core::ServicePtr<ChatTextMeasurer> measurer{"ui::TooltipSources::measurer"};
  // Raises the main window's viewport-redraw flag (a scrolled tooltip).
  core::Hook<void()> raiseViewportRedraw{"ui::TooltipSources::raiseViewportRedraw"};
};

// The small translucent box of text lines that describes an item or a spell
// while the pointer rests on one. Its owner (a panel or a window) fills it
// from its hover, places it with the offset and limit setters, and its
// drawing reads the lines, the colours and the box. Nine lines at most, six
// shown at a time; the top pinned rows stay while the others scroll.
class Tooltip {
 public:
  static constexpr int kLines = 9;
  static constexpr int kShownRows = 6;
  static constexpr int kRowHeight = 15;
  enum Kind : std::uint8_t { kNothing = 0, kItem = 1, kSpell = 2 };
  // Colour indexes of the palette.
  static constexpr std::array<platform::Colour, 10> kPalette = {
      platform::RgbColour(225, 225, 225), platform::RgbColour(145, 183, 230),
      platform::RgbColour(217, 156, 217), platform::RgbColour(250, 200, 90),
      platform::RgbColour(250, 170, 70),  platform::RgbColour(192, 188, 176),
      platform::RgbColour(190, 190, 190), platform::RgbColour(190, 200, 170),
      platform::RgbColour(245, 145, 145), platform::RgbColour(245, 190, 240)};

  Tooltip(const TooltipSources* sources, std::int32_t anchorX, std::int32_t anchorY,
          std::int32_t pinnedRows);

  void ShowItem(std::int32_t itemId, std::int32_t amount);
  void ShowItemOnce(std::int32_t itemId) { ShowItem(itemId, 1); }
  void ShowSpell(std::int32_t spellId);
  // The inventory changed the amount of an item: the shown item's lines
  // follow it, or go at 0.
  void Refresh(std::int32_t itemId, std::int32_t amount);
  // False when nothing was shown.
  bool Hide();
  bool IsVisible() const { return lineCount_ >= 1; }
  // False for six lines or fewer.
  bool ScrollDown();
  bool ScrollUp();

  void SetOffsetX(std::int32_t x) { offsetX_ = x; }
  void SetOffsetY(std::int32_t y) { offsetY_ = y; }
  void SetRightLimit(std::int32_t limit, std::int32_t gap) {
    rightLimit_ = limit;
    rightGap_ = gap;
  }
  void SetBottomLimit(std::int32_t limit, std::int32_t gap) {
    bottomLimit_ = limit;
    bottomGap_ = gap;
  }
  void SetExtraShiftX(std::int32_t x) { extraShiftX_ = x; }
  void SetExtraShiftY(std::int32_t y) { extraShiftY_ = y; }
  // 0 hangs from the anchor, 1 stands above it, 2 is centred on it.
  void SetVerticalMode(std::int32_t mode) { verticalMode_ = mode; }
  void SetMarkCursed(bool on) { markCursed_ = on ? 1 : 0; }

  // The box on the logical screen, as the drawing places it.
  platform::Rect Box() const;
  // Rows drawn: 1 with the short tooltips, else up to six.
  std::int32_t ShownRows() const;
  // The line shown in a row (pinned rows stay, the others scroll); empty
  // past the last line.
  const std::string& RowText(std::int32_t row) const;
  platform::Colour RowColour(std::int32_t row) const;

  const std::array<std::string, kLines>& Lines() const { return lines_; }
  std::int32_t LineCount() const { return lineCount_; }
  std::int32_t FirstScrolledLine() const { return firstScrolled_; }
  std::int32_t ContentWidth() const { return contentWidth_; }
  std::int32_t ElementIcon() const { return elementIcon_; }
  std::int32_t IconX() const { return iconX_; }
  std::int32_t ShownId() const { return shownId_; }
  Kind ShownKind() const { return shownKind_; }
  std::int32_t ItemType() const { return itemType_; }
  std::int32_t ItemValue() const { return itemValue_; }
  std::uint8_t ColourIndex(std::int32_t line) const;
  static constexpr std::int32_t kMarginX = 10;
  static constexpr std::int32_t kMarginY = 4;

 private:
  void Clear();
  void Add(std::string text, std::uint8_t colour);
  void Measure();
  bool Extended() const;
  bool ElementalIcons() const;
  void BuildItemLines(std::int32_t itemId);

  const TooltipSources* sources_;
  std::int32_t elementIcon_ = 0;
  std::int32_t iconX_ = 0;
  std::array<std::string, kLines> lines_;
  std::array<std::uint8_t, kLines> colours_{};
  std::int32_t lineCount_ = 0;
  std::int32_t firstScrolled_ = 0;
  std::int32_t pinnedRows_;
  std::int32_t contentWidth_ = 0;
  std::int32_t anchorX_;
  std::int32_t anchorY_;
  std::int32_t shownId_ = -1;
  std::int32_t shownAmount_ = 0;
  Kind shownKind_ = kNothing;
  std::int32_t itemType_ = 0;
  std::int32_t itemValue_ = 0;
  std::int32_t offsetX_ = 0;
  std::int32_t offsetY_ = 0;
  std::int32_t rightLimit_ = 0;
  std::int32_t rightGap_ = 0;
  std::int32_t extraShiftX_ = 0;
  std::int32_t bottomLimit_ = 0;
  std::int32_t bottomGap_ = 0;
  std::int32_t extraShiftY_ = 0;
  std::int32_t verticalMode_ = 0;
  std::uint8_t markCursed_ = 0;
};

}  // namespace ui
