/*
 * Draws the grid that the spell book and the skills tab share, reading an IconGrid and the tab's
 * selection but changing neither. DrawButtons puts up the two scroll arrows. DrawGrid draws the
 * thumb, the hovered cell's light, the selected icon with its training buttons, and every shown
 * entry's icon and level bar. DrawTexts writes the selected name, its level and the skill points,
 * using ShortName to fit the name. An icon that is not loaded yet makes the tab mark itself
 * changed, so a later pass draws it.
 */
#include "ui/icon_grid_graphics.h"

#include "graphics/gfx_controller.h"
#include "ui/frame_canvas.h"
#include "ui/icon_grid.h"
#include "ui/panel_tabs.h"
#include "world/skill_values.h"

namespace ui {
namespace {

using graphics::InterfaceGraphics;

constexpr platform::Point kSelectedIconAt{134, 344};
constexpr platform::Point kTrainingAt{173, 407};
constexpr int kTrainingPitch = 18;
// The training buttons are lit for the upper half of their blink.
constexpr int kBlinkLit = 5;
// Icons sit 4 pixels right of and 2 below their cell's light, and level bars sit 38 pixels below
// the icon's top; each cell steps by the grid's 45 by 52 pitch.
constexpr platform::Point kFirstIconAt{207, 341};
constexpr platform::Point kFirstCellAt{203, 339};
constexpr platform::Point kFirstBarAt{206, 379};
constexpr int kNameCentre = 150;
constexpr int kNameY = 378;
// A level bar is drawn only for levels 1 to 100, and a level number only for 0 to 100.
constexpr int kMostLevel = 100;

}  // namespace

void IconGridGraphics::DrawButtons(const IconGrid& grid) {
  const InterfaceGraphics* ui = gfx_.Interface();
  if (!ui) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kScrollParts);
  // Scroll sheet cells 3 and 4 are the up arrow plain and hovered, and cells 1 and 2 the down
  // arrow; DrawGrid takes cell 0 for the thumb.
  canvas_.ScreenBlit(kScrollX, kUpArrowY, parts,
                     InterfaceGraphics::IconCellRect(grid.UpHover() ? 4 : 3), false);
  canvas_.ScreenBlit(kScrollX, kDownArrowY, parts,
                     InterfaceGraphics::IconCellRect(grid.DownHover() ? 2 : 1), false);
}

