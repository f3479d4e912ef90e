/*
 * Tests the crafting window controller against a fake inventory, a request recorder and real
 * popups. Every service callback only appends a word to log_, so the tests can compare the exact
 * order of exclude, load, free, status and typing-off calls. Show opens a recipe for kSword, adds
 * the ingredients and lays them out, and Boxes and Under read back what the layout produced. The
 * cases cover box placement for zero to four ingredients, how held amounts give the times
 * craftable and the box texts, the blink of an uncraftable result, the confirm-and-request path,
 * and the refusal when the result has no room.
 */
#include "windows/crafter_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_fixtures.h"
#include "shop_fakes.h"

namespace windows {
namespace {

using namespace fixtures;

// NPC id given to Open; the craft request is expected to carry it, and NpcId is expected to read
// -1 once the window closes.
constexpr std::int32_t kNpc = 77;

class CrafterTest : public ::testing::Test {
 protected:
  // Each service points at a member of the fixture, so tests steer the crafter by changing
  // inventory_ and read its effects from recorder_, popups_ and log_.
  CrafterTest() {
    CrafterServices s;
    s.inventory = &inventory_;
    s.requests = &recorder_.requests;
    s.popups = &popups_;
    s.tooltipSources = &tooltipSources_;
    // The callbacks record only their name, which lets one EXPECT on log_ check both which side
    // effects happened and their order.
    s.excludeOthers = [this] { log_.push_back("exclude"); };
    s.loadGraphics = [this] { log_.push_back("load"); };
    s.freeGraphics = [this] { log_.push_back("free"); };
    s.statusMessage = [this](std::int32_t kind, const std::string& text) {
      log_.push_back("status " + std::to_string(kind) + " " + text);
    };
    s.text = Text;
    s.disableTyping = [this] { log_.push_back("typing off"); };
    crafter_ = std::make_unique<CrafterController>(std::move(s));
  }

  // The recipe's ingredients as (id, needed), then the layout.
  void Show(const std::vector<std::pair<std::int32_t, std::int32_t>>& ingredients) {
    // Tests call Show several times in a row and expect only the new ingredients, so reopening
    // must drop the previous recipe.
    crafter_->Open("Sword", kSword, kNpc);
    // Every ingredient gets the same name "I"; only the id and the needed count matter to these
    // tests.
    for (const auto& [id, needed] : ingredients) crafter_->AddIngredient("I", id, needed);
    // Layout runs after all ingredients are added, because box positions depend on how many there
    // are.
    crafter_->LayoutIngredients();
  }
  std::vector<platform::Point> Boxes() const {
    std::vector<platform::Point> boxes;
    // One point per box in Ingredients order, the result box last, so a whole layout compares in
    // one EXPECT.
    for (const CraftIngredient& box : crafter_->Ingredients()) boxes.push_back({box.boxX, box.boxY});
    return boxes;
  }
  std::string Under(std::size_t box, int width = 10) const {
    return crafter_->BoxText(crafter_->Ingredients()[box],
                             [width](const std::string& text) {
                               return static_cast<int>(text.size()) * width;
                             });
  }

