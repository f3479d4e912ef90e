/*
 * Draws the party tab of the bottom panel from the GroupController's members and scroll state.
 * Each public draw first asks the surfaces_ hook for the interface pictures and returns when it
 * gives null. Pictures and texts go through the shared PanelCanvas, while the health bars go onto
 * the off-screen surface through the class's own platform::Canvas, attached only for that call.
 * ShownRows gives the same slice of members to all three row loops, so a member's icon, text and
 * bar share one row offset.
 */
#include "ui/group_graphics.h"

#include <algorithm>
#include <string>

#include "graphics/interface_graphics.h"
#include "ui/group_controller.h"
#include "ui/panel_canvas.h"

namespace ui {

using graphics::InterfaceGraphics;

// The thresholds are strict: 41 takes the first colour, 40 down to 21 the second, and 20 or
// anything lower, negatives included, the third.
platform::Colour GroupGraphics::BarColour(std::int32_t percent) {
  if (percent > 40) return 0x00823C;
  if (percent > 20) return 0x00A4CA;
  return 0x3264FF;
}

int GroupGraphics::BarWidth(std::int32_t percent) {
  // The server's byte reaches 252, and the bar's outline ends at 100.
  return std::clamp(percent, 0, 100);
}

bool GroupGraphics::TakeRedraw() {
  return group_.TakeRedraw();
}

bool GroupGraphics::TakeButtonsRedraw() {
  return group_.TakeButtonsRedraw();
}

GroupGraphics::Rows GroupGraphics::ShownRows() const {
  const std::size_t count = group_.Members().size();
  // A negative scroll position counts as 0 and a position past the list as its end, so the range
  // comes out empty instead of out of bounds: with 3 members and position 5, first and end are
  // both 3.
  const std::size_t first =
      std::min(static_cast<std::size_t>(std::max(group_.GetScrollPosition(), 0)), count);
  return {first, std::min(first + GroupController::kShownRows, count)};
}

void GroupGraphics::DrawGroupPanel() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  canvas_.Blit(kScrollX, kThumbTop + group_.GetThumb(),
               ui->Surface(InterfaceGraphics::kScrollParts), InterfaceGraphics::IconCellRect(0),
               false);
  const Rows rows = ShownRows();
  for (std::size_t i = rows.first; i < rows.end; ++i) {
    const GroupMember& member = group_.Members()[i];
    const int k = static_cast<int>(i - rows.first);
    canvas_.Blit(kIconX, kFirstRowY + kRowStep * k, ui->Surface(InterfaceGraphics::kSmallIcons),
                 InterfaceGraphics::SmallIconRect(member.leader >= 1 ? kLeaderIcon : kMemberIcon),
                 true);
    // Cell 1 is for a row whose button takes no presses; otherwise cell 2 is used under the
    // pointer and cell 0 without it.
    const int look = !member.rowButton ? 1 : member.hover ? 2 : 0;
    canvas_.Blit(kRowButtonX, kRowButtonY + kRowStep * k,
                 ui->Surface(InterfaceGraphics::kPartyRowButtons),
                 InterfaceGraphics::GroupRowRect(look), false);
  }
}

void GroupGraphics::DrawGroupTexts() {
  // This early return skips EndText, which is reached only after BeginText succeeded.
  if (surfaces_() == nullptr || !canvas_.BeginText()) return;
  canvas_.SetFont(kFace, kSize);
  canvas_.SetColour(theme_.GetColor(themes::ThemeColorSlot::Panel));
  const std::string count = std::to_string(group_.Members().size());
  // The count is right-aligned: a count 10 pixels wide starts at x 570.
  canvas_.Text(kCountRight - canvas_.TextWidth(count), kCountY, count);
  canvas_.SetColour(theme_.GetColor(themes::ThemeColorSlot::PanelList));
  const Rows rows = ShownRows();
  for (std::size_t i = rows.first; i < rows.end; ++i) {
    const GroupMember& member = group_.Members()[i];
    const int y = kFirstRowY + kRowStep * static_cast<int>(i - rows.first);
    canvas_.Text(kNameX, y, member.name);
    canvas_.Text(kLevelX, y, std::to_string(member.level));
    canvas_.Text(kHealthX, y, "HP");
  }
  canvas_.EndText();
}

void GroupGraphics::DrawGroupHealthBars() {
  if (surfaces_() == nullptr) return;
  shapes_.Attach(offscreen_);
  const Rows rows = ShownRows();
  for (std::size_t i = rows.first; i < rows.end; ++i) {
    const std::int32_t health = group_.Members()[i].health;
    const int dy = kRowStep * static_cast<int>(i - rows.first);
    shapes_.SetBrush({BarColour(health), platform::BrushStyle::Solid});
    shapes_.FillRect({kBarLeft, kBarTop + dy, kBarLeft + BarWidth(health), kBarBottom + dy});
  }
  // The outlines are drawn after every fill, so no bar is painted over an outline.
  shapes_.SetPen({platform::RgbColour(0, 0, 0), platform::PenStyle::Solid});
  for (std::size_t i = rows.first; i < rows.end; ++i) {
    const int dy = kRowStep * static_cast<int>(i - rows.first);
    // The chamfered outline spans x 350 to 451 and y 351 to 360, one pixel around the fill, which
    // starts at kBarLeft 351 and reaches 451 at 100 percent.
    shapes_.Polyline({{350, 353 + dy},
                      {352, 351 + dy},
                      {449, 351 + dy},
                      {451, 353 + dy},
                      {451, 358 + dy},
                      {449, 360 + dy},
                      {352, 360 + dy},
                      {350, 358 + dy}});
  }
  // Releases the off-screen surface; the next call attaches it again.
  shapes_.Detach();
}

void GroupGraphics::DrawGroupButtons() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kScrollParts);
  canvas_.Blit(kScrollX, kUpArrowY, parts,
               InterfaceGraphics::IconCellRect(group_.UpHover() ? 4 : 3), false);
  canvas_.Blit(kScrollX, kDownArrowY, parts,
               InterfaceGraphics::IconCellRect(group_.DownHover() ? 2 : 1), false);
}

}  // namespace ui
