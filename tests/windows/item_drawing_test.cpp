// The inventory tab and the paperdoll window drawn over the sample graphics
// with the fonts pinned: golden pictures of a hovered item, a refused drop
// target and the own paperdoll, and the drag picture's saved area.
// support/goldens.h tells how to look at the pictures and renew them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "graphics/gfx_controller.h"
#include "sampledata/table_writer.h"
#include "support/goldens.h"
#include "support/graphics_stack.h"
#include "support/pinned_fonts.h"
#include "support/sample_data_suite.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_windows.h"
#include "windows/inventory_controller.h"
#include "windows/inventory_graphics.h"
#include "windows/paperdoll_controller.h"
#include "windows/paperdoll_graphics.h"
#include "world/item_values.h"
#include "world/table_fixtures.h"

namespace windows {
namespace {

// Sample items by id.
constexpr std::int32_t kPebble = 1;   // 1×1
constexpr std::int32_t kTonic = 4;    // 1×1
constexpr std::int32_t kStone = 5;    // 1×2
constexpr std::int32_t kChart = 9;    // 1×3
constexpr std::int32_t kBlade = 11;   // 1×4
constexpr std::int32_t kShield = 12;  // 2×2
constexpr std::int32_t kTunic = 13;   // 2×3
constexpr std::int32_t kCap = 14;     // 2×1
constexpr std::int32_t kRing = 20;
constexpr std::int32_t kDress = 33;  // 2×4

class ItemDrawingTest : public test_support::SampleDataSuite {
 protected:
  // Pins the fonts before the shared sample data is set up; each test's SetUp then asserts the
  // pinned font files are present, so a missing font fails every test with that message.
  static void SetUpTestSuite() {
    test_support::PinFonts();
    SampleDataSuite::SetUpTestSuite();
  }
  // Creates and loads the game graphics, then loads each sample item's inventory image
  // immediately, at index graphic minus one.
  void SetUp() override {
    ASSERT_TRUE(test_support::PinFonts().Available()) << "the pinned font files are missing";
    gfx_.CreateGameGraphics();
    gfx_.LoadGameGraphics();
    for (const world::ItemValue& item : sampledata::SampleItems())
      gfx_.Items().LoadInventoryImageNow(item.graphic - 1);
  }
  // Compares the picture with the named entry of the golden list file.
  static ::testing::AssertionResult Matches(const std::string& name,
                                            const platform::Surface& picture) {
    return test_support::Goldens::Matches("tests/windows/golden/item_goldens.txt", "item_goldens",
                                          name, picture);
  }
  // Clears the screen to one fixed colour, then draws the panel content before the buttons, so
  // every golden starts from the same background.
  const platform::Surface& DrawPanel() {
    screen_.Clear(0x203040);
    graphics_.DrawPanel();
    graphics_.DrawButtons();
    return screen_;
  }
  // Every item of a footprint on the grid.
  void Fill() {
    // Added largest first, each at the first free spot row by row, these nine widths (2, 2, 2, 2,
    // 1, 1, 1, 1, 1) fill columns 0 to 12 of row 0, which leaves the pebble at column 12.
    for (const std::int32_t id :
         {kDress, kTunic, kShield, kCap, kBlade, kChart, kStone, kTonic, kPebble})
      ASSERT_TRUE(inventory_.AddAmount(id, 1));
  }
  // Cells are 26 pixels apart, and the point sits 5 pixels inside the cell: Cell(12, 0) is 317
  // pixels right of the grid origin.
  static platform::Point Cell(std::int32_t col, std::int32_t row) {
    return {InventoryController::kGridAt.x + 26 * col + 5,
            InventoryController::kGridAt.y + 26 * row + 5};
  }