  world::ItemValues items_ = Items();
  // Only the item values are supplied as a tooltip source; the other sources are null.
  ui::TooltipSources tooltipSources_{&items_, nullptr, nullptr, nullptr, nullptr, {}};
  FakeShopInventory inventory_;
  test_support::RequestRecorder recorder_;
  ui::GamePopups popups_;
  std::vector<std::string> log_;
  // Declared last so it is destroyed first, before the fakes whose addresses it holds.
  std::unique_ptr<CrafterController> crafter_;
};

TEST_F(CrafterTest, EachCountOfIngredientsHasItsLayoutAndPlace) {
  struct Case {
    std::size_t count;
    std::vector<platform::Point> boxes;
    platform::Point corner;
    std::int32_t buttonTop;
  };
  // Each row gives the box corners relative to the window, then the window corner and the top of
  // the buttons. From three ingredients on, the boxes take two rows, so the corner rises from y 60
  // to 30 and the buttons move down from 146 to 216.
  const std::vector<Case> cases = {
      // No counted ingredient: laid out as the result of one.
      {0, {{183, 60}}, {170, 60}, 146},
      {1, {{30, 60}, {183, 60}}, {170, 60}, 146},
      {2, {{18, 60}, {106, 60}, {195, 60}}, {170, 60}, 146},
      {3, {{60, 60}, {18, 135}, {106, 135}, {195, 135}}, {170, 30}, 216},
      {4, {{18, 60}, {106, 60}, {18, 135}, {106, 135}, {195, 99}}, {170, 30}, 216},
  };
  const std::int32_t ids[] = {kHat, kRing, kBox, kShield};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    std::vector<std::pair<std::int32_t, std::int32_t>> ingredients;
    // The first count ids, each needed once; nothing is held, so no result here is craftable.
    for (std::size_t i = 0; i < c.count; ++i) ingredients.push_back({ids[i], 1});
    Show(ingredients);
    EXPECT_EQ(Boxes(), c.boxes);
    EXPECT_EQ(crafter_->Corner(), c.corner);
    EXPECT_EQ(crafter_->ButtonTop(), c.buttonTop);
    // Whatever the count, the result box is expected to be the last entry.
    EXPECT_TRUE(crafter_->Ingredients().back().isResult);
  }
}

TEST_F(CrafterTest, TheHeldAmountsGiveTheTimesCraftableAndTheBoxTexts) {
  // Hat 7 of 3 allows 2 crafts and ring 10 of 2 allows 5; the smaller, 2, is the times craftable
  // shown under the result box.
  inventory_.held = {{kHat, 7}, {kRing, 10}};
  Show({{kHat, 3}, {kRing, 2}});
  EXPECT_TRUE(crafter_->CanCraft());
  EXPECT_EQ(crafter_->TimesCraftable(), 2);
  EXPECT_EQ(Under(0), "7/3");
  EXPECT_EQ(Under(2), "1x (2)");

  // 500 of 1 would allow 500 crafts; the count is capped at 99 and shown as "99+".
  inventory_.held = {{kHat, 500}, {kRing, 500}};
  Show({{kHat, 1}, {kRing, 1}});
  EXPECT_EQ(crafter_->TimesCraftable(), 99);
  EXPECT_EQ(Under(2), "1x (99+)");
  // 500/1 at 10 px a character is 50 px wide; at 15 px it passes 70.
  EXPECT_EQ(Under(0), "500/1");
  EXPECT_EQ(Under(0, 15), "1+/1");

  // Only 1 ring is held against 2 needed, so nothing can be crafted and the result box shows no
  // text.
  inventory_.held = {{kHat, 12}, {kRing, 1}};
  Show({{kHat, 3}, {kRing, 2}});
  EXPECT_EQ(Under(0, 15), "12/3");
  EXPECT_EQ(Under(1, 15), "1/2");
  EXPECT_FALSE(crafter_->CanCraft());
  EXPECT_EQ(crafter_->TimesCraftable(), 0);
  EXPECT_EQ(Under(2), "");
}

// The blink runs on a 21-tick period with the mark shown on the first 10 ticks of each.
TEST_F(CrafterTest, TheMarkOfAnUncraftableResultBlinksOnTicksZeroToNineOfTwentyOne) {
  Show({{kHat, 1}});
  std::string shown;
  // 42 ticks cover exactly two periods, so the expected pattern repeats once.
  for (int tick = 0; tick < 42; ++tick) {
    shown += crafter_->BlinkShown() ? "x" : ".";
    crafter_->Tick();
  }
  EXPECT_EQ(shown, "xxxxxxxxxx...........xxxxxxxxxx...........");
}

TEST_F(CrafterTest, ACraftableResultAsksAndStartsADragAndTheCraftButtonAsks) {
  inventory_.held = {{kHat, 2}};
  Show({{kHat, 1}});
  // The window corner is (170, 60) after a one-ingredient layout.
  const platform::Point at = crafter_->Corner();
  // The result box at (183, 60).
  crafter_->MouseDown(at.x + 200, at.y + 80, false);
  EXPECT_EQ(popups_.message.purpose, CrafterController::kCraftPurpose);
  // The expected button count of the confirmation box.
  EXPECT_EQ(popups_.message.buttons, 3);
  EXPECT_EQ(popups_.message.caption, "Confirm craft");
  EXPECT_EQ(popups_.message.text, "Do you want to exchange all ingredient to craft Sword?");
  // The crafter leaves typing alone.
  EXPECT_EQ(log_, (std::vector<std::string>{"exclude", "load"}));
  // The same press that asked also started a drag: a move of (10, 10) shifts the corner by the
  // same amount.
  crafter_->MouseMove(at.x + 210, at.y + 90);
  EXPECT_EQ(crafter_->Corner(), (platform::Point{at.x + 10, at.y + 10}));
  crafter_->MouseUp();

  popups_ = ui::GamePopups();
  const platform::Point moved = crafter_->Corner();
  // The press at (150, 150) inside the window hits the craft button and asks again.
  crafter_->MouseDown(moved.x + 150, moved.y + 150, false);
  EXPECT_EQ(popups_.message.purpose, CrafterController::kCraftPurpose);
  // Only the confirmation sends the request, one line carrying the result item and the NPC.
  crafter_->ConfirmCraft();
  EXPECT_EQ(recorder_.sink.Lines(),
            (std::vector<std::string>{Request(13, 6, {{2, kSword}, {4, kNpc}})}));

  // The craft answer puts the window back.
  crafter_->LayoutIngredients();
  // After layout the corner is back at (170, 60), whatever drag came before.
  EXPECT_EQ(crafter_->Corner(), (platform::Point{170, 60}));
}

TEST_F(CrafterTest, NoRoomForTheResultRefusesAndOneShortLeavesOnlyTheLoneClose) {
  inventory_.held = {{kHat, 2}};
  // With the result item marked full, the craft button refuses instead of asking.
  inventory_.full.insert(kSword);
  Show({{kHat, 1}});
  const platform::Point at = crafter_->Corner();
  log_.clear();
  crafter_->MouseDown(at.x + 150, at.y + 150, false);
  // The refusal shows status kind 3 and turns typing off, and raises a plain message box with
  // purpose 0 instead of the craft confirmation.
  EXPECT_EQ(log_, (std::vector<std::string>{"status 3 T108", "typing off"}));
  EXPECT_EQ(popups_.message.purpose, 0);
  EXPECT_EQ(popups_.message.text, "T108");

  // With nothing held the recipe is not craftable and the craft button is not offered.
  inventory_.held.clear();
  Show({{kHat, 1}});
  log_.clear();
  // Where the craft button would be: nothing; the lone close at x + 96.
  crafter_->MouseDown(at.x + 200, at.y + 150, false);
  EXPECT_TRUE(crafter_->IsOpen());
  crafter_->MouseUp();
  // The lone close shuts the window, clears the NPC and frees the graphics, and that is the only
  // logged effect.
  crafter_->MouseDown(at.x + 100, at.y + 150, false);
  EXPECT_FALSE(crafter_->IsOpen());
  EXPECT_EQ(crafter_->NpcId(), -1);
  EXPECT_EQ(log_, (std::vector<std::string>{"free"}));
}

}  // namespace
}  // namespace windows
