/*
 * Draws the status page onto the panel canvas from the values in StatusTabValues, through the
 * interface pictures that the surfaces hook returns. The training buttons are blitted from the
 * parts sheet on every pass, and only while there are stat points to spend. The texts are written
 * once per panel draw inside one BeginText/EndText block. Both draws do nothing while the hook
 * gives null, and TakeRedraw only forwards to the values.
 */
#include "ui/status_panel_graphics.h"

#include <array>

#include "graphics/interface_graphics.h"
#include "protocol/client.h"
#include "ui/panel_canvas.h"
#include "ui/status_tab_values.h"

namespace ui {

using graphics::InterfaceGraphics;

namespace {

// The lowest alignment of each name, from the top.
struct AlignmentBand {
  std::int32_t from;
  const char* name;
};
constexpr std::array<AlignmentBand, 8> kAlignmentBands = {{
    {900, "Pure"},
    {500, "Saint"},
    {250, "Blessed"},
    {100, "Good"},
    {-99, "Neutral"},
    {-249, "Evil"},
    {-499, "Cursed"},
    {-899, "Doomed"},
}};
constexpr const char* kLowestAlignment = "Demonic";

std::string Number(std::int32_t n) {
  return std::to_string(n);
}

std::string OfMaximum(std::int32_t n, std::int32_t maximum) {
  return Number(n) + " / " + Number(maximum);
}

}  // namespace

// The bands are scanned from the highest down and the first whose lower bound the value reaches
// wins. For example, 300 fails 900 and 500 and reaches 250, giving "Blessed"; -100 misses -99 and
// reaches -249, giving "Evil"; -900 reaches no band and falls through to kLowestAlignment.
std::string StatusPanelGraphics::AlignmentName(std::int32_t alignment) {
  for (const AlignmentBand& band : kAlignmentBands)
    if (alignment >= band.from) return band.name;
  return kLowestAlignment;
}

bool StatusPanelGraphics::TakeRedraw() {
  return values_.TakeRedraw();
}

void StatusPanelGraphics::DrawTrainingButtons() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr || values_.StatPoints() <= 0) return;
  // With kBlinkLit at 5, blink values 6 and up pick button picture 1 and values 5 or below pick
  // picture 0.
  const int look = values_.TrainBlink() > kBlinkLit ? 1 : 0;
  // The six buttons stack kRowStep (18) apart under kTrainingAt, so the last one sits at y 337 +
  // 90 = 427.
  for (int row = 0; row < 6; ++row)
    canvas_.Blit(kTrainingAt.x, kTrainingAt.y + kRowStep * row,
                 ui->Surface(InterfaceGraphics::kPartsSheet),
                 InterfaceGraphics::PanelButtonRect(look), false);
}

void StatusPanelGraphics::DrawStatusTexts() {
  if (surfaces_() == nullptr || !canvas_.BeginText()) return;
  canvas_.SetFont(kFace, kSize);
  canvas_.SetColour(theme_.GetColor(themes::ThemeColorSlot::Panel));
  // Row n sits kRowStep below the one before it, so row 3 is drawn at 338 + 3 * 18 = 392.
  const auto y = [](int row) { return kFirstRowY + kRowStep * row; };
  for (int row = 0; row < 6; ++row)
    canvas_.Text(kStatsX, y(row), Number(values_.BaseStatOfRow(row + 1)));
  canvas_.Text(kCombatX, y(0), OfMaximum(values_.HP(), values_.MaxHP()));
  canvas_.Text(kCombatX, y(1), OfMaximum(values_.TP(), values_.MaxTP()));
  // The damage row joins Derived(1) and Derived(2) as "min-max". The next rows take Derived(3),
  // then 5, then 4, in that order.
  canvas_.Text(kCombatX, y(2), Number(values_.Derived(1)) + "-" + Number(values_.Derived(2)));
  canvas_.Text(kCombatX, y(3), Number(values_.Derived(3)));
  canvas_.Text(kCombatX, y(4), Number(values_.Derived(5)));
  canvas_.Text(kCombatX, y(5), Number(values_.Derived(4)));
  canvas_.Text(kNamesX, y(0), protocol::Client::Capitalize(values_.Name()));
  canvas_.Text(kNamesX, y(1), protocol::Client::Capitalize(values_.GuildName()));
  canvas_.Text(kNamesX, y(2), OfMaximum(values_.Weight(), values_.MaxWeight()));
  canvas_.Text(kNamesX, y(3), Number(values_.StatPoints()));
  canvas_.Text(kNamesX, y(4), Number(values_.SkillPoints()));
  // The gold column starts at row 2. Its first two rows stay empty, and the level takes row 0
  // further right.
  canvas_.Text(kGoldX, y(2), Number(values_.Gold()));
  canvas_.Text(kGoldX, y(3), Number(values_.Experience()));
  canvas_.Text(kGoldX, y(4), Number(values_.ExperienceToNext()));
  canvas_.Text(kGoldX, y(5), AlignmentName(values_.Alignment()));
  canvas_.Text(kLevelX, y(0), Number(values_.Level()));
  // This is reached only after BeginText succeeded, so every opened text block is closed.
  canvas_.EndText();
}

}  // namespace ui
