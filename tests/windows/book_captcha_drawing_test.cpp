// The book, the document viewer and the captcha drawn in their rows of the
// game windows over the sample graphics with the fonts pinned and a fixed
// random source, as golden pictures; and the captcha data file of the sample
// set read into the two pictures. support/goldens.h tells how to renew them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/file_controller.h"
#include "graphics/captcha_data.h"
#include "graphics/gfx_controller.h"
#include "graphics/module_cache_loader.h"
#include "platform/random_source.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "support/words_left_clear.h"
#include "themes/file_themes.h"
#include "ui/edits.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_windows.h"
#include "windows/book_controller.h"
#include "windows/book_graphics.h"
#include "windows/captcha_controller.h"
#include "windows/captcha_graphics.h"
#include "windows/visual_doc_controller.h"
#include "windows/visual_doc_graphics.h"

namespace windows {
namespace {

// kSums names the stored checksum list and kPictures the picture set; Golden passes both to
// Goldens::Matches.
constexpr char kSums[] = "tests/windows/golden/book_captcha_goldens.txt";
constexpr char kPictures[] = "book_captcha_goldens";
// The screen is filled with this colour before each draw, so any pixel still holding it was left
// undrawn; the pixel checks in the document tests rely on this.
constexpr platform::Pixel kScreen = 0x304050;

class BookCaptchaDrawingTest : public test_support::SampleDataSuite {
 protected:
  // Fonts are pinned before the sample data suite sets up, so every golden is drawn with the same
  // glyphs.
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  BookCaptchaDrawingTest() {
    // The game graphics are created and loaded before the three drawings are attached to their
    // window rows.
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    windows_.Attach(ui::GameWindows::kBook, &bookDrawing_);
    windows_.Attach(ui::GameWindows::kVisualDoc, &docDrawing_);
    windows_.Attach(ui::GameWindows::kCaptcha, &captchaDrawing_);
  }
  void SetUp() override {
    // Each test stops here when the pinned fonts are missing, because every golden would fail
    // without them.
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  // Clears the shared screen and draws all attached windows into it, then returns a reference to
  // that screen. A reference kept from an earlier call therefore shows the latest picture.
  const platform::Surface& Draw() {
    screen_.Clear(kScreen);
    windows_.Draw();
    return screen_;
  }
  // The captcha glyphs come from data file 13 of the file controller.
  std::filesystem::path CaptchaFile() const { return files_.DataFilePath(13); }
  bool Golden(const char* name) {
    return test_support::Goldens::Matches(kSums, kPictures, name, Draw());
  }

  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  graphics::ModuleCacheLoader loader_{stack_.modules, stack_.transfers};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  ui::GameWindows windows_{canvas_};
  WindowGraphicsServices sources_{
      canvas_, theme_, loader_, [this] { return gfx_.Interface(); }, [this] { return gfx_.Game(); },
      {}};
  // A fixed seed makes the captcha's random picks repeat from run to run, which the goldens depend
  // on.
  platform::SeededRandom random_{7};
  core::FileController files_{random_};
  ui::Edits edits_{platform::Colour{0}};

  BookController book_;
  BookGraphics bookDrawing_{book_, sources_};
  // Members are built in declaration order. doc_ must exist before docDrawing_, which is given
  // doc_, so doc_'s lambdas reach the drawing through this pointer and are only called once both
  // exist. The captcha pair below is built the same way.
  VisualDocGraphics* docGraphics_ = &docDrawing_;
  VisualDocController doc_{VisualDocServices{
      [this] { docGraphics_->Create(); },
      [this] { docGraphics_->Free(); },
      [this](std::int32_t document) { return docGraphics_->LoadPicture(document); },
      {}}};
  VisualDocGraphics docDrawing_{doc_, sources_};
  CaptchaGraphics* captchaGraphics_ = &captchaDrawing_;
  // The services are filled in by a lambda called on the spot, so the controller can be built as a
  // member initializer.
  CaptchaController captcha_{[this] {
    CaptchaServices s;
    s.random = &random_;
    s.edits = &edits_;
    s.createGraphics = [this] { captchaGraphics_->Create(); };
    s.freeGraphics = [this] { captchaGraphics_->Free(); };
    // Whether Open finds glyphs depends on the drawing loading the captcha data file.
    s.glyphsReady = [this] { return captchaGraphics_->Load(CaptchaFile()); };
    return s;
  }()};
  CaptchaGraphics captchaDrawing_{captcha_, sources_};
};

TEST_F(BookCaptchaDrawingTest, TheBookWithItsIconBulletsAndScrolledList) {
  // Seven texts and 5; then twenty entries, one of them empty, followed by a single scroll down.
  book_.Open({"Aldo", "Second text", "Third", "Fourth", "Mage", "Fifth", "Sixth"}, 5);
  for (int i = 0; i < 20; ++i) book_.AppendLine(i == 3 ? "" : "Entry " + std::to_string(i));
  book_.ScrollDown();
  // Over the close button.
  book_.MouseMove(book_.Corner().x + 300, book_.Corner().y + 260);
  EXPECT_EQ(BookGraphics::IconCell(5), 14);
  EXPECT_EQ(BookGraphics::IconCell(7), 9);
  EXPECT_TRUE(Golden("book"));
}

TEST_F(BookCaptchaDrawingTest, TheCentredAndTheWideDocument) {
  ASSERT_TRUE(doc_.Open(1));
  // Document 1 is 300 × 200; the checked pixel is at the middle of the picture's top row, 150 px
  // in and 1 px down.
  EXPECT_EQ(doc_.PictureSize(), (platform::Size{300, 200}));
  const platform::Surface& centred = Draw();
  // The picture's corner lands at (x + 52, y + 34): no longer the frame there.
  const platform::Point at = doc_.Corner();
  EXPECT_NE(centred.GetPixel(at.x + 52 + 150, at.y + 34 + 1), kScreen);
  EXPECT_TRUE(Golden("document_centred"));

  ASSERT_TRUE(doc_.Open(2));
  for (int i = 0; i < 2; ++i) doc_.Tick();
  EXPECT_TRUE(Golden("document_wide"));
  // Dragged 100 px to the left: the picture's right end shows, and the
  // left arrow, lit by the pan, takes its dim look.
  doc_.MouseDown(at.x + 200, at.y + 100, false);
  doc_.MouseMove(at.x + 100, at.y + 100);
  doc_.MouseUp();
  EXPECT_TRUE(Golden("document_panned"));
  // The arrow alpha is 0 at 18, 150 at 17, 120 at 4 and 0 at 0.
  EXPECT_EQ(VisualDocGraphics::ArrowAlpha(18), 0);
  EXPECT_EQ(VisualDocGraphics::ArrowAlpha(17), 150);
  EXPECT_EQ(VisualDocGraphics::ArrowAlpha(4), 120);
  EXPECT_EQ(VisualDocGraphics::ArrowAlpha(0), 0);
  EXPECT_TRUE(doc_.HintAtEnd(VisualDocController::kLeft));
  // A failed open leaves the picture size of document 2, which is 600 × 216.
  EXPECT_FALSE(doc_.Open(99));
  EXPECT_EQ(doc_.PictureSize(), (platform::Size{600, 216}));
}

TEST_F(BookCaptchaDrawingTest, TheDocumentsFileIsLetGoRightAfterEachCopy) {
  constexpr int kFile = VisualDocGraphics::kPictureFile;
  ASSERT_TRUE(doc_.Open(1));
  // Once the picture is copied, the module file is no longer loaded.
  EXPECT_EQ(stack_.modules.LoadedModule(kFile), nullptr);
  // The copy stays drawn without its file.
  EXPECT_NE(Draw().GetPixel(doc_.Corner().x + 52 + 150, doc_.Corner().y + 34 + 1), kScreen);
  // A bitmap the file lacks, and a copy without the holder: the file goes
  // all the same.
  EXPECT_FALSE(doc_.Open(99));
  EXPECT_EQ(stack_.modules.LoadedModule(kFile), nullptr);
  doc_.Close();
  // GetModule loads the file again. LoadPicture without a holder returns {-1, -1} and still
  // unloads the file.
  ASSERT_NE(stack_.modules.GetModule(kFile), nullptr);
  EXPECT_EQ(docDrawing_.LoadPicture(1), (platform::Size{-1, -1}));
  EXPECT_EQ(stack_.modules.LoadedModule(kFile), nullptr);
}

TEST_F(BookCaptchaDrawingTest, TheCaptchaWithItsLettersAndWithoutGlyphs) {
  ASSERT_TRUE(captcha_.Open(7, "ABCDE", 250));
  // The background strip is 220 px wide and the glyph strip 883 px.
  EXPECT_EQ(captchaDrawing_.Background().Width(), 220);
  EXPECT_EQ(captchaDrawing_.Glyphs().Width(), 883);
  // Twelve ticks advance the animation to the frame that the golden holds.
  for (int i = 0; i < 12; ++i) captcha_.Tick();
  EXPECT_TRUE(Golden("captcha"));
  EXPECT_TRUE(test_support::WordsLeftClear(
      screen_, gfx_.Game()->Dialog(graphics::GameGraphics::kCaptchaBackground),
      graphics::GameGraphics::kCaptchaRect, captcha_.Corner(), 2, 177));
  captcha_.Close();

  // No data file: the notice, and the box still there.
  std::filesystem::rename(CaptchaFile(), "captcha.away");
  // The unsigned reward is past the int32 range.
  EXPECT_FALSE(captcha_.Open(8, "ABCDE", 3'000'000'000u));
  std::filesystem::rename("captcha.away", CaptchaFile());
  EXPECT_TRUE(captcha_.GlyphsMissing());
  EXPECT_TRUE(edits_.HasFocus(CaptchaController::kAnswerBox));
  EXPECT_TRUE(Golden("captcha_without_glyphs"));
}

TEST_F(BookCaptchaDrawingTest, TheCaptchaFileLoadsAndEveryFaultLeavesTheGlyphsMissing) {
  std::string stored;
  {
    std::ifstream in(CaptchaFile(), std::ios::binary);
    stored.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The stored file must be exactly kFileSize bytes, or the cases below would not test what their
  // names say.
  ASSERT_EQ(stored.size(), graphics::CaptchaData::kFileSize);
  captchaDrawing_.Create();
  ASSERT_TRUE(captchaDrawing_.Load(CaptchaFile()));
  // The "B" cell holds the letter's grey, its gaps the key.
  bool inked = false;
  // The scan covers x 34 to 66 and y 0 to 36 of the glyph strip, looking for at least one 0xDCDCDC
  // pixel.
  for (int y = 0; y < 37; ++y)
    for (int x = 34; x < 67; ++x) inked |= captchaDrawing_.Glyphs().GetPixel(x, y) == 0xDCDCDC;
  EXPECT_TRUE(inked);

  std::string flipped = stored;
  // One bit at byte 1000 is flipped, so the size stays right and only the content is wrong.
  flipped[1000] = static_cast<char>(flipped[1000] ^ 1);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"flipped", flipped},
      {"short", stored.substr(0, stored.size() - 1)},
      {"long", stored + "x"},
      {"marker", stored.substr(0, stored.size() - 1) + char(stored.back() ^ 0x10)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    {
      // The stream is closed at the end of the block, so the bytes are written before Load reads
      // them.
      std::ofstream out("bad.dat", std::ios::binary | std::ios::trunc);
      out << c.bytes;
    }
    // Create comes before each Load, so each failure is caused by the bytes and not by a missing
    // holder.
    captchaDrawing_.Create();
    EXPECT_FALSE(captchaDrawing_.Load("bad.dat")) << c.name;
    EXPECT_FALSE(captchaDrawing_.GlyphsLoaded()) << c.name;
  }
  EXPECT_FALSE(captchaDrawing_.Load("no such file"));
  // Without its holder nothing is read.
  captchaDrawing_.Free();
  EXPECT_FALSE(captchaDrawing_.Load(CaptchaFile()));
}

}  // namespace
}  // namespace windows
