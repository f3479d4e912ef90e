// The windows and popups over the game view: their order, which drawers each
// row calls, where the tooltip goes and how the text blocks hold.
#include "ui/game_windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/recording_frame_canvas.h"

namespace ui {
namespace {

using Log = std::vector<std::string>;

// Writes its drawers' calls into the canvas's log.
class FakeWindow final : public GameWindow {
 public:
  // The log is held by reference and shared with the canvas, so each window's calls and the
  // canvas's own text-block lines land in one ordered list.
  FakeWindow(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  // This is read on every Draw, so setting open to false after Put, as the first test does,
  // changes what the next Draw shows.
  bool IsOpen() const override { return open; }
  void DrawWindow() override { Note("window"); }
  void DrawButtons() override { Note("buttons"); }
  // The call is logged before the throw, so a failing window still shows its texts line, with the
  // end of its block after it.
  void DrawTexts() override {
    Note("texts");
    if (textsThrow) throw std::runtime_error("text");
  }
  void DrawContent() override { Note("content"); }
  void DrawTooltipFrame() override { Note("tooltip frame"); }
  void DrawTooltipText() override { Note("tooltip text"); }
  void DrawEdits() override { Note("edits"); }

  bool open = true;
  bool textsThrow = false;

 private:
  // Each line gets the window's name in front. The canvas's begin texts and end texts lines carry
  // no name, which is how the expected logs tell the two apart.
  void Note(const std::string& what) { log_.push_back(name_ + " " + what); }
  std::string name_;
  Log& log_;
};

class GameWindowsTest : public ::testing::Test {
 protected:
  // fakes_ owns every fake for the whole test and windows_ only gets its address. No fake is freed
  // during a test, so a row later set to nullptr leaves no dangling window. The returned reference
  // lets a test set open or textsThrow.
  FakeWindow& Put(GameWindows::Row row, const std::string& name) {
    fakes_.push_back(std::make_unique<FakeWindow>(name, canvas_.log));
    windows_.Attach(row, fakes_.back().get());
    return *fakes_.back();
  }
  // Clearing the log first makes each result hold the calls of one Draw only.
  Log Drawn() {
    canvas_.log.clear();
    windows_.Draw();
    return canvas_.log;
  }

