// The document viewer: where a picture opens, the pan by the pointer at
// twice its travel, the fading edge arrows and the window's drag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/visual_doc_controller.h"

namespace windows {
namespace {

using H = VisualDocController::Hint;

// Documents 1 to 3 load with fixed sizes; any other document returns (-1, -1), which Open treats
// as no picture.
class VisualDocControllerTest : public ::testing::Test {
 protected:
  VisualDocServices Services() {
    VisualDocServices s;
    s.createGraphics = [this] { log_.push_back("create"); };
    s.freeGraphics = [this] { log_.push_back("free"); };
    s.loadPicture = [this](std::int32_t document) {
      log_.push_back("load " + std::to_string(document));
      return document == 1 ? platform::Size{300, 200}
             : document == 2 ? platform::Size{600, 216}
             : document == 3 ? platform::Size{500, 400}
                             : platform::Size{-1, -1};
    };
    return s;
  }
  // Measured from the current corner, so the point follows the window when it is dragged.
  platform::Point At(int dx, int dy) const {
    return {doc_.Corner().x + dx, doc_.Corner().y + dy};
  }

  std::vector<std::string> log_;
  VisualDocController doc_{Services()};
};

// The viewer shows 352 by 216. A smaller picture is centred: 300 by 200 gets (26, 8). A larger one
// starts at its middle: 600 wide gives (600 − 352) / 2 = 124 and 400 high gives (400 − 216) / 2 =
// 92. Each side that can pan starts its arrow timer at 18.
TEST_F(VisualDocControllerTest, APictureOpensCentredOrAtItsMiddle) {
  const struct {
    int document;
    platform::Point offset;
    bool across, down;
    std::int16_t top, bottom, left, right;
  } cases[] = {
      {1, {26, 8}, false, false, 0, 0, 0, 0},
      {2, {124, 0}, true, false, 0, 0, 18, 18},
      {3, {74, 92}, true, true, 18, 18, 18, 18},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(doc_.Open(c.document));
    EXPECT_TRUE(doc_.IsOpen());
    EXPECT_EQ(doc_.Offset(), c.offset) << c.document;
    EXPECT_EQ(doc_.PansAcross(), c.across) << c.document;
    EXPECT_EQ(doc_.PansDown(), c.down) << c.document;
    EXPECT_EQ(doc_.HintTimer(H::kTop), c.top) << c.document;
    EXPECT_EQ(doc_.HintTimer(H::kBottom), c.bottom) << c.document;
    EXPECT_EQ(doc_.HintTimer(H::kLeft), c.left) << c.document;
    EXPECT_EQ(doc_.HintTimer(H::kRight), c.right) << c.document;
  }
}

// A failed Open keeps the picture, its size and its offset, yet still logs create before load 7.
TEST_F(VisualDocControllerTest, AMissingPictureLeavesTheWindowAsItWas) {
  EXPECT_FALSE(doc_.Open(7));
  EXPECT_FALSE(doc_.IsOpen());
  ASSERT_TRUE(doc_.Open(2));
  for (int i = 0; i < 5; ++i) doc_.Tick();
  log_.clear();
  EXPECT_FALSE(doc_.Open(7));
  EXPECT_TRUE(doc_.IsOpen());
  EXPECT_EQ(doc_.PictureSize(), (platform::Size{600, 216}));
  EXPECT_EQ(doc_.Offset(), (platform::Point{124, 0}));
  // The timers are cleared before the load is tried.
  EXPECT_EQ(doc_.HintTimer(H::kLeft), 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"create", "load 7"}));
  doc_.Close();
  EXPECT_FALSE(doc_.IsOpen());
  EXPECT_EQ(log_.back(), "free");
}

