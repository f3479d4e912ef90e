/*
 * Checks that EditCanvas draws the boxes of an Edits list onto a 640x480 screen cleared to
 * kGround: backgrounds, password stars, the caret, wrapped and scrolled multi-line text, the
 * strength meter and length counter, and the hand-over to the board's own texts. The fixture
 * writes a resource module holding BoxGraphic under EditCanvas::kGraphic, then builds config,
 * vault, transfers and the canvas in that order and loads the graphic. Because each piece of the
 * graphic has its own colour, a screen pixel shows which piece was copied there; tests read pixels
 * back through Changed, AllOf and SameBlock and measure text in the drawing's font.
 */
#include "ui/edit_canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/file_controller.h"
#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "platform/random_source.h"
#include "support/temp_folder.h"
#include "support/test_pictures.h"
#include "support/working_directory.h"

namespace ui {
namespace {

using platform::Pixel;
using platform::Rect;
using platform::Surface;

// The screen is cleared to this before each drawing, so any other pixel was drawn.
constexpr Pixel kGround = 0x202020;
// The colours of our own box graphic, one per piece.
constexpr Pixel kBack = 0x3050A0;
constexpr Pixel kEnd = 0xA05030;
constexpr Pixel kCaretInk = 0xF0F0F0;
constexpr Pixel kFrame = 0x808000;
constexpr Pixel kTrack = 0x00C000;
// One colour per bar row, 0x1000FF for row 0 up to 0x6000FF for row 10, so the meter test can tell
// which row was copied.
constexpr Pixel BarColour(int row) {
  return 0x100000 * static_cast<Pixel>(row / 2 + 1) | 0xFF;
}
constexpr platform::Colour kTextColour = platform::RgbColour(250, 250, 250);

// The box graphic as a theme would draw it, with each piece in its own colour
// and black (the colour key) between the pieces.
Surface BoxGraphic() {
  // Pieces of the 410x20 picture: background at x 0-295, end 297-300, a 2x10 caret at 302,2, frame
  // 313-362, a 40 px one-row track at 321,1 and six 40 px bars on rows 0 to 10 at x 370; each
  // rectangle is left, top, right, bottom with the right and bottom edges outside it.
  Surface s(410, 20);
  s.Fill({0, 0, 295, 20}, kBack);
  s.Fill({297, 0, 300, 20}, kEnd);
  s.Fill({302, 2, 304, 12}, kCaretInk);
  s.Fill({313, 0, 362, 19}, kFrame);
  s.Fill({321, 1, 361, 2}, kTrack);
  for (int row = 0; row <= 10; row += 2) s.Fill({370, row, 410, row + 1}, BarColour(row));
  return s;
}

// The board's own texts, drawn by the game windows.
class CountingBoardTexts : public MsgBoardTextsService {
 public:
  // Counts how often the canvas hands the board's texts over.
  void DrawMsgBoardTexts() override { ++calls; }
  int calls = 0;
};

class EditCanvasTest : public ::testing::Test {
 protected:
  // The files are written before config_ and vault_ exist, and the canvas loads the graphic at
  // once; the screen is cleared last so nothing from loading stays on it. With withGraphic false
  // no module is written at all.
  explicit EditCanvasTest(bool withGraphic = true) : cwd_(folder_.Path()) {
    folder_.Write("config/setup.ini", "");
    if (withGraphic) {
      modulekit::ResourceModuleWriter writer;
      writer.AddBitmap(EditCanvas::kGraphic, modulekit::EncodeDib(BoxGraphic(), {24}));
      // The graphics file's folder is created first so the writer has somewhere to write.
      const std::filesystem::path path = files_.GraphicsFilePath(EditCanvas::kGraphicsFile);
      std::filesystem::create_directories(path.parent_path());
      EXPECT_TRUE(writer.Write(path));
    }
    config_ = std::make_unique<core::Config>(core::Config::Mode::Client, folder_.Path());
    vault_ = std::make_unique<graphics::GfxVault>(*config_, files_);
    transfers_ = std::make_unique<graphics::GfxTransfers>(*config_);
    canvas_ = std::make_unique<EditCanvas>(edits_, fonts_, screen_, blender_, *vault_, *transfers_,
                                           &boardTexts_);
    canvas_->LoadGraphics();
    screen_.Clear(kGround);
  }

