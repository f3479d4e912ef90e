/*
 * Edits keeps the ordered list of text boxes and sends typed characters, Enter, Escape and
 * Backspace to the focused box, where they are filtered, limited and recased. Callers address
 * boxes by id; EditCanvas walks them through First, Next, AtEnd and Current, which share one
 * cursor, and writes each multi-line box's wrap back through SetTopLine, SetLineCount and
 * SetVisibleLines. Flags report change: a per-box changed flag for redrawing, textChanged_ for
 * notify boxes and redraw_ from Tick. Each of these is cleared by its Take call. Tick also blinks
 * the caret, counts down the length counter and ends the chat lock.
 */
#include "ui/edits.h"

#include <algorithm>
#include <array>

namespace ui {

namespace {

constexpr unsigned char kLineBreak = 13;
// The number code pads with 254 and separates with 255: neither may reach a
// request, so neither is ever typed or pasted into a box.
constexpr unsigned char kPadByte = 254;
constexpr unsigned char kSeparatorByte = 255;

// Room every box's text has from the start, more than a text keeps inside
// its object: a password then never leaves its one wiped buffer.
constexpr std::size_t kTextRoom = 64;

// The three sets differ. '%' passes the filter at level 3 but counts toward neither the meter nor
// the check. '#' and '$' satisfy the check but not the meter.
constexpr std::string_view kFilterTokens = "#$%&!_+-*^@";
constexpr std::string_view kStrengthTokens = "!_+-*^@&";
constexpr std::string_view kCheckTokens = "!_+-*^@&#$";

bool IsUpper(unsigned char c) {
  return c >= 'A' && c <= 'Z';
}
// From "a" to 127: what the strength meter and the check count as lower case.
bool IsLowerOrAbove(unsigned char c) {
  // So '~' counts as lower case, while bytes from 128 up never do, because the range stops at 127.
  return c >= 'a' && c <= 127;
}
bool IsDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(unsigned char c) {
  return IsUpper(c) || (c >= 'a' && c <= 'z');
}
// Only ASCII letters change; Windows-1252 bytes from 128 up, such as accented letters, stay as
// they are.
char ToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char ToLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool HasAny(std::string_view text, bool (*test)(unsigned char)) {
  return std::any_of(text.begin(), text.end(),
                     [test](char c) { return test(static_cast<unsigned char>(c)); });
}
bool HasAnyOf(std::string_view text, std::string_view set) {
  return text.find_first_of(set) != std::string_view::npos;
}

// The value of a numeric box's text: its digits, held at the largest value a
// box can take and more; a text that is not a number counts as 0.
std::int64_t NumberValue(std::string_view text) {
  // "12a" gives 0. A long run of digits stops growing at 1099511627776, so the product never
  // overflows an int64, however long the text.
  std::int64_t value = 0;
  for (const char c : text) {
    if (!IsDigit(static_cast<unsigned char>(c))) return 0;
    value = std::min<std::int64_t>(value * 10 + (c - '0'), std::int64_t{1} << 40);
  }
  return value;
}

// The number of wrapped lines that may be hidden below the view. With 10 lines and 4 visible the
// limit is 6; when every line fits it is 0, never negative.
std::int32_t ScrollLimit(const Edit& box, std::int32_t visibleLines) {
  return std::max(0, box.lineCount - visibleLines);
}

// A copy of a box's text in a buffer of its own, wiped when it goes.
platform::WipingString HeldCopy(std::string_view text) {
  platform::WipingString copy;
  // The buffer is sized before the text enters it, so the assign needs no reallocation.
  copy.reserve(std::max(kTextRoom, text.size()));
  copy.assign(text);
  return copy;
}

// SetText passes its text through here, so set texts keep the same rule as typed ones.
std::string WithoutReservedBytes(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b != kPadByte && b != kSeparatorByte) kept += c;
  }
  return kept;
}

}  // namespace

Edits::Edits(platform::Colour defaultColour) : defaultColour_(defaultColour) {}

// Gives the first box with the id. Add does not check for duplicates, so a later box with the same
// id cannot be reached by id.
Edit* Edits::Find(std::int32_t id) {
  for (Edit& box : boxes_)
    if (box.id == id) return &box;
  return nullptr;
}

