/*
 * Keeps the friends and ignore name lists, reads and writes their files, and runs the window that
 * shows one list at a time. Load takes one name a line and skips anything IsListName rejects. Save
 * writes a list only if it was marked loaded, sorted without regard to case under two header
 * lines, through an atomic write. Every add and toggle goes through Change, which keeps a name off
 * the other list. The mouse handlers test logical coordinates against zones relative to the frame
 * corner, and each visible change asks for a viewport redraw. Open hides the amount box's text box
 * and disables the board edits, and Close restores them.
 */
#include "windows/social_controller.h"

#include <algorithm>
#include <cctype>

#include "core/sound_service.h"
#include "platform/atomic_file.h"
#include "platform/file_lookup.h"
#include "ui/edits.h"
#include "ui/game_popups.h"

namespace windows {

namespace {

// Both names are joined to the services' folder and looked up without regard to case, so a file in
// another case is found and written in place.
constexpr const char* kFriendsFile = "friends.ini";
constexpr const char* kIgnoreFile = "ignore.ini";

std::string Lower(std::string_view text) {
  // Each byte goes through unsigned char, so bytes above 127 never reach tolower as negative
  // values.
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The last entry equal to the name without regard to case.
std::vector<std::string>::iterator FindFromEnd(std::vector<std::string>& list,
                                               const std::string& name) {
  const std::string key = Lower(name);
  // The iterator is stepped back before it is used, so the walk checks the last element first and
  // stops after the first one. An empty list returns end() at once.
  for (auto it = list.end(); it != list.begin();) {
    --it;
    if (Lower(*it) == key) return it;
  }
  return list.end();
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  const std::string key = Lower(name);
  return std::any_of(list.begin(), list.end(),
                     [&key](const std::string& entry) { return Lower(entry) == key; });
}

void SortNames(std::vector<std::string>& list) {
  // The sort is stable, so names equal but for case keep their relative order.
  std::stable_sort(list.begin(), list.end(),
                   [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
}

bool Within(const platform::Rect& zone, platform::Point corner, std::int32_t x, std::int32_t y) {
  // Both edges count as inside here, unlike InList, which excludes them.
  return x >= corner.x + zone.left && x <= corner.x + zone.right && y >= corner.y + zone.top &&
         y <= corner.y + zone.bottom;
}

}  // namespace

SocialController::SocialController(SocialServices services) : s_(std::move(services)) {}

SocialController::~SocialController() {
  // Ignore is written before friends. Each Save does nothing for a list that was not loaded in
  // this run.
  SaveIgnore();
  SaveFriends();
}

bool SocialController::IsListName(std::string_view name) {
  // The length is counted in bytes. A leading "#" would read back as a comment line.
  if (name.size() < kShortestName || name.size() > kLongestName || name.front() == '#')
    return false;
  // A control byte (a CR or LF above all) would forge lines in the files.
  return std::none_of(name.begin(), name.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

const char* SocialController::HeaderLine(List list, int line) {
  if (line == 1)
    return list == kFriends ? "# Quarvel friends list, one name a line"
                            : "# Quarvel ignore list, one name a line";
  // Any line number other than 1 gives the shared second line.
  return "# Names of 4 to 12 characters; lines starting with # are skipped";
}

void SocialController::Load(const NameList& list) {
  list.names.clear();
  // loaded is cleared first. If the read below fails, the list stays empty and unloaded, and Save
  // then leaves the file alone.
  list.loaded = false;
  const std::filesystem::path path = s_.folder / list.file;
  const std::optional<std::filesystem::path> found = platform::FindFileCaseInsensitive(path);
  if (!found) {
    // A missing file counts as read, so the empty list is later written out as a new file.
    list.loaded = true;
    return;
  }
  const std::optional<std::string> bytes = platform::ReadWholeFile(*found);
  // An unreadable file is left alone: it is not written over at the end.
  if (!bytes) return;
  std::size_t start = 0;
  // Using <= reads a last line that has no newline. "abcd\nefgh" gives "abcd" and then "efgh". A
  // trailing newline yields one more, empty line, which IsListName rejects.
  while (start <= bytes->size()) {
    std::size_t end = bytes->find('\n', start);
    if (end == std::string::npos) end = bytes->size();
    std::string_view line(bytes->data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Names are kept as read: duplicates within the file are not merged here.
    if (IsListName(line)) list.names.emplace_back(line);
    start = end + 1;
  }
  list.loaded = true;
}

void SocialController::Save(const NameList& list) const {
  if (!list.loaded) return;
  std::vector<std::string> names;
  // Entries are checked again, so only names IsListName accepts reach the file.
  std::copy_if(list.names.begin(), list.names.end(), std::back_inserter(names),
               [](const std::string& name) { return IsListName(name); });
  SortNames(names);
  // Each header line is followed by a blank line. All lines end in CRLF, whose CR Load strips.
  std::string bytes =
      std::string(HeaderLine(list.which, 1)) + "\r\n\r\n" + HeaderLine(list.which, 2) + "\r\n\r\n";
  for (const std::string& name : names) bytes += name + "\r\n";
  const std::filesystem::path path = s_.folder / list.file;
  // A failed write is not reported; the old file stays whole.
  platform::WriteFileAtomically(platform::FindFileCaseInsensitive(path).value_or(path), bytes);
}

void SocialController::LoadFriends() {
  // NameList binds references to the members, so Load fills friends_ and friendsLoaded_ directly.
  Load({friends_, kFriendsFile, friendsLoaded_, kFriends});
}

void SocialController::LoadIgnore() {
  Load({ignore_, kIgnoreFile, ignoreLoaded_, kIgnored});
}

void SocialController::SaveFriends() {
  Save({friends_, kFriendsFile, friendsLoaded_, kFriends});
}

void SocialController::SaveIgnore() {
  Save({ignore_, kIgnoreFile, ignoreLoaded_, kIgnored});
}

void SocialController::Change(std::vector<std::string>& to, std::vector<std::string>& other,
                              const std::string& name, bool toggle) {
  // An invalid name changes neither list.
  if (!IsListName(name)) return;
  // Only the last case-insensitive match is erased. This happens even when the toggle below turns
  // out to remove the name.
  if (auto found = FindFromEnd(other, name); found != other.end()) other.erase(found);
  // If the name is already listed, an add leaves the list alone and a toggle erases it.
  // ToggleFriend("Ann") with "ann" listed removes "ann".
  if (auto found = FindFromEnd(to, name); found != to.end()) {
    if (toggle) to.erase(found);
    return;
  }
  // The name is stored in the caller's spelling, and the list is re-sorted.
  to.push_back(name);
  SortNames(to);
}

void SocialController::AddFriend(const std::string& name) {
  Change(friends_, ignore_, name, false);
}
void SocialController::AddIgnore(const std::string& name) {
  Change(ignore_, friends_, name, false);
}
void SocialController::ToggleFriend(const std::string& name) {
  Change(friends_, ignore_, name, true);
}
void SocialController::ToggleIgnore(const std::string& name) {
  Change(ignore_, friends_, name, true);
}

bool SocialController::IsFriend(const std::string& name) const {
  return Contains(friends_, name);
}
bool SocialController::IsIgnored(const std::string& name) const {
  return Contains(ignore_, name);
}
bool SocialController::IsOnline(const std::string& name) const {
  return Contains(online_, name);
}

void SocialController::Redraw() const {
  if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
}

void SocialController::Open(List list, const std::string& title) {
  if (s_.loadGraphics) s_.loadGraphics();
  shownList_ = list;
  title_ = title;
  // Each opening starts at the top of the list.
  scroll_.Reset();
  if (s_.edits) {
    s_.edits->SetVisible(ui::kAmountBoxEdit, false);
    s_.edits->SetEnabled(ui::kBoardTitleEdit, false);
    s_.edits->SetEnabled(ui::kBoardTextEdit, false);
  }
  frame_.open = 1;
  Redraw();
}

void SocialController::Close() {
  frame_.open = 0;
  if (s_.edits) {
    // Opening hid the amount box's text box.
    s_.edits->SetVisible(ui::kAmountBoxEdit, true);
    // The board edits are re-enabled only when there is no popups service or no message box is
    // open.
    if (!s_.popups || !s_.popups->MessageBoxOpen()) {
      s_.edits->SetEnabled(ui::kBoardTitleEdit, true);
      s_.edits->SetEnabled(ui::kBoardTextEdit, true);
    }
  }
  if (s_.freeGraphics) s_.freeGraphics();
  Redraw();
}

void SocialController::Hide() {
  // Unlike Close, Hide leaves the edit boxes as they are and asks for no redraw.
  frame_.open = 0;
  if (s_.freeGraphics) s_.freeGraphics();
}

void SocialController::ResetPosition() {
  frame_.x = kHome.x;
  frame_.y = kHome.y;
}

bool SocialController::InList(std::int32_t x, std::int32_t y) const {
  // Strict comparisons: the zone's edges count as outside.
  return x > frame_.x + kListZone.left && x < frame_.x + kListZone.right &&
         y > frame_.y + kListZone.top && y < frame_.y + kListZone.bottom;
}

void SocialController::PressRow(std::int32_t row, bool otherButton) {
  // row counts from the first shown line. MouseDown has already checked that row plus firstLine is
  // within the list.
  const std::string name = Shown()[static_cast<std::size_t>(row + scroll_.firstLine)];
  if (otherButton) {
    if (shownList_ == kFriends)
      ToggleFriend(name);
    else
      ToggleIgnore(name);
    // A toggle shrinks or re-sorts the list, so the view jumps back to the top.
    scroll_.firstLine = 0;
    scroll_.thumbPos = 0;
    Redraw();
  } else if (shownList_ == kFriends && !name.empty() && s_.edits) {
    // A left press on a friend puts "!name " into the chat line.
    s_.edits->SetText(ui::kChatLineBox, "!" + name + " ");
  }
}

void SocialController::PressAddButton() {
  addHover_ = 0;
  frame_.closeHover = 0;
  if (s_.sfx) s_.sfx->PlayEffectFull(kButtonSound);
  if (!s_.popups) return;
  const bool friends = shownList_ == kFriends;
  const std::int32_t caption = friends ? kAddFriendCaption : kAddIgnoreCaption;
  // The first argument is 0 on the friends list and 1 on the ignore list. Without a text hook the
  // caption is empty.
  s_.popups->OpenInputBox(friends ? 0 : 1, s_.text ? s_.text(caption) : std::string(), kNameFilter,
                          kNameMaxLength);
}

void SocialController::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  const platform::Point corner = Corner();
  if (InList(x, y)) {
    frame_.dragging = 0;
    const std::int32_t row = RowAt(y);
    // With y 242 below the corner, RowAt gives (242-47)/16 = 12, which is past rows 0 to 11, so
    // the press falls through. y 44 truncates to row 0.
    if (row < kRows && row + scroll_.firstLine < Count()) {
      PressRow(row, otherButton);
      return;
    }
  } else if (x >= corner.x + kScrollLeft && x <= corner.x + kScrollRight) {
    bool moved = false;
    // The thumb is tested first, then the up arrow, then the down arrow.
    if (scroll_.PressThumb(y, corner.y, kThumbTop))
      moved = scroll_.MoveThumb(y, corner.y, Count());
    else if (Within(kUpArrow, corner, x, y))
      moved = scroll_.PressUp(Count());
    else if (Within(kDownArrow, corner, x, y))
      moved = scroll_.PressDown(Count());
    if (moved) Redraw();
  }
  // Presses that hit no filled row reach the frame, and then the add button test.
  frame_.Press(x, y, kWidth, kHeight, false, scroll_.thumbDragging != 0);
  if (Within(kAddButton, corner, x, y)) PressAddButton();
}

void SocialController::MouseMove(std::int32_t x, std::int32_t y) {
  bool changed = false;
  const platform::Point corner = Corner();
  if (Within(kThumbTrack, corner, x, y)) changed = scroll_.MoveThumb(y, corner.y, Count());
  // The SetHover call comes before ||, so every hover flag is updated even when changed is already
  // true.
  changed = WindowFrame::SetHover(upHover_, Within(kUpArrow, corner, x, y)) || changed;
  changed = WindowFrame::SetHover(downHover_, Within(kDownArrow, corner, x, y)) || changed;
  changed = frame_.Drag(x, y, kRightLimit, kBottomLimit) || changed;
  std::int32_t row = -1;
  // No row is lit while the window is being dragged.
  if (InList(x, y) && !frame_.dragging) {
    row = RowAt(y);
    if (row > kRows - 1 || row >= Count()) row = -1;
  }
  if (row != hoverRow_) {
    hoverRow_ = row;
    changed = true;
  }
  // The corner is read again after Drag, so the button hovers follow a moved window.
  const platform::Point moved = Corner();
  changed = WindowFrame::SetHover(addHover_, Within(kAddButton, moved, x, y)) || changed;
  changed = WindowFrame::SetHover(frame_.closeHover, Within(kCloseButton, moved, x, y)) || changed;
  if (changed) Redraw();
}

void SocialController::MouseUp() {
  // Ends both the window drag and the thumb drag.
  frame_.Release();
  scroll_.Release();
}

void SocialController::Tick() {
  // Redraws only when the scroll bar reports a change.
  if (scroll_.Tick(Count())) Redraw();
}

}  // namespace windows