  test_support::GraphicsStack stack_{"."};
  graphics::GfxController& gfx_ = stack_.gfx;
  platform::Surface& screen_ = stack_.screen;
  world::ItemValues items_ = world::fixtures::LoadedFrom<world::ItemValues>(
      {world::fixtures::OnePiece(world::fixtures::Numbered(sampledata::SampleItems()), 40)});
  // With no layout store given, placements here are not written anywhere; images come from the
  // loaded graphics.
  InventoryController inventory_{{&items_, nullptr, &gfx_.Items(), {}, {}}};
  InventoryGraphics graphics_{inventory_,   items_,
                              gfx_.Items(), stack_.blender,
                              screen_,      {[this] { return gfx_.Interface(); }, {}, {}, {}}};
};

TEST_F(ItemDrawingTest, InventoryWithAHoveredItem) {
  Fill();
  const platform::Point tunic = Cell(4, 1);
  inventory_.MouseMove(tunic.x, tunic.y);
  // Asserting the hover first stops the test before the pixel comparison when no item is under the
  // pointer.
  ASSERT_TRUE(inventory_.GetHover().shown);
  EXPECT_TRUE(Matches("inventory_hovered_item", DrawPanel()));
}

TEST_F(ItemDrawingTest, InventoryWithARefusedDropTarget) {
  Fill();
  // The dress held over the tunic and the shield.
  const platform::Point dress = Cell(0, 0);
  // The first press lifts the 2×4 dress, so the following move tests a held item's drop target
  // rather than a plain hover.
  inventory_.MouseDown(dress.x, dress.y, false);
  const platform::Point over{126 + 26 * 3 + 5, 339 + 36 + 26 + 5};
  inventory_.MouseMove(over.x, over.y);
  ASSERT_TRUE(inventory_.GetHover().blocked);
  EXPECT_TRUE(Matches("inventory_refused_drop", DrawPanel()));
}

TEST_F(ItemDrawingTest, TheContentAsksForTheButtonsItsPanelPictureCovered) {
  Fill();
  // Taking the flag first clears it, so a true result below can only have been set by DrawPanel.
  graphics_.TakeButtonsRedraw();
  graphics_.DrawPanel();
  // The renderer draws them in the same pass, after the content.
  EXPECT_TRUE(graphics_.TakeButtonsRedraw());
}

TEST_F(ItemDrawingTest, DragPictureSavesItsClippedAreaAndPutsItBack) {
  Fill();
  const platform::Point pebble = Cell(12, 0);
  ASSERT_EQ(inventory_.FindItemAt(12, 0), kPebble);
  inventory_.MouseDown(pebble.x, pebble.y, false);
  // Moving the pointer near the top-left corner pushes the drag picture partly off screen, which
  // is why the saved area starts at 0, 0.
  inventory_.MouseMove(10, 10);
  screen_.Clear(0x203040);
  const std::uint64_t before = test_support::Goldens::Checksum(screen_);
  graphics_.DrawDrag();
  EXPECT_EQ(graphics_.SavedRect(), (platform::Rect{0, 0, 35, 66}));
  // The checksum must differ once the drag is drawn and match again after UndoDrag, so the saved
  // area covers everything the picture changed.
  EXPECT_NE(test_support::Goldens::Checksum(screen_), before);
  graphics_.UndoDrag();
  EXPECT_EQ(test_support::Goldens::Checksum(screen_), before);
  // The picture's top-left is the pointer minus 24, 48 for code 7 and minus 12, 24 for code 1.
  EXPECT_EQ(InventoryGraphics::DragImageAt({100, 100}, 7), (platform::Point{76, 52}));
  EXPECT_EQ(InventoryGraphics::DragImageAt({100, 100}, 1), (platform::Point{88, 76}));
}

TEST_F(ItemDrawingTest, OwnPaperdoll) {
  PaperdollServices services;
  services.items = &items_;
  PaperdollController paperdoll(std::move(services));
  PaperdollController::View view;
  view.own = true;
  view.iconKind = 6;
  view.texts = {"Aria", "Of the harbour", "Keeper of nets", "Level 12", "Sailor", "Gulls", ""};
  paperdoll.Open(view);
  // Every one of the 15 slots is emptied first, so only the five items set below appear in the
  // golden.
  for (std::int32_t slot = 1; slot <= 15; ++slot) paperdoll.SetSlot(slot, 0);
  paperdoll.SetSlot(4, kBlade);
  paperdoll.SetSlot(5, kShield);
  paperdoll.SetSlot(3, kTunic);
  paperdoll.SetSlot(1, kCap);
  paperdoll.SetSlot(10, kRing);
  PaperdollGraphics drawing(gfx_, stack_.fonts, screen_, 0xE0E0C0);
  // The window, button and text callbacks all route to one PaperdollGraphics; the last two
  // callbacks are left empty.
  paperdoll.SetDrawing({[&](const PaperdollController& p) { drawing.DrawPaperdollWindow(p); },
                        [&](const PaperdollController& p) { drawing.DrawPaperdollButtons(p); },
                        [&](const PaperdollController& p) { drawing.DrawPaperdollTexts(p); },
                        {},
                        {}});
  ui::GameFrameCanvas canvas(gfx_, screen_, stack_.blender, stack_.fonts);
  ui::GameWindows windows(canvas);
  // Drawing goes through GameWindows, so the picture comes from the attached paperdoll's callbacks
  // and not from direct calls.
  windows.Attach(ui::GameWindows::kPaperdoll, &paperdoll);
  screen_.Clear(0x203040);
  windows.Draw();
  EXPECT_TRUE(Matches("own_paperdoll", screen_));
}

TEST(PaperdollPlacesTest, FootprintsCentreInTheLargeSlots) {
  EXPECT_EQ(PaperdollGraphics::ItemPlace(4, 3), (platform::Point{21 + 16, 80}));
  EXPECT_EQ(PaperdollGraphics::ItemPlace(1, 0), (platform::Point{91, -2 + 39}));
  EXPECT_EQ(PaperdollGraphics::ItemPlace(9, 0), (platform::Point{151, 187}));
  // Kinds 6 and 77 give icon cells 10 and 9.
  EXPECT_EQ(PaperdollGraphics::IconCell(6), 10);
  EXPECT_EQ(PaperdollGraphics::IconCell(77), 9);
}

}  // namespace
}  // namespace windows
