/*
 * Keeps the quest book's state and turns the server's separated texts into its rows. SetProgress
 * cuts the text into name, step and info records and sorts them. It then decodes each info and
 * passes each name to AddLine, which wraps it and adds one Quest plus one name line per wrapped
 * line. SetHistory appends one line per piece. Mouse calls drive the scroll bar, the arrows,
 * dragging and hovering, and each visible change asks for a viewport redraw. Open empties every
 * list, so rows set before it are lost.
 */
#include "windows/quest_controller.h"

#include <algorithm>

#include "core/sound_service.h"
#include "platform/setting_lines.h"
#include "protocol/number_code.h"
#include "protocol/packet_operator.h"
#include "ui/chat_text_measurer.h"
#include "windows/text_wrap.h"

namespace windows {

namespace {

// Three two-byte number codes: kind, count and total.
constexpr std::size_t kInfoSize = 6;

// The text up to the next separator, and whether one ended it; the cursor
// moves past it.
std::pair<std::string_view, bool> Cut(std::string_view& rest, char separator) {
  // Without a separator the whole rest is the piece and the cursor is left empty. For example,
  // "ab|cd" with '|' gives "ab", true and leaves "cd"; the next call gives "cd", false and leaves
  // "".
  const std::size_t end = rest.find(separator);
  if (end == std::string_view::npos) {
    const std::string_view piece = rest;
    rest = {};
    return {piece, false};
  }
  const std::string_view piece = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  return {piece, true};
}

}  // namespace

QuestController::QuestController(QuestServices services) : s_(std::move(services)) {}

QuestController::Info QuestController::DecodeInfo(std::string_view info) {
  // A record cut short gets "n/a" for its info, which would decode as a
  // count of 96.
  if (info.size() < kInfoSize) return {};
  // Only the first six bytes are read; anything after them is ignored.
  return {protocol::NumberCode::DecodeNumber(info.substr(0, 2)),
          protocol::NumberCode::DecodeNumber(info.substr(2, 2)),
          protocol::NumberCode::DecodeNumber(info.substr(4, 2))};
}

std::int32_t QuestController::IconOf(std::int32_t kind) {
  switch (kind) {
    case 1:
    case 3:
      return 1;
    case 2:
    case 8:
    case 9:
      return 2;
    case 10:
    case 11:
      return 3;
    default:
      return 0;
  }
}

std::string QuestController::ProgressText(const Info& info) {
  // For example, count 0 and total 5 shows "0 / 5". A count and total that are both 0 or negative
  // show "n/a".
  if (info.count <= 0 && info.total <= 0) return "n/a";
  return std::to_string(info.count) + " / " + std::to_string(info.total);
}

void QuestController::Sound() const {
  if (s_.sfx) s_.sfx->PlayEffectFull(kButtonSound);
}

void QuestController::Redraw() const {
  if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
}

// A missing hook leaves its part empty, so the title can start with "'s ".
std::string QuestController::TitleOf(std::int32_t text) const {
  return (s_.ownName ? s_.ownName() : std::string()) + "'s " +
         (s_.text ? s_.text(text) : std::string());
}

// The board is hidden before the shared picture is loaded. The history flag is reset, so the
// history is asked of the server again after each opening.
void QuestController::Open() {
  if (s_.excludeBoard) s_.excludeBoard();
  title_ = TitleOf(kProgressTitle);
  if (s_.loadGraphics) s_.loadGraphics();
  names_.clear();
  lineQuests_.clear();
  quests_.clear();
  history_.clear();
  scroll_.firstLine = 0;
  scroll_.thumbPos = 0;
  page_ = kProgress;
  historyRequested_ = 0;
  closeHover_ = 0;
  pageHover_ = 0;
  frame_.open = 1;
  Redraw();
}

// Unlike Hide, this frees the shared picture.
void QuestController::Close() {
  frame_.open = 0;
  if (s_.freeGraphics) s_.freeGraphics();
  Redraw();
}

void QuestController::SetProgress(std::string_view text, char separator) {
  records_.clear();
  std::string_view rest = text;
  // A rest of two bytes or fewer is taken as holding no further record. A record needs a separator
  // after its info: "Q|go|abcdef" with no closing '|' is kept as "Q|go|n/a", and the loop stops
  // there.
  while (rest.size() > 2) {
    const std::string_view name = Cut(rest, separator).first;
    const std::string_view step = Cut(rest, separator).first;
    const auto [info, ended] = Cut(rest, separator);
    std::string record(name);
    record.push_back(separator);
    record += step;
    record.push_back(separator);
    record += ended ? info : std::string_view("n/a");
    records_.push_back(std::move(record));
    if (!ended) break;
  }
  // Records are compared as whole lowercased texts, so mainly by name. The stable sort keeps
  // records that lowercase alike in the order they arrived.
  std::stable_sort(records_.begin(), records_.end(),
                   [](const std::string& a, const std::string& b) {
                     return platform::LowerCaseAscii(a) < platform::LowerCaseAscii(b);
                   });
  // Everything after the second separator goes to DecodeInfo. "n/a" is shorter than six bytes, so
  // it decodes as zeros, which ProgressText shows as "n/a" again.
  for (const std::string& record : records_) {
    std::string_view parts = record;
    const std::string_view name = Cut(parts, separator).first;
    const std::string_view step = Cut(parts, separator).first;
    const Info info = DecodeInfo(parts);
    AddLine(IconOf(info.kind), name, std::string(step), ProgressText(info));
  }
}

void QuestController::AddLine(std::int32_t icon, std::string_view name, std::string step,
                              std::string progress) {
  // Without a measurer, or when BeginText fails, no line is added, but a redraw is still asked.
  if (s_.measurer && s_.measurer->BeginText()) {
    const auto measure = [this](std::string_view part) { return s_.measurer->TextWidth(part); };
    std::vector<std::string> lines = TextWrap::Lines(name, kWrapWidth, measure);
    s_.measurer->EndText();
    // An empty name has no line to show its quest on.
    if (!lines.empty()) {
      // The Quest is pushed before its lines, so quests_.size() - 1 is the index each of those
      // lines points at.
      quests_.push_back({icon, std::move(step), std::move(progress)});
      for (std::string& line : lines) {
        names_.push_back(std::move(line));
        lineQuests_.push_back(quests_.size() - 1);
      }
    }
  }
  Redraw();
}

void QuestController::SetHistory(std::string_view text, char separator) {
  // Each separator ends a line; a closing separator starts no further one.
  std::string_view rest = text;
  while (!rest.empty()) history_.emplace_back(Cut(rest, separator).first);
  Redraw();
}

void QuestController::ResetScroll() {
  hoverRow_ = 0;
  scroll_.firstLine = 0;
  scroll_.thumbPos = 0;
}

std::int32_t QuestController::Count() const {
  return static_cast<std::int32_t>(page_ == kProgress ? names_.size() : history_.size());
}

// The history request goes out on the first press after an opening, whichever page is shown. The
// title and the page flip together, and the list returns to its top.
void QuestController::PressPageButton() {
  Sound();
  if (!historyRequested_) {
    historyRequested_ = 1;
    if (s_.requests) s_.requests->SendQuest18_2();
  }
  const bool toHistory = page_ == kProgress;
  title_ = TitleOf(toHistory ? kHistoryTitle : kProgressTitle);
  ResetScroll();
  page_ = toHistory ? kHistory : kProgress;
  Redraw();
}

void QuestController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  const platform::Point corner = Corner();
  // The thumb column is tested with its edges included. The thumb is moved to the pointer only
  // when PressThumb accepts the press.
  if (x >= corner.x + kThumbColumn.left && x <= corner.x + kThumbColumn.right &&
      scroll_.PressThumb(y, corner.y, kThumbTop)) {
    scroll_.MoveThumb(y, corner.y, Count());
    Redraw();
  }
  // One step per press: the book has no tick to repeat a held arrow.
  if (frame_.Hit(kUpArrow, x, y) && scroll_.ScrollUp(Count())) Redraw();
  if (frame_.Hit(kDownArrow, x, y) && scroll_.ScrollDown(Count())) Redraw();
  // Runs after the scroll checks, so it gets the thumb's drag state from this same press.
  frame_.Press(x, y, kWidth, kHeight, false, scroll_.thumbDragging != 0);
  if (frame_.Hit(kPageButton, x, y)) PressPageButton();
}

