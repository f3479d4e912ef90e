/*
 * Holds each chat tab's lines and handles the chat page's mouse input. Every Add*Line goes through
 * AddMessage. It trims the tab to its cap, wraps non-system text to kWrapWidth, appends the
 * pieces, keeps the scroll position, marks unseen tabs and writes the log. MouseDown, MouseMove
 * and MouseUp map page coordinates onto tab buttons, speaker names and the scroll column. Tick
 * drives arrow auto-repeat and drunk emotes. Changes only raise redraw_ and buttonsRedraw_, which
 * TakeRedraw and TakeButtonsRedraw hand out once and clear. The global tab's state is mirrored to
 * the server by two toggle requests, sent only when globalOpen_ changes.
 */
#include "ui/chat_controller.h"

#include <algorithm>
#include <limits>

#include "core/f_file_log.h"
#include "graphics/text_reach.h"
#include "platform/random_source.h"
#include "protocol/packet_operator.h"
#include "protocol/text_services.h"
#include "ui/edit.h"
#include "ui/edits.h"
#include "world/name_search.h"

namespace ui {

using graphics::TextReach;

namespace {

// The chat page, both edges of every range included.
constexpr std::int32_t kStripTop = 435;
constexpr std::int32_t kStripBottom = 451;
// An inclusive x range on the tab strip and the tab it selects.
struct TabButton {
  std::int32_t left;
  std::int32_t right;
  std::int32_t tab;
};
// The private tabs' buttons, each with its close box at the left end.
constexpr TabButton kPrivateButtons[] = {{125, 256, kChatPrivate1}, {258, 389, kChatPrivate2}};
// For private tab 1 (125 to 256), x from 125 to 138 closes the tab and x from 139 to 256 shows it.
constexpr std::int32_t kCloseBoxWidth = 13;
// The gaps between ranges, such as 434 or 477 to 478, hit no button.
constexpr TabButton kTabButtons[] = {
    {391, 433, kChatLocal}, {435, 476, kChatGlobal}, {479, 521, kChatGroup}, {523, 565, kChatSystem}};
// The box that switches follow_ on and off.
constexpr std::int32_t kFollowLeft = 573;
constexpr std::int32_t kFollowRight = 587;

// The shown lines' area. A press row is (y - 333) / 14 counted from the scroll position.
constexpr std::int32_t kLinesLeft = 127;
constexpr std::int32_t kLinesRight = 560;
constexpr std::int32_t kLinesTop = 333;
constexpr std::int32_t kLinesBottom = 430;
constexpr std::int32_t kRowHeight = 14;

// The scroll column: an up arrow at 332 to 347, a down arrow at 414 to 429, and a 16-pixel thumb
// starting at 348 plus the bar value.
constexpr std::int32_t kColumnLeft = 569;
constexpr std::int32_t kColumnRight = 585;
constexpr std::int32_t kUpTop = 332;
constexpr std::int32_t kUpBottom = 347;
constexpr std::int32_t kDownTop = 414;
constexpr std::int32_t kDownBottom = 429;
constexpr std::int32_t kThumbTop = 348;
constexpr std::int32_t kThumbHeight = 16;

// Chat log kinds: written as P, W, G and S.
constexpr std::int32_t kLogLocal = 0;
constexpr std::int32_t kLogPrivate = 1;
constexpr std::int32_t kLogGroup = 2;
constexpr std::int32_t kLogSystem = 3;
// Local lines with the global icon are logged as group and global lines.
constexpr std::int32_t kGlobalIcon = 4;

bool Within(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v <= high; }

// Shown lines after the last one scrolled to.
std::int32_t LastScroll(std::size_t count) {
  // With more lines than kShownLines, the excess count. For example, kShownLines + 5 lines gives
  // 5; up to kShownLines lines gives 0.
  return count > static_cast<std::size_t>(ChatController::kShownLines)
             ? static_cast<std::int32_t>(count) - ChatController::kShownLines
             : 0;
}

}  // namespace

std::size_t ChatController::CapOf(std::int32_t tab) {
  // System and private tabs use the smaller cap; local, global and group tabs use the larger one.
  return tab == kChatSystem || tab == kChatPrivate1 || tab == kChatPrivate2 ? kSmallCap : kLargeCap;
}

std::int32_t ChatController::LogKindOf(std::int32_t tab, std::int32_t icon) {
  switch (tab) {
    case kChatSystem:
      return kLogSystem;
    case kChatPrivate1:
    case kChatPrivate2:
      return kLogPrivate;
    case kChatLocal:
      // Global and group tabs fall to the default branch and are logged as group.
      return icon == kGlobalIcon ? kLogGroup : kLogLocal;
    default:
      return kLogGroup;
  }
}

void ChatController::AddSystemLine(std::int32_t icon, std::int32_t colour, const std::string& text,
                                   bool quiet) {
  AddMessage(kChatSystem, icon, colour, std::string(), text, quiet, false);
}

void ChatController::AddLocalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                                  const std::string& text, bool quiet) {
  AddMessage(kChatLocal, icon, colour, name, text, quiet, false);
}