  // Measures in the drawing's font.
  int Width(std::string_view text) {
    fonts_.SetSize(EditCanvas::kFontSize);
    fonts_.SetFace(EditCanvas::kFontFace);
    Surface scratch(1, 1);
    EXPECT_TRUE(fonts_.BeginTextOn(scratch));
    const int width = fonts_.TextWidth(text);
    fonts_.EndText();
    return width;
  }
  int LineHeight() {
    Surface scratch(1, 1);
    fonts_.SetSize(EditCanvas::kFontSize);
    fonts_.SetFace(EditCanvas::kFontFace);
    EXPECT_TRUE(fonts_.BeginTextOn(scratch));
    const int height = fonts_.TextHeight("T");
    fonts_.EndText();
    return height;
  }
  // Adds a box in the text colour and the caret's phase on.
  void AddBox(std::int32_t id, std::int32_t group, int x, int y, int width, int height = 20) {
    edits_.Add(id, group, x, y, width, height);
    edits_.SetColor(id, kTextColour);
  }
  // A tick flips the caret phase, so at most one is needed to turn it on.
  void ShowCaret() {
    if (!edits_.CaretPhase()) edits_.Tick();
  }
  // The smallest rectangle holding every pixel that differs from kGround.
  Rect Changed() const { return testpictures::ChangedBox(screen_, kGround); }
  bool AllOf(const Rect& r, Pixel p) const {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (screen_.GetPixel(x, y) != p) return false;
    return true;
  }
  // Compares block a with the block of the same size whose top-left corner is b.
  bool SameBlock(const Rect& a, platform::Point b) const {
    for (int y = 0; y < a.Height(); ++y)
      for (int x = 0; x < a.Width(); ++x)
        if (screen_.GetPixel(a.left + x, a.top + y) != screen_.GetPixel(b.x + x, b.y + y))
          return false;
    return true;
  }

