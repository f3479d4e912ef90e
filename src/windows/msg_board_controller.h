#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "windows/msg.h"
#include "windows/scroll_bar.h"
#include "windows/window_controller.h"
#include "windows/window_drawing.h"
#include "windows/window_frame.h"
#include "windows/window_notices.h"

namespace core {
class SfxControllerService;
}
namespace protocol {
class PacketOperator;
}
namespace ui {
class Edits;
}

namespace windows {

// What the message board reaches; any may be missing.
struct MsgBoardServices {
  NoticeServices notices;
  core::ServicePtr<protocol::PacketOperator> requests{"windows::MsgBoardServices::requests"};
  core::ServicePtr<ui::Edits> edits{"windows::MsgBoardServices::edits"};
  core::ServicePtr<core::SfxControllerService> sfx{"windows::MsgBoardServices::sfx"};
  // The chat filter over a subject or a post's text.
  core::Hook<std::string(std::string_view)> filterWords{"windows::MsgBoardServices::filterWords"};
  // The own character's name as the posts carry it.
  core::Hook<std::string()> ownName{"windows::MsgBoardServices::ownName"};
  core::Hook<std::int32_t()> privilege{"windows::MsgBoardServices::privilege"};
  // The colour of the board's text boxes.
  core::Hook<platform::Colour()> boxColour{"windows::MsgBoardServices::boxColour"};
  // Clears the quest book's open byte: the two share the board's picture.
  core::Hook<void()> excludeQuests{"windows::MsgBoardServices::excludeQuests"};
  core::Hook<void()> loadGraphics{"windows::MsgBoardServices::loadGraphics"};
  core::Hook<void()> freeGraphics{"windows::MsgBoardServices::freeGraphics"};
  core::Hook<void()> raiseViewportRedraw{"windows::MsgBoardServices::raiseViewportRedraw"};
};

// A message board: the list of its posts, one post read in two text boxes,
// and a writer for a new post. The server keeps the posts; the board shows
// the list it was sent, asks for a post's text once, and sends new posts
// and deletions. A player keeps at most two posts on a board.
class MsgBoardController final : public WindowController {
 public:
  enum Mode : std::int32_t { kList = 0, kRead = 1, kWriter = 2 };
  static constexpr platform::Point kHome{77, 16};
  // Leaving the game puts it two pixels right of where it starts.
  static constexpr platform::Point kLeftHome{79, 16};
  static constexpr std::int32_t kDragWidth = 282;
  static constexpr std::int32_t kDragHeight = 290;
  // The window stops at x 146 and y 19.
  static constexpr std::int32_t kRightLimit = 145;
  static constexpr std::int32_t kBottomLimit = 18;
  static constexpr std::int32_t kRows = 12;
  static constexpr std::int32_t kRowHeight = 16;
  static constexpr std::int32_t kFirstRowTop = 47;
  static constexpr std::int32_t kListTrack = 152;
  static constexpr std::int32_t kReadTrack = 122;
  static constexpr std::int32_t kMaxOwnPosts = 2;
  static constexpr std::size_t kMaxSubject = 32;
  static constexpr std::size_t kMaxText = 1200;
  static constexpr std::int32_t kFirstLocalId = 50000;
  static constexpr std::int32_t kBoxGroup = 109;
  static constexpr std::int32_t kSubjectBox = 20;
  static constexpr std::int32_t kTextBox = 21;
  static constexpr std::int32_t kChatBox = 11;
  static constexpr std::int32_t kAmountBox = 13;
  // Relative to the corner: the list (all edges outside), the scroll column
  // and the two buttons (ends inside).
  static constexpr platform::Rect kListZone{17, 43, 467, 243};
  static constexpr std::int32_t kColumnLeft = 449;
  static constexpr std::int32_t kColumnRight = 464;
  static constexpr std::int32_t kListThumbTop = 58;
  static constexpr std::int32_t kReadThumbTop = 88;
  static constexpr platform::Rect kListUp{449, 44, 464, 59};
  static constexpr platform::Rect kReadUp{449, 74, 464, 89};
  static constexpr platform::Rect kReadUpHover{449, 73, 464, 89};
  static constexpr platform::Rect kDown{449, 228, 464, 243};
  static constexpr platform::Rect kActionButton{284, 253, 374, 279};
  static constexpr platform::Rect kCloseButton{380, 253, 470, 279};
  // The two text boxes' corners relative to the window's, and their sizes.
  static constexpr platform::Point kSubjectAt{144, 43};
  static constexpr platform::Size kSubjectSize{302, 20};
  static constexpr platform::Point kTextAt{14, 74};
  static constexpr platform::Size kTextSize{431, 170};
  static constexpr std::int32_t kActionSound = 2;
  static constexpr std::int32_t kLetterFilter = 2;
  enum Text : std::int32_t { kTextPrompt = 274, kNewPostAuthor = 275 };
  enum Paired : std::int32_t { kNoSubject = 103, kNoText = 104, kTooManyPosts = 105 };

