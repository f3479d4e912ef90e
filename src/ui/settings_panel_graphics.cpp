/*
 * Draws the settings page from the controller's hovered entry and the current configuration.
 * DrawSettingsPanel copies the ten entry buttons and the help button, using the lit cell for the
 * hovered one. DrawSettingsTexts writes each entry's current value beside its button inside one
 * text block. Both stop early while no interface surfaces exist, and whether to draw at all is
 * decided by the controller's redraw flag.
 */
#include "ui/settings_panel_graphics.h"

#include "core/config.h"
#include "graphics/interface_graphics.h"
#include "ui/panel_canvas.h"
#include "ui/settings_controller.h"

namespace ui {

using graphics::InterfaceGraphics;

namespace {

constexpr std::int32_t kFull = 100;
constexpr int kColumnRows = 5;

}  // namespace

bool SettingsPanelGraphics::TakeRedraw() {
  return settings_.TakeRedraw();
}

std::string SettingsPanelGraphics::VolumeText(std::int32_t volume) const {
  if (volume >= kFull) return Text(kOnText);
  if (volume <= 0) return Text(kOffText);
  // For example, 50 is shown as "50% vol.".
  return std::to_string(volume) + "% vol.";
}

std::array<std::string, 10> SettingsPanelGraphics::EntryTexts() const {
  // The filter shows off whenever the filter is off, even when filter all is set.
  const std::string filter = !config_.GetFilter()     ? Text(kOffText)
                             : config_.GetFilterAll() ? Text(kFilterAllText)
                                                      : Text(kFilterText);
  return {VolumeText(config_.GetSound()),
          VolumeText(config_.GetMusic()),
          Text(kFirstLayoutText + config_.GetKeyboard()),
          Text(kLanguageText),
          OnOff(config_.GetHearWhisper()),
          OnOff(config_.GetShowBaloons()),
          OnOff(config_.GetShowShadows()),
          filter,
          OnOff(config_.GetLogChat()),
          OnOff(config_.GetInteraction())};
}

void SettingsPanelGraphics::DrawSettingsPanel() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  const std::int32_t hovered = settings_.Hovered();
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
  for (int entry = 1; entry <= 2 * kColumnRows; ++entry) {
    // Entries 1 to 5 fill the left column and 6 to 10 the right. Entry 7 is row 1 at the right x,
    // with y 355 + 18.
    const int row = (entry - 1) % kColumnRows;
    const int x = entry <= kColumnRows ? kLeftButtonX : kRightButtonX;
    canvas_.Blit(x, kFirstButtonY + kRowStep * row, parts,
                 InterfaceGraphics::SettingsButtonRect(entry == hovered ? 1 : 0), false);
  }
  canvas_.Blit(kHelpButtonX, kHelpButtonY, ui->Surface(InterfaceGraphics::kSettingsHelpButton),
               InterfaceGraphics::SettingsHelpRect(hovered == SettingsController::kHelp ? 1 : 0),
               false);
}

void SettingsPanelGraphics::DrawSettingsTexts() {
  if (surfaces_() == nullptr || !canvas_.BeginText()) return;
  canvas_.SetFont(kFace, kSize);
  canvas_.SetColour(theme_.GetColor(themes::ThemeColorSlot::Panel));
  const std::array<std::string, 10> texts = EntryTexts();
  for (int i = 0; i < 2 * kColumnRows; ++i)
    canvas_.Text(i < kColumnRows ? kLeftTextX : kRightTextX,
                 kFirstTextY + kRowStep * (i % kColumnRows), texts[static_cast<std::size_t>(i)]);
  canvas_.EndText();
}

}  // namespace ui
