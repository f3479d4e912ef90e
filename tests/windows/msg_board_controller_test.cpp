/*
 * Drives the message board window through its list, read and writer modes. Messages are built as
 * the server sends them: a list holds the board number, a count, and posts whose fields end in
 * byte 255, and a post text is led by its 2-byte id. Presses go through MouseDown then MouseUp at
 * fixed points, and the edit boxes live in a shared ui::Edits. Every request is compared as a
 * recorded line, while a privilege callback and an own name feed writing and deleting.
 */
#include "windows/msg_board_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_fixtures.h"
#include "protocol/number_code.h"
#include "ui/edits.h"

namespace windows {
namespace {

using namespace fixtures;

// Ends each author, subject and text field, in list payloads and in sent posts alike.
constexpr char kEnd = static_cast<char>(255);
constexpr std::int32_t kX = MsgBoardController::kHome.x;
constexpr std::int32_t kY = MsgBoardController::kHome.y;
constexpr std::int32_t kBoard = 3;

std::string Number(std::uint32_t value, int width) {
  return protocol::NumberCode::EncodeNumber(value, width);
}

struct Post {
  std::uint32_t id;
  std::string author;
  std::string subject;
};

// A list message for a board: its number, the count it gives and the posts.
std::string List(std::int32_t board, std::int32_t count, const std::vector<Post>& posts) {
  std::string payload = Number(board, 1) + Number(count, 1);
  for (const Post& p : posts)
    payload += Number(p.id, 2) + kEnd + p.author + kEnd + p.subject + kEnd;
  return payload;
}

// A post's text as the server sends it: the 2-byte post id, then the text.
std::string Text(std::uint32_t id, const std::string& text) { return Number(id, 2) + text; }

// A point on list row r.
platform::Point Row(std::int32_t r) { return {kX + 300, kY + 50 + 16 * r}; }
// The action button's role follows the mode: it opens the writer from the list, sends from the
// writer, and deletes while reading.
constexpr platform::Point kAction{kX + 300, kY + 260};
constexpr platform::Point kDownArrow{kX + 455, kY + 235};

class MsgBoardTest : public ::testing::Test {
 protected:
  MsgBoardTest() {
    MsgBoardServices s;
    s.notices = {&popups_, &items_, fixtures::Text, Paired, [this] { log_.push_back("typing off"); }};
    s.requests = &recorder_.requests;
    s.edits = &edits_;
    s.sfx = &sfx_;
    // The filter stars out "darn" and leaves nothing of "xx".
    s.filterWords = [](std::string_view text) {
      // A subject the filter empties is still listed as ****, as the list test expects.
      if (text == "xx") return std::string();
      return text == "darn" ? std::string("****") : std::string(text);
    };
    s.ownName = [] { return std::string("zelda"); };
    s.privilege = [this] { return privilege_; };
    s.excludeQuests = [this] { log_.push_back("quests closed"); };
    board_ = std::make_unique<MsgBoardController>(std::move(s));
    // Registers the chat box, the edit the board must leave in place when it hides.
    edits_.Add(MsgBoardController::kChatBox, 0, 0, 0, 10, 10);
  }

  void Press(platform::Point at) {
    board_->MouseDown(at.x, at.y, false);
    board_->MouseUp();
  }
  // Each list replaces the posts held and opens the board.
  void Receive(const std::string& list) {
    board_->ClearPosts();
    board_->SetPosts(list);
    board_->Open(-1);
  }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }
  std::string Box() const {
    return popups_.message.open ? popups_.message.caption + " | " + popups_.message.text : "none";
  }
  // The first press opens the writer and the second sends what the boxes hold.
  void Write(const std::string& subject, const std::string& text) {
    Press(kAction);
    edits_.SetText(MsgBoardController::kSubjectBox, subject);
    edits_.SetText(MsgBoardController::kTextBox, text);
    Press(kAction);
  }