const Edit* Edits::Find(std::int32_t id) const {
  for (const Edit& box : boxes_)
    if (box.id == id) return &box;
  return nullptr;
}

Edit* Edits::FindMultiLine(std::int32_t id) {
  Edit* box = Find(id);
  return box != nullptr && box->multiLine ? box : nullptr;
}

const Edit* Edits::FindMultiLine(std::int32_t id) const {
  const Edit* box = Find(id);
  return box != nullptr && box->multiLine ? box : nullptr;
}

// A box already holding maxLength bytes is skipped, so keys reach no box once the focused one is
// full.
Edit* Edits::TypingTarget() {
  for (Edit& box : boxes_) {
    if (box.focused && box.enabled && static_cast<std::int64_t>(box.text.size()) < box.maxLength)
      return &box;
  }
  return nullptr;
}

Edit* Edits::FocusedEnabled() {
  for (Edit& box : boxes_)
    if (box.focused && box.enabled) return &box;
  return nullptr;
}

void Edits::ClearFocus() {
  // A box that loses the focus is drawn again, so that its caret goes: the
  // chat line keeps its last picture until its box is marked changed.
  for (Edit& box : boxes_) {
    if (box.focused) box.changed = true;
    box.focused = false;
  }
}

// A new box has focused set by default. Clearing every other focus first leaves the last added box
// as the only focused one.
void Edits::Add(std::int32_t id, std::int32_t group, std::int32_t x, std::int32_t y,
                std::int32_t width, std::int32_t height) {
  ClearFocus();
  Edit box;
  box.x = x;
  box.y = y;
  box.width = width;
  box.height = height;
  box.colour = defaultColour_;
  box.id = id;
  box.group = std::to_string(group);
  box.text.reserve(kTextRoom);
  boxes_.push_back(std::move(box));
}

void Edits::Remove(std::int32_t id) {
  const auto it =
      std::find_if(boxes_.begin(), boxes_.end(), [id](const Edit& box) { return box.id == id; });
  if (it == boxes_.end()) return;
  // The cursor is left as it is; AtEnd treats a cursor now past the end as the end.
  if (it->notify) textChanged_ = true;
  boxes_.erase(it);
}

void Edits::RemoveAll() {
  if (boxes_.empty()) return;
  boxes_.clear();
  // -1 keeps AtEnd true until First is called again.
  cursor_ = -1;
}

void Edits::Focus(std::int32_t id) {
  ClearFocus();
  if (Edit* box = Find(id)) box->focused = true;
}

// Tests every box in list order, hidden ones included, and the first whose rectangle contains the
// point, edges included, wins. It moves the shared cursor, so it must not run inside another
// First/Next walk.
bool Edits::FocusClicked(platform::Point position) {
  if (boxes_.empty() || !inputActive_) return false;
  for (First(); !AtEnd(); Next()) {
    const Edit& box = Current();
    const platform::Rect area{box.x, box.y, box.x + box.width, box.y + box.height};
    if (area.ContainsInclusive(position)) {
      FocusClicked(box);
      return true;
    }
  }
  return false;
}

void Edits::FocusNext() {
  const auto focused =
      std::find_if(boxes_.begin(), boxes_.end(), [](const Edit& box) { return box.focused; });
  if (focused == boxes_.end()) return;
  // Wraps around: with three boxes and the focus on index 2, the focus moves to index 0.
  const std::size_t next = (static_cast<std::size_t>(focused - boxes_.begin()) + 1) % boxes_.size();
  ClearFocus();
  boxes_[next].focused = true;
}

bool Edits::HasFocus(std::int32_t id) const {
  return std::any_of(boxes_.begin(), boxes_.end(),
                     [id](const Edit& box) { return box.id == id && box.focused; });
}