  test_support::RecordingCanvas canvas_;
  // It is declared after canvas_ because members are built in declaration order and windows_ is
  // built from canvas_.
  GameWindows windows_{canvas_};
  std::vector<std::unique_ptr<FakeWindow>> fakes_;
};

TEST_F(GameWindowsTest, OpenWindowsAreDrawnInRowOrderAndAbsentOnesPassed) {
  // Attached back to front, with rows left empty and one closed.
  Put(GameWindows::kMessageBox, "message");
  Put(GameWindows::kTrade, "trade").open = false;
  Put(GameWindows::kBank, "bank");
  Put(GameWindows::kChest, "chest");
  Put(GameWindows::kQuest, "quest");
  // Only the window lines are kept. They come out in the reverse of the attaching order, so Draw
  // orders by row and not by Attach, and the closed trade row is passed over.
  Log panels;
  for (const std::string& line : Drawn())
    if (line.ends_with(" window")) panels.push_back(line);
  EXPECT_EQ(panels, (Log{"quest window", "chest window", "bank window", "message window"}));

  // Attaching nullptr empties the row, so nothing of the bank's is drawn.
  windows_.Attach(GameWindows::kBank, nullptr);
  for (const std::string& line : Drawn()) EXPECT_FALSE(line.starts_with("bank"));
}

TEST_F(GameWindowsTest, EachRowDrawsItsPartsWithTooltipAndTextBlocksInPlace) {
  // There are three common shapes: texts in their own block; the tooltip frame before the block
  // with its text inside it; and popups whose buttons come after the block.
  const Log plain = {"w window", "w buttons", "begin texts", "w texts", "end texts"};
  const Log tooltip = {"w window", "w buttons",      "w tooltip frame", "begin texts",
                       "w texts",  "w tooltip text", "end texts"};
  const Log popup = {"w window", "begin texts", "w texts", "end texts", "w buttons"};
  const struct {
    GameWindows::Row row;
    Log drawn;
  } cases[] = {
      {GameWindows::kQuest, plain},
      {GameWindows::kSocial, plain},
      {GameWindows::kLocker, tooltip},
      {GameWindows::kShop, tooltip},
      {GameWindows::kLearn, tooltip},
      {GameWindows::kPaperdoll, tooltip},
      {GameWindows::kTrade, tooltip},
      {GameWindows::kCrafter,
       {"w window", "w buttons", "begin texts", "w texts", "end texts", "w tooltip frame",
        "begin texts", "w tooltip text", "end texts"}},
      {GameWindows::kMusician, {"w window", "w buttons"}},
      {GameWindows::kCaptcha,
       {"w window", "w content", "w buttons", "begin texts", "w texts", "end texts", "w edits"}},
      {GameWindows::kVisualDoc, {"w window", "w content", "w buttons"}},
      {GameWindows::kHotkeys,
       {"w window", "w tooltip frame", "begin texts", "w texts", "w tooltip text", "end texts"}},
      {GameWindows::kMsgBoard, {"w window", "w buttons", "w edits"}},
      {GameWindows::kForm,
       {"w window", "w buttons", "begin texts", "w texts", "end texts", "w edits"}},
      {GameWindows::kAmountBox, popup},
      {GameWindows::kInputBox, popup},
      {GameWindows::kQuestion, popup},
      {GameWindows::kMessageBox, popup},
  };
  // Each row is attached alone, drawn and emptied again, so one Draw shows a single window's
  // sequence.
  for (const auto& c : cases) {
    // The trace puts the row's number in any failure message.
    SCOPED_TRACE(static_cast<int>(c.row));
    Put(c.row, "w");
    EXPECT_EQ(Drawn(), c.drawn);
    windows_.Attach(c.row, nullptr);
  }
}

TEST_F(GameWindowsTest, TextsThatCannotBeginAreSkippedWithTheEditsThatFollowThem) {
  // When the canvas refuses to begin a block, no end texts follows. The block's texts and tooltip
  // text are skipped, and so are the edits after them for the captcha and the form. The board has
  // no block and still draws its edits.
  canvas_.textsBegin = false;
  Put(GameWindows::kCaptcha, "captcha");
  Put(GameWindows::kShop, "shop");
  Put(GameWindows::kMsgBoard, "board");
  Put(GameWindows::kForm, "form");
  EXPECT_EQ(Drawn(), (Log{"shop window", "shop buttons", "shop tooltip frame", "begin texts",
                          "captcha window", "captcha content", "captcha buttons", "begin texts",
                          "board window", "board buttons", "board edits", "form window",
                          "form buttons", "begin texts"}));
}

TEST_F(GameWindowsTest, AFailingTextEndsItsBlockAndTheScreenGoesOn) {
  Put(GameWindows::kShop, "shop").textsThrow = true;
  Put(GameWindows::kCrafter, "crafter").textsThrow = true;
  Put(GameWindows::kForm, "form").textsThrow = true;
  // The question window does not throw, which shows the later rows are still drawn after the
  // failures.
  Put(GameWindows::kQuestion, "question");
  EXPECT_EQ(
      Drawn(),
      (Log{// The shop's tooltip text shares the failed block.
           "shop window", "shop buttons", "shop tooltip frame", "begin texts", "shop texts",
           "end texts",
           // The crafter's has a block of its own.
           "crafter window", "crafter buttons", "begin texts", "crafter texts", "end texts",
           "crafter tooltip frame", "begin texts", "crafter tooltip text", "end texts",
           // The block began, so the form's text boxes are drawn.
           "form window", "form buttons", "begin texts", "form texts", "end texts", "form edits",
           "question window", "begin texts", "question texts", "end texts", "question buttons"}));
}

}  // namespace
}  // namespace ui
