/*
 * Runs a message board window in three modes. kList shows the posts received through SetPosts,
 * kRead shows one post in disabled edit boxes, and kWriter lets the user type a new post. Open and
 * Close move between the list and the other modes. OpenWriter and CloseWriter add and remove the
 * subject and text boxes in the shared ui::Edits, and each path back to kList calls CloseWriter
 * when it leaves another mode. A post's body arrives later through ShowPost, after OpenPost has
 * requested it. Own posts are kept under local ids. scroll_ serves the list rows in kList and
 * mirrors the text box's scrolling in the other modes.
 */
#include "windows/msg_board_controller.h"

#include <algorithm>
#include <utility>

#include "core/sound_service.h"
#include "protocol/number_code.h"
#include "protocol/packet_operator.h"
#include "protocol/token_reader.h"
#include "ui/edits.h"
#include "world/name_search.h"

namespace windows {

namespace {

constexpr char kEmptyText[] = "****";
// The read view's scroll column ends one line above the down arrow.
constexpr std::int32_t kThumbTrackBottom = 229;
// Asks a box to show its first lines once it knows them.
constexpr std::int32_t kToTheTop = 10000;

std::uint16_t PostIdOf(std::string_view field) {
  // The decoded id is truncated to 16 bits to match Msg::id.
  return static_cast<std::uint16_t>(protocol::NumberCode::DecodeNumber(field));
}

}  // namespace

MsgBoardController::MsgBoardController(MsgBoardServices services)
    : s_(std::move(services)), notices_(s_.notices) {}

void MsgBoardController::Sound(std::int32_t effect) const {
  if (s_.sfx) s_.sfx->PlayEffectFull(effect);
}

std::string MsgBoardController::Filtered(std::string_view text) const {
  std::string filtered = s_.filterWords ? s_.filterWords(text) : std::string(text);
  // An empty result, whether from the filter or from empty input, is replaced by the kEmptyText
  // placeholder.
  if (filtered.empty()) filtered = kEmptyText;
  return filtered;
}

void MsgBoardController::ClearButtons() {
  actionHover_ = upHover_ = downHover_ = 0;
  frame_.closeHover = 0;
  // Releasing the scroll bar ends any held arrow or thumb drag.
  scroll_.Release();
}

void MsgBoardController::ClearPosts() {
  posts_.clear();
  // Local ids restart at kFirstLocalId. Post increments the counter before using it, so the first
  // own post gets kFirstLocalId + 1.
  ownPostCounter_ = kFirstLocalId;
}

void MsgBoardController::SetPosts(std::string_view payload) {
  // Byte 0 is the board id and byte 1 the post count; a payload of one byte or less carries
  // neither, so it is ignored.
  if (payload.size() <= 1) return;
  boardId_ = protocol::NumberCode::DecodeNumber(payload.substr(0, 1));
  const std::int32_t count = protocol::NumberCode::DecodeNumber(payload.substr(1, 1));
  protocol::TokenReader tokens;
  // After those two bytes, each post is three delimited tokens: id, author and subject. They are
  // appended to posts_, which this method does not clear.
  tokens.BeginRead(payload.substr(2), protocol::TokenReader::kFieldDelimiter);
  // A list that counts more posts than it holds ends with its last post.
  for (std::int32_t i = 0; i < count && !tokens.AtEnd(); ++i) {
    Msg post;
    post.id = PostIdOf(tokens.ReadToken());
    post.author = tokens.ReadToken();
    post.subject = Filtered(tokens.ReadToken());
    posts_.push_back(std::move(post));
  }
}

void MsgBoardController::Open(std::int32_t board) {
  if (s_.excludeQuests) s_.excludeQuests();
  if (s_.loadGraphics) s_.loadGraphics();
  // A board of 0 or below keeps the current board id.
  if (board > 0) boardId_ = board;
  // A list that arrives over a read post or the writer takes their boxes
  // away, or they would go on taking the typing unseen.
  if (mode_ != kList) CloseWriter();
  mode_ = kList;
  writerReady_ = 0;
  hoverRow_ = -1;
  ResetScroll();
  // The amount box is hidden while the board is open; Hide and a Close from the list show it
  // again.
  if (s_.edits) s_.edits->SetVisible(kAmountBox, false);
  frame_.open = 1;
  Redraw();
}

void MsgBoardController::ShowPost(std::string_view payload) {
  if (payload.size() <= 1) return;
  // The first two bytes are the post id, and the rest is the body.
  const std::uint16_t id = PostIdOf(payload.substr(0, 2));
  const auto post = std::find_if(posts_.begin(), posts_.end(),
                                 [id](const Msg& p) { return !p.local && p.id == id; });
  if (post == posts_.end()) return;
  post->body = Filtered(payload.substr(2));
  // The body is stored on the post in any case, but the open read view is updated only when it
  // shows this same server post.
  if (mode_ != kRead || postLocal_ || postId_ != id) return;
  body_ = post->body;
  if (s_.edits) {
    s_.edits->SetText(kTextBox, body_);
    // kToTheTop asks the box to show its first lines once it has measured the new text.
    s_.edits->SetPendingScroll(kTextBox, kToTheTop);
  }
  Redraw();
}

void MsgBoardController::HideForQuests() {
  // Hides the window without freeing the graphics or showing the amount box again; Hide adds the
  // latter.
  if (mode_ != kList) CloseWriter();
  mode_ = kList;
  writerReady_ = 0;
  ResetScroll();
  frame_.open = 0;
}

void MsgBoardController::Hide() {
  HideForQuests();
  if (s_.edits) s_.edits->SetVisible(kAmountBox, true);
}

void MsgBoardController::Close() {
  // From the list, Close shuts the window. From kRead or kWriter, it returns to the list and
  // leaves the window open.
  if (mode_ == kList) {
    if (s_.freeGraphics) s_.freeGraphics();
    if (s_.edits) s_.edits->SetVisible(kAmountBox, true);
    frame_.open = 0;
  } else {
    ResetScroll();
    mode_ = kList;
    CloseWriter();
  }
  Redraw();
}

void MsgBoardController::AddBox(std::int32_t id, platform::Point at, platform::Size size) const {
  // Only OpenWriter calls this, and only after it has checked s_.edits.
  ui::Edits& edits = *s_.edits;
  // Box positions are the window corner plus an offset, so PlaceBoxes must move them whenever the
  // window is dragged.
  edits.Add(id, kBoxGroup, frame_.x + at.x, frame_.y + at.y, size.width, size.height);
  edits.SetNotifyChange(id);
  if (s_.boxColour) edits.SetColor(id, s_.boxColour());
  edits.SetDrawBackground(id, false);
}

void MsgBoardController::PlaceBoxes() const {
  if (s_.edits == nullptr) return;
  s_.edits->SetPosition(kSubjectBox, frame_.x + kSubjectAt.x, frame_.y + kSubjectAt.y);
  s_.edits->SetPosition(kTextBox, frame_.x + kTextAt.x, frame_.y + kTextAt.y);
}

void MsgBoardController::OpenWriter() {
  if (s_.edits) {
    AddBox(kSubjectBox, kSubjectAt, kSubjectSize);
    AddBox(kTextBox, kTextAt, kTextSize);
    ui::Edits& edits = *s_.edits;
    edits.SetText(kSubjectBox, "");
    edits.SetFilter(kSubjectBox, kLetterFilter);
    edits.SetMaxLength(kSubjectBox, static_cast<std::int32_t>(kMaxSubject));
    edits.SetText(kTextBox, notices_.Text(kTextPrompt));
    edits.SetMaxLength(kTextBox, static_cast<std::int32_t>(kMaxText));
    edits.SetMultiLine(kTextBox, true);
    edits.Focus(kSubjectBox);
  }
  ResetScroll();
}

void MsgBoardController::CloseWriter() {
  if (s_.edits == nullptr) return;
  s_.edits->Remove(kSubjectBox);
  s_.edits->Remove(kTextBox);
  s_.edits->Focus(kChatBox);
}

void MsgBoardController::OpenPost(std::int32_t index) {
  // An index out of range does nothing.
  if (index < 0 || index >= Count()) return;
  OpenWriter();
  if (s_.edits) {
    // The read view reuses the writer's boxes, disabled so that they only display the post.
    s_.edits->SetEnabled(kSubjectBox, false);
    s_.edits->SetEnabled(kTextBox, false);
  }
  writerReady_ = 0;
  const Msg& post = posts_[static_cast<std::size_t>(index)];
  postId_ = post.id;
  postLocal_ = post.local;
  author_ = post.author;
  subject_ = post.subject;
  body_ = post.body;
  if (s_.edits) s_.edits->SetText(kSubjectBox, subject_);
  if (body_.empty()) {
    // The text prompt stays until the text arrives.
    if (!postLocal_ && boardId_ >= 0 && s_.requests) s_.requests->SendBoard9(boardId_, postId_);
  } else if (s_.edits) {
    s_.edits->SetText(kTextBox, body_);
  }
  if (s_.edits) s_.edits->SetPendingScroll(kTextBox, kToTheTop);
  hoverRow_ = -1;
  mode_ = kRead;
}

void MsgBoardController::Post(std::string subject, std::string text) {
  // The subject and text are cut to their maximum lengths before they are stored and sent.
  if (subject.size() > kMaxSubject) subject.resize(kMaxSubject);
  if (text.size() > kMaxText) text.resize(kMaxText);
  ++ownPostCounter_;
  Msg post;
  post.id = static_cast<std::uint16_t>(ownPostCounter_);
  post.local = true;
  post.author = s_.ownName ? s_.ownName() : std::string();
  post.subject = subject;
  post.body = text;
  // The new own post goes to the top of the list.
  posts_.insert(posts_.begin(), std::move(post));
  if (boardId_ >= 0 && s_.requests) s_.requests->SendBoard6(boardId_, subject, text);
  CloseWriter();
  ResetScroll();
  mode_ = kList;
  writerReady_ = 0;
  Redraw();
}

void MsgBoardController::DeletePost(std::uint16_t id) {
  // The search matches on the open post's local flag, so a local post and a server post that share
  // an id are told apart.
  const bool local = postLocal_;
  const auto post = std::find_if(posts_.begin(), posts_.end(), [id, local](const Msg& p) {
    return p.local == local && p.id == id;
  });
  if (post != posts_.end()) posts_.erase(post);
  // A local post never reached the server under its id.
  if (!local && boardId_ >= 0 && s_.requests) s_.requests->SendBoard4(boardId_, id);
  CloseWriter();
  ResetScroll();
  mode_ = kList;
  writerReady_ = 0;
  Redraw();
}

std::int32_t MsgBoardController::CountByAuthor(std::string_view name) const {
  return static_cast<std::int32_t>(std::count_if(posts_.begin(), posts_.end(), [name](const Msg& p) {
    return world::NameSearch::EqualIgnoringCase(p.author, name);
  }));
}

// The list's zone reaches over the scroll column, whose arrows and thumb
// would otherwise open the row beside them.
bool MsgBoardController::InList(std::int32_t x, std::int32_t y) const {
  return x > frame_.x + kListZone.left && x < frame_.x + kListZone.right &&
         y > frame_.y + kListZone.top && y < frame_.y + kListZone.bottom;
}

void MsgBoardController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  if (mode_ == kList && InList(x, y) && !InColumn(x)) {
    const std::int32_t row = RowAt(y);
    // The clicked row must be one of the kRows shown rows and, after adding the list scroll, must
    // name an existing post.
    if (row < kRows && row + scroll_.firstLine < Count()) {
      OpenPost(row + scroll_.firstLine);
      // The list scroll is reset so the read view starts at its top; the list's old position is
      // lost.
      scroll_.firstLine = 0;
      scroll_.thumbPos = 0;
      Redraw();
      return;
    }
  }
  const bool took = PressColumn(x, y);
  frame_.Press(x, y, kDragWidth, kDragHeight, took || frame_.dragging != 0,
               scroll_.thumbDragging != 0);
  // The action button is checked on every press, whatever the column or the frame did with it.
  if (frame_.Hit(kActionButton, x, y)) PressAction();
}

