// The information and the report window drawn over the sample graphics with
// the fonts pinned: golden pictures of an item page, an NPC page, a
// character page and the report window with a lit link. support/goldens.h
// tells how to renew them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "graphics/gfx_controller.h"
#include "protocol/number_code.h"
#include "sampledata/table_writer.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "themes/file_themes.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_popups.h"
#include "ui/game_windows.h"
#include "windows/memo_controller.h"
#include "windows/memo_picture.h"
#include "windows/memo_window_graphics.h"
#include "windows/report_controller.h"
#include "windows/report_window_graphics.h"
#include "windows/shared_graphics.h"
#include "world/item_values.h"
#include "world/npc_values.h"
#include "world/table_fixtures.h"

namespace windows {
namespace {

constexpr const char* kSums = "tests/windows/golden/info_goldens.txt";
constexpr const char* kPictures = "info_goldens";
// These are numbers looked up in the sample item and NPC tables loaded below.
constexpr std::int32_t kRedTonic = 4;
constexpr std::int32_t kDockCrab = 2;

// The character page's labels, as a language file might give them.
std::string Words(std::int32_t n) {
  static const std::map<std::int32_t, std::string> words = {
      {340, "Experience"}, {354, "Level"},  {355, "Position"}, {356, "Health"},
      {357, "Tech"},       {417, "Points"}, {413, "Damage"},   {414, "Hit rate"},
      {415, "Evade"},      {416, "Armour"}};
  const auto found = words.find(n);
  // Missing labels come back as "Text " and the number, for example "Text 358", so they stay
  // visible in the golden.
  return found == words.end() ? "Text " + std::to_string(n) : found->second;
}

// Wraps any record list as one piece whose count is the list's own size.
template <class Table, class Record>
Table Loaded(const std::vector<Record>& records) {
  return world::fixtures::LoadedFrom<Table>(
      {world::fixtures::OnePiece(records, static_cast<int>(records.size()))});
}

class InfoDrawingTest : public test_support::SampleDataSuite {
 protected:
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  InfoDrawingTest() {
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    windows_.Attach(ui::GameWindows::kMemo, &memoDrawing_);
    // Both windows are attached to one GameWindows and drawn by the same Draw call.
    windows_.Attach(ui::GameWindows::kReport, &reportDrawing_);
  }
  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
  }
  // Draw may run several times in one test, and each call clears the screen first.
  const platform::Surface& Draw() {
    screen_.Clear(0x304050);
    windows_.Draw();
    return screen_;
  }

  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  world::ItemValues items_ = Loaded<world::ItemValues>(sampledata::SampleItems());
  world::NpcValues npcs_ = Loaded<world::NpcValues>(sampledata::SampleNpcs());
  themes::FileThemes theme_{"./gfx/themes/", 0, 3};
  ui::FontsChatMeasurer measurer_{stack_.fonts};
  // Only the item table and the measurer are given; the other sources are null or empty.
  ui::TooltipSources sources_{&items_, nullptr, nullptr, nullptr, &measurer_, {}};
  ui::GamePopups popups_;
  SharedGraphics shared_{{[this] { gfx_.CreateShopGraphics(); },
                          [this] { gfx_.LoadShopGraphics(); },
                          [this] { gfx_.FreeShopGraphics(); }}};
  MemoPicture picture_{gfx_};
  MemoController memo_{[this] {
    MemoServices s;
    s.items = &items_;
    s.npcs = &npcs_;
    s.measurer = &measurer_;
    s.tooltipSources = &sources_;
    s.graphics = &shared_;
    // The picture callbacks forward image and graphic numbers to picture_, which memoDrawing_ also
    // draws from.
    s.itemPicture = [this](std::int32_t image) { picture_.ShowItem(image); };
    s.npcPicture = [this](std::int32_t graphic) { picture_.ShowNpc(graphic); };
    s.text = Words;
    return s;
  }()};
  ReportController report_{[this] {
    ReportServices s;
    s.measurer = &measurer_;
    s.popups = &popups_;
    s.graphics = &shared_;
    // The report window loads the shop graphics through LoadShopGraphicsAlt instead of the
    // LoadShopGraphics callback that shared_ uses.
    s.loadGraphics = [this] {
      gfx_.CreateShopGraphics();
      gfx_.LoadShopGraphicsAlt();
    };
    return s;
  }()};
  ui::GameFrameCanvas canvas_{gfx_, screen_, stack_.blender, stack_.fonts};
  // Both window graphics take controllers declared above them, so these members must stay below.
  MemoWindowGraphics memoDrawing_{memo_, picture_, gfx_, canvas_, theme_};
  ReportWindowGraphics reportDrawing_{report_, gfx_, canvas_, theme_};
  ui::GameWindows windows_{canvas_};
};

TEST_F(InfoDrawingTest, AnItemPageWithItsPictureAndTheServersLines) {
  memo_.ShowItem(kRedTonic);
  ASSERT_TRUE(memo_.IsOpen());
  memo_.AddLine("", "");
  memo_.AddLine("Sold By ", "Grocer Ansel");
  memo_.AddLine("Drop 12.05%", "Dock crab");
  // A lit row below the picture.
  const platform::Point at = memo_.Corner();
  // Rows are 16 high from 47 below the corner. 47 + 16 * 8 + 4 = 179 puts the pointer 4 pixels
  // into row 8, and the check confirms that row is lit.
  memo_.MouseMove(at.x + 100, at.y + 47 + 16 * 8 + 4);
  EXPECT_TRUE(memo_.RowHighlighted(memo_.HoverRow()));
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "memo_item", Draw()));
}

