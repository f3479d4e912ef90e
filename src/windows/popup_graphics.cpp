/*
 * Draws the game's popups (message box, question, input box, amount box and form) from the state
 * held in ui::GamePopups, each in a window, a texts and a buttons part. Some parts also write back
 * into that state. Long texts are split into second lines, a question's text is wrapped into its
 * lines and then cleared, and the amount knob follows the typed amount. Each text part sets face,
 * size and theme colour itself, and without a theme the colour is 0.
 */
#include "windows/popup_graphics.h"

#include <algorithm>
#include <charconv>

#include "graphics/fonts.h"
#include "graphics/game_graphics.h"
#include "graphics/gfx_controller.h"
#include "graphics/interface_graphics.h"
#include "themes/file_themes.h"
#include "ui/edits.h"
#include "ui/game_popups.h"
#include "windows/text_wrap.h"

namespace windows {
namespace {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using themes::ThemeColorSlot;

constexpr int kPopupFace = 1;
constexpr int kLineSize = 10;
constexpr int kEditSize = 8;

// The amount box's purpose pictures: a row of the parts sheet per purpose.
constexpr int PurposePictureRow(std::int32_t purpose) {
  // Purposes 8 to 10 share row 3, and 6 and 7 share row 4. Any other purpose draws no picture.
  switch (purpose) {
    case 2:
      return 0;
    case 3:
      return 1;
    case 4:
      return 2;
    case 8:
    case 9:
    case 10:
      return 3;
    case 6:
    case 7:
      return 4;
    default:
      return -1;
  }
}

}  // namespace

std::int32_t PopupGraphics::AmountPurposeText(std::int32_t purpose) {
  // Purposes 1 to 11 index the table, so purpose 4 gives text 107. Anything else gives 57.
  constexpr std::int32_t kTexts[] = {57, 58, 59, 107, 57, 134, 133, 131, 132, 177, 134};
  return purpose >= 1 && purpose <= 11 ? kTexts[purpose - 1] : 57;
}

std::int32_t PopupGraphics::KnobOffset(const std::string& typed, std::int32_t maximum) {
  // A maximum of 1 has no span to divide: its knob stays at the left end.
  if (typed.empty() || maximum <= 1) return 0;
  std::int64_t amount = 0;
  // from_chars stops at the first non-digit, so "12ab" reads 12. Text without leading digits
  // leaves 0, which the clamp turns into offset 0.
  std::from_chars(typed.data(), typed.data() + typed.size(), amount);
  // Amount 1 maps to 0 and the maximum to the full kKnobTrack. With a maximum of 11, typing 6
  // gives half the track before the clamp to 0..107.
  const double offset =
      static_cast<double>(amount - 1) *
      (static_cast<double>(ui::GamePopups::kKnobTrack) / static_cast<double>(maximum - 1));
  return static_cast<std::int32_t>(std::clamp(offset, 0.0, 107.0));
}

void PopupGraphics::Blit(int x, int y, const platform::Surface& source, const platform::Rect& rect,
                         bool keyed) {
  offscreen_.BltFast(x, y, source, rect,
                     keyed ? platform::BltKey::SourceColourKey : platform::BltKey::None);
}

void PopupGraphics::Button(int x, int y, int row, std::uint8_t hover) {
  // Nothing is drawn without the game graphics. Any non-zero hover selects the lit cell.
  if (GameGraphics* game = gfx_.Game())
    Blit(x, y, game->Dialog(GameGraphics::kButtonSheet),
         GameGraphics::ButtonCell(row, hover ? 1 : 0), true);
}

void PopupGraphics::SetFont(int size, ThemeColorSlot slot) {
  fonts_.SetFace(kPopupFace);
  fonts_.SetSize(static_cast<std::int16_t>(size));
  fonts_.SetColour(services_.theme ? services_.theme->GetColor(slot) : 0);
}

void PopupGraphics::Text(int x, int y, const std::string& text) {
  fonts_.DrawText(x, y, text);
}

int PopupGraphics::Measure(std::string_view text) {
  return fonts_.TextWidth(text);
}

std::string PopupGraphics::LanguageText(std::int32_t n) const {
  return services_.text ? services_.text(n) : std::string();
}

std::string PopupGraphics::EditText(std::int32_t id) const {
  return services_.edits ? services_.edits->GetText(id) : std::string();
}

void PopupGraphics::DrawMessageBoxWindow() {
  if (GameGraphics* game = gfx_.Game())
    Blit(popups_.message.x, popups_.message.y, game->Dialog(GameGraphics::kMessageBox),
         GameGraphics::kMessageBoxRect, false);
}

void PopupGraphics::DrawMessageBoxTexts() {
  ui::GamePopups::MessageBox& box = popups_.message;
  SetFont(kLineSize, ThemeColorSlot::Popup);
  // The wrap rewrites the box. Once split, text holds only the first line and text2 holds the
  // rest, so later frames measure the shortened text.
  const TextWrap::TwoLines lines = TextWrap::SplitInTwo(
      box.text, kMessageWrap, [this](std::string_view t) { return Measure(t); });
  if (lines.wrapped) {
    box.text = lines.first;
    box.text2 = lines.second;
  }
  SetFont(kLineSize, ThemeColorSlot::PopupCaption);
  Text(box.x + 20, box.y + 12, box.caption);
  SetFont(kLineSize, ThemeColorSlot::Popup);
  Text(box.x + 20, box.y + 40, box.text);
  Text(box.x + 20, box.y + 56, box.text2);
}

void PopupGraphics::DrawMessageBoxButtons() {
  const ui::GamePopups::MessageBox& box = popups_.message;
  // Buttons 2 and 3 give the right button the cancel look, and 3 also adds a confirm button on the
  // left. Any other value shows one confirm button.
  const bool cancelLook = box.buttons == 2 || box.buttons == 3;
  Button(box.x + 183, box.y + 83, cancelLook ? kCancelRow : kConfirmRow, box.hoverRight);
  if (box.buttons == 3) Button(box.x + 90, box.y + 83, kConfirmRow, box.hoverLeft);
}

void PopupGraphics::DrawQuestionWindow() {
  if (GameGraphics* game = gfx_.Game())
    Blit(popups_.question.x, popups_.question.y, game->Dialog(GameGraphics::kQuestionBox),
         GameGraphics::kQuestionRect, false);
}

void PopupGraphics::DrawQuestionTexts() {
  ui::GamePopups::Question& box = popups_.question;
  // The text is wrapped once into at most box.lines.size() lines and then cleared, so later frames
  // draw only the stored lines.
  if (!box.text.empty()) {
    SetFont(kLineSize, ThemeColorSlot::Popup);
    // Six lines are all there is: a longer text loses the rest.
    const std::vector<std::string> lines = TextWrap::Lines(
        box.text, kQuestionWrap, [this](std::string_view t) { return Measure(t); },
        box.lines.size());
    std::copy(lines.begin(), lines.end(), box.lines.begin());
    box.text.clear();
  }
  SetFont(kLineSize, ThemeColorSlot::PopupCaption);
  Text(box.x + 20, box.y + 12, box.caption);
  SetFont(kLineSize, ThemeColorSlot::Popup);
  // Lines are 16 pixels apart, starting at y + 40.
  for (std::size_t n = 0; n < box.lines.size(); ++n)
    Text(box.x + 20, box.y + 40 + 16 * static_cast<int>(n), box.lines[n]);
}

void PopupGraphics::DrawQuestionButtons() {
  const ui::GamePopups::Question& box = popups_.question;
  const bool cancelLook = box.buttons == 2 || box.buttons == 3;
  Button(box.x + 183, box.y + 147, cancelLook ? kCancelRow : kConfirmRow, box.hoverRight);
  if (box.buttons == 3) Button(box.x + 90, box.y + 147, kConfirmRow, box.hoverLeft);
}

void PopupGraphics::DrawInputBoxWindow() {
  if (GameGraphics* game = gfx_.Game())
    Blit(popups_.input.x, popups_.input.y, game->Dialog(GameGraphics::kInputBox),
         GameGraphics::kInputBoxRect, false);
}

void PopupGraphics::DrawInputBoxTexts() {
  ui::GamePopups::InputBox& box = popups_.input;
  SetFont(kLineSize, ThemeColorSlot::Popup);
  // The caption wraps the same way, into caption and caption2.
  const TextWrap::TwoLines lines = TextWrap::SplitInTwo(
      box.caption, kInputWrap, [this](std::string_view t) { return Measure(t); });
  if (lines.wrapped) {
    box.caption = lines.first;
    box.caption2 = lines.second;
  }
  Text(box.x + 20, box.y + 19, box.caption);
  Text(box.x + 20, box.y + 35, box.caption2);
  // A message box hides the text box: its text is drawn plain.
  if (popups_.message.open) {
    SetFont(kEditSize, ThemeColorSlot::PopupEdits);
    Text(box.x + 46, box.y + 77, EditText(ui::kInputBoxEdit));
  }
}

void PopupGraphics::DrawInputBoxButtons() {
  const ui::GamePopups::InputBox& box = popups_.input;
  Button(box.x + 41, box.y + 103, kConfirmRow, box.hoverLeft);
  Button(box.x + 134, box.y + 103, kCancelRow, box.hoverRight);
}

void PopupGraphics::DrawAmountBox() {
  InterfaceGraphics* parts = gfx_.Interface();
  if (!parts) return;
  ui::GamePopups::AmountBox& box = popups_.amount;
  const platform::Surface& sheet = parts->Surface(InterfaceGraphics::kPartsSheet);
  Blit(box.x, box.y, sheet, GameGraphics::kWindowPartRect, false);
  if (const int row = PurposePictureRow(box.purpose); row >= 0)
    Blit(box.x + 11, box.y + 10, sheet,
         GameGraphics::kButtonRowRects[static_cast<std::size_t>(row)], false);
  const platform::Surface& icons = parts->Surface(InterfaceGraphics::kScrollParts);
  int cell = 6;
  // While the knob is dragged, its offset stays as set elsewhere and cell 6 shows. Otherwise the
  // offset follows the typed amount on every frame, and cell 6 or 5 shows the hover.
  if (!box.knobDragging) {
    cell = box.knobHover ? 6 : 5;
    box.knob = KnobOffset(EditText(ui::kAmountBoxEdit), box.maximum);
  }
  // A negative knob is drawn at the start of the track.
  Blit(box.x + 25 + std::max(box.knob, 0), box.y + 96, icons, InterfaceGraphics::IconCellRect(cell),
       false);
}

void PopupGraphics::DrawAmountBoxTexts() {
  const ui::GamePopups::AmountBox& box = popups_.amount;
  SetFont(kLineSize, ThemeColorSlot::Popup);
  const std::string item = services_.itemName ? services_.itemName(box.value1) : std::string();
  Text(box.x + 20, box.y + 40, LanguageText(56) + " " + item);
  Text(box.x + 20, box.y + 56, LanguageText(AmountPurposeText(box.purpose)));
  // The amount's edit text is drawn plain when a message box is open or friendsOpen reports true.
  const bool covered = popups_.message.open || (services_.friendsOpen && services_.friendsOpen());
  if (covered) {
    SetFont(kEditSize, ThemeColorSlot::PopupEdits);
    Text(box.x + 163, box.y + 97, EditText(ui::kAmountBoxEdit));
  }
}

void PopupGraphics::DrawAmountBoxButtons() {
  const ui::GamePopups::AmountBox& box = popups_.amount;
  Button(box.x + 60, box.y + 125, kConfirmRow, box.hoverLeft);
  Button(box.x + 153, box.y + 125, kCancelRow, box.hoverRight);
}

void PopupGraphics::DrawFormWindow() {
  GameGraphics* game = gfx_.Game();
  if (!game) return;
  const ui::GamePopups::Form& form = popups_.form;
  const platform::Surface& sheet = game->Dialog(GameGraphics::kFormPopup);
  // n is the field count. More than 5 adds the right edge and the scroll parts. Fewer than 5
  // closes the background with a bottom part: n = 3 gives d = 1 and k = 1, so part 1 goes at y +
  // 134. n = 4 puts part 2 at y + 157, and 2 or fewer puts part 0 at y + 111.
  const std::int32_t n = form.count;
  Blit(form.x, form.y, sheet, GameGraphics::FormRect(n), false);
  if (n > 5) Blit(form.x + 275, form.y, sheet, GameGraphics::kFormEdgeRect, false);
  if (n < 5) {
    // The bottom part that closes the shortened background.
    const int d = std::clamp(n - 2, 0, 2);
    const int k = 2 - d;
    Blit(form.x, form.y + 157 - 23 * k, sheet, GameGraphics::FormPartRect(d), false);
  }
  // Arrows and bar are drawn only for six or more fields, and the bar sits form.bar below y + 87.
  if (n < 6) return;
  InterfaceGraphics* parts = gfx_.Interface();
  if (!parts) return;
  const platform::Surface& icons = parts->Surface(InterfaceGraphics::kScrollParts);
  Blit(form.x + 284, form.y + 71, icons, InterfaceGraphics::IconCellRect(form.upHover ? 16 : 15),
       false);
  Blit(form.x + 284, form.y + 163, icons, InterfaceGraphics::IconCellRect(form.downHover ? 14 : 13),
       false);
  Blit(form.x + 284, form.y + 87 + form.bar, icons, InterfaceGraphics::IconCellRect(12), false);
}

void PopupGraphics::DrawFormButtons() {
  const ui::GamePopups::Form& form = popups_.form;
  const std::int32_t s = ui::GamePopups::FormShortening(form.count);
  Button(form.x + 72, form.y + 193 - s, kConfirmRow, form.hoverLeft);
  Button(form.x + 165, form.y + 193 - s, kCancelRow, form.hoverRight);
}

void PopupGraphics::DrawFormTexts() {
  const ui::GamePopups::Form& form = popups_.form;
  SetFont(kLineSize, ThemeColorSlot::PopupCaption);
  Text(form.x + 20, form.y + 12, form.caption);
  SetFont(kLineSize, ThemeColorSlot::Popup);
  Text(form.x + 20, form.y + 40, form.text);
  // At most five labels show, starting at field form.first. A field index at or past kFieldCount
  // is skipped.
  for (std::int32_t j = 0; j < 5 && j < form.count; ++j) {
    const std::int32_t field = form.first + j;
    if (field < ui::GamePopups::kFieldCount)
      Text(form.x + 26, form.y + 69 + 23 * j, form.fields[static_cast<std::size_t>(field)].label);
  }
  // A message box or a question hides the form's text boxes.
  if (popups_.message.open || popups_.question.open) {
    SetFont(kEditSize, ThemeColorSlot::PopupEdits);
    // All five edit texts are drawn plain, whatever the field count.
    for (std::int32_t j = 0; j < 5; ++j)
      Text(form.x + 131, form.y + 73 + 23 * j, EditText(ui::kFirstFormEdit + j));
  }
}

}  // namespace windows