bool MsgBoardController::PressColumn(std::int32_t x, std::int32_t y) {
  if (!InColumn(x)) return false;
  const bool list = mode_ == kList;
  // The list and read views have different thumb track tops.
  if (scroll_.PressThumb(y, frame_.y, list ? kListThumbTop : kReadThumbTop)) {
    DragThumb(y);
    return true;
  }
  const bool up = frame_.Hit(list ? kListUp : kReadUp, x, y);
  const bool down = frame_.Hit(kDown, x, y);
  if (!up && !down) return false;
  (up ? scroll_.upHeld : scroll_.downHeld) = 1;
  // A held arrow steps once now, and Tick repeats the step only after kRepeatDelay ticks.
  scroll_.repeatDelay = ScrollBar::kRepeatDelay;
  if (ScrollOnce(up)) Redraw();
  return true;
}

void MsgBoardController::DragThumb(std::int32_t y) {
  if (!scroll_.thumbDragging) return;
  if (mode_ == kList) {
    scroll_.MoveThumb(y, frame_.y, Count());
  } else {
    // The thumb position is measured from the grab point and kept within 0 to kReadTrack.
    const std::int32_t p = std::clamp(y - scroll_.thumbGrab - frame_.y, 0, kReadTrack);
    if (s_.edits) {
      const std::int32_t v = s_.edits->GetVisibleLines(kTextBox);
      const std::int32_t n = s_.edits->GetLineCount(kTextBox);
      if (v < n) {
        // With 30 lines, 10 of them visible, and the thumb halfway, line is 10, and SetScroll gets
        // 30 - 10 - 10 = 10 lines hidden below.
        const std::int32_t line = (n - v) * p / kReadTrack;
        if (line != scroll_.firstLine) {
          scroll_.firstLine = line;
          // The box counts the lines hidden below its view.
          s_.edits->SetScroll(kTextBox, n - v - line);
        }
      }
    }
    scroll_.thumbPos = p;
  }
  Redraw();
}