void ChatController::AddGlobalLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                                   const std::string& text, bool quiet, bool skipDuplicates) {
  AddMessage(kChatGlobal, icon, colour, name, text, quiet, skipDuplicates);
}

void ChatController::AddGroupLine(std::int32_t icon, std::int32_t colour, const std::string& name,
                                  const std::string& text, bool quiet) {
  AddMessage(kChatGroup, icon, colour, name, text, quiet, false);
}

void ChatController::AddPrivateLine(std::int32_t partner, std::int32_t colour,
                                    const std::string& name, const std::string& text, bool quiet) {
  // Any partner other than 0 or 1 is dropped. Private lines take no icon, since AddMessage sets
  // icons only for system and speaker tabs.
  if (partner != 0 && partner != 1) return;
  AddMessage(kChatPrivate1 + partner, -1, colour, name, text, quiet, false);
}

void ChatController::AddMessage(std::int32_t tab, std::int32_t icon, std::int32_t colour,
                                const std::string& name, const std::string& text, bool quiet,
                                bool skipDuplicates) {
  TabState& state = Tab(tab);
  const std::size_t cap = CapOf(tab);
  // Trimmed before the message, so a tab holds at most its cap and one message.
  std::int32_t removed = 0;
  // removed counts the dropped lines: with a cap of 100 and 102 lines held, two go.
  for (; state.lines.size() > cap; ++removed) state.lines.pop_front();

  const bool system = tab == kChatSystem;
  // The logged text is this whole line, name plus two blanks, not the wrapped pieces.
  const std::string full = system ? text : name + "  " + text;
  std::vector<std::string> pieces;
  std::int32_t indent = 0;
  if (system)
    pieces.push_back(full);
  else
    Wrap(full, name, pieces, indent);

  const bool keepsSpeaker = tab == kChatLocal || tab == kChatGlobal || tab == kChatGroup;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    // Each piece is compared with every line already in the tab, including pieces just added from
    // this message.
    if (skipDuplicates &&
        std::any_of(state.lines.begin(), state.lines.end(),
                    [&](const ChatLine& line) { return line.text == pieces[k]; }))
      continue;
    ChatLine line;
    line.text = pieces[k];
    line.colour = colour;
    // Only the first piece carries the icon; continuation rows get -1.
    if (system || keepsSpeaker) line.icon = k == 0 ? icon : -1;
    if (keepsSpeaker) line.name = name;
    // Continuation rows are indented by the speaker name's width, which Wrap measured.
    if (!system) line.indent = k == 0 ? 0 : indent;
    state.lines.push_back(std::move(line));
  }

  // While following, or with the bar at its end, the view jumps to the last lines so the new
  // message shows.
  if (follow_ != 0 || state.bar == kBarEnd) {
    state.scroll = LastScroll(state.lines.size());
    state.bar = kBarEnd;
  } else if (state.scroll > 0 && removed > 0) {
    // The view keeps showing the same lines: it moves up with each one removed.
    state.scroll = std::max(0, state.scroll - removed);
    // For example, scroll 10 with 3 removed becomes 7. Reaching 0 puts the bar at the top.
    if (state.scroll == 0) state.bar = 0;
  }

  // An already marked tab raises no new redraw, and quiet messages never mark one.
  if (tab == currentTab_) {
    redraw_ = 1;
  } else if (state.marked == 0 && !quiet) {
    state.marked = 1;
    redraw_ = 1;
  }

  if (services_.log) services_.log->Write(LogKindOf(tab, icon), full);
}

