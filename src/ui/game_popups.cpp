/*
 * Drives the game popups (message, question, input, amount slider and a scrolling form) as plain
 * state records. The Open calls fill a record, set up its text boxes through the Edits service and
 * request a viewport redraw. MouseDown and MouseMove check the popups in a fixed order (message,
 * question, input, form, amount), so an open message or question takes the mouse from the rest,
 * while MouseUp ends every drag at once. The form stores more fields than it shows; StoreFormPage
 * copies the visible boxes back before each scroll and ShowFormPage reloads them, so typed values
 * survive paging.
 */
#include "ui/game_popups.h"

#include <algorithm>
#include <string>

#include "platform/trace.h"
#include "ui/edits.h"

namespace ui {
namespace {

// The popup drags stop at these corners, both ends kept.
constexpr std::int32_t kLeftLimit = 10;
constexpr std::int32_t kTopLimit = 8;

// Both edges are inclusive: a span from 10 to 20 holds 21 pixels.
bool Inside(std::int32_t px, std::int32_t py, std::int32_t left, std::int32_t top,
            std::int32_t right, std::int32_t bottom) {
  return px >= left && px <= right && py >= top && py <= bottom;
}

// Stores the grab offset so the same point of the popup stays under the pointer while dragging; a
// press outside the popup's rectangle starts nothing.
template <typename Popup>
void StartDrag(Popup& popup, std::int32_t px, std::int32_t py, std::int32_t width,
               std::int32_t height) {
  if (!Inside(px, py, popup.x, popup.y, popup.x + width, popup.y + height)) return;
  popup.dragging = 1;
  popup.grabX = px - popup.x;
  popup.grabY = py - popup.y;
}

// The new corner is the pointer minus the grab offset, held between the fixed limits and the given
// right and bottom. For example, grabX 20 with the pointer at 25 gives 5, which is raised to 10.
template <typename Popup>
void Follow(Popup& popup, std::int32_t px, std::int32_t py, std::int32_t right,
            std::int32_t bottom) {
  popup.x = std::clamp(px - popup.grabX, kLeftLimit, right);
  popup.y = std::clamp(py - popup.grabY, kTopLimit, bottom);
}

// Reports only a change, so hover updates redraw only when the state flips.
bool SetByte(std::uint8_t& byte, bool on) {
  const std::uint8_t value = on ? 1 : 0;
  if (byte == value) return false;
  byte = value;
  return true;
}

void TracePopup(std::string_view kind, std::int32_t purpose) {
  if (platform::Trace::Enabled())
    platform::Trace::Line("popup", std::string(kind) + " " + std::to_string(purpose));
}

}  // namespace

// Does nothing when no redraw hook is connected.
void GamePopups::Redraw() const {
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
}

// Ends any amount or input drag and the slider arrow hovers, so a drag under a newly opened box
// does not continue.
void GamePopups::StopAmountAndInputDrags() {
  amount.dragging = 0;
  input.dragging = 0;
  amount.hoverLeft = 0;
  amount.hoverRight = 0;
  amount.knobDragging = 0;
}

// A message replaces an open question. Its boxes are hidden rather than removed, so ReshowEdits on
// close brings them back with their text.
void GamePopups::ShowMessage(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                             const std::string& text) {
  question.open = 0;
  message.open = 1;
  message.dragging = 0;
  message.text = text;
  message.text2.clear();
  message.buttons = buttons;
  message.purpose = purpose;
  message.caption = caption;
  if (Edits* edits = services_.edits) {
    // The box covers the popups' text boxes; their texts are drawn plain.
    for (const std::int32_t id : {kAmountBoxEdit, kInputBoxEdit, 14, 15, 16, 17, 18})
      edits->SetVisible(id, false);
    edits->SetEnabled(kBoardTitleEdit, false);
    edits->SetEnabled(kBoardTextEdit, false);
  }
  StopAmountAndInputDrags();
  Redraw();
  TracePopup("message", purpose);
}

void GamePopups::OpenQuestion(std::int32_t buttons, std::int32_t purpose,
                              const std::string& caption, const std::string& text) {
  question.open = 1;
  message.open = 0;
  question.dragging = 0;
  question.text = text;
  // Purposes 0 and 1 keep the earlier extra lines; higher purposes clear them.
  if (purpose > 1) question.lines.fill({});
  question.buttons = buttons;
  question.purpose = purpose;
  question.caption = caption;
  // Unlike a message, a question hides only the amount and input boxes and leaves the board boxes
  // enabled.
  if (Edits* edits = services_.edits) {
    edits->SetVisible(kAmountBoxEdit, false);
    edits->SetVisible(kInputBoxEdit, false);
  }
  StopAmountAndInputDrags();
  Redraw();
  TracePopup("question", purpose);
}

// Each box is 20 pixels high, starts empty, reports changes and draws no background, so the popup
// art shows through. The colour is set only when its hook exists, and nothing happens without
// Edits.
void GamePopups::AddPopupEdit(std::int32_t id, std::int32_t group, std::int32_t x, std::int32_t y,
                              std::int32_t width, std::int32_t filter, std::int32_t maxLength) {
  Edits* edits = services_.edits;
  if (!edits) return;
  edits->Add(id, group, x, y, width, 20);
  edits->SetNotifyChange(id);
  edits->SetText(id, "");
  if (services_.popupEditsColour) edits->SetColor(id, services_.popupEditsColour());
  edits->SetFilter(id, filter);
  edits->SetMaxLength(id, maxLength);
  edits->SetDrawBackground(id, false);
}

void GamePopups::OpenInputBox(std::int32_t purpose, const std::string& caption, std::int32_t filter,
                              std::int32_t maxLength) {
  input.open = 1;
  input.dragging = 0;
  input.caption = caption;
  input.caption2.clear();
  input.purpose = purpose;
  // The offset 43,73 from the corner is the same one MouseMove keeps while the box is dragged.
  AddPopupEdit(kInputBoxEdit, kPopupEditGroup, input.x + 43, input.y + 73, 178, filter, maxLength);
  // A name box: letters only, no blanks, whatever filter was asked for.
  if (maxLength == 14 && services_.edits) {
    services_.edits->SetFilter(kInputBoxEdit, 5);
    services_.edits->SetAllowSpace(kInputBoxEdit, false);
  }
  input.hoverLeft = 0;
  input.hoverRight = 0;
  Redraw();
  TracePopup("input", purpose);
}

void GamePopups::OpenAmountBoxFor(std::int32_t purpose, std::int32_t maximum, std::int32_t value1,
                                  std::int32_t value2, std::int32_t target1, std::int32_t target2) {
  // The knob starts at the far left, matching the text 1 written below.
  amount.knob = 0;
  amount.knobDragging = 0;
  amount.dragging = 0;
  amount.purpose = purpose;
  amount.maximum = maximum;
  amount.value1 = value1;
  amount.value2 = value2;
  amount.target1 = target1;
  amount.target2 = target2;
  // The offset 158,94 matches MoveAmount. The box allows 8 characters, and its numeric range is
  // set next to 1 through maximum.
  AddPopupEdit(kAmountBoxEdit, kPopupEditGroup, amount.x + 158, amount.y + 94, 72, 0, 8);
  if (Edits* edits = services_.edits) {
    edits->SetNumeric(kAmountBoxEdit, 1, maximum);
    edits->SetText(kAmountBoxEdit, "1");
  }
  amount.open = 1;
  Redraw();
  TracePopup("amount", purpose);
}

void GamePopups::OpenForm(std::int32_t purpose, std::int32_t count, std::int32_t filter,
                          std::int32_t maxLength, const std::string& caption,
                          const std::string& text) {
  // There are 25 fields: a larger count would page past them.
  count = std::clamp(count, 2, kFieldCount);
  // Every stored field, shown or not, is reset to an empty label and value with the form's filter
  // and length, so AddFormField fills from the first.
  for (FormField& field : form.fields)
    field = FormField{
        {}, {}, static_cast<std::int16_t>(filter), static_cast<std::int16_t>(maxLength), 0, 0};
  form.open = 1;
  form.dragging = 0;
  form.count = count;
  form.purpose = purpose;
  form.caption = caption;
  form.text = text;
  form.first = 0;
  form.bar = 0;
  form.upHeld = 0;
  form.downHeld = 0;
  form.thumbDragging = 0;
  // A form dragged low with fewer fields comes up to its own limit first,
  // so that its boxes and labels line up.
  form.y = std::min(form.y, FormBottomLimit(count));
  // With fewer than 6 fields the boxes are 170 wide; from 6 fields they are 145, leaving room for
  // the scroll bar at x+284.
  const std::int32_t width = count < 6 ? 170 : 145;
  // The boxes are 23 pixels apart from y+70; for example, the third box (k=2) sits at y+116.
  for (std::int32_t k = 0; k < std::min(count, kShownFields); ++k)
    AddPopupEdit(kFirstFormEdit + k, kFormEditGroup, form.x + 126, form.y + 70 + 23 * k, width,
                 filter, maxLength);
  if (services_.edits) services_.edits->Focus(kFirstFormEdit);
  form.hoverLeft = 0;
  form.hoverRight = 0;
  Redraw();
  TracePopup("form", purpose);
}

// Takes the first field whose label is empty; once every field is labelled, further adds are
// dropped. A field landing on the visible first page of an unscrolled form reloads that whole page
// into the boxes.
void GamePopups::AddFormField(const std::string& label, const std::string& value,
                              std::int32_t filter, std::int32_t maxLength, std::int32_t caseRule,
                              bool password) {
  const auto free = std::find_if(form.fields.begin(), form.fields.end(),
                                 [](const FormField& field) { return field.label.empty(); });
  if (free == form.fields.end()) return;
  *free = FormField{label,
                    value,
                    static_cast<std::int16_t>(filter),
                    static_cast<std::int16_t>(maxLength),
                    static_cast<std::int16_t>(caseRule),
                    static_cast<std::uint8_t>(password ? 1 : 0)};
  if (free - form.fields.begin() < kShownFields && form.first == 0) ShowFormPage(0);
}

void GamePopups::CloseMessageBox() {
  message.open = 0;
  ReshowEdits();
}

void GamePopups::CloseQuestion() {
  question.open = 0;
  ReshowEdits();
}

// The input box is removed rather than hidden, then focus and input return to the chat line.
void GamePopups::CloseInputBox() {
  input.open = 0;
  if (Edits* edits = services_.edits) {
    edits->Remove(kInputBoxEdit);
    edits->Focus(kChatLineBox);
    edits->SetInputEnabled(true);
  }
  Redraw();
}

void GamePopups::CloseForm() {
  form.open = 0;
  if (Edits* edits = services_.edits) {
    // Removes every form box, from the last down to the first.
    for (std::int32_t id = kLastFormEdit; id >= kFirstFormEdit; --id) edits->Remove(id);
    edits->Focus(kChatLineBox);
    edits->SetInputEnabled(true);
  }
  Redraw();
}

void GamePopups::ClosePlayerMenu() {
  if (services_.closePlayerMenu) services_.closePlayerMenu();
}

void GamePopups::ReshowEdits() {
  Edits* edits = services_.edits;
  if (!edits) return;
  for (const std::int32_t id : {kAmountBoxEdit, kInputBoxEdit, 14, 15, 16, 17, 18})
    edits->SetVisible(id, true);
  edits->SetEnabled(kBoardTitleEdit, true);
  edits->SetEnabled(kBoardTextEdit, true);
}

// Restores only the four smaller popups; the form keeps its position.
void GamePopups::ResetPositions() {
  message.x = 170;
  message.y = 100;
  question.x = 170;
  question.y = 68;
  input.x = 175;
  input.y = 95;
  amount.x = 190;
  amount.y = 70;
}

// Copies box k into field first+k. The bound on first+k stops a page near the end from writing
// past the stored fields.
void GamePopups::StoreFormPage() {
  Edits* edits = services_.edits;
  if (!edits) return;
  for (std::int32_t k = 0; k < kShownFields && form.first + k < kFieldCount; ++k)
    form.fields[form.first + k].value = edits->GetText(kFirstFormEdit + k);
}

// Text and length limits are loaded first, then filter, case rule and password. A length limit of
// 3 or less also forbids spaces in that box.
void GamePopups::ShowFormPage(std::int32_t first) {
  Edits* edits = services_.edits;
  if (!edits) return;
  for (std::int32_t k = 0; k < kShownFields && first + k < kFieldCount; ++k) {
    const FormField& field = form.fields[first + k];
    const std::int32_t id = kFirstFormEdit + k;
    edits->SetText(id, field.value);
    edits->SetMaxLength(id, field.maxLength);
    if (field.maxLength <= 3) edits->SetAllowSpace(id, false);
  }
  for (std::int32_t k = 0; k < kShownFields && first + k < kFieldCount; ++k) {
    const FormField& field = form.fields[first + k];
    const std::int32_t id = kFirstFormEdit + k;
    edits->SetFilter(id, field.filter);
    edits->SetCaseRule(id, field.caseRule);
    edits->SetPassword(id, field.password != 0);
  }
}

// The thumb offset is the share of scrolling done times the track length. For example, with count
// 10 and first 2 it sits 2/5 along the track.
void GamePopups::SetFormBar() {
  form.bar =
      static_cast<std::int32_t>(static_cast<double>(form.first) / (form.count - 5) * kFormBarTrack);
}

void GamePopups::FormScrollUp() {
  // Scrolling up needs at least 6 fields and a scrolled page. Each scroll saves the page before
  // first changes, so the box texts land in the right fields.
  if (form.count < 6 || form.first <= 0) return;
  StoreFormPage();
  --form.first;
  ShowFormPage(form.first);
  SetFormBar();
  Redraw();
}

void GamePopups::FormScrollDown() {
  // Stops once the last field sits in the last shown box.
  if (form.first >= form.count - kShownFields) return;
  StoreFormPage();
  ++form.first;
  ShowFormPage(form.first);
  SetFormBar();
  Redraw();
}

void GamePopups::DragFormThumb(std::int32_t y) {
  if (!form.thumbDragging) return;
  // The thumb offset is the pointer minus its grab point and the form top, clamped to the track.
  // Integer division then maps it to a first field, rounding down, so only the track's end reaches
  // the last page.
  const std::int32_t b = std::clamp(y - form.thumbGrab - form.y, 0, kFormBarTrack);
  if (form.count > kShownFields) {
    const std::int32_t first = (form.count - kShownFields) * b / kFormBarTrack;
    if (first != form.first) {
      StoreFormPage();
      form.first = first;
      ShowFormPage(first);
    }
  }
  form.bar = b;
  Redraw();
}

// The scroll parts exist only from 6 fields. A thumb press applies the drag at once, and an arrow
// press scrolls once and arms the delay Tick counts down.
void GamePopups::PressForm(std::int32_t px, std::int32_t py, bool& thumbHit) {
  const std::int32_t x = form.x;
  const std::int32_t y = form.y;
  if (form.count >= 6) {
    if (Inside(px, py, x + 284, y + form.bar + 85, x + 299, y + form.bar + 100)) {
      thumbHit = true;
      form.thumbDragging = 1;
      form.thumbGrab = py - form.bar - y;
      DragFormThumb(py);
    } else if (Inside(px, py, x + 284, y + 71, x + 299, y + 85)) {
      form.upHeld = 1;
      form.repeatDelay = kRepeatDelay;
      FormScrollUp();
    } else if (Inside(px, py, x + 284, y + 163, x + 299, y + 177)) {
      form.downHeld = 1;
      form.repeatDelay = kRepeatDelay;
      FormScrollDown();
    }
  }
  // An arrow press is not a thumb hit, so it can also start a form drag below.
  if (thumbHit) return;
  // A form of 4 fields or fewer raises its grab area; for example, 3 fields give 115 - 69 = 46
  // pixels above y.
  const std::int32_t d = form.count > 4 ? 0 : 115 - 23 * form.count;
  if (Inside(px, py, x, y - d, x + 330, y - d + 240)) {
    form.dragging = 1;
    form.grabX = px - x;
    form.grabY = py - y;
  }
}

void GamePopups::PressAmount(std::int32_t px, std::int32_t py) {
  // The knob is 15 by 14 pixels at knob+25 from the left. A press on it excludes a popup drag.
  const std::int32_t left = amount.x + amount.knob + 25;
  if (Inside(px, py, left, amount.y + 97, left + 15, amount.y + 111)) {
    amount.knobDragging = 1;
    amount.knobGrab = px - amount.x - amount.knob - 25;
    return;
  }
  StartDrag(amount, px, py, 265, 170);
}

void GamePopups::MouseDown(std::int32_t x, std::int32_t y) {
  if (message.open) return StartDrag(message, x, y, 290, 125);
  if (question.open) return StartDrag(question, x, y, 290, 189);
  if (input.open) return StartDrag(input, x, y, 265, 148);
  if (form.open) {
    bool thumbHit = false;
    PressForm(x, y, thumbHit);
    // A form press that misses the thumb falls through, so an open amount box can also take the
    // same press.
    if (thumbHit) return;
  }
  if (amount.open) PressAmount(x, y);
}

// Counts back from the last box at y+162, each earlier box 23 pixels higher, and keeps the boxes
// on the form while it is dragged.
void GamePopups::PlaceFormEdits() {
  Edits* edits = services_.edits;
  if (!edits) return;
  for (std::int32_t i = 0; i < kShownFields; ++i)
    edits->SetPosition(kLastFormEdit - i, form.x + 126, form.y + 162 - 23 * i);
}

void GamePopups::MoveForm(std::int32_t px, std::int32_t py) {
  const std::int32_t x = form.x;
  const std::int32_t y = form.y;
  // DragFormThumb does nothing unless a thumb drag is active, so this only tracks a thumb that was
  // pressed.
  if (Inside(px, py, x + 284, y + 85, x + 299, y + 160)) DragFormThumb(py);
  if (form.dragging) {
    Follow(form, px, py, 300, FormBottomLimit(form.count));
    PlaceFormEdits();
    Redraw();
  }
  // The hovers are checked against the position after any move above.
  const bool upChanged =
      SetByte(form.upHover, Inside(px, py, form.x + 284, form.y + 71, form.x + 299, form.y + 85));
  const bool downChanged = SetByte(
      form.downHover, Inside(px, py, form.x + 284, form.y + 163, form.x + 299, form.y + 177));
  if (upChanged || downChanged) Redraw();
}

std::int32_t GamePopups::AmountAtKnob(std::int32_t knob, std::int32_t maximum) {
  // Any maximum below 2 gives 1, and so does knob 0 for any maximum, since the product is 0.
  if (maximum < 2) return 1;
  // The step is 1/107 in extended precision, just below the exact value,
  // and the product is rounded to a double: some knob positions give one
  // less than exact arithmetic would, as players know the slider.
  constexpr long double kStep = 1.0L / 107;
  const double q = static_cast<double>(knob * kStep);
  return 1 + static_cast<std::int32_t>((maximum - 1) * q);
}

void GamePopups::MoveAmount(std::int32_t px, std::int32_t py) {
  const std::int32_t left = amount.x + amount.knob + 25;
  if (SetByte(amount.knobHover, Inside(px, py, left, amount.y + 97, left + 15, amount.y + 111)))
    Redraw();
  if (amount.knobDragging) {
    // The knob is the pointer less the popup left, its grab point and 25, clamped to 0 through
    // kKnobTrack. A maximum below 2 pins it at 0, and each move writes the matching amount into
    // the box.
    const std::int32_t p = std::clamp(px - amount.x - amount.knobGrab - 25, 0, kKnobTrack);
    amount.knob = amount.maximum < 2 ? 0 : p;
    if (services_.edits)
      services_.edits->SetText(kAmountBoxEdit,
                               std::to_string(AmountAtKnob(amount.knob, amount.maximum)));
    Redraw();
  }
  if (amount.dragging) {
    Follow(amount, px, py, 365, 139);
    if (services_.edits)
      services_.edits->SetPosition(kAmountBoxEdit, amount.x + 158, amount.y + 94);
    Redraw();
  }
}

// Returns true whenever a popup is open, even when nothing moved; only with none open is false
// returned.
bool GamePopups::MouseMove(std::int32_t x, std::int32_t y) {
  if (message.open) {
    if (message.dragging) {
      Follow(message, x, y, 340, 184);
      Redraw();
    }
    return true;
  }
  if (question.open) {
    if (question.dragging) {
      Follow(question, x, y, 340, 120);
      Redraw();
    }
    return true;
  }
  if (input.open) {
    if (input.dragging) {
      Follow(input, x, y, 365, 161);
      if (services_.edits) services_.edits->SetPosition(kInputBoxEdit, input.x + 43, input.y + 73);
      Redraw();
    }
    return true;
  }
  if (form.open) {
    MoveForm(x, y);
    return true;
  }
  if (amount.open) {
    MoveAmount(x, y);
    return true;
  }
  return false;
}

// Ends every drag and held arrow at once, whichever popup started it.
void GamePopups::MouseUp() {
  message.dragging = 0;
  question.dragging = 0;
  input.dragging = 0;
  form.dragging = 0;
  form.thumbDragging = 0;
  amount.dragging = 0;
  amount.knobDragging = 0;
  form.upHeld = 0;
  form.downHeld = 0;
}

// Only forms with more fields than boxes repeat. The delay counts down first, then each tick
// scrolls once per held arrow.
void GamePopups::Tick() {
  if (form.count <= kShownFields) return;
  if (form.repeatDelay > 0) {
    --form.repeatDelay;
    return;
  }
  if (form.upHeld) FormScrollUp();
  if (form.downHeld) FormScrollDown();
}

}  // namespace ui
