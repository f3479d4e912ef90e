/*
 * Draws the lower game panel once per pass, each part only when the flag it takes asks for it.
 * Render decides the order. A panel repaint presents and lays the background. Unless a full
 * repaint is pending, the shown tab and the hover and status line come next. The widget and chat
 * line are checked on every pass. Tab drawings are kept in tabs_, one slot per place in kTabOrder,
 * and are chosen by the sub-screen number the subState hook gives. Each drawn change is followed
 * by a present request through raisePresent.
 */
#include "ui/bottom_panel_renderer.h"

#include <time.h>

#include "core/config.h"
#include "core/main_form.h"
#include "graphics/gfx_controller.h"
#include "graphics/interface_graphics.h"
#include "platform/clock.h"
#include "ui/edits.h"
#include "ui/interface_controller.h"
#include "world/players.h"

namespace ui {

namespace {

using graphics::InterfaceGraphics;

// Matches the STATUSWIDGET setting: 0 is local time, 1 the counter, 2 the weight. Any other value
// falls to the default branch, which shows info and cell.
enum WidgetKind : std::int32_t { kLocalTime, kCounter, kWeight, kInfoAndCell };

}  // namespace

// A tab number not in kTabOrder matches no slot and is ignored; attaching again replaces the
// earlier view.
void BottomPanelRenderer::Attach(std::int32_t tab, PanelTabView* view) {
  for (std::size_t i = 0; i < kTabOrder.size(); ++i)
    if (kTabOrder[i] == tab) tabs_[i] = view;
}

const PanelTabView* BottomPanelRenderer::View(std::int32_t tab) const {
  for (std::size_t i = 0; i < kTabOrder.size(); ++i)
    if (kTabOrder[i] == tab) return tabs_[i];
  return nullptr;
}

void BottomPanelRenderer::Present() {
  if (s_.raisePresent) s_.raisePresent();
}

void BottomPanelRenderer::DrawPanelBackground() {
  InterfaceGraphics* pictures = s_.gfx.Interface();
  if (pictures)
    s_.canvas.ScreenBlit(kPanelAt.x, kPanelAt.y, pictures->Surface(InterfaceGraphics::kPanel),
                         InterfaceGraphics::kPanelRect, false);
}

void BottomPanelRenderer::Render() {
  // Every later step reads Interface() again. This return is what lets DrawHoverAndStatusLine,
  // DrawWidget and DrawChatLine use it unchecked.
  if (!s_.gfx.Interface()) return;
  if (s_.ui.TakePanelRepaint()) {
    Present();
    DrawPanelBackground();
  }
  // A full repaint draws the whole interface anew; the tab's flags stay up
  // for a later pass.
  if (!s_.ui.TakeFullRepaint()) {
    DrawTab();
    DrawHoverAndStatusLine();
  }
  // The widget and chat line are checked even during a full repaint.
  DrawWidget();
  DrawChatLine();
}

void BottomPanelRenderer::DrawTab() {
  // Without the hook the tab is 0, which matches none of kTabOrder, so no tab is drawn.
  const std::int32_t tab = s_.subState ? s_.subState() : 0;
  for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
    PanelTabView* view = tabs_[i];
    if (kTabOrder[i] != tab || !view) continue;
    // A content redraw lays the background first so the new content covers the old tab.
    if (view->TakeRedraw()) {
      DrawPanelBackground();
      view->DrawPanel();
      s_.canvas.WindowTextBlock([view] { view->DrawTexts(); });
      // Drawn content is shown at once, whatever else changes.
      Present();
    }
    // Runs every pass for the shown tab, whether or not it was redrawn.
    view->DrawEveryPass();
    if (view->TakeButtonsRedraw()) {
      Present();
      view->DrawButtons();
    }
  }
}

void BottomPanelRenderer::DrawHoverButtons() {
  InterfaceGraphics* pictures = s_.gfx.Interface();
  if (!pictures) return;
  const platform::Surface& buttons = pictures->Surface(InterfaceGraphics::kPanelButtons);
  const platform::Surface& parts = pictures->Surface(InterfaceGraphics::kPartsSheet);
  for (int i = 0; i < PanelHoverFlags::kButtonCount; ++i) {
    const int look = s_.hover && s_.hover->ButtonHovered(i) ? 1 : 0;
    const platform::Point at = kHoverButtonsAt[static_cast<std::size_t>(i)];
    // Buttons 0 to 10 come from the panel-buttons sheet. Buttons 11 and 12 come from the parts
    // sheet as corner buttons 0 and 1. look 1 picks the lit picture.
    if (i < 11)
      s_.canvas.ScreenBlit(at.x, at.y, buttons, InterfaceGraphics::HoverButtonRect(i, look), false);
    else
      s_.canvas.ScreenBlit(at.x, at.y, parts, InterfaceGraphics::CornerButtonRect(look, i - 11),
                           false);
  }
}

void BottomPanelRenderer::DrawLeaveButton() {
  InterfaceGraphics* pictures = s_.gfx.Interface();
  if (!pictures) return;
  const int look = s_.hover && s_.hover->LeaveButtonHovered() ? 1 : 0;
  s_.canvas.ScreenBlit(kLeaveButtonAt.x, kLeaveButtonAt.y,
                       pictures->Surface(InterfaceGraphics::kLeaveButton),
                       InterfaceGraphics::LeaveButtonRect(look), true);
}