bool ChatController::Wrap(const std::string& full, const std::string& name,
                          std::vector<std::string>& pieces, std::int32_t& indent) {
  ChatTextMeasurer* m = services_.measurer;
  // Without a measurer, or when BeginText fails, nothing is pushed and false is returned.
  if (!m || !m->BeginText()) return false;
  const std::string_view text(full);
  TextReach reach(text, [m](std::string_view piece) { return m->TextWidth(piece); });
  // The length of the first piece from start on that is at least the width
  // wide (the empty piece for a width of 0 or less), or the rest's.
  auto reaching = [&](std::size_t start, int width) {
    const std::size_t length = width > 0 ? reach.FirstReaching(start, width) : 0;
    return std::min(length, text.size() - start);
  };
  // The continuation indent is the width of the capitalized name plus two blanks.
  indent = m->TextWidth(protocol::TextServices::Capitalize(name) + "  ");
  // A text that never reaches kWrapWidth stays one piece.
  if (reach.FirstReaching(0, kWrapWidth) == TextReach::kNever) {
    pieces.push_back(full);
    m->EndText();
    return true;
  }
  // full holds at least the two blanks after the name here, so text.size() - 1 cannot wrap below
  // zero.
  const std::size_t last = text.size() - 1;
  std::size_t start = 0;
  // Rows stop at kMaxWrappedLines; text past the last row is not kept.
  for (int row = 0; row < kMaxWrappedLines && start <= last; ++row) {
    // Continuation rows lose the indent from their width.
    const int allowance = row > 0 ? kWrapWidth - indent : kWrapWidth;
    // The line closes at the first character past a piece that reaches the
    // blank rule's width that is a blank, is the last, or closes a piece
    // that reaches the allowance.
    const std::size_t early = std::min(last, start + reaching(start, allowance - kBlankSlack));
    std::size_t end = std::min(last, std::max(early, start + reaching(start, allowance)));
    // Looks for the first blank at or after early and before end. If there is none, find gives
    // npos and end stays.
    end = std::min(end, text.substr(0, end).find(' ', early));
    // The measured width leaves out the character at end, which the line still includes below.
    const int pieceWidth = end > start ? reach.Width(start, end - start) : 0;
    std::string line(text.substr(start, end - start + 1));
    // A hyphen marks a row wider than kWrapWidth that is not the last, where a word was cut.
    if (pieceWidth > kWrapWidth && end != last) line += '-';
    pieces.push_back(std::move(line));
    start = end + 1;
  }
  m->EndText();
  return true;
}

void ChatController::OpenPrivateTab(const std::string& name) {
  // A partner already open keeps its tab. With both slots filled, the name gets no tab.
  if (PrivateTabOf(name) >= 0) return;
  for (std::string& partner : partners_) {
    if (partner.empty()) {
      partner = name;
      redraw_ = 1;
      buttonsRedraw_ = 1;
      return;
    }
  }
}

std::int32_t ChatController::PrivateTabOf(std::string_view name) const {
  auto is = [&](const std::string& partner) {
    // Names match without regard to case, and empty slots never match, so an empty name gives -1.
    return !partner.empty() && world::NameSearch::EqualIgnoringCase(partner, name);
  };
  if (is(partners_[1])) return 1;
  if (is(partners_[0])) return 0;
  return -1;
}

const std::string& ChatController::Partner(std::int32_t tab) const {
  static const std::string kNone;
  // Tabs other than the two private ones get a shared empty name.
  return tab == kChatPrivate1 || tab == kChatPrivate2 ? partners_[static_cast<std::size_t>(tab - 1)]
                                                      : kNone;
}

void ChatController::ClosePrivateTab(std::int32_t tab) {
  if (tab != kChatPrivate1 && tab != kChatPrivate2) return;
  partners_[static_cast<std::size_t>(tab - 1)].clear();
  TabState& state = Tab(tab);
  state.lines.clear();
  state.scroll = 0;
  state.bar = kBarEnd;
  const std::int32_t other = tab == kChatPrivate1 ? kChatPrivate2 : kChatPrivate1;
  // Falls to the other private tab if it has a partner, otherwise to the local tab.
  currentTab_ = Partner(other).empty() ? kChatLocal : other;
  redraw_ = 1;
  buttonsRedraw_ = 1;
}