void QuestController::MouseMove(std::int32_t x, std::int32_t y) {
  bool changed = false;
  const platform::Point corner = Corner();
  // The thumb follows the pointer only while the pointer is over its column.
  if (frame_.Hit(kThumbColumn, x, y)) changed = scroll_.MoveThumb(y, corner.y, Count());
  changed = WindowFrame::SetHover(upHover_, frame_.Hit(kUpArrow, x, y)) || changed;
  changed = WindowFrame::SetHover(downHover_, frame_.Hit(kDownArrow, x, y)) || changed;
  // Drag runs before the row test, so the row is found against the window's new corner.
  changed = frame_.Drag(x, y, kRightLimit, kBottomLimit) || changed;
  const platform::Point moved = Corner();
  std::int32_t row = -1;
  // The zone excludes its edges. With the corner at y 16, y 63 gives (63 - 16 - 47) / 16 = row 0,
  // and y 258 gives 12, which is past kRows and so clears the hover. A row past the page's count,
  // or any point while the frame is being dragged, also gives -1.
  if (x > moved.x + kRowZone.left && x < moved.x + kRowZone.right && y > moved.y + kRowZone.top &&
      y < moved.y + kRowZone.bottom && !frame_.dragging) {
    row = RowAt(y);
    if (row >= kRows || row >= Count()) row = -1;
  }
  if (row != hoverRow_) {
    hoverRow_ = row;
    changed = true;
  }
  changed = WindowFrame::SetHover(pageHover_, frame_.Hit(kPageButton, x, y)) || changed;
  changed = WindowFrame::SetHover(closeHover_, frame_.Hit(kCloseButton, x, y)) || changed;
  if (changed) Redraw();
}

void QuestController::MouseUp() {
  // Ends both the window drag and the thumb drag; the page button already acted on the press.
  frame_.Release();
  scroll_.Release();
}

}  // namespace windows