// Level 0 takes every byte, including bytes from 128 up. Levels 1 to 5 take only ASCII. Level 4
// adds digits to letters, level 3 adds the tokens, level 2 adds '.', and level 1 takes any byte
// from 33 to 126. An unknown level takes nothing.
bool Edits::FilterAdmits(std::int32_t level, unsigned char c) {
  if (level == kFilterNone) return true;
  if (level < kFilterPrintable || level > kFilterLetters || c >= 128) return false;
  if (IsLetter(c)) return true;
  if (level <= kFilterAlphanumeric && IsDigit(c)) return true;
  if (level <= kFilterWithTokens &&
      kFilterTokens.find(static_cast<char>(c)) != std::string_view::npos)
    return true;
  if (level <= kFilterWithPeriod && c == '.') return true;
  return level == kFilterPrintable && c >= 33 && c <= 126;
}

void Edits::ApplyCaseRule(std::int32_t rule, platform::WipingString& text) {
  switch (rule) {
    case kCaseUpper:
    case kCaseUpperCode:
      std::transform(text.begin(), text.end(), text.begin(), ToUpper);
      break;
    case kCaseLower:
      std::transform(text.begin(), text.end(), text.begin(), ToLower);
      break;
    case kCaseFirstUpper:
      if (!text.empty()) text[0] = ToUpper(text[0]);
      break;
    case kCaseName: {
      if (text.empty()) break;
      text[0] = ToUpper(text[0]);
      // At most two capitals stay, and never two in a row.
      int kept = 0;
      bool previousKept = false;
      for (char& c : text) {
        if (!IsUpper(static_cast<unsigned char>(c))) {
          previousKept = false;
          continue;
        }
        if (kept < 2 && !previousKept) {
          ++kept;
          previousKept = true;
        } else {
          c = ToLower(c);
          previousKept = false;
        }
      }
      break;
    }
    default:
      break;
  }
}

void Edits::TypeCharacter(unsigned char c) {
  Edit* box = TypingTarget();
  if (box == nullptr) return;
  // Refused blanks return before the box is marked changed, so they cost no redraw.
  if (c == ' ' && ((box->noLeadingBlank && box->text.empty()) ||
                   (box->noDoubleBlank && !box->text.empty() && box->text.back() == ' ')))
    return;
  box->changed = true;
  if (box->multiLine) box->scroll = 0;
  // With maximum 7 and text "3", typing 5 gives "5". With maximum 250 and text "30", typing 0
  // gives "300", which exceeds 250 and is replaced by "250".
  if (box->numeric) {
    if (!IsDigit(c)) return;
    // A box whose maximum has one digit holds one digit: the new one.
    if (box->maximum >= 10)
      box->text += static_cast<char>(c);
    else
      box->text.assign(1, static_cast<char>(c));
    if (NumberValue(box->text) > box->maximum) box->text.assign(std::to_string(box->maximum));
    return;
  }
  if (c == ' ') {
    if (box->blanksAllowed) box->text += ' ';
    return;
  }
  // The reserved bytes are dropped even at filter level 0, which would otherwise take them.
  if (c == kPadByte || c == kSeparatorByte) return;
  if (FilterAdmits(box->filterLevel, c)) box->text += static_cast<char>(c);
}

void Edits::TypeText(std::string_view text) {
  if (text.empty()) return;
  Edit* box = TypingTarget();
  if (box == nullptr) return;
  // Only notify boxes need the old text. HeldCopy keeps it in a wiped buffer, since it may be a
  // password.
  const platform::WipingString before = box->notify ? HeldCopy(box->text) : platform::WipingString();
  // Only one box has the focus, so every character goes to this box until it is full.
  for (const char c : text) TypeCharacter(static_cast<unsigned char>(c));
  // A text that leaves the box empty starts no counter, raises no notification and gets no case
  // rule.
  if (box->text.empty()) return;
  // Two slow ticks: Tick counts this down only while the box holds the focus.
  box->counterCountdown = 2;
  if (box->notify && box->text != before) textChanged_ = true;
  ApplyCaseRule(box->caseRule, box->text);
}

void Edits::PressEnter() {
  // A full box gets no line break and no notification. A single-line box with room only raises the
  // notification.
  Edit* box = TypingTarget();
  if (box == nullptr) return;
  if (box->multiLine) {
    box->text += static_cast<char>(kLineBreak);
    box->scroll = 0;
  }
  if (box->notify) textChanged_ = true;
}