bool IconGridGraphics::DrawGrid(const IconGrid& grid, const IconGridSelection& selection,
                                BookTab& tab) {
  const InterfaceGraphics* ui = gfx_.Interface();
  if (!ui) return false;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
  graphics::IconGraphics& icons = gfx_.Icons();
  // The thumb's y is kThumbTop plus the grid's thumb offset.
  canvas_.ScreenBlit(kScrollX, kThumbTop + grid.PageThumb(),
                     ui->Surface(InterfaceGraphics::kScrollParts),
                     InterfaceGraphics::IconCellRect(0), false);
  const int hoveredColumn = grid.HoveredColumn();
  const int hoveredRow = grid.HoveredRow();
  // The hovered row is a shown row (0 or 1), not the grid's absolute row, so hovered row 1 lights
  // y = 339 + 52 = 391; a hover outside the 8 by 2 shown cells draws no light.
  if (grid.HoverOn() && hoveredColumn >= 0 && hoveredColumn < IconGrid::kColumns &&
      hoveredRow >= 0 && hoveredRow < IconGrid::kShownRows)
    canvas_.ScreenBlit(kFirstCellAt.x + IconGrid::kCellWidth * hoveredColumn,
                       kFirstCellAt.y + IconGrid::kCellHeight * hoveredRow, parts, cellRect_(1),
                       true);
  // The icon and buttons need both a column and an icon; an icon still loading marks the tab
  // changed so a later pass retries it.
  if (selection.lastColumn >= 0 && selection.icon >= 0) {
    if (icons.IsLoaded(selection.icon)) {
      if (const graphics::IconResource* icon = icons.Use(selection.icon))
        canvas_.ScreenBlit(kSelectedIconAt.x, kSelectedIconAt.y, icon->Surface(),
                           graphics::IconResource::SourceRect(0), true);
    } else {
      tab.MarkChanged();
    }
    if (SkillPoints() > 0) {
      // Both buttons use the same picture, lit while TrainBlink is above 5: a blink of 6 is lit, 5
      // is not.
      const platform::Rect button =
          InterfaceGraphics::PanelButtonRect(grid.TrainBlink() > kBlinkLit ? 1 : 0);
      canvas_.ScreenBlit(kTrainingAt.x, kTrainingAt.y, parts, button, true);
      canvas_.ScreenBlit(kTrainingAt.x, kTrainingAt.y + kTrainingPitch, parts, button, true);
    }
  }
  for (const SpellItem& entry : grid.Entries()) {
    // Entries take their icons from the skill values, so without them, or with none, no entry is
    // drawn at all.
    if (!sources_.skills || sources_.skills->Count() == 0) break;
    // Spell ids count from 1 and the values from 0, so id 1 reads slot 0.
    const int icon = sources_.skills->GetAt(entry.spellId - 1).icon;
    // An icon still loading has the panel drawn again later.
    if (!icons.IsLoaded(icon)) {
      tab.MarkChanged();
      continue;
    }
    // An absolute row becomes a shown row: row 3 on page 2 is shown row 1, drawn at y = 341 + 52 =
    // 393.
    const int pageRow = entry.row - grid.Page();
    // Entries being dragged or off the shown page still go through Use like the drawn ones, but
    // are not blitted.
    if (!entry.visible || pageRow < 0 || pageRow >= IconGrid::kShownRows) {
      icons.Use(icon);
      continue;
    }
    const graphics::IconResource* resource = icons.Use(icon);
    // hoveredRow is already a shown row, hence it is compared with pageRow; source rect 1 is the
    // lit picture.
    const bool lit = entry.column == hoveredColumn && pageRow == hoveredRow;
    canvas_.ScreenBlit(kFirstIconAt.x + IconGrid::kCellWidth * entry.column,
                       kFirstIconAt.y + IconGrid::kCellHeight * pageRow, resource->Surface(),
                       graphics::IconResource::SourceRect(lit ? 1 : 0), true);
    if (entry.level >= 1 && entry.level <= kMostLevel)
      canvas_.ScreenHalfBlit(kFirstBarAt.x + IconGrid::kCellWidth * entry.column,
                             kFirstBarAt.y + IconGrid::kCellHeight * pageRow, parts,
                             InterfaceGraphics::ProgressRect(entry.level));
  }
  return true;
}

// The last character is dropped while the text is wider than kNameWidth, and ".." is appended only
// after a cut; it is not measured, so the result may end wider than 68. An empty name is returned
// as it is, without calling width.
std::string IconGridGraphics::ShortName(const std::string& name,
                                        const std::function<int(const std::string&)>& width) {
  std::string shown = name;
  bool cut = false;
  while (!shown.empty() && width(shown) > kNameWidth) {
    shown.pop_back();
    cut = true;
  }
  return cut ? shown + ".." : shown;
}

// Without a selection only a level of "0" and the skill points are written.
void IconGridGraphics::DrawTexts(const IconGridSelection& selection) {
  canvas_.SetFont(kFace, kSize, sources_.textColour);
  if (selection.lastColumn < 0 || selection.icon < 0) {
    canvas_.Text(kLevelAt.x, kLevelAt.y, "0");
  } else {
    const std::string name = ShortName(
        selection.name, [this](const std::string& text) { return canvas_.TextWidth(text); });
    // The name is centred on x = 150: a 40-pixel name starts at 130.
    canvas_.Text(kNameCentre - canvas_.TextWidth(name) / 2, kNameY, name);
    if (selection.level >= 0 && selection.level <= kMostLevel)
      canvas_.Text(kLevelAt.x, kLevelAt.y, std::to_string(selection.level));
  }
  canvas_.Text(kSkillPointsAt.x, kSkillPointsAt.y, std::to_string(SkillPoints()));
}

}  // namespace ui