void MsgBoardController::ReadBoxScroll() {
  // ScrollOnce checks s_.edits before it calls this.
  const std::int32_t v = s_.edits->GetVisibleLines(kTextBox);
  const std::int32_t n = s_.edits->GetLineCount(kTextBox);
  const std::int32_t hidden = s_.edits->GetScroll(kTextBox);
  scroll_.firstLine = 0;
  // When every line fits, the first line is 0 and the thumb is left where it is.
  if (v >= n) return;
  scroll_.firstLine = (n - v) - std::min(n - v, hidden);
  scroll_.thumbPos = scroll_.firstLine * kReadTrack / (n - v);
}

bool MsgBoardController::ScrollOnce(bool up) {
  // In the list the bar reports whether it moved; in the read view the step always reports true
  // and the redraw follows.
  if (mode_ == kList) return up ? scroll_.ScrollUp(Count()) : scroll_.ScrollDown(Count());
  if (s_.edits == nullptr) return false;
  if (up)
    s_.edits->ScrollUp(kTextBox);
  else
    s_.edits->ScrollDown(kTextBox);
  ReadBoxScroll();
  return true;
}

void MsgBoardController::ScrollUp() {
  if (ScrollOnce(true)) Redraw();
}

void MsgBoardController::ScrollDown() {
  if (ScrollOnce(false)) Redraw();
}

