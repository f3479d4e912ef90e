/*
 * Tests the barber controller through fakes. The fixture fills BarberServices with a preview fake,
 * a sound logger, a request recorder and lambdas for gold, level, emotes and the style grid, then
 * builds the controller from them. Tests act on the window by pressing fixed points measured from
 * its home corner, each press being a MouseDown followed by a MouseUp. Sounds, preview calls,
 * emotes and typing notices all go into the one log_ in the order they happen, so a test can
 * compare the whole sequence. Grid redraws are kept apart in grids_ as the keys they were drawn
 * with.
 */
#include "windows/barber_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_fixtures.h"
#include "message_box_text.h"

namespace windows {
namespace {

using namespace fixtures;

// Every point below is measured from the home corner, so these tests assume the window has not
// been dragged.
constexpr std::int32_t kX = BarberController::kHome.x;
constexpr std::int32_t kY = BarberController::kHome.y;
constexpr std::int32_t kNpc = 70000;

// The centre of style cell (column, row), of colour swatch i, and of the
// controls.
platform::Point Cell(std::int32_t column, std::int32_t row) {
  // Cells are 31 px apart across and 36 px down, so cell (3, 0) is centred at (kX + 138, kY + 48)
  // and cell (0, 1) at (kX + 45, kY + 84).
  return {kX + 31 * column + 45, kY + 36 * row + 48};
}
// Swatches sit 22 px apart on one line; swatch 3 is centred at (kX + 121, kY + 130).
platform::Point Swatch(std::int32_t i) { return {kX + 22 * i + 55, kY + 130}; }
constexpr platform::Point kPrevious{kX + 20, kY + 100};
constexpr platform::Point kNext{kX + 288, kY + 100};
constexpr platform::Point kNoHair{kX + 400, kY + 37};
constexpr platform::Point kPreview{kX + 350, kY + 100};
constexpr platform::Point kBuy{kX + 250, kY + 160};
constexpr platform::Point kClose{kX + 350, kY + 160};

// Writes each preview call into the shared log as text and reports a fixed own look of gender 1,
// skin 2, style 4 and colour 7. The opening test expects exactly these values as the first style,
// colour and grid key.
class FakePreview final : public BarberPreviewService {
 public:
  explicit FakePreview(std::vector<std::string>& log) : log_(log) {}
  void AddPreview() override { log_.push_back("add preview"); }
  void RemovePreview() override { log_.push_back("remove preview"); }
  void SetPreviewHairStyle(std::int32_t style) override {
    log_.push_back("style " + std::to_string(style));
  }
  void SetPreviewHairColour(std::int32_t colour) override {
    log_.push_back("colour " + std::to_string(colour));
  }
  void SetPreviewDirection(std::int32_t direction) override {
    log_.push_back("turn " + std::to_string(direction));
  }
  std::int32_t OwnGender() const override { return 1; }
  std::int32_t OwnSkin() const override { return 2; }
  std::int32_t OwnHairStyle() const override { return 4; }
  std::int32_t OwnHairColour() const override { return 7; }

 private:
  std::vector<std::string>& log_;
};

class BarberTest : public ::testing::Test {
 protected:
  BarberTest() {
    BarberServices s;
    s.notices = {&popups_, &items_, fixtures::Text, Paired, [this] { log_.push_back("typing off"); }};
    s.requests = &recorder_.requests;
    s.sfx = &sfx_;
    s.preview = &preview_;
    // Every style draws but style 3, whose pictures are missing.
    s.drawStyles = [this](const BarberStyleKey& key, std::int32_t count) {
      grids_.push_back(key);
      std::uint16_t cells = 0;
      for (std::int32_t cell = 0; cell < 16; ++cell) {
        // Cell c on page p shows style 16p + c + 1, so cell 3 on page 1 is style 20.
        const std::int32_t style = 16 * key.page + cell + 1;
        // With a count of 20, page 1 sets only bits 0 to 3, and bit 2 of page 0 (style 3) is
        // always left clear.
        if (style <= count && style != 3) cells |= static_cast<std::uint16_t>(1u << cell);
      }
      return cells;
    };
    s.gold = [this] { return gold_; };
    s.level = [this] { return level_; };
    s.emote = [this](std::int32_t emote) { log_.push_back("emote " + std::to_string(emote)); };
    barber_ = std::make_unique<BarberController>(std::move(s));
  }

  void Press(platform::Point at) {
    barber_->MouseDown(at.x, at.y, false);
    barber_->MouseUp();
  }
  std::string Box() const { return MessageBoxText(popups_); }