void BottomPanelRenderer::DrawHoverAndStatusLine() {
  if (s_.hover && s_.hover->TakeHoverChanged()) {
    Present();
    DrawHoverButtons();
  }
  if (s_.hover && s_.hover->TakeHelpHoverChanged()) {
    Present();
    DrawLeaveButton();
  }
  // Code 1 means a new message to draw and 2 means the line is cleared; any other code leaves the
  // line as it is.
  const std::int32_t changed = s_.ui.TakeStatusChanged();
  if (changed != 1 && changed != 2) return;
  s_.canvas.ScreenBlit(kStatusLineAt.x, kStatusLineAt.y,
                       s_.gfx.Interface()->Surface(InterfaceGraphics::kStatusBox),
                       InterfaceGraphics::kStatusLineRect, false);
  // 2: the message ran out, and the line is only cleared.
  if (changed == 1)
    s_.canvas.WindowTextBlock([this] {
      s_.canvas.SetFont(kTextFace, kTextSize, s_.textColour);
      s_.canvas.Text(kStatusTextAt.x, kStatusTextAt.y, s_.ui.StatusText());
    });
}

std::string BottomPanelRenderer::CounterText(std::int64_t seconds) {
  // The counter is read as a 32-bit number.
  std::int32_t e = static_cast<std::int32_t>(seconds);
  std::int32_t h = 0;
  std::int32_t m = 0;
  // Hours appear only from 3600 s on. For example, 3723 gives h = 1, then the remaining 123 gives
  // m = 2 and e = 3.
  if (e > 3599) {
    h = e / 3600;
    e %= 3600;
  }
  if (e > 59) {
    m = e / 60;
    e %= 60;
  }
  using core::TMainForm;
  // Below an hour the "h " part is dropped, so 59 seconds gives only minutes and seconds.
  return (h > 0 ? TMainForm::FormatClock(h) + "h " : std::string()) + TMainForm::FormatClock(m) +
         "m " + TMainForm::FormatClock(e) + "s";
}

std::string BottomPanelRenderer::WidgetText() const {
  const std::int64_t now = s_.clock.UnixSeconds();
  switch (s_.config.GetStatusWidget()) {
    case kLocalTime: {
      const time_t seconds = static_cast<time_t>(now);
      struct tm local {};
      char text[64] = {};
      // If localtime_r fails, text stays all zeros and an empty string is returned. "%X" is the
      // locale's time form.
      if (localtime_r(&seconds, &local) != nullptr) strftime(text, sizeof text, "%X", &local);
      return text;
    }
    case kCounter:
      // Without a start-time hook this counts from now, so the counter shows zero.
      return CounterText(now - (s_.counterStartTime ? s_.counterStartTime() : now));
    case kWeight: {
      const CarriedWeight weight = s_.weight ? s_.weight() : CarriedWeight{};
      return std::to_string(weight.carried) + " / " + std::to_string(weight.maximum) + " w";
    }
    default: {
      const std::int32_t id = s_.ownId ? s_.ownId() : 0;
      // Shown as "info // x,y" for the own id, or for id 0 without the hook.
      return std::to_string(s_.players.GetInfoValue(id)) + " // " +
             std::to_string(s_.players.GetX(id)) + "," + std::to_string(s_.players.GetY(id));
    }
  }
}

void BottomPanelRenderer::DrawWidget() {
  std::string text = WidgetText();
  // The box is repainted only when the text changes, so the clock repaints only when its formatted
  // second moves on.
  if (text == lastWidgetText_) return;
  lastWidgetText_ = std::move(text);
  s_.canvas.ScreenBlit(kWidgetAt.x, kWidgetAt.y,
                       s_.gfx.Interface()->Surface(InterfaceGraphics::kClockBox),
                       InterfaceGraphics::kClockBoxRect, false);
  s_.canvas.WindowTextBlock([this] {
    s_.canvas.SetFont(kTextFace, kTextSize, s_.textColour);
    const int width = s_.canvas.TextWidth(lastWidgetText_);
    // Centred in the 86-pixel box: a text 40 wide starts at 543 + 23 = 566. It uses the status
    // text's baseline 455.
    s_.canvas.Text(kWidgetAt.x + (kWidgetWidth - width) / 2, kStatusTextAt.y, lastWidgetText_);
  });
  Present();
}

void BottomPanelRenderer::DrawChatLine() {
  Edits* edits = s_.edits;
  // With no text boxes at all, nothing is drawn.
  if (!edits || edits->Count() < 1) return;
  // Both flags are asked: the second is taken only when the first is down.
  if (!edits->AnyChanged() && !edits->TakeRedraw()) return;
  // Only the chat line (box 11) gets its label and box background redrawn, followed by a present.
  if (edits->TakeBoxChanged(kChatLine)) {
    if (s_.drawEditLine) s_.drawEditLine();
    s_.canvas.ScreenBlit(kChatLineAt.x, kChatLineAt.y,
                         s_.gfx.Interface()->Surface(InterfaceGraphics::kChatLineBox),
                         InterfaceGraphics::kChatLineBoxRect, false);
    Present();
  }
  // The panel group's boxes are redrawn whenever the change check above passed, not only when the
  // chat line changed.
  if (s_.drawEditGroup) s_.drawEditGroup(kPanelEditGroup);
}

}  // namespace ui