  world::ItemValues items_ = Items();
  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  ui::Edits edits_{0};
  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  std::int32_t privilege_ = 0;
  std::unique_ptr<MsgBoardController> board_;
};

TEST_F(MsgBoardTest, TheListReadsItsPosts) {
  struct Case {
    const char* name;
    std::string payload;
    std::vector<std::string> posts;
  };
  // A count above the posts present yields only the posts present; a lone board byte still opens
  // an empty list.
  const Case cases[] = {
      {"two posts, filtered",
       List(kBoard, 2, {{7, "zelda", "darn"}, {40000, "link", "xx"}}),
       {"7 zelda ****", "40000 link ****"}},
      {"count 2 with one post", List(kBoard, 2, {{7, "zelda", "hi"}}), {"7 zelda hi"}},
      {"one byte", Number(kBoard, 1), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Receive(c.payload);
    std::vector<std::string> posts;
    for (const Msg& p : board_->Posts())
      posts.push_back(std::to_string(p.id) + " " + p.author + " " + p.subject);
    EXPECT_EQ(posts, c.posts);
    EXPECT_TRUE(board_->IsOpen());
    EXPECT_EQ(board_->GetMode(), MsgBoardController::kList);
  }
  EXPECT_EQ(board_->BoardId(), kBoard);
  EXPECT_EQ(log_.front(), "quests closed");
}

TEST_F(MsgBoardTest, OpeningAPostAsksForItsTextOnce) {
  Receive(List(kBoard, 2, {{7, "zelda", "hi"}, {40000, "link", "yo"}}));
  Press(Row(1));
  EXPECT_EQ(board_->GetMode(), MsgBoardController::kRead);
  // Row 1 asks for post 40000's text on board 3; until it arrives, the text box holds text 274.
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(43, 9, {{2, kBoard}, {2, 40000}})}));
  EXPECT_EQ(edits_.GetText(MsgBoardController::kSubjectBox), "yo");
  EXPECT_EQ(edits_.GetText(MsgBoardController::kTextBox), "T274");

  board_->ShowPost(Text(40000, "hello there"));
  EXPECT_EQ(board_->Body(), "hello there");
  EXPECT_EQ(edits_.GetText(MsgBoardController::kTextBox), "hello there");

  // Back to the list: the boxes go; the text is known now.
  board_->Close();
  // Close while reading returns to the list instead of closing, and empties the boxes.
  EXPECT_TRUE(board_->IsOpen());
  EXPECT_EQ(edits_.GetText(MsgBoardController::kTextBox), "");
  Press(Row(1));
  // The text is kept with the post, so reopening it sends nothing more.
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(edits_.GetText(MsgBoardController::kTextBox), "hello there");
}

TEST_F(MsgBoardTest, PressesOutsideTheRowsOpenNothing) {
  std::vector<Post> posts;
  for (std::uint32_t i = 1; i <= 13; ++i) posts.push_back({i, "a", "s"});
  Receive(List(kBoard, 13, posts));
  Press({kX + 300, kY + 30});  // the title
  Press({kX + 300, kY + 240});  // below row 11
  EXPECT_EQ(board_->GetMode(), MsgBoardController::kList);
  // The pixels at y + 44, above Row(0)'s y + 50, still open post 1 on the row's right half.
  Press({kX + 460 - 14, kY + 44});  // the pixel rows above row 0, on its right half
  EXPECT_EQ(board_->PostId(), 1);
}

TEST_F(MsgBoardTest, TwelvePostsDoNotScrollThirteenDo) {
  for (const std::uint32_t count : {12u, 13u}) {
    std::vector<Post> posts;
    for (std::uint32_t i = 1; i <= count; ++i) posts.push_back({i, "a", "s"});
    Receive(List(kBoard, static_cast<std::int32_t>(count), posts));
    Press(kDownArrow);
    // Twelve rows fit, so 13 posts scroll one row with the thumb at the track's end, 152, and 12
    // do not scroll.
    EXPECT_EQ(board_->GetScrollTop(), count == 13 ? 1 : 0) << count;
    EXPECT_EQ(board_->GetThumbOffset(), count == 13 ? 152 : 0) << count;
  }
}

