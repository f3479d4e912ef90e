#include "ui/spell_panel_graphics.h"

#include "graphics/gfx_controller.h"
#include "ui/frame_canvas.h"
#include "ui/spell_controller.h"
#include "ui/tooltip_drawing.h"
#include "world/skill_values.h"

namespace ui {
namespace {

using graphics::InterfaceGraphics;

constexpr platform::Point kSelectedIconAt{134, 344};
constexpr platform::Point kTrainingAt{173, 407};
constexpr int kTrainingPitch = 18;
// The training buttons are lit for the upper half of their blink.
constexpr int kBlinkLit = 5;
constexpr platform::Point kFirstIconAt{207, 341};
constexpr platform::Point kFirstCellAt{203, 339};
constexpr platform::Point kFirstBarAt{206, 379};
constexpr platform::Point kLevelAt{134, 408};
constexpr platform::Point kSkillPointsAt{134, 426};
constexpr int kNameCentre = 150;
constexpr int kNameY = 378;
constexpr int kMostLevel = 100;

}  // namespace

bool SpellPanelGraphics::TakeRedraw() { return spells_.TakeRedraw(); }

bool SpellPanelGraphics::TakeButtonsRedraw() { return spells_.TakeButtonsRedraw(); }

void SpellPanelGraphics::DrawButtons() {
  const InterfaceGraphics* ui = gfx_.Interface();
  if (!ui) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kScrollParts);
  canvas_.ScreenBlit(kScrollX, kUpArrowY, parts,
                     InterfaceGraphics::IconCellRect(spells_.UpHover() ? 4 : 3), false);
  canvas_.ScreenBlit(kScrollX, kDownArrowY, parts,
                     InterfaceGraphics::IconCellRect(spells_.DownHover() ? 2 : 1), false);
}

void SpellPanelGraphics::DrawPanel() {
  const InterfaceGraphics* ui = gfx_.Interface();
  if (!ui) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
  graphics::IconGraphics& icons = gfx_.Icons();
  canvas_.ScreenBlit(kScrollX, kThumbTop + spells_.GetPageThumb(),
                     ui->Surface(InterfaceGraphics::kScrollParts), InterfaceGraphics::IconCellRect(0),
                     false);
  const int hoveredColumn = spells_.HoveredColumn();
  const int hoveredRow = spells_.HoveredRow();
  if (spells_.HoverOn() && hoveredColumn >= 0 && hoveredColumn < SpellController::kColumns &&
      hoveredRow >= 0 && hoveredRow < SpellController::kShownRows)
    canvas_.ScreenBlit(kFirstCellAt.x + SpellController::kCellWidth * hoveredColumn,
                       kFirstCellAt.y + SpellController::kCellHeight * hoveredRow, parts,
                       InterfaceGraphics::SpellCellRect(1), true);
  if (spells_.LastColumn() >= 0 && spells_.SelectedIcon() >= 0) {
    if (icons.IsLoaded(spells_.SelectedIcon())) {
      if (const graphics::IconResource* icon = icons.Use(spells_.SelectedIcon()))
        canvas_.ScreenBlit(kSelectedIconAt.x, kSelectedIconAt.y, icon->Surface(),
                           graphics::IconResource::SourceRect(0), true);
    } else {
      spells_.MarkChanged();
    }
    if (SkillPoints() > 0) {
      const platform::Rect button =
          InterfaceGraphics::PanelButtonRect(spells_.GetTrainBlink() > kBlinkLit ? 1 : 0);
      canvas_.ScreenBlit(kTrainingAt.x, kTrainingAt.y, parts, button, true);
      canvas_.ScreenBlit(kTrainingAt.x, kTrainingAt.y + kTrainingPitch, parts, button, true);
    }
  }
  for (const SpellItem& entry : spells_.Book()) {
    if (!sources_.skills || sources_.skills->Count() == 0) break;
    const int icon = sources_.skills->GetAt(entry.spellId - 1).icon;
    // An icon still loading has the panel drawn again later.
    if (!icons.IsLoaded(icon)) {
      spells_.MarkChanged();
      continue;
    }
    const int pageRow = entry.row - spells_.GetPage();
    if (!entry.visible || pageRow < 0 || pageRow >= SpellController::kShownRows) {
      icons.Use(icon);
      continue;
    }
    const graphics::IconResource* resource = icons.Use(icon);
    const bool lit = entry.column == hoveredColumn && pageRow == hoveredRow;
    canvas_.ScreenBlit(kFirstIconAt.x + SpellController::kCellWidth * entry.column,
                       kFirstIconAt.y + SpellController::kCellHeight * pageRow, resource->Surface(),
                       graphics::IconResource::SourceRect(lit ? 1 : 0), true);
    if (entry.level >= 1 && entry.level <= kMostLevel)
      canvas_.ScreenHalfBlit(kFirstBarAt.x + SpellController::kCellWidth * entry.column,
                             kFirstBarAt.y + SpellController::kCellHeight * pageRow, parts,
                             InterfaceGraphics::ProgressRect(entry.level));
  }
  const bool tooltipShown = spells_.HoverOn() && !spells_.IsDragging();
  if (tooltipShown) TooltipDrawing::DrawFrame(canvas_, *ui, spells_.GetTooltip());
  canvas_.WindowTextBlock([&] {
    DrawTexts();
    if (tooltipShown) TooltipDrawing::DrawText(canvas_, spells_.GetTooltip());
  });
}

std::string SpellPanelGraphics::ShortName(const std::string& name,
                                          const std::function<int(const std::string&)>& width) {
  std::string shown = name;
  bool cut = false;
  while (!shown.empty() && width(shown) > kNameWidth) {
    shown.pop_back();
    cut = true;
  }
  return cut ? shown + ".." : shown;
}

void SpellPanelGraphics::DrawTexts() {
  canvas_.SetFont(kFace, kSize, sources_.textColour);
  if (spells_.LastColumn() < 0 || spells_.SelectedIcon() < 0) {
    canvas_.Text(kLevelAt.x, kLevelAt.y, "0");
  } else {
    const std::string name = ShortName(
        spells_.SelectedName(), [this](const std::string& text) { return canvas_.TextWidth(text); });
    canvas_.Text(kNameCentre - canvas_.TextWidth(name) / 2, kNameY, name);
    const int level = spells_.SelectedLevel();
    if (level >= 0 && level <= kMostLevel) canvas_.Text(kLevelAt.x, kLevelAt.y, std::to_string(level));
  }
  canvas_.Text(kSkillPointsAt.x, kSkillPointsAt.y, std::to_string(SkillPoints()));
}

}  // namespace ui
