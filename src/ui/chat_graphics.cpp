/*
 * Draws the chat page of the bottom panel and the label left of the chat line from what
 * ChatController holds, through the shared PanelCanvas. Each draw method first asks surfaces_ for
 * the interface pictures and does nothing while there are none. DrawChatPanel and DrawChatTexts
 * both take their rows from ShownRows, so each icon lands on the same screen row as its text.
 * DrawEditLine remembers the label it last drew in lastIndicator_ and skips a call that would draw
 * the same label again.
 */
#include "ui/chat_graphics.h"

#include <algorithm>
#include <array>
#include <string>

#include "graphics/interface_graphics.h"
#include "protocol/client.h"
#include "ui/chat_controller.h"
#include "ui/panel_canvas.h"

namespace ui {

namespace {

using graphics::InterfaceGraphics;

// Index 0 is private tab 1 and index 1 is private tab 2, as Partner(p + 1) reads them.
constexpr int kPartnerTabX[2] = {125, 258};
constexpr int kPartnerLabelX[2] = {141, 273};
// Tabs 3 to 6: their button and their label.
constexpr int kChannelTabX[4] = {391, 435, 479, 523};
constexpr int kChannelLabelX[4] = {406, 450, 494, 538};
// Same order as tabs 3 to 6, so entry c belongs to tab kChatLocal + c.
constexpr std::array<const char*, 4> kChannelLabels = {"scr", "glb", "grp", "sys"};

bool IsPrivate(std::int32_t tab) {
  return tab == kChatPrivate1 || tab == kChatPrivate2;
}

}  // namespace

// A negative scroll counts as 0, and a scroll past the end gives an empty range. With 10 lines and
// scroll 5 the rows are 5 to 10, only five rows; with scroll 20 they are 10 to 10.
ChatGraphics::Rows ChatGraphics::ShownRows() const {
  const std::size_t count = chat_.Lines(chat_.CurrentTab()).size();
  const std::size_t first =
      std::min(static_cast<std::size_t>(std::max(chat_.GetScroll(), 0)), count);
  return {first, std::min(first + kShownLines, count)};
}

void ChatGraphics::DrawChatPanel() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  const std::int32_t tab = chat_.CurrentTab();
  // The thumb's y is the bar offset below kThumbTop: a bar of 50 puts it at 398.
  canvas_.Blit(kScrollX, kThumbTop + chat_.GetScrollBar(),
               ui->Surface(InterfaceGraphics::kScrollParts), InterfaceGraphics::IconCellRect(0),
               false);
  const platform::Surface& strip = ui->Surface(InterfaceGraphics::kChatTabStrip);
  // The whole strip goes down first so that the tab buttons and follow toggle below are drawn over
  // it.
  canvas_.Blit(kTabStripAt.x, kTabStripAt.y, strip, ChatTabRect(0), false);

  const std::deque<ChatLine>& lines = chat_.Lines(tab);
  const Rows rows = ShownRows();
  for (std::size_t i = rows.first; i < rows.end; ++i) {
    const ChatLine& line = lines[i];
    // Only a message's first piece has an icon: private tabs mark it with
    // icon 1, the others carry its own and -1 on the pieces after it.
    const std::int32_t icon = IsPrivate(tab) ? (line.indent == 0 ? 1 : -1) : line.icon;
    // Icons outside the sheet, -1 included, leave their row without an icon.
    if (icon < 0 || icon >= kSmallIconCount) continue;
    // k is the screen row: row 0 sits at y 332 and row 6 at 416.
    const int k = static_cast<int>(i - rows.first);
    canvas_.Blit(kIconX, kFirstLineY + kLineStep * k, ui->Surface(InterfaceGraphics::kSmallIcons),
                 SmallIconRect(icon), true);
  }

  for (int p = 0; p < 2; ++p) {
    // A free partner slot has no tab button.
    if (chat_.Partner(p + 1).empty()) continue;
    canvas_.Blit(kPartnerTabX[p], kTabButtonY, strip, ChatTabRect(tab == p + 1 ? 2 : 1), false);
  }
  // The four channel tabs are always drawn; only the current one uses piece 4.
  for (int c = 0; c < 4; ++c)
    canvas_.Blit(kChannelTabX[c], kTabButtonY, strip, ChatTabRect(tab == kChatLocal + c ? 4 : 3),
                 false);
  canvas_.Blit(kFollowAt.x, kFollowAt.y, strip, ChatTabRect(chat_.Following() ? 5 : 6), false);
}

// Being current outranks being marked, so the current tab never shows the highlight colour.
platform::Colour ChatGraphics::TabLabelColour(std::int32_t tab) const {
  if (tab == chat_.CurrentTab()) return theme_.GetColor(themes::ThemeColorSlot::ChatTabActive);
  if (chat_.Marked(tab)) return theme_.GetColor(themes::ThemeColorSlot::ChatTabHighlight);
  return theme_.GetColor(themes::ThemeColorSlot::ChatTab);
}

void ChatGraphics::DrawChatTexts() {
  // Returning before BeginText keeps every BeginText paired with the EndText at the end.
  if (surfaces_() == nullptr || !canvas_.BeginText()) return;
  canvas_.SetFont(kFace, kSize);
  for (int p = 0; p < 2; ++p) {
    const std::string& partner = chat_.Partner(p + 1);
    if (partner.empty()) continue;
    canvas_.SetColour(TabLabelColour(p + 1));
    canvas_.Text(kPartnerLabelX[p], kTabLabelY, protocol::Client::Capitalize(partner));
  }
  for (int c = 0; c < 4; ++c) {
    canvas_.SetColour(TabLabelColour(kChatLocal + c));
    canvas_.Text(kChannelLabelX[c], kTabLabelY, kChannelLabels[static_cast<std::size_t>(c)]);
  }

  const std::int32_t tab = chat_.CurrentTab();
  const std::deque<ChatLine>& lines = chat_.Lines(tab);
  const Rows rows = ShownRows();
  for (std::size_t i = rows.first; i < rows.end; ++i) {
    const ChatLine& line = lines[i];
    const int k = static_cast<int>(i - rows.first);
    canvas_.SetColour(ChatLineColour(line.colour));
    // System lines keep no indent, so their indent is ignored here.
    canvas_.Text(kTextX + (tab == kChatSystem ? 0 : line.indent), kFirstLineY + kLineStep * k,
                 line.text);
  }
  canvas_.EndText();
}

void ChatGraphics::DrawChatButtons() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kScrollParts);
  canvas_.Blit(kScrollX, kUpArrowY, parts, InterfaceGraphics::IconCellRect(chat_.UpHover() ? 4 : 3),
               false);
  canvas_.Blit(kScrollX, kDownArrowY, parts,
               InterfaceGraphics::IconCellRect(chat_.DownHover() ? 2 : 1), false);
}

// While locked, label 6 is drawn on every call and lastIndicator_ becomes 10, which no label uses.
// The first unlocked call then always draws: with indicator 1 before and after a lock, 1 differs
// from 10, so label 1 comes back.
void ChatGraphics::DrawEditLine(std::int32_t indicator, bool locked) {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  std::int32_t shown = indicator;
  if (locked) {
    shown = kLockedIndicator;
    lastIndicator_ = kAfterLock;
  } else if (indicator == lastIndicator_) {
    return;
  } else {
    lastIndicator_ = indicator;
  }
  canvas_.Blit(kEditLineAt.x, kEditLineAt.y, ui->Surface(InterfaceGraphics::kChatIndicators),
               EditIndicatorRect(shown), false);
}

}  // namespace ui