void ChatController::ShowTab(std::int32_t tab) {
  currentTab_ = tab;
  // Showing a tab clears its unread mark.
  Tab(tab).marked = 0;
  redraw_ = 1;
}

void ChatController::SelectTab(std::int32_t tab) {
  CloseGlobal();
  ShowTab(tab);
}

void ChatController::SelectGlobalTab() {
  OpenGlobal();
  ShowTab(kChatGlobal);
}

void ChatController::OpenGlobal() {
  // The request goes out only on a change, so repeated opens send nothing.
  if (globalOpen_ != 0) return;
  globalOpen_ = 1;
  if (services_.requests) services_.requests->SendToggle13();
}

void ChatController::CloseGlobal() {
  if (globalOpen_ == 0) return;
  globalOpen_ = 0;
  if (services_.requests) services_.requests->SendToggle14();
}

// Brings globalOpen_ in line with the shown tab, sending at most one toggle.
void ChatController::SyncGlobalTab() {
  if (globalOpen_ != 0 && currentTab_ != kChatGlobal)
    CloseGlobal();
  else if (globalOpen_ == 0 && currentTab_ == kChatGlobal)
    OpenGlobal();
}

void ChatController::SetBarFromScroll(TabState& state) {
  const std::int32_t range = LastScroll(state.lines.size());
  // Integer scaling: a scroll at half the range puts the bar at half of kBarEnd. With nothing to
  // scroll the bar sits at the end.
  state.bar = range > 0 ? state.scroll * kBarEnd / range : kBarEnd;
}

void ChatController::ScrollUp() {
  TabState& state = Tab(currentTab_);
  // Does nothing when all lines fit on the page or the view is at the top.
  if (state.lines.size() <= static_cast<std::size_t>(kShownLines) || state.scroll == 0) return;
  --state.scroll;
  SetBarFromScroll(state);
  redraw_ = 1;
  buttonsRedraw_ = 1;
}

void ChatController::ScrollDown() {
  TabState& state = Tab(currentTab_);
  if (state.scroll >= LastScroll(state.lines.size())) return;
  ++state.scroll;
  SetBarFromScroll(state);
  redraw_ = 1;
  buttonsRedraw_ = 1;
}

void ChatController::DragThumb(std::int32_t y) {
  if (thumbDragged_ == 0) return;
  TabState& state = Tab(currentTab_);
  // The bar keeps the pointer offset taken at the press. The bar is stored unscaled so the thumb
  // follows the pointer exactly, while scroll is derived from it.
  const std::int32_t b = std::clamp(y - thumbGrab_, 0, kBarEnd);
  const std::int32_t range = LastScroll(state.lines.size());
  if (range > 0) state.scroll = range * b / kBarEnd;
  state.bar = b;
  redraw_ = 1;
  buttonsRedraw_ = 1;
}

void ChatController::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  // The three tests are separate, so one press can act on more than one area.
  if (Within(y, kStripTop, kStripBottom)) PressTabStrip(x);
  // Only the other mouse button picks a speaker.
  if (otherButton && Within(x, kLinesLeft, kLinesRight) && Within(y, kLinesTop, kLinesBottom))
    PressSpeaker(y);
  if (Within(x, kColumnLeft, kColumnRight)) PressScrollColumn(y);
}

void ChatController::PressTabStrip(std::int32_t x) {
  for (const TabButton& button : kPrivateButtons) {
    if (!Within(x, button.left, button.right) || Partner(button.tab).empty()) continue;
    CloseGlobal();
    if (x > button.left + kCloseBoxWidth)
      ShowTab(button.tab);
    else
      ClosePrivateTab(button.tab);
    return;
  }
  for (const TabButton& button : kTabButtons) {
    if (!Within(x, button.left, button.right)) continue;
    if (button.tab == kChatGlobal)
      SelectGlobalTab();
    else
      SelectTab(button.tab);
    return;
  }
  if (Within(x, kFollowLeft, kFollowRight)) {
    follow_ = follow_ != 0 ? 0 : 1;
    redraw_ = 1;
  }
}

void ChatController::PressSpeaker(std::int32_t y) {
  if (currentTab_ != kChatLocal && currentTab_ != kChatGlobal && currentTab_ != kChatGroup) return;
  const TabState& state = Tab(currentTab_);
  const std::size_t entry = static_cast<std::size_t>((y - kLinesTop) / kRowHeight + state.scroll);
  if (entry >= state.lines.size() || state.lines[entry].name.empty() || !services_.edits) return;
  // Starts a private message to the speaker: "!" then the name and a blank.
  services_.edits->SetText(kEditChatLine, "!" + state.lines[entry].name + " ");
}