TEST_F(MsgBoardTest, AWrittenPostStandsFirstUnderALocalId) {
  Receive(List(kBoard, 1, {{7, "link", "hi"}}));
  // The subject is cut to 32 characters and the text to 1200. The post goes first under local id
  // 50001, and the board returns to the list.
  Write(std::string(40, 's'), std::string(1500, 't'));
  ASSERT_EQ(board_->Posts().size(), 2u);
  const Msg& mine = board_->Posts().front();
  EXPECT_EQ(mine.id, 50001);
  EXPECT_TRUE(mine.local);
  EXPECT_EQ(mine.author, "zelda");
  EXPECT_EQ(mine.subject, std::string(32, 's'));
  EXPECT_EQ(mine.body.size(), 1200u);
  EXPECT_EQ(board_->GetMode(), MsgBoardController::kList);
  const std::string sent = "43/6 " + Number(kBoard, 2) + kEnd + std::string(32, 's') + kEnd +
                           std::string(1200, 't') + kEnd;
  EXPECT_EQ(Sent(), (std::vector<std::string>{sent}));

  // The second own post; a third is refused.
  Write("b", "c");
  EXPECT_EQ(board_->Posts().front().id, 50002);
  Press(kAction);
  EXPECT_EQ(Box(), "P105a | P105b");
  EXPECT_EQ(board_->GetMode(), MsgBoardController::kList);
}

TEST_F(MsgBoardTest, SendingNeedsASubjectAndAText) {
  struct Case {
    std::string subject, text, box;
  };
  // An empty text is reported ahead of an empty subject: with both empty, the text's message
  // shows.
  const Case cases[] = {{"", "t", "P103a | P103b"}, {"s", "", "P104a | P104b"}, {"", "", "P104a | P104b"}};
  Receive(List(kBoard, 0, {}));
  for (const Case& c : cases) {
    popups_.CloseMessageBox();
    Press(kAction);
    edits_.SetText(MsgBoardController::kSubjectBox, c.subject);
    edits_.SetText(MsgBoardController::kTextBox, c.text);
    Press(kAction);
    EXPECT_EQ(Box(), c.box);
    EXPECT_EQ(board_->GetMode(), MsgBoardController::kWriter);
    board_->Close();
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MsgBoardTest, DeletingNeedsAPrivilegeAndNeverSendsALocalId) {
  Receive(List(kBoard, 1, {{40000, "link", "hi"}}));
  Write("s", "t");
  recorder_.sink.sent.clear();
  // Level 0: the button does nothing.
  Press(Row(1));
  Press(kAction);
  EXPECT_EQ(board_->GetMode(), MsgBoardController::kRead);
  EXPECT_EQ(board_->Posts().size(), 2u);

  privilege_ = 1;
  // At level 1 the delete request names the board and the post.
  Press(kAction);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(43, 9, {{2, kBoard}, {2, 40000}}),
                                              Request(43, 4, {{2, kBoard}, {2, 40000}})}));
  // Row 0 is now the own post; its delete removes it with no request, leaving the list empty.
  Press(Row(0));
  Press(kAction);
  EXPECT_TRUE(board_->Posts().empty());
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(MsgBoardTest, BoardZeroSendsNothing) {
  // Byte 0 is no digit: the board number decodes below 0.
  Receive(std::string(1, '\0') + Number(1, 1) + Number(5, 2) + kEnd + "a" + kEnd + "s" + kEnd);
  // Opening a post and writing both send nothing for a board below 0.
  Press(Row(0));
  Write("s", "t");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MsgBoardTest, TheBoxesFollowTheDraggedWindowWhichStopsAt146) {
  Receive(List(kBoard, 1, {{7, "link", "hi"}}));
  Press(Row(0));
  board_->MouseDown(kX + 100, kY + 5, false);
  board_->MouseMove(kX + 400, kY + 5);
  board_->MouseUp();
  // The window stops at x 146, and the subject box follows it, 144 px right of the corner.
  EXPECT_EQ(board_->Corner(), (platform::Point{146, kY}));
  edits_.First();
  while (!edits_.AtEnd() && edits_.CopyCurrent().id != MsgBoardController::kSubjectBox) edits_.Next();
  ASSERT_FALSE(edits_.AtEnd());
  EXPECT_EQ(edits_.CopyCurrent().x, 146 + 144);
}

TEST_F(MsgBoardTest, TheQuestBooksOpeningReturnsTheBoardToItsList) {
  Receive(List(kBoard, 1, {{7, "link", "hi"}}));
  Press(kAction);
  // Hiding for quests drops the writer and its boxes, returns to the list, and gives focus back to
  // the chat box, the only edit left.
  board_->HideForQuests();
  EXPECT_FALSE(board_->IsOpen());
  EXPECT_EQ(board_->GetMode(), MsgBoardController::kList);
  EXPECT_TRUE(edits_.HasFocus(MsgBoardController::kChatBox));
  EXPECT_EQ(edits_.Count(), 1);
}

}  // namespace
}  // namespace windows