  world::ItemValues items_ = Items();
  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  FakePreview preview_{log_};
  std::vector<BarberStyleKey> grids_;
  std::int32_t gold_ = 1000;
  std::int32_t level_ = 10;
  std::unique_ptr<BarberController> barber_;
};

TEST_F(BarberTest, ThePriceIsTheBaseAndThePricePerLevel) {
  struct Case {
    std::int32_t base, perLevel, price;
  };
  // Level 10 here: 50 + 20 × 10 = 250 and 0 + 20 × 10 = 200, while negative parts end in 0.
  const Case cases[] = {{50, 20, 250}, {50, 0, 50}, {0, 20, 200}, {-5, -3, 0}};
  for (const Case& c : cases) {
    barber_->Open(kNpc, 20, c.base, c.perLevel);
    EXPECT_EQ(barber_->Price(), c.price) << c.base << " " << c.perLevel;
  }
  // A price that passes the largest number stays there.
  barber_->Open(kNpc, 20, 0, 65000);
  level_ = 64000;
  barber_->Open(kNpc, 20, 0, 65000);
  EXPECT_EQ(barber_->Price(), 2147483647);
}

TEST_F(BarberTest, OpeningShowsTheOwnHairOnTheFirstPage) {
  barber_->Open(kNpc, 5, 0, 20);
  EXPECT_TRUE(barber_->IsOpen());
  EXPECT_EQ(barber_->NpcId(), kNpc);
  EXPECT_EQ(barber_->StyleCount(), 20);
  EXPECT_EQ(barber_->Style(), 4);
  EXPECT_EQ(barber_->Colour(), 7);
  EXPECT_EQ(log_, (std::vector<std::string>{"add preview"}));
  ASSERT_EQ(grids_.size(), 1u);
  // The first grid is drawn with the fake's gender 1, skin 2 and colour 7, on page 0.
  EXPECT_EQ(grids_[0], (BarberStyleKey{1, 2, 7, 0}));
}

// 20 styles fill page 0 and four cells of page 1, so a second Next stays on page 1. On that page,
// Cell(4, 0) would be style 21, which is past the count.
TEST_F(BarberTest, ThePageArrowsStopAtTheLastAndTheFirstPage) {
  barber_->Open(kNpc, 20, 0, 20);
  Press(kPrevious);
  EXPECT_EQ(barber_->Page(), 0);
  Press(kNext);
  Press(kNext);
  EXPECT_EQ(barber_->Page(), 1);
  // Page 1 holds styles 17 to 20 in its first four cells.
  Press(Cell(3, 0));
  EXPECT_EQ(barber_->Style(), 20);
  Press(Cell(4, 0));
  EXPECT_EQ(barber_->Style(), 20);
  // Only two of the five presses play sound 4.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "sound 4"), 2);
}

// Cell (2, 0) on page 0 is style 3, which the grid fake leaves empty. Pressing it keeps the style,
// and hovering it reports no column.
TEST_F(BarberTest, AStyleWithoutPicturesLeavesItsCellEmpty) {
  barber_->Open(kNpc, 20, 0, 20);
  Press(Cell(2, 0));
  EXPECT_EQ(barber_->Style(), 4);
  barber_->MouseMove(Cell(2, 0).x, Cell(2, 0).y);
  EXPECT_EQ(barber_->HoverColumn(), -1);
  // The next cell keeps its own style.
  Press(Cell(3, 0));
  EXPECT_EQ(barber_->Style(), 4);
  // The grid has 8 columns, so cell (0, 1) is style 9 and cell (7, 1) is style 16.
  Press(Cell(0, 1));
  EXPECT_EQ(barber_->Style(), 9);
  barber_->MouseMove(Cell(7, 1).x, Cell(7, 1).y);
  EXPECT_EQ(barber_->HoverColumn(), 7);
  EXPECT_EQ(barber_->HoverRow(), 1);
}

TEST_F(BarberTest, ColoursNoHairAndTurningThePreview) {
  barber_->Open(kNpc, 20, 0, 20);
  log_.clear();
  Press(Swatch(3));
  EXPECT_EQ(barber_->Colour(), 3);
  EXPECT_EQ(grids_.back(), (BarberStyleKey{1, 2, 3, 0}));
  Press(kNoHair);
  Press(kNoHair);
  for (int i = 0; i < 4; ++i) Press(kPreview);
  EXPECT_EQ(barber_->Direction(), 0);
  // The swatch plays sound 4 and recolours the preview. The first no-hair press sets style 0 and
  // the second only plays its sound. The four turns step the direction 1, 2, 3 and wrap back to 0.
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 4", "colour 3", "sound 67", "style 0", "sound 67",
                                            "sound 4", "turn 1", "sound 4", "turn 2", "sound 4",
                                            "turn 3", "sound 4", "turn 0"}));
}

// The price is 50 + 20 × 10 = 250. With 249 gold a message box shows and the window stays open.
// With 250 a question box names the price, and nothing is sent until it is confirmed.
TEST_F(BarberTest, BuyingAsksOrTellsOfTooLittleGold) {
  barber_->Open(kNpc, 20, 50, 20);
  gold_ = 249;
  Press(kBuy);
  EXPECT_EQ(Box(), "1 0 P56a | P56b i1");
  EXPECT_TRUE(barber_->IsOpen());
  popups_.CloseMessageBox();
  gold_ = 250;
  Press(kBuy);
  EXPECT_EQ(Box(), "3 11 T163 | T165 250 i1?");
  EXPECT_TRUE(recorder_.sink.Lines().empty());
}

// Colour 3 and cell (4, 0), which is style 5, go out with the npc id. After no-hair the second
// request carries style 0.
TEST_F(BarberTest, TheConfirmSendsStyleColourAndNumber) {
  barber_->Open(kNpc, 20, 0, 20);
  Press(Swatch(3));
  Press(Cell(4, 0));
  barber_->ConfirmBuy();
  Press(kNoHair);
  log_.clear();
  barber_->ConfirmBuy();
  EXPECT_EQ(recorder_.sink.Lines(),
            (std::vector<std::string>{Request(38, 11, {{1, 5}, {1, 3}, {4, kNpc}}),
                                      Request(38, 11, {{1, 0}, {1, 3}, {4, kNpc}})}));
  // The log is cleared before the second confirm, so this shows that a confirm adds only emote 6
  // to the log, with no sound.
  EXPECT_EQ(log_, (std::vector<std::string>{"emote 6"}));
}

// Closing plays sound 3, then removes the preview and resets the npc id to -1.
TEST_F(BarberTest, TheCloseButtonRemovesThePreview) {
  barber_->Open(kNpc, 20, 0, 20);
  log_.clear();
  Press(kClose);
  EXPECT_FALSE(barber_->IsOpen());
  EXPECT_EQ(barber_->NpcId(), -1);
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 3", "remove preview"}));
}

}  // namespace
}  // namespace windows
