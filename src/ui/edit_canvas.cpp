#include "ui/edit_canvas.h"

#include <algorithm>

namespace ui {

namespace {

constexpr char kLineBreak = 13;
// The background's left part is at most this wide, end piece included.
constexpr int kBackgroundWidth = 298;
constexpr int kEndWidth = 3;
// Room the text leaves free in a box.
constexpr int kTextMargin = 18;

}  // namespace

EditCanvas::EditCanvas(Edits& edits, graphics::Fonts& fonts, platform::Surface& offscreen,
                       graphics::ExtBlts& blender, graphics::GfxVault& modules,
                       graphics::GfxTransfers& transfers, MsgBoardTextsService* boardTexts)
    : edits_(edits),
      fonts_(fonts),
      offscreen_(offscreen),
      blender_(blender),
      modules_(modules),
      transfers_(transfers),
      boardTexts_(boardTexts),
      surface_(kGraphicSize.width, kGraphicSize.height) {}

void EditCanvas::LoadGraphics() {
  const graphics::ModuleHandle module = modules_.GetModule(kGraphicsFile);
  if (!module) return;
  if (!transfers_.LoadBitmap(module.get(), kGraphic)) return;
  if (transfers_.BeginDraw(surface_)) {
    transfers_.Draw(surface_);
    transfers_.EndDraw(surface_);
  }
}

std::string_view EditCanvas::StrengthWord(std::int32_t strength) {
  if (strength <= 4) return "weak";
  if (strength <= 6) return "okay";
  if (strength <= 9) return "good";
  return "strong";
}

bool EditCanvas::InGroup(const Edit& box, std::int32_t group) {
  return group == kGroupAll || box.group == std::to_string(group);
}

void EditCanvas::DrawGroup(std::int32_t group) {
  // The caret belongs to this call only: a pass whose texts cannot be drawn
  // shows none rather than the last one.
  caretShown_ = false;
  DrawBackgrounds(group);
  if (fonts_.BeginText(false)) {
    if (group == kGroupBoard && boardTexts_ != nullptr) boardTexts_->DrawMsgBoardTexts();
    try {
      DrawTexts(group);
    } catch (...) {
      // A box whose text cannot be drawn must not stop the frame.
    }
    fonts_.EndText();
  }
  if (caretShown_) DrawCaret();
}

void EditCanvas::DrawCaret() {
  offscreen_.BltFast(caretX_, caretY_, surface_, kCaret, platform::BltKey::SourceColourKey);
}

void EditCanvas::DrawBackgrounds(std::int32_t group) {
  constexpr auto kKey = platform::BltKey::SourceColourKey;
  for (edits_.First(); !edits_.AtEnd(); edits_.Next()) {
    const Edit& box = edits_.Current();
    if (!box.visible || !InGroup(box, group)) continue;
    if (box.drawBackground) {
      // A box wider than the graphic shows its left part and the end piece at its right edge.
      const platform::Rect left{0, 0, std::min(box.width, kBackgroundWidth) - kEndWidth,
                                kGraphicSize.height};
      offscreen_.BltFast(box.x, box.y, surface_, left, kKey);
      offscreen_.BltFast(box.x + box.width - kEndWidth, box.y, surface_, kEndPiece, kKey);
    }
    if (box.strengthMeter) {
      blender_.AlphaBlt(box.x + box.width - 51, box.y + 1, offscreen_, surface_, kMeterFrame,
                        kMeterFrameAlpha);
      const std::int32_t strength = Edits::PasswordStrength(box.text);
      const int barX = box.x + box.width - 46;
      const int barY = box.y + box.height - 3;
      offscreen_.BltFast(barX, barY, surface_, kMeterTrack, kKey);
      // One row of the graphic per band of two points, 4 pixels per point.
      const int row = 2 * std::min(strength / 2, 5);
      const platform::Rect bar{kMeterBarX, row, kMeterBarX + 4 * strength, row + 1};
      if (!bar.IsEmpty()) offscreen_.BltFast(barX, barY, surface_, bar, kKey);
    }
  }
}

void EditCanvas::DrawTexts(std::int32_t group) {
  caretShown_ = false;
  fonts_.SetSize(kFontSize);
  fonts_.SetFace(kFontFace);
  for (edits_.First(); !edits_.AtEnd(); edits_.Next()) {
    const Edit& box = edits_.Current();
    if (!box.visible || !InGroup(box, group)) continue;
    fonts_.SetColour(box.colour);
    // A password is drawn as its mask, made from its length alone.
    const std::string shown = box.password ? std::string(box.text.size(), '*') : std::string(box.text);
    const int limit = box.width - kTextMargin;
    std::string lastLine;
    int caretLineOffset = 0;
    if (!box.multiLine) {
      lastLine = DrawSingleLine(box, shown, limit);
      if (box.strengthMeter) DrawStrengthTexts(box);
    } else {
      lastLine = DrawMultiLine(box, shown, limit, caretLineOffset);
    }
    if (box.focused && box.enabled && edits_.CaretPhase() && edits_.InputEnabled()) {
      caretShown_ = true;
      caretX_ = box.x + 7 + fonts_.TextWidth(lastLine);
      caretY_ = box.y + 5 + caretLineOffset;
    }
  }
}

std::string EditCanvas::DrawSingleLine(const Edit& box, const std::string& shown, int limit) {
  const int width = fonts_.TextWidth(shown);
  std::string drawn;
  if (width < limit) {
    drawn = shown;
  } else {
    // The end of the text: from the character at which the characters
    // before it, and it, reach the excess. They are measured as one run, as
    // they are drawn: a letter measured alone counts the ink that overhangs
    // its advance, and such widths added up cut too few letters, so the end
    // ran past the box. The widths of the beginnings grow with their
    // length, so the first that reaches the excess is found by halving.
    const int excess = width - limit;
    const std::string_view text(shown);
    // upper begins past the last length, where none reaches the excess (a
    // box narrower than its margins).
    std::size_t reaching = 1;
    std::size_t upper = text.size() + 1;
    while (reaching < upper) {
      const std::size_t middle = reaching + (upper - reaching) / 2;
      if (fonts_.TextWidth(text.substr(0, middle)) >= excess) {
        upper = middle;
      } else {
        reaching = middle + 1;
      }
    }
    drawn = shown.substr(reaching - 1);
  }
  fonts_.DrawText(box.x + 5, box.y + 3, drawn);
  return drawn;
}

void EditCanvas::DrawStrengthTexts(const Edit& box) {
  if (box.counterCountdown > 0) {
    const std::string counter =
        std::to_string(box.text.size()) + "/" + std::to_string(box.maxLength);
    fonts_.DrawText(box.x + box.width - 55 - fonts_.TextWidth(counter), box.y + 3, counter);
  }
  const std::string_view word = StrengthWord(Edits::PasswordStrength(box.text));
  fonts_.DrawText(box.x + box.width - 27 - fonts_.TextWidth(word) / 2, box.y + 2, word);
}

void EditCanvas::WrapLines(std::string text, int limit) {
  lineList_.clear();
  while (!text.empty()) {
    std::string line;
    if (fonts_.TextWidth(text) < limit) {
      const std::size_t lineBreak = text.find(kLineBreak);
      if (lineBreak != std::string::npos) {
        line = text.substr(0, lineBreak);
        text.erase(0, lineBreak + 1);
      } else {
        line = std::move(text);
        text.clear();
      }
    } else {
      // j: the first length that reaches the limit or ends on a line break.
      // The whole text reaches it, so j is at most its length.
      std::size_t j = 1;
      while (j < text.size() && text[j - 1] != kLineBreak &&
             fonts_.TextWidth(std::string_view(text).substr(0, j)) < limit)
        ++j;
      std::size_t take = j;
      std::size_t keep = j;
      if (text[j - 1] != ' ') {
        // Back to the last blank or line break that can end the line.
        for (std::size_t h = j; h >= 1; --h) {
          if (text[h - 1] == kLineBreak &&
              fonts_.TextWidth(std::string_view(text).substr(0, h - 1)) < limit) {
            keep = h - 1;
            take = h;
            break;
          }
          if (text[h - 1] == ' ') {
            keep = take = h;
            break;
          }
        }
      }
      line = text.substr(0, keep);
      text.erase(0, take);
    }
    lineList_.push_back(std::move(line));
  }
}

std::string EditCanvas::DrawMultiLine(const Edit& box, const std::string& shown, int limit,
                                      int& caretLineOffset) {
  // Writing the wrap back may apply a pending scroll: the caret goes by the
  // scroll this drawing used.
  const std::int32_t scroll = box.scroll;
  const int lineHeight = fonts_.TextHeight("T");
  const int step = lineHeight + 3;
  const bool endsWithBreak = !shown.empty() && shown.back() == kLineBreak;
  const std::int32_t visibleLines = (box.height - lineHeight) / step;
  WrapLines(shown, limit);
  const auto lineCount = static_cast<std::int32_t>(lineList_.size());
  // The caret's line: after a closing line break, the empty line below.
  const std::int32_t last = endsWithBreak ? lineCount : lineCount - 1;
  const std::int32_t first = std::max(0, last - visibleLines);
  std::int32_t from = 0;
  std::int32_t to = lineCount - 1 - first;
  if (first >= scroll) {
    from = first - scroll;
    to = lineCount - 1 - scroll;
  }
  from = std::max(from, 0);
  to = std::min(to, lineCount - 1);
  for (std::int32_t i = from; i <= to; ++i)
    fonts_.DrawText(box.x + 5, box.y + 3 + (i - from) * step,
                    lineList_[static_cast<std::size_t>(i)]);
  edits_.SetTopLine(box.id, from);
  edits_.SetLineCount(box.id, lineCount);
  edits_.SetVisibleLines(box.id, visibleLines);
  // An empty box has no line: its caret stays on the first one instead of
  // one line above the box.
  caretLineOffset = scroll == 0 ? (std::max(last, 0) - from) * step : 0;
  return lineList_.empty() ? std::string() : lineList_.back();
}

}  // namespace ui