void MsgBoardController::Tick() {
  if (!scroll_.upHeld && !scroll_.downHeld) return;
  // A held arrow first waits out repeatDelay ticks, then steps once per tick.
  if (scroll_.repeatDelay > 0) {
    --scroll_.repeatDelay;
    return;
  }
  bool moved = false;
  // With both arrows held, both steps run, and a redraw follows if either moved.
  if (scroll_.upHeld) moved = ScrollOnce(true) || moved;
  if (scroll_.downHeld) moved = ScrollOnce(false) || moved;
  if (moved) Redraw();
}

void MsgBoardController::PressAction() {
  if (mode_ == kList) {
    PressWrite();
  } else if (mode_ == kRead) {
    // Deleting needs Privilege() above 0; otherwise the press does nothing.
    if (Privilege() <= 0) return;
    Sound(kActionSound);
    if (s_.edits) {
      s_.edits->SetEnabled(kSubjectBox, false);
      s_.edits->SetEnabled(kTextBox, false);
    }
    // postId_ was set by OpenPost for the post being read.
    DeletePost(static_cast<std::uint16_t>(postId_));
  } else if (writerReady_) {
    PressSend();
  }
}

void MsgBoardController::PressWrite() {
  // Own posts are counted by comparing authors to the own name, ignoring case; local posts in the
  // list are included.
  if (CountByAuthor(s_.ownName ? s_.ownName() : std::string()) >= kMaxOwnPosts) {
    notices_.Paired(kTooManyPosts);
    return;
  }
  Sound(kActionSound);
  OpenWriter();
  if (s_.edits) {
    s_.edits->SetText(kSubjectBox, "");
    s_.edits->SetText(kTextBox, "");
    s_.edits->Focus(kSubjectBox);
  }
  // -1 marks that no existing post is open.
  postId_ = -1;
  postLocal_ = false;
  author_ = notices_.Text(kNewPostAuthor);
  subject_.clear();
  body_.clear();
  writerReady_ = 1;
  mode_ = kWriter;
  Redraw();
}