bool Edits::PressEscape() {
  Edit* box = FocusedEnabled();
  if (box == nullptr) return false;
  // The result says whether text went. A numeric box returns to its minimum: with minimum 1, text
  // "1" gives false and stays as it is, while "7" becomes "1" and gives true.
  bool removed = !box->text.empty();
  if (removed) box->changed = true;
  if (box->multiLine) box->scroll = 0;
  if (box->notify) textChanged_ = true;
  if (box->numeric) {
    const std::string minimum = std::to_string(box->minimum);
    removed = std::string_view(box->text) != minimum;
    if (removed) box->text.assign(minimum);
  } else {
    platform::Wipe(box->text);
  }
  return removed;
}

void Edits::PressBackspace() {
  Edit* box = FocusedEnabled();
  if (box == nullptr) return;
  if (!box->text.empty()) box->changed = true;
  if (box->multiLine) box->scroll = 0;
  if (box->notify) textChanged_ = true;
  if (!box->text.empty()) box->text.pop_back();
}

void Edits::Tick() {
  // The lock counts down from kChatLockTicks. The tick that reaches 0 shows and enables the chat
  // line, and the next tick, at -1, ends the lock.
  if (chatLockActive_) {
    --chatLockCount_;
    if (chatLockCount_ < 0) chatLockActive_ = false;
  }
  redraw_ = true;
  // The chat line comes back when its lock runs out, whichever box has the
  // focus then: a box focused at that moment would otherwise keep the line
  // hidden and disabled until a screen showed it again.
  if (chatLockActive_ && chatLockCount_ == 0) {
    if (Edit* chat = Find(kEditChatLine)) {
      chat->visible = true;
      chat->enabled = true;
    }
  }
  const auto focused =
      std::find_if(boxes_.begin(), boxes_.end(), [](const Edit& box) { return box.focused; });
  if (focused != boxes_.end()) {
    // A focused notify box raises textChanged_ on every tick while input is active, not only when
    // its text changes.
    if (focused->notify && inputActive_) textChanged_ = true;
    if (focused->counterCountdown > 0) --focused->counterCountdown;
    focused->changed = true;
  }
  // The caret flips once per tick, so it is on for one tick and off for the next.
  caretPhase_ = !caretPhase_;
}

bool Edits::TakeRedraw() {
  // Read and clear: each raise reaches only the first caller that takes it.
  const bool raised = redraw_;
  redraw_ = false;
  return raised;
}

bool Edits::AnyChanged() const {
  return std::any_of(boxes_.begin(), boxes_.end(), [](const Edit& box) { return box.changed; });
}

// Clears only this box's flag; AnyChanged leaves every flag as it is.
bool Edits::TakeBoxChanged(std::int32_t id) {
  for (Edit& box : boxes_) {
    if (box.id == id && box.changed) {
      box.changed = false;
      return true;
    }
  }
  return false;
}

bool Edits::TakeChanged() {
  const bool raised = textChanged_;
  textChanged_ = false;
  return raised;
}

void Edits::LockChatInput() {
  if (Edit* chat = Find(kEditChatLine)) {
    chat->enabled = false;
    chat->visible = false;
  }
  chatLockActive_ = true;
  chatLockCount_ = kChatLockTicks;
}

void Edits::Next() {
  // The cursor stops one past the last box and never moves further.
  if (cursor_ < Count()) ++cursor_;
}

bool Edits::AtEnd() const {
  // A cursor left past the end by a removal counts as the end too.
  return boxes_.empty() || cursor_ < 0 || cursor_ >= Count();
}

// A password box's copy holds only stars of its length, so its text never leaves the list through
// a copy.
Edit Edits::CopyCurrent() const {
  if (AtEnd()) return {};
  const Edit& box = Current();
  Edit copy;
  static_cast<EditSettings&>(copy) = box;
  if (box.password)
    copy.text.assign(box.text.size(), '*');
  else
    copy.text = box.text;
  return copy;
}

void Edits::SetCaseRule(std::int32_t id, std::int32_t rule) {
  SetField(id, &Edit::caseRule, rule);
}

void Edits::SetNotifyChange(std::int32_t id) {
  SetField(id, &Edit::notify, true);
}