// After 18 ticks all timers are 0. The pointer moving 10 left pans the picture 20 the other way,
// from 124 to 144, and sets the left arrow's timer to 4. Larger moves are clamped to 0 and 248.
TEST_F(VisualDocControllerTest, PanningMovesThePictureTwiceThePointersTravel) {
  ASSERT_TRUE(doc_.Open(2));
  for (int i = 0; i < 18; ++i) doc_.Tick();
  const platform::Point press = At(200, 100);
  doc_.MouseDown(press.x, press.y, false);
  doc_.MouseMove(press.x - 10, press.y + 30);
  EXPECT_EQ(doc_.Offset(), (platform::Point{144, 0}));  // it cannot pan down
  EXPECT_EQ(doc_.HintTimer(H::kLeft), 4);
  EXPECT_EQ(doc_.HintTimer(H::kRight), 0);
  EXPECT_EQ(doc_.HintTimer(H::kBottom), 0);
  doc_.MouseMove(press.x + 100, press.y);
  EXPECT_EQ(doc_.Offset().x, 0);
  EXPECT_EQ(doc_.HintTimer(H::kRight), 4);
  EXPECT_TRUE(doc_.HintAtEnd(H::kRight));
  EXPECT_FALSE(doc_.HintAtEnd(H::kLeft));
  doc_.MouseMove(press.x - 500, press.y);
  EXPECT_EQ(doc_.Offset().x, 248);  // 600 − 352
  EXPECT_TRUE(doc_.HintAtEnd(H::kLeft));
  // The window never moved while the picture did.
  EXPECT_EQ(doc_.Corner(), VisualDocController::kHome);
  doc_.MouseUp();
  // After the release, moves no longer pan.
  doc_.MouseMove(press.x, press.y);
  EXPECT_EQ(doc_.Offset().x, 248);
}

// Five ticks take the left timer from 18 to 13; ticks while closed leave it there, and it never
// goes below 0.
TEST_F(VisualDocControllerTest, TheArrowsFadeOnlyWhileOpen) {
  ASSERT_TRUE(doc_.Open(2));
  for (int i = 0; i < 5; ++i) doc_.Tick();
  EXPECT_EQ(doc_.HintTimer(H::kLeft), 13);
  doc_.Close();
  doc_.Tick();
  EXPECT_EQ(doc_.HintTimer(H::kLeft), 13);
  ASSERT_TRUE(doc_.Open(2));
  for (int i = 0; i < 30; ++i) doc_.Tick();
  EXPECT_EQ(doc_.HintTimer(H::kLeft), 0);
}

// A 300 by 200 picture cannot pan, so a press inside its viewer drags the window. The corner stays
// between (10, 8) and (223, 18).
TEST_F(VisualDocControllerTest, TheWindowDragsWhereThePictureCannotPan) {
  ASSERT_TRUE(doc_.Open(1));
  const struct {
    platform::Point grab, to, corner;
  } cases[] = {
      {{100, 100}, {900, 900}, {223, 18}},   // in the viewer of a small picture
      {{5, 5}, {-100, -100}, {10, 8}},       // on the frame
      {{5, 5}, {60, 15}, {60, 15}},
  };
  for (const auto& c : cases) {
    const platform::Point p = At(c.grab.x, c.grab.y);
    doc_.MouseDown(p.x, p.y, false);
    doc_.MouseMove(c.to.x + c.grab.x, c.to.y + c.grab.y);
    EXPECT_EQ(doc_.Corner(), c.corner);
    doc_.MouseUp();
  }
  // For a picture that pans, a press on the frame at (5, 5) still drags the window: the corner
  // moves 20 to 80 and the offset stays 124.
  ASSERT_TRUE(doc_.Open(2));
  const platform::Point frame = At(5, 5);
  doc_.MouseDown(frame.x, frame.y, false);
  doc_.MouseMove(frame.x + 20, frame.y);
  EXPECT_EQ(doc_.Corner().x, 80);
  EXPECT_EQ(doc_.Offset().x, 124);
  doc_.MouseUp();
  const platform::Point close = At(200, 283);
  doc_.MouseMove(close.x, close.y);
  EXPECT_TRUE(doc_.CloseHover());
}

}  // namespace
}  // namespace windows
