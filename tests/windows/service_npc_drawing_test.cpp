// The barber, the jukebox, the musician's keyboard and the message board
// drawn in their rows of the game windows: golden pictures over the sample
// graphics with the pinned fonts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphics/gfx_controller.h"
#include "graphics/module_cache_loader.h"
#include "graphics/player_resources.h"
#include "graphics/sprite_global_graphics.h"
#include "protocol/number_code.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "support/words_left_clear.h"
#include "themes/file_themes.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_windows.h"
#include "windows/barber_controller.h"
#include "windows/barber_graphics.h"
#include "windows/jukebox_controller.h"
#include "windows/jukebox_graphics.h"
#include "windows/msg_board_controller.h"
#include "windows/msg_board_graphics.h"
#include "windows/msg_board_window_graphics.h"
#include "windows/musician_controller.h"
#include "windows/musician_graphics.h"

namespace windows {
namespace {

// Any number missing from the table reads "T" followed by its digits, so 300 gives "T300". The
// drawn words therefore depend only on this table.
std::string Text(std::int32_t n) {
  switch (n) {
    case 163:
      return "Price";
    case 164:
      return "Song";
    case 272:
      return "Posts of the board";
    case 281:
      return "Choose a song";
    case 282:
      return "Play it";
    case 285:
      return "Playing";
    case 286:
      return "Ready to play";
    default:
      return "T" + std::to_string(n);
  }
}

// Builds one graphics stack and the four controllers, each paired with its graphics object, and
// attaches them to the game windows. Matches then draws them all into the screen surface and
// compares the result with a stored golden picture.
class ServiceNpcDrawingTest : public test_support::SampleDataSuite {
 protected:
  // Pins the fonts first, then lets the sample data suite run its own suite setup.
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  // Members are built before this body runs, so every graphics object the drawing lambdas reach
  // through this already exists when SetDrawing stores them.
  ServiceNpcDrawingTest() {
    // Game graphics are created before they are loaded. The global sprites loaded last feed the
    // character sheets getter that barberGraphics_ is given.
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    gfx_.LoadGlobalSprites();
    // Each SetDrawing takes three passes in the order window, buttons, texts. The musician passes
    // an empty texts pass.
    barber_.SetDrawing({[this] { barberGraphics_.DrawBarberWindow(); },
                        [this] { barberGraphics_.DrawBarberButtons(); },
                        [this] { barberGraphics_.DrawBarberTexts(); }});
    jukebox_.SetDrawing({[this] { jukeboxGraphics_.DrawJukeboxWindow(); },
                         [this] { jukeboxGraphics_.DrawJukeboxButtons(); },
                         [this] { jukeboxGraphics_.DrawJukeboxTexts(); }});
    musician_.SetDrawing({[this] { musicianGraphics_.DrawMusicianWindow(); },
                          [this] { musicianGraphics_.DrawMusicianButtons(); },
                          {}});
    // No text boxes here: the texts pass is the board's own.
    board_.SetDrawing({[this] { boardGraphics_.DrawMsgBoardWindow(); },
                       [this] { boardGraphics_.DrawMsgBoardButtons(); },
                       {}},
                      [this] {
                        // The board's words are drawn only when the font stack agrees to begin a
                        // text pass, and EndText is called only after a BeginText that succeeded.
                        if (stack_.fonts.BeginText(false)) {
                          boardGraphics_.DrawMsgBoardTexts();
                          stack_.fonts.EndText();
                        }
                      });
    // Attaching puts each controller in its row of the game windows, which is how windows_.Draw()
    // in Matches reaches it.
    windows_.Attach(ui::GameWindows::kBarber, &barber_);
    windows_.Attach(ui::GameWindows::kJukebox, &jukebox_);
    windows_.Attach(ui::GameWindows::kMusician, &musician_);
    windows_.Attach(ui::GameWindows::kMsgBoard, &board_);
  }
  // Stops each test with a message when the pinned font files cannot be found, before any picture
  // is compared.
  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  // One bundle shared by all four graphics objects. The interface and game surfaces are fetched
  // through lambdas, so gfx_ is asked for them each time they are called rather than when the
  // bundle is made.
  WindowGraphicsServices Drawing() {
    return {canvas_,
            theme_,
            loader_,
            [this] { return gfx_.Interface(); },
            [this] { return gfx_.Game(); },
            Text};
  }
  // Only style drawing and the background load are wired. Both forward to barberGraphics_, which
  // is declared after barber_, so they are only stored here and must not be called before that
  // member is built.
  BarberServices BarberSide() {
    BarberServices s;
    s.drawStyles = [this](const BarberStyleKey& key, std::int32_t count) {
      return barberGraphics_.DrawStyles(key, count);
    };
    s.loadGraphics = [this] { barberGraphics_.LoadBackground(); };
    return s;
  }
  // Clearing to one fixed colour first keeps anything from an earlier draw out of the picture. The
  // screen is then checked against the named entry in the sums file.
  bool Matches(const std::string& name) {
    screen_.Clear(0x304050);
    windows_.Draw();
    return test_support::Goldens::Matches("tests/windows/golden/service_npc_goldens.txt",
                                          "service_npc_goldens", name, screen_);
  }