void Edits::SetVisible(std::int32_t id, bool visible) {
  SetField(id, &Edit::visible, visible);
}

void Edits::SetColor(std::int32_t id, platform::Colour colour) {
  SetField(id, &Edit::colour, colour);
}

void Edits::SetPosition(std::int32_t id, std::int32_t x, std::int32_t y) {
  if (Edit* box = Find(id)) {
    box->x = x;
    box->y = y;
  }
}

void Edits::SetMultiLine(std::int32_t id, bool multiLine) {
  if (Edit* box = Find(id)) {
    box->multiLine = multiLine;
    box->topLine = 0;
  }
}

void Edits::SetNumeric(std::int32_t id, std::int32_t minimum, std::int32_t maximum) {
  if (Edit* box = Find(id)) {
    box->numeric = true;
    box->minimum = minimum;
    // maximum is 32-bit while NumberValue stops at 2^40, so a value held at that cap still exceeds
    // any maximum and is replaced in TypeCharacter.
    box->maximum = std::min(maximum, kMaxNumber);
  }
}

void Edits::SetDrawBackground(std::int32_t id, bool draw) {
  SetField(id, &Edit::drawBackground, draw);
}

void Edits::SetPassword(std::int32_t id, bool password) {
  SetField(id, &Edit::password, password);
}

void Edits::SetStrengthMeter(std::int32_t id, bool meter) {
  SetField(id, &Edit::strengthMeter, meter);
}

void Edits::SetNoDoubleSpace(std::int32_t id) {
  SetField(id, &Edit::noDoubleBlank, true);
}

void Edits::SetNoLeadingSpace(std::int32_t id) {
  SetField(id, &Edit::noLeadingBlank, true);
}

void Edits::SetAllowSpace(std::int32_t id, bool allowed) {
  SetField(id, &Edit::blanksAllowed, allowed);
}

void Edits::SetFilter(std::int32_t id, std::int32_t level) {
  SetField(id, &Edit::filterLevel, level);
}

void Edits::SetMaxLength(std::int32_t id, std::int32_t length) {
  SetField(id, &Edit::maxLength, length);
}

void Edits::SetEnabled(std::int32_t id, bool enabled) {
  SetField(id, &Edit::enabled, enabled);
}

void Edits::SetText(std::int32_t id, std::string_view text) {
  Edit* box = Find(id);
  if (box == nullptr) return;
  platform::Wipe(box->text);
  box->text.assign(WithoutReservedBytes(text));
  // Raised for every box, notify or not, unlike typing.
  textChanged_ = true;
  // Beyond any real scroll: the drawing then shows the first lines.
  if (box->multiLine) box->scroll = 10000;
}

std::string Edits::GetText(std::int32_t id) {
  Edit* box = Find(id);
  if (box == nullptr) return {};
  // Reading raises a numeric text below the minimum to the minimum and stores it. With minimum 5,
  // "3" becomes "5"; an empty text stays empty.
  if (box->numeric && !box->text.empty() && NumberValue(box->text) < box->minimum)
    box->text.assign(std::to_string(box->minimum));
  return std::string(box->text);
}

std::int32_t Edits::GetLength(std::int32_t id) const {
  const Edit* box = Find(id);
  return box == nullptr ? 0 : static_cast<std::int32_t>(box->text.size());
}

std::int32_t Edits::GetScroll(std::int32_t id) const {
  const Edit* box = FindMultiLine(id);
  return box == nullptr ? 0 : box->scroll;
}

void Edits::SetScroll(std::int32_t id, std::int32_t value) {
  // Clamped with the visible count from the last drawing, so a box never drawn can only be set to
  // 0 up to its stored line count.
  if (Edit* box = FindMultiLine(id))
    box->scroll = std::clamp(value, 0, ScrollLimit(*box, box->visibleLines));
}

void Edits::SetPendingScroll(std::int32_t id, std::int32_t value) {
  if (Edit* box = FindMultiLine(id)) box->pendingScroll = value;
}

void Edits::ScrollUp(std::int32_t id) {
  if (Edit* box = FindMultiLine(id))
    box->scroll = std::min(box->scroll + 1, ScrollLimit(*box, box->visibleLines));
}

