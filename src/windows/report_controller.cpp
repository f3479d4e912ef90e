/*
 * Keeps the report window's title, its scrolled list of wrapped texts and three link slots, each
 * holding the list index where a marked text's first line landed. Open clears the list and the
 * slots before showing the window. AddLine fills the first free slot as a marked text arrives.
 * MouseDown maps the pressed line back to a slot and opens the web page or one of two popups, then
 * passes the press on to the list.
 */
#include "windows/report_controller.h"

#include <utility>

#include "core/sound_service.h"
#include "ui/game_popups.h"
#include "windows/shared_graphics.h"

namespace windows {

ReportController::ReportController(ReportServices services)
    : LabelledWindow(kHome, services.measurer, services.raiseViewportRedraw),
      s_(std::move(services)) {
  // -1 marks a free slot; LinkAt skips negative slots, so no pressed line can match one.
  linkLines_.fill(-1);
}

void ReportController::Open(const std::string& title) {
  if (s_.excludeOthers) s_.excludeOthers();
  if (s_.loadGraphics) s_.loadGraphics();
  list_.Clear();
  linkLines_.fill(-1);
  title_ = title;
  list_.frame.open = 1;
  list_.Redraw();
}

void ReportController::Close() {
  list_.frame.open = 0;
  if (s_.graphics) s_.graphics->Release(*this);
  list_.Redraw();
}

void ReportController::AddLine(const std::string& text, const std::string& value,
                               bool blankAfter) {
  // Count before the add is the index the text's first wrapped line will get. A fourth marked text
  // finds no free slot, so it is listed but does not act as a link.
  if (!text.empty() && text.front() == kLinkMark) {
    for (std::int32_t& line : linkLines_) {
      if (line >= 0) continue;
      line = list_.Count();
      break;
    }
  }
  list_.Add(text, value);
  if (blankAfter) list_.AddUnwrapped({}, {});
  list_.Redraw();
}

std::optional<std::size_t> ReportController::LinkAt(std::int32_t line) const {
  for (std::size_t link = 0; link < kLinks; ++link)
    if (linkLines_[link] >= 0 && linkLines_[link] == line) return link;
  return std::nullopt;
}

void ReportController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  // Only a line stored in a slot reacts as a link; the drawing still underlines every marked line.
  if (const std::optional<std::int32_t> line = list_.LineAt(x, y)) {
    if (const std::optional<std::size_t> link = LinkAt(*line)) {
      if (s_.sfx) s_.sfx->PlayEffectFull(kLinkSound);
      // The web page ends the press; the two popups let it go on to the
      // arrows and the drag.
      if (*link == 0) {
        if (s_.openWebPage) s_.openWebPage();
        return;
      }
      // Slot 1 belongs to the second marked text added and slot 2 to the third.
      if (*link == 1)
        OpenReportForm();
      else
        OpenQuestion();
    }
  }
  list_.MouseDown(x, y);
}

void ReportController::OpenReportForm() const {
  if (!s_.popups) return;
  s_.popups->OpenForm(kReportPurpose, 2, 2, 32, "Report Player",
                      "Who do you want to report, and why?");
  s_.popups->AddFormField("Name", "", 2, 16, 0, false);
  s_.popups->AddFormField("Reason", "", 1, 48, 0, false);
}

void ReportController::OpenQuestion() const {
  if (s_.popups)
    s_.popups->OpenInputBox(kQuestionPurpose,
                            "Please enter your question, and we will try to get back to you.", 1,
                            48);
}

}  // namespace windows