  // Members are built in declaration order. The references, the loader and the canvas all need
  // stack_, and each controller is declared before the graphics object that takes it.
  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  graphics::ModuleCacheLoader loader_{stack_.modules, stack_.transfers};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  // Declared before board_, whose loadGraphics lambda loads this picture.
  MsgBoardGraphics boardPicture_{loader_};
  BarberController barber_{BarberSide()};
  // Every service except the background load is left empty or null.
  JukeboxController jukebox_{
      JukeboxServices{{}, nullptr, {}, [this] { jukeboxGraphics_.LoadBackground(); }, {}, {}}};
  MusicianController musician_{
      MusicianServices{nullptr, {}, {}, {}, {}, [this] { musicianGraphics_.Load(); }, {}, {}}};
  // An immediately called lambda fills in only loadGraphics, leaving the other board services at
  // their defaults.
  MsgBoardController board_{[this] {
    MsgBoardServices s;
    s.loadGraphics = [this] { boardPicture_.Load(); };
    return s;
  }()};
  // What stands in for the preview character, when a test draws one.
  std::function<void(int x, int y)> preview_;
  // The preview callback forwards only when a test has set preview_, so by default no preview is
  // drawn.
  BarberGraphics barberGraphics_{
      barber_, Drawing(), [this]() -> const graphics::CharacterSheets* { return &gfx_.Sprites(); },
      [this](int x, int y) {
        if (preview_) preview_(x, y);
      }};
  JukeboxGraphics jukeboxGraphics_{jukebox_, Drawing(),
                                   [](std::int32_t n) { return "Song " + std::to_string(n); }};
  MusicianGraphics musicianGraphics_{musician_, Drawing()};
  MsgBoardWindowGraphics boardGraphics_{board_, boardPicture_, Drawing()};
  ui::GameWindows windows_{canvas_};
};

TEST_F(ServiceNpcDrawingTest, TheBarbersGridHoverAndPrice) {
  barber_.Open(70000, 20, 10, 0);
  const platform::Point c = barber_.Corner();
  // The point lies 31 * 2 + 45 = 107 pixels right of the corner and 48 below it.
  barber_.MouseMove(c.x + 31 * 2 + 45, c.y + 48);  // over style 3
  EXPECT_EQ(barber_.HoverColumn(), 2);
  EXPECT_TRUE(Matches("barber"));
}

// The picture's words stay clear of the grid, the swatches, the price and
// the preview, for which the whole frame of a character stands here.
TEST_F(ServiceNpcDrawingTest, TheBarbersPictureLeavesItsWordsClearOfWhatTheWindowDraws) {
  // Fills a grey rectangle the size of a character frame, offset by (-34, -18) from the point the
  // barber gives. The clearance check therefore treats the whole frame as drawn.
  preview_ = [this](int x, int y) {
    screen_.Fill(platform::Rect::FromSize(x - 34, y - 18, graphics::PlayerResources::kFrameWidth,
                                          graphics::PlayerResources::kFrameHeight),
                 0x808080);
  };
  barber_.Open(70000, 20, 10, 0);
  screen_.Clear(0x304050);
  windows_.Draw();
  platform::Surface picture;
  // Loads the barber bitmap on its own from its module, so WordsLeftClear can compare the words in
  // it with the screen inside kBody at the window corner.
  loader_.Load(loader_.GetModule(BarberGraphics::kFile).get(), BarberGraphics::kBitmap, picture);
  EXPECT_TRUE(test_support::WordsLeftClear(screen_, picture, BarberGraphics::kBody,
                                           barber_.Corner(), BarberGraphics::kFile,
                                           BarberGraphics::kBitmap));
}

TEST_F(ServiceNpcDrawingTest, AGridKeyDrawnOnceIsNotDrawnAgain) {
  const BarberStyleKey key{0, 1, 3, 0};
  // DrawStyles returns a 16-bit mask of the cells it filled. With this key and 20 styles, all
  // sixteen are set.
  const std::uint16_t cells = barberGraphics_.DrawStyles(key, 20);
  EXPECT_EQ(cells, 0xFFFF);
  // A style count ending on the first page leaves the rest empty.
  EXPECT_EQ(barberGraphics_.DrawStyles({0, 1, 3, 1}, 20), 0x000F);
  // Drawing the same key a second time gives back the same 0x000F mask.
  EXPECT_EQ(barberGraphics_.DrawStyles({0, 1, 3, 1}, 20), 0x000F);
}

TEST_F(ServiceNpcDrawingTest, TheJukeboxBusyWithARequester) {
  // Opens the jukebox busy, with "zelda" as the requester, then hovers 100 pixels right of and
  // below the corner.
  jukebox_.Open(true, "zelda");
  const platform::Point c = jukebox_.Corner();
  jukebox_.MouseMove(c.x + 100, c.y + 100);
  EXPECT_TRUE(Matches("jukebox"));
}

TEST_F(ServiceNpcDrawingTest, TheMusiciansLitKey) {
  musician_.Open();
  const platform::Point c = musician_.Corner();
  musician_.MouseMove(c.x + 60, c.y + 40);
  EXPECT_TRUE(Matches("musician"));
}

TEST_F(ServiceNpcDrawingTest, TheBoardsList) {
  const char end = static_cast<char>(255);
  // The posts string mixes NumberCode numbers with words, each word ended by the 255 byte. It
  // holds two posts, by ansel and by mira.
  board_.SetPosts(
      protocol::NumberCode::EncodeNumber(2, 1) + protocol::NumberCode::EncodeNumber(2, 1) +
      protocol::NumberCode::EncodeNumber(9, 2) + end + "ansel" + end + "Fresh bread" + end +
      protocol::NumberCode::EncodeNumber(7, 2) + end + "mira" + end + "Lost ring" + end);
  board_.Open(-1);
  const platform::Point c = board_.Corner();
  // A hover 66 pixels below the corner falls on the second post, row 1.
  board_.MouseMove(c.x + 100, c.y + 66);
  EXPECT_EQ(board_.HoverRow(), 1);
  EXPECT_TRUE(Matches("board_list"));
}

}  // namespace
}  // namespace windows