void Edits::ScrollDown(std::int32_t id) {
  if (Edit* box = FindMultiLine(id); box != nullptr && box->scroll > 0) --box->scroll;
}

std::int32_t Edits::GetTopLine(std::int32_t id) const {
  const Edit* box = FindMultiLine(id);
  return box == nullptr ? 0 : box->topLine;
}

std::int32_t Edits::GetVisibleLines(std::int32_t id) const {
  const Edit* box = FindMultiLine(id);
  // The stored count, (height − line height) / step from the drawing, leaves out the first line.
  // With height 60, line height 12 and step 15 it stores 3 and returns 4.
  return box == nullptr ? 0 : box->visibleLines + 1;
}

std::int32_t Edits::GetLineCount(std::int32_t id) const {
  const Edit* box = FindMultiLine(id);
  return box == nullptr ? 0 : box->lineCount;
}

void Edits::SetTopLine(std::int32_t id, std::int32_t value) {
  if (Edit* box = FindMultiLine(id)) box->topLine = value;
}

void Edits::SetLineCount(std::int32_t id, std::int32_t value) {
  if (Edit* box = FindMultiLine(id)) box->lineCount = value;
}

void Edits::SetVisibleLines(std::int32_t id, std::int32_t value) {
  Edit* box = FindMultiLine(id);
  if (box == nullptr) return;
  box->visibleLines = value;
  // The drawing calls SetLineCount before this, so the pending scroll is clamped against the fresh
  // line count and visible count, and is applied only once.
  if (box->pendingScroll >= 0) {
    box->scroll = std::clamp(box->pendingScroll, 0, ScrollLimit(*box, value));
    box->pendingScroll = -1;
  }
}

// Rules are tried in this order and the first failure is returned. "aaaaaa" is too simple,
// "abcdef" lacks a capital, and "Abcdef" lacks a digit or token.
std::int32_t Edits::CheckPassword(std::int32_t id) const {
  const Edit* box = Find(id);
  if (box == nullptr) return kPasswordNoBox;
  const std::string_view text = box->text;
  if (text.size() < 6) return kPasswordTooShort;
  if (IsTooSimple(text)) return kPasswordTooSimple;
  if (!HasAny(text, IsUpper)) return kPasswordNoUpper;
  if (!HasAny(text, IsLowerOrAbove)) return kPasswordNoLower;
  if (!HasAny(text, IsDigit) && !HasAnyOf(text, kCheckTokens)) return kPasswordNoDigitOrToken;
  return kPasswordAcceptable;
}

std::int32_t Edits::PasswordStrength(std::string_view text) {
  const auto length = static_cast<std::int32_t>(text.size());
  // Example: "Abc123!x" has length 8 for 2 points and four kinds for 4 more, plus 1 for all four,
  // making 7 ("good"). Twenty 'a's give 14 + 1, held at 5 for one kind ("okay").
  std::int32_t score = length > 6 ? length - 6 : 0;
  const int kinds = HasAny(text, IsUpper) + HasAny(text, IsLowerOrAbove) + HasAny(text, IsDigit) +
                    HasAnyOf(text, kStrengthTokens);
  score += kinds;
  if (kinds <= 1) score = std::min(score, 5);
  if (kinds <= 2) score = std::min(score, length >= 16 ? 7 : 6);
  if (kinds == 4) ++score;
  return std::min(score, 10);
}

bool Edits::IsTooSimple(std::string_view text) {
  // True when the text has at most two distinct bytes, so "ababab" is too simple and an empty text
  // counts as too simple as well.
  std::array<bool, 256> seen{};
  int distinct = 0;
  for (const char c : text) {
    bool& s = seen[static_cast<unsigned char>(c)];
    if (!s) {
      s = true;
      if (++distinct > 2) return false;
    }
  }
  return true;
}

bool Edits::LooksLikeEmail(std::string_view text) {
  if (text.size() < 5) return false;
  const std::size_t at = text.find('@');
  if (at == std::string_view::npos || at < 1) return false;
  return text.find('.', at + 1) != std::string_view::npos;
}

}  // namespace ui