void MsgBoardController::PressSend() {
  std::string subject = s_.edits ? s_.edits->GetText(kSubjectBox) : std::string();
  std::string text = s_.edits ? s_.edits->GetText(kTextBox) : std::string();
  // An empty text's notice replaces an empty subject's.
  if (text.empty()) {
    notices_.Paired(kNoText);
    return;
  }
  if (subject.empty()) {
    notices_.Paired(kNoSubject);
    return;
  }
  Sound(kActionSound);
  if (s_.edits) {
    // The boxes are disabled before Post closes the writer.
    s_.edits->SetEnabled(kSubjectBox, false);
    s_.edits->SetEnabled(kTextBox, false);
  }
  Post(std::move(subject), std::move(text));
}

void MsgBoardController::MouseMove(std::int32_t x, std::int32_t y) {
  bool changed = false;
  const bool list = mode_ == kList;
  // A move inside the thumb track only drags if a drag was started, because DragThumb returns
  // otherwise.
  if (InColumn(x) && y >= frame_.y + (list ? kListThumbTop : kReadThumbTop) &&
      y <= frame_.y + kThumbTrackBottom)
    DragThumb(y);
  changed |= WindowFrame::SetHover(upHover_, frame_.Hit(list ? kListUp : kReadUpHover, x, y));
  changed |= WindowFrame::SetHover(downHover_, frame_.Hit(kDown, x, y));
  // Dragging the window moves the edit boxes along with it.
  if (frame_.Drag(x, y, kRightLimit, kBottomLimit)) {
    PlaceBoxes();
    changed = true;
  }
  std::int32_t row = -1;
  if (list && InList(x, y) && !InColumn(x) && !frame_.dragging) {
    row = RowAt(y);
    // Rows past the shown rows or past the last post clear the hover.
    if (row >= kRows || row >= Count()) row = -1;
  }
  if (row != hoverRow_) {
    hoverRow_ = row;
    changed = true;
  }
  changed |= WindowFrame::SetHover(actionHover_, frame_.Hit(kActionButton, x, y));
  changed |= WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kCloseButton, x, y));
  if (changed) Redraw();
}

void MsgBoardController::MouseUp() {
  // Ends both a window drag and any thumb drag or held arrow.
  frame_.Release();
  scroll_.Release();
}

}  // namespace windows