TEST_F(InfoDrawingTest, AnNpcPageScrolledByFiveShowsThePicturesLastRows) {
  memo_.ShowNpc(kDockCrab);
  ASSERT_TRUE(memo_.IsOpen());
  // One test takes two goldens: one before scrolling and one after five ScrollDown calls.
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "memo_npc", Draw()));
  for (int i = 0; i < 5; ++i) memo_.ScrollDown();
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "memo_npc_scrolled", Draw()));
}

TEST_F(InfoDrawingTest, ACharacterPage) {
  memo_.OpenWithTitle("Zelda - 2h.15m.");
  // The record is built from encoded numbers of widths 4 and 1, then 24 of width 2 holding 10 to
  // 33, then two of width 1.
  std::string record = protocol::NumberCode::EncodeNumber(52000, 4) +
                       protocol::NumberCode::EncodeNumber(7, 1);
  for (std::uint32_t k = 0; k < 24; ++k) record += protocol::NumberCode::EncodeNumber(10 + k, 2);
  record += protocol::NumberCode::EncodeNumber(3, 1) + protocol::NumberCode::EncodeNumber(5, 1);
  memo_.ShowPlayer(record);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "memo_player", Draw()));
}

TEST_F(InfoDrawingTest, TheReportWindowWithALitLink) {
  report_.Open("Help and reports");
  report_.AddLine("Read the help pages below for the game's rules and keys.", "", false);
  report_.AddLine("", "", false);
  report_.AddLine("*Visit the web page for news", "", false);
  report_.AddLine("*Report a player", "", false);
  report_.AddLine("*Ask a question", "", false);
  const platform::Point at = report_.Corner();
  // LinkLine maps the link index to its row. The pointer goes 4 pixels into that row, with rows 16
  // high from 48, and HoverRow must agree before drawing.
  const std::int32_t link = report_.LinkLine(1);
  report_.MouseMove(at.x + 60, at.y + 48 + 16 * link + 4);
  EXPECT_EQ(report_.HoverRow(), link);
  EXPECT_TRUE(test_support::Goldens::Matches(kSums, kPictures, "report_links", Draw()));
}

TEST(MemoPictureTest, NpcFramesAreCutToThePicture) {
  struct Case {
    int w, h;
    platform::Rect source;
    platform::Point at;
  };
  // Frames of a strip at x 300.
  const Case cases[] = {
      {40, 60, {300, 0, 340, 60}, {88, 25}},
      {40, 100, {300, 0, 340, 88}, {88, 5}},
      {40, 140, {300, 20, 340, 108}, {88, 0}},
      {40, 190, {300, 40, 340, 128}, {88, 0}},
      {40, 260, {300, 60, 340, 148}, {88, 0}},
      {250, 60, {325, 0, 525, 60}, {0, 25}},
      {201, 60, {300, 0, 501, 60}, {0, 25}},
  };
  // A frame taller than 88 keeps 88 rows: 100 rows draw at y 5 from row 0, 140 skip 20 rows, 190
  // skip 40 and 260 skip 60, while a 60-row frame is whole at y 25. Width 250 keeps 200 columns
  // from x 325, and 201 stays whole, both at x 0. A frame 40 wide draws at x 88.
  for (const Case& c : cases) {
    const MemoPicture::Cut cut = MemoPicture::NpcCut(platform::Rect::FromSize(300, 0, c.w, c.h));
    EXPECT_EQ(cut.source, c.source) << c.w << "x" << c.h;
    EXPECT_EQ(cut.at, c.at) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace windows