  // Order matters: cwd_ takes folder_'s path, files_ takes random_, blender_ and fonts_ take
  // screen_; the unique_ptrs are filled in the constructor body in the order each needs the one
  // before.
  test_support::TempFolder folder_;
  test_support::WorkingDirectory cwd_;
  platform::SeededRandom random_{1};
  core::FileController files_{random_};
  std::unique_ptr<core::Config> config_;
  std::unique_ptr<graphics::GfxVault> vault_;
  std::unique_ptr<graphics::GfxTransfers> transfers_;
  Surface screen_{640, 480};
  graphics::ExtBlts blender_{screen_};
  graphics::Fonts fonts_{true, screen_};
  Edits edits_{0};
  CountingBoardTexts boardTexts_;
  std::unique_ptr<EditCanvas> canvas_;
};

class EditCanvasWithoutGraphicTest : public EditCanvasTest {
 protected:
  EditCanvasWithoutGraphicTest() : EditCanvasTest(false) {}
};

TEST_F(EditCanvasTest, LoadsTheBoxGraphicOfGraphicsFileTwo) {
  const Surface expected = BoxGraphic();
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 410; ++x)
      ASSERT_EQ(canvas_->Graphic().GetPixel(x, y), expected.GetPixel(x, y)) << x << "," << y;
}

// Text starts 5,3 inside the box at 10,20, so every change lies within 15,23 and the width of
// "Text"; the missing graphic adds nothing.
TEST_F(EditCanvasWithoutGraphicTest, WithoutTheGraphicTheBoxesStillDrawTheirTexts) {
  AddBox(1, kGroupMenu, 10, 20, 100);
  edits_.SetText(1, "Text");
  canvas_->DrawGroup(kGroupAll);
  // Nothing of the black graphic shows; only the text does.
  const Rect changed = Changed();
  ASSERT_FALSE(changed.IsEmpty());
  EXPECT_TRUE(changed.Within(Rect::FromSize(15, 23, Width("Text"), 20)));
}

// Box 1, 100 px wide at x 10, gets background from 10 to 107 and the 3 px end piece at 107-110.
// Box 4 is hidden and the chat line has its background turned off.
TEST_F(EditCanvasTest, BackgroundsOfTheRequestedGroup) {
  AddBox(1, kGroupMenu, 10, 20, 100);
  AddBox(kEditChatLine, kGroupPanel, 120, 309, 470);
  AddBox(kEditInput, kGroupPanel, 100, 200, 470);
  AddBox(4, kGroupMenu, 10, 60, 100);
  edits_.SetDrawBackground(kEditChatLine, false);
  edits_.SetVisible(4, false);

  canvas_->DrawBackgrounds(kGroupMenu);
  EXPECT_TRUE(AllOf({10, 20, 107, 40}, kBack));
  EXPECT_TRUE(AllOf({107, 20, 110, 40}, kEnd));
  EXPECT_EQ(Changed(), (Rect{10, 20, 110, 40}));  // the invisible box is not drawn

  screen_.Clear(kGround);
  canvas_->DrawBackgrounds(kGroupPanel);
  // A box wider than the graphic: 295 pixels of background and the end piece at its right edge.
  EXPECT_TRUE(AllOf({100, 200, 395, 220}, kBack));
  // 395 = 100 + 295, the end of the copied background; from there to the end piece at 570 - 3 =
  // 567 the ground stays.
  EXPECT_TRUE(AllOf({395, 200, 567, 220}, kGround));
  EXPECT_TRUE(AllOf({567, 200, 570, 220}, kEnd));
  EXPECT_EQ(Changed(), (Rect{100, 200, 570, 220}));  // the chat line has no background

  screen_.Clear(kGround);
  canvas_->DrawBackgrounds(kGroupAll);
  EXPECT_EQ(Changed(), (Rect{10, 20, 570, 220}));
}

// For each password, a fresh Edits and canvas with no board texts draw only the meter of a box at
// 300,100, 242 by 20.
TEST_F(EditCanvasTest, TheStrengthMeterShowsFourPixelsAPointFromTheBandsRow) {
  struct Case {
    std::string password;
    int strength;
  };
  const Case cases[] = {{"", 0}, {"abc", 1}, {"Abcdefg1", 5}, {"Aa1!" + std::string(20, 'b'), 10}};
  for (const Case& row : cases) {
    Edits edits(0);
    EditCanvas canvas(edits, fonts_, screen_, blender_, *vault_, *transfers_, nullptr);
    canvas.LoadGraphics();
    screen_.Clear(kGround);
    edits.Add(kEditNewPassword, kGroupMenu, 300, 100, 242, 20);
    edits.SetDrawBackground(kEditNewPassword, false);
    edits.SetStrengthMeter(kEditNewPassword, true);
    edits.SetText(kEditNewPassword, row.password);
    ASSERT_EQ(Edits::PasswordStrength(row.password), row.strength);
    canvas.DrawBackgrounds(kGroupMenu);

    // The bar starts 46 px left of the box's right edge and 3 px above its bottom, at 496,117;
    // each point adds 4 px, so strength 10 fills the whole 40 px track.
    const int barX = 300 + 242 - 46;
    const int barY = 100 + 20 - 3;
    const int bar = 4 * row.strength;
    // The bar's colour is bar row 2 * min(strength / 2, 5): strength 5 takes row 4 and strength 10
    // row 10; what the bar leaves of the track keeps the track colour.
    EXPECT_TRUE(
        AllOf({barX, barY, barX + bar, barY + 1}, BarColour(2 * std::min(row.strength / 2, 5))))
        << row.password;
    EXPECT_TRUE(AllOf({barX + bar, barY, barX + 40, barY + 1}, kTrack)) << row.password;
    // The frame is blended faintly over the ground at alpha 25.
    const int frameX = 300 + 242 - 51;
    const Pixel ground = kGround & 0xFF;
    const Pixel frameGreen = (kFrame >> 8) & 0xFF;
    // Green of the ground is 0x20 = 32 and of the frame 0x80 = 128, so 32 + 25 * 96 / 256 = 32 + 9
    // = 41 with integer division.
    const Pixel blendedGreen = ground + 25 * (frameGreen - ground) / 256;
    EXPECT_EQ((screen_.GetPixel(frameX, 101) >> 8) & 0xFF, blendedGreen);
  }
}

// The password box and a plain box holding six stars must come out pixel for pixel the same, which
// shows one star per character.
TEST_F(EditCanvasTest, APasswordShowsOneStarPerCharacter) {
  AddBox(kEditLoginPassword, kGroupMenu, 10, 100, 141);
  AddBox(kEditAccount, kGroupMenu, 10, 200, 141);
  edits_.SetDrawBackground(kEditLoginPassword, false);
  edits_.SetDrawBackground(kEditAccount, false);
  edits_.SetPassword(kEditLoginPassword, true);
  edits_.SetText(kEditLoginPassword, "secret");
  edits_.SetText(kEditAccount, "******");
  canvas_->DrawGroup(kGroupMenu);
  ASSERT_NE(Changed(), (Rect{}));
  EXPECT_TRUE(SameBlock({10, 100, 151, 120}, {10, 200}));
  // The drawn stars are six wide, not the width of the real text.
  const Rect stars = testpictures::ChangedBox(screen_, kGround);
  EXPECT_LE(stars.right, 15 + Width("******"));
}

// Box 2, added last, has the focus; its caret goes 7 px past the box's left and 5 px down, at 40 +
// 7 + width of "Hello", 95, as the 2x10 caret block.
TEST_F(EditCanvasTest, TheCaretFollowsTheTextOfTheFocusedBox) {
  AddBox(1, kGroupMenu, 40, 50, 141);
  AddBox(2, kGroupMenu, 40, 90, 141);
  edits_.SetText(1, "First");
  edits_.SetText(2, "Hello");
  ShowCaret();
  canvas_->DrawGroup(kGroupMenu);
  ASSERT_TRUE(canvas_->CaretShown());
  const platform::Point caret{40 + 7 + Width("Hello"), 90 + 5};
  EXPECT_EQ(canvas_->CaretPosition(), caret);
  EXPECT_TRUE(AllOf(Rect::FromSize(caret.x, caret.y, 2, 10), kCaretInk));

  // No caret in the hidden phase, with input off, or in a disabled box.
  for (const auto& hide : std::vector<std::function<void()>>{
           [&] { edits_.Tick(); }, [&] { edits_.SetInputEnabled(false); },
           [&] { edits_.SetEnabled(2, false); }}) {
    // Each pass first restores input, enabling and the shown phase, then applies one hiding step,
    // so each step is tested alone.
    edits_.SetInputEnabled(true);
    edits_.SetEnabled(2, true);
    ShowCaret();
    hide();
    canvas_->DrawGroup(kGroupMenu);
    EXPECT_FALSE(canvas_->CaretShown());
  }
}

// CaretShown reflects the latest pass only, so a pass that cannot start its text clears it.
TEST_F(EditCanvasTest, APassWhoseTextsCannotBeDrawnShowsNoCaretOfAnEarlierPass) {
  AddBox(1, kGroupMenu, 40, 50, 141);
  edits_.SetText(1, "Hello");
  ShowCaret();
  canvas_->DrawGroup(kGroupMenu);
  ASSERT_TRUE(canvas_->CaretShown());
  // An off-screen surface without pixels: no text pass can start on it.
  screen_ = Surface();
  canvas_->DrawGroup(kGroupMenu);
  EXPECT_FALSE(canvas_->CaretShown());
}

// A 60-character text overflows the 141 - 18 = 123 px limit; the canvas keeps the characters from
// the one whose prefix width first reaches the excess. If each "m" were 13 px, 60 would be 780,
// the excess 657, a 51-character prefix (663) reaches it, and the shown end is the last 10
// characters, 130 px.
TEST_F(EditCanvasTest, ATextWiderThanItsBoxShowsItsEndFromTheCharacterThatReachesTheExcess) {
  const int width = 141;
  const int limit = width - 18;
  // Letters whose ink overhangs their advance ("w", "f", "y" in Liberation
  // Sans), one that does not, and kerned pairs.
  for (const std::string unit : {"w", "m", "f", "y", "AVAWTo"}) {
    SCOPED_TRACE(unit);
    std::string text;
    while (text.size() < 60) text += unit;
    edits_.RemoveAll();
    AddBox(1, kGroupMenu, 10, 20, width);
    edits_.SetText(1, text);
    ShowCaret();
    canvas_->DrawGroup(kGroupMenu);
    // The characters up to the one that reaches the excess, measured as they
    // are drawn; that character is still drawn.
    const int excess = Width(text) - limit;
    // reaching counts characters up to and including the one that reaches the excess, so index
    // reaching - 1 is that character.
    std::size_t reaching = 1;
    while (Width(text.substr(0, reaching)) < excess) ++reaching;
    const std::string shown = text.substr(reaching - 1);
    EXPECT_EQ(canvas_->CaretPosition().x, 10 + 7 + Width(shown));
    // So the end fills the box, and beyond its first character stays in it,
    // but for the ink of the letter where the cut falls ("f" overhangs by a
    // pixel).
    EXPECT_GE(Width(shown), limit);
    EXPECT_LE(Width(shown.substr(1)), limit + 1);
  }
}

// Typing "abc" starts the countdown at 2; the counter "3/16", 55 px left of the right edge, shows
// on ticks 0 and 1 and is gone after the second tick, while the strength word stays throughout.
TEST_F(EditCanvasTest, TheLengthCounterShowsForTwoSlowTicksAfterTyping) {
  AddBox(kEditNewPassword, kGroupMenu, 300, 100, 242);
  edits_.SetDrawBackground(kEditNewPassword, false);
  edits_.SetPassword(kEditNewPassword, true);
  edits_.SetStrengthMeter(kEditNewPassword, true);
  edits_.SetMaxLength(kEditNewPassword, 16);
  edits_.TypeText("abc");
  const std::string counter = "3/16";
  const Rect counterArea = Rect::FromSize(300 + 242 - 55 - Width(counter), 100, Width(counter), 20);
  // The strength word of 3 letters, centred 27 pixels from the right edge.
  const Rect wordArea = Rect::FromSize(300 + 242 - 27 - Width("weak") / 2, 100, Width("weak"), 20);
  auto inked = [&](const Rect& area) {
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (screen_.GetPixel(x, y) != kGround) return true;
    return false;
  };
  for (int ticks = 0; ticks <= 2; ++ticks) {
    screen_.Clear(kGround);
    canvas_->DrawGroup(kGroupMenu);
    EXPECT_EQ(inked(counterArea), ticks < 2) << ticks;
    EXPECT_TRUE(inked(wordArea)) << ticks;
    edits_.Tick();
  }
}

TEST_F(EditCanvasTest, AMultiLineBoxWrapsAtBlanksAndLineBreaks) {
  const int width = Width("aaa bbb c") + 18;
  AddBox(kEditBoardText, kGroupBoard, 50, 60, width, 170);
  edits_.SetMultiLine(kEditBoardText, true);
  edits_.SetText(kEditBoardText, "aaa bbb ccc");
  edits_.SetScroll(kEditBoardText, 0);
  edits_.Focus(kEditBoardText);
  edits_.TypeText("\rdd");  // typing returns to the end of the text
  ShowCaret();
  canvas_->DrawGroup(kGroupBoard);
  const int step = LineHeight() + 3;
  EXPECT_EQ(edits_.GetLineCount(kEditBoardText), 3);  // "aaa bbb ", "ccc", "dd"
  EXPECT_EQ(edits_.GetVisibleLines(kEditBoardText), (170 - LineHeight()) / step + 1);
  EXPECT_EQ(edits_.GetTopLine(kEditBoardText), 0);
  EXPECT_EQ(canvas_->CaretPosition(), (platform::Point{50 + 7 + Width("dd"), 60 + 5 + 2 * step}));
  // Drawing the board group hands the board texts over exactly once.
  EXPECT_EQ(boardTexts_.calls, 1);
}

// Each case sets the line count and visible lines by hand and ticks once to show the caret, so
// only the caret's placement is under test.
TEST_F(EditCanvasTest, TheMultiLineCaret) {
  const int step = LineHeight() + 3;
  struct Case {
    const char* name;
    std::string text;
    std::int32_t scroll;
    int caretX;
    int caretLine;
  };
  const Case cases[] = {
      {"after a closing break: the next line, after the line before it", "ab\r", 0, Width("ab"), 1},
      {"an empty box: the first line", "", 0, 0, 0},
      {"scrolled: the first line's height", "a\rb\rc", 1, Width("c"), 0},
  };
  for (const Case& row : cases) {
    Edits edits(0);
    EditCanvas canvas(edits, fonts_, screen_, blender_, *vault_, *transfers_, nullptr);
    edits.Add(kEditBoardText, kGroupBoard, 50, 60, 431, 30);
    edits.SetMultiLine(kEditBoardText, true);
    edits.SetText(kEditBoardText, row.text);
    edits.SetLineCount(kEditBoardText, 3);
    edits.SetVisibleLines(kEditBoardText, 1);
    edits.SetScroll(kEditBoardText, row.scroll);
    edits.Tick();
    canvas.DrawGroup(kGroupBoard);
    ASSERT_TRUE(canvas.CaretShown()) << row.name;
    EXPECT_EQ(canvas.CaretPosition(),
              (platform::Point{50 + 7 + row.caretX, 60 + 5 + row.caretLine * step}))
        << row.name;
  }
}

TEST_F(EditCanvasTest, ScrollingShowsEarlierLinesAndSetTextShowsTheFirst) {
  const int step = LineHeight() + 3;
  // Room for two lines counted as visible; the drawing shows one more.
  const int height = LineHeight() + 2 * step;
  AddBox(kEditBoardText, kGroupBoard, 50, 60, 431, height);
  edits_.SetMultiLine(kEditBoardText, true);
  edits_.SetText(kEditBoardText, "l1\rl2\rl3\rl4\rl5\rl6");
  canvas_->DrawGroup(kGroupBoard);
  EXPECT_EQ(edits_.GetLineCount(kEditBoardText), 6);
  EXPECT_EQ(edits_.GetTopLine(kEditBoardText), 0);  // the start of the text
  edits_.SetScroll(kEditBoardText, 0);
  canvas_->DrawGroup(kGroupBoard);
  EXPECT_EQ(edits_.GetTopLine(kEditBoardText), 3);  // the end: lines 4 to 6
  edits_.ScrollUp(kEditBoardText);
  canvas_->DrawGroup(kGroupBoard);
  EXPECT_EQ(edits_.GetTopLine(kEditBoardText), 2);
  edits_.SetPendingScroll(kEditBoardText, 10000);
  canvas_->DrawGroup(kGroupBoard);
  EXPECT_EQ(edits_.GetScroll(kEditBoardText), 4);
}

// Neither the menu group nor kGroupAll hands the board texts over; only kGroupBoard does.
TEST_F(EditCanvasTest, OnlyTheBoardsGroupDrawsTheBoardsTexts) {
  AddBox(1, kGroupMenu, 10, 20, 100);
  canvas_->DrawGroup(kGroupMenu);
  canvas_->DrawGroup(kGroupAll);
  EXPECT_EQ(boardTexts_.calls, 0);
  canvas_->DrawGroup(kGroupBoard);
  EXPECT_EQ(boardTexts_.calls, 1);
}

}  // namespace
}  // namespace ui