  explicit MsgBoardController(MsgBoardServices services = {});

  // The list message: the lists's first byte names the board, the second
  // counts the posts; then each post's id, author and subject, ended by
  // byte 255. Replaces the posts and opens on the list; a board of 0 or
  // below keeps the one the list named. The list first forgets the
  // buttons' hover and held states: a board closed with its close button
  // would otherwise come back with that button lit.
  void ClearButtons();
  void ClearPosts();
  void SetPosts(std::string_view payload);
  void Open(std::int32_t board);
  // The text message: a post's id in two bytes, then its text.
  void ShowPost(std::string_view payload);
  // The quest book's opening: the board's boxes go and it returns to its
  // list, its open byte cleared.
  void HideForQuests();
  // Leaving the game: hidden without closing, back at its place.
  void Hide();
  void ResetPosition() { frame_.x = kLeftHome.x, frame_.y = kLeftHome.y; }

  // The views' steps.
  void OpenPost(std::int32_t index);
  void OpenWriter();
  void CloseWriter();
  void Post(std::string subject, std::string text);
  void DeletePost(std::uint16_t id);
  std::int32_t CountByAuthor(std::string_view name) const;

  // WindowController.
  bool IsOpen() const override { return frame_.open != 0; }
  // Back one view; from the list the window closes.
  void Close() override;
  void Tick() override;
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override;
  void ScrollUp() override;
  void ScrollDown() override;
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  std::optional<platform::Rect> CloseZone() const override { return kCloseButton; }
  void DrawWindow() override { WindowDrawing::Run(drawing_.window); }
  void DrawButtons() override { WindowDrawing::Run(drawing_.buttons); }
  // The board's text boxes, whose pass also draws the board's texts.
  void DrawEdits() override { WindowDrawing::Run(drawEdits_); }
  void SetDrawing(WindowDrawing drawing, std::function<void()> edits) {
    drawing_ = std::move(drawing);
    drawEdits_ = std::move(edits);
  }

  // What the drawing and the messages read.
  Mode GetMode() const { return mode_; }
  std::int32_t BoardId() const { return boardId_; }
  const std::vector<Msg>& Posts() const { return posts_; }
  std::int32_t PostId() const { return postId_; }
  const std::string& Author() const { return author_; }
  const std::string& Subject() const { return subject_; }
  const std::string& Body() const { return body_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool ActionHover() const { return actionHover_ != 0; }
  bool CloseHover() const { return frame_.closeHover != 0; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }
  std::int32_t GetScrollTop() const { return scroll_.firstLine; }
  std::int32_t GetThumbOffset() const { return scroll_.thumbPos; }
  bool CanDelete() const { return Privilege() > 0; }

 private:
  std::int32_t Count() const { return static_cast<std::int32_t>(posts_.size()); }
  std::int32_t Privilege() const { return s_.privilege ? s_.privilege() : 0; }
  bool InList(std::int32_t x, std::int32_t y) const;
  std::int32_t RowAt(std::int32_t y) const { return (y - frame_.y - kFirstRowTop) / kRowHeight; }
  bool InColumn(std::int32_t x) const {
    return x >= frame_.x + kColumnLeft && x <= frame_.x + kColumnRight;
  }
  // The scroll column's press: thumb or arrows; true when it took the press.
  bool PressColumn(std::int32_t x, std::int32_t y);
  void DragThumb(std::int32_t y);
  // The post text's scroll read back from its box.
  void ReadBoxScroll();
  bool ScrollOnce(bool up);
  void PressAction();
  void PressWrite();
  void PressSend();
  void ResetScroll() { scroll_.Reset(); }
  void AddBox(std::int32_t id, platform::Point at, platform::Size size) const;
  void PlaceBoxes() const;
  void Sound(std::int32_t effect) const;
  std::string Filtered(std::string_view text) const;
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  MsgBoardServices s_;
  WindowNotices notices_;
  WindowDrawing drawing_;
  core::Hook<void()> drawEdits_{"windows::MsgBoardController::drawEdits_"};
  std::uint8_t actionHover_ = 0;
  WindowFrame frame_{kHome.x, kHome.y};
  std::int32_t hoverRow_ = -1;
  Mode mode_ = kList;
  std::int32_t boardId_ = -1;
  std::int32_t postId_ = -1;
  bool postLocal_ = false;
  std::string author_;
  std::string subject_;
  std::string body_;
  std::uint8_t writerReady_ = 0;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  std::int32_t ownPostCounter_ = kFirstLocalId;
  std::vector<Msg> posts_;
  ScrollBar scroll_{kRows, kListTrack};
};

}  // namespace windows