void ChatController::PressScrollColumn(std::int32_t y) {
  const std::int32_t bar = GetScrollBar();
  // The thumb is tested before the arrows. Grabbing at y with bar 20 stores y - 20, so the
  // DragThumb(y) call keeps the bar at 20.
  if (Within(y, bar + kThumbTop, bar + kThumbTop + kThumbHeight - 1)) {
    thumbDragged_ = 1;
    thumbGrab_ = y - bar;
    DragThumb(y);
  } else if (Within(y, kUpTop, kUpBottom)) {
    upHeld_ = 1;
    // The arrow scrolls once now. Tick repeats it only after the delay counts down, and then on
    // every tick while it is held.
    repeatDelay_ = kArrowRepeatDelay;
    ScrollUp();
  } else if (Within(y, kDownTop, kDownBottom)) {
    downHeld_ = 1;
    repeatDelay_ = kArrowRepeatDelay;
    ScrollDown();
  }
}

void ChatController::MouseMove(std::int32_t x, std::int32_t y) {
  // Does nothing unless a thumb drag is under way.
  DragThumb(y);
  std::uint8_t up = 0;
  std::uint8_t down = 0;
  if (Within(x, kColumnLeft, kColumnRight)) {
    up = Within(y, kUpTop, kUpBottom) ? 1 : 0;
    down = Within(y, kDownTop, kDownBottom) ? 1 : 0;
  }
  // Moving off an arrow stops its auto-repeat even while the button is still down.
  if (up == 0) upHeld_ = 0;
  if (down == 0) downHeld_ = 0;
  // Only a change in hover raises a buttons redraw.
  if (up != upHover_ || down != downHover_) buttonsRedraw_ = 1;
  upHover_ = up;
  downHover_ = down;
}

void ChatController::MouseUp() {
  upHeld_ = 0;
  downHeld_ = 0;
  thumbDragged_ = 0;
}

const std::deque<ChatLine>& ChatController::Lines(std::int32_t tab) const {
  static const std::deque<ChatLine> kNone;
  // Invalid tabs get a shared empty list.
  return IsValidTab(tab) ? Tab(tab).lines : kNone;
}

bool ChatController::Marked(std::int32_t tab) const {
  return IsValidTab(tab) && Tab(tab).marked != 0;
}

bool ChatController::TakeRedraw() {
  const bool taken = redraw_ != 0;
  redraw_ = 0;
  return taken;
}

bool ChatController::TakeButtonsRedraw() {
  const bool taken = buttonsRedraw_ != 0;
  buttonsRedraw_ = 0;
  return taken;
}

void ChatController::SetDrunk(std::int32_t strength) {
  // The strength comes from the server: the timer stays inside 32 bits.
  const std::int64_t steps = std::int64_t{strength} * 10 + 100;
  drunkTimer_ = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(steps, 0, std::numeric_limits<std::int32_t>::max()));
}

void ChatController::Tick() {
  if (drunkTimer_ > 0) {
    --drunkTimer_;
    // The emote is tried only when the countdown is a multiple of 5 and the random draw is at most
    // 3.
    if (drunkTimer_ % 5 == 0 && services_.random && services_.random->Next(10) <= 3 &&
        services_.emotes)
      services_.emotes->Emote(kDrunkEmote);
  }
  if (repeatDelay_ > 0) {
    --repeatDelay_;
  } else {
    // repeatDelay_ stays 0 once run out, so a held arrow scrolls on every tick.
    if (upHeld_ != 0) ScrollUp();
    if (downHeld_ != 0) ScrollDown();
  }
}

void ChatController::Clear() {
  for (TabState& state : tabs_) {
    state.lines.clear();
    state.scroll = 0;
    state.bar = kBarEnd;
  }
  partners_ = {};
  currentTab_ = kChatLocal;
  // With follow on after a clear, new messages always show at the end of the tab.
  follow_ = 1;
  upHover_ = downHover_ = 0;
  redraw_ = buttonsRedraw_ = 0;
  upHeld_ = downHeld_ = 0;
}

}  // namespace ui
