/*
 * Tests a skill tab that keeps skills in a grid of icon cells: taking them in hand, dropping,
 * selecting, training, hovering and the calls that change the list from outside. The fixture wires
 * the controller to a three-skill table, a layout stored in a registry file in a temporary folder,
 * a sound log, a request recorder and lambdas that log status and message calls. Tests put skills
 * straight into Grid().Entries(). Each drop writes every cell of the skills section, which Stored
 * reads back. Ticks advance the controller's clock, and the number of ticks between the pick and
 * the drop decides how a drop behaves.
 */
#include "ui/skill_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/win_register.h"
#include "platform/registry_store.h"
#include "support/logging_sfx.h"
#include "support/request_recorder.h"
#include "support/temp_folder.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace ui {
namespace {

using Log = std::vector<std::string>;

// Skill ids start at 1, so kSkillCount is kForge, 3.
enum Skill : std::int32_t { kSwim = 1, kFish, kForge, kSkillCount = kForge };

world::SkillValues SampleSkills() {
  std::vector<world::SkillValue> skills(kSkillCount);
  const char* names[] = {"Swimming", "Fishing", "Forging"};
  for (std::size_t i = 0; i < skills.size(); ++i) {
    skills[i].name = names[i];
    skills[i].icon = static_cast<std::uint16_t>(20 + i);
    // Skill i gets icon 20+i, so id 2 (kFish) shows icon 21.
    skills[i].type = static_cast<std::uint8_t>(i);
  }
  return world::fixtures::LoadedFrom<world::SkillValues>(
      {world::fixtures::OnePiece(skills, kSkillCount)});
}

// A point inside the visible cell (column, row).
platform::Point Cell(std::int32_t column, std::int32_t row) {
  // Cells are 45 pixels wide and 52 tall. The +20 lands well inside one.
  return {IconGrid::kGridLeft + 45 * column + 20, IconGrid::kGridTop + 52 * row + 20};
}

class SkillControllerTest : public testing::Test {
 protected:
  SkillControllerTest() {
    layout.SetServer("host");
    layout.SetCharacter("aria");
    // The layout's server, character and paths are set before the controller is built on it.
    layout.BuildPaths();
    SkillControllerServices s;
    s.skills = &table;
    s.layout = &layout;
    s.sfx = &sfx;
    s.requests = &recorder.requests;
    s.skillPoints = [this] { return skillPoints; };
    s.statusMessage = [this](std::int32_t kind, const std::string& text) {
      log.push_back("status " + std::to_string(kind) + " " + text);
    };
    s.showMessage = [this](std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                           const std::string& text) {
      log.push_back("message " + std::to_string(buttons) + " " + std::to_string(purpose) + " " +
                    caption + ": " + text);
    };
    s.disableTyping = [this] { log.push_back("typing off"); };
    s.setDragImage = [this](bool on) { dragImage = on; };
    // The services point at fixture members declared before skills, so they outlive the
    // controller.
    skills = std::make_unique<SkillController>(s);
  }

  // Play never fills the tab; the tests put skills into cells directly.
  void Fill(const std::vector<std::pair<std::int32_t, std::int32_t>>& cells) {
    for (const auto& [cell, id] : cells) {
      SkillItem entry;
      // A cell index is split by the column count; for example, cell 9 gives the column and row
      // that Cell(1, 1) hits.
      entry.column = cell % IconGrid::kColumns;
      entry.row = cell / IconGrid::kColumns;
      entry.spellId = id;
      // Level is five times the id, so kFish has level 10.
      entry.level = 5 * id;
      skills->Grid().Entries().push_back(entry);
    }
  }
  std::pair<std::int32_t, std::int32_t> CellOf(std::int32_t id) const {
    for (const SkillItem& entry : skills->Grid().Entries())
      if (entry.spellId == id) return {entry.column, entry.row};
    // (-1, -1) means the skill is not in the grid.
    return {-1, -1};
  }
  std::vector<std::int32_t> Stored() {
    std::vector<std::int32_t> values;
    layout.OpenSection(core::WinRegister::kSkills);
    // Every one of the kCells values is read, so stale values left anywhere in the section would
    // show.
    for (std::int32_t i = 0; i < IconGrid::kCells; ++i) values.push_back(layout.ReadInteger(i));
    layout.CloseSection();
    return values;
  }
  std::vector<std::string> Sent() const { return recorder.sink.Lines(); }
  void Press(platform::Point p, bool other = false) { skills->MouseDown(p.x, p.y, other); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) skills->Tick();
  }
  // Clearing the three flags first lets a later Take call see only what the next press raised.
  void TakeFlags() {
    skills->TakeRedraw();
    skills->TakeDragRedraw();
    skills->TakeButtonsRedraw();
  }
  // A skill taken in hand by a press on its cell, the click no longer fresh.
  void InHand(platform::Point cell) {
    Press(cell);
    ASSERT_TRUE(skills->IsDragging());
    // Five ticks put the drop past the quick-drop window, so the drop moves the skill instead of
    // reselecting.
    Ticks(5);
  }

  test_support::TempFolder folder;
  platform::RegistryStore store{folder.Path() / "registry.ini"};
  core::WinRegister layout{store};
  world::SkillValues table = SampleSkills();
  Log log;
  test_support::LoggingSfx sfx{log};
  test_support::RequestRecorder recorder;
  std::int32_t skillPoints = 0;
  bool dragImage = false;
  std::unique_ptr<SkillController> skills;
};

TEST_F(SkillControllerTest, APickTakesTheSkillInHandAtOnceAndSelectsIt) {
  Fill({{0, kSwim}, {1, kFish}});
  Press(Cell(1, 0));
  EXPECT_TRUE(skills->IsDragging());
  EXPECT_TRUE(dragImage);
  EXPECT_EQ(skills->Grid().DraggedId(), kFish);
  EXPECT_TRUE(skills->SelectionShown());
  EXPECT_EQ(skills->SelectedSkill(), kFish);
  // Icon 21, level 10 and the name all come from kFish's table entry and cell entry.
  EXPECT_EQ(skills->SelectedIcon(), 21);
  EXPECT_EQ(skills->SelectedLevel(), 10);
  EXPECT_EQ(skills->SelectedName(), "Fishing");
  EXPECT_EQ(skills->LastColumn(), 1);
  EXPECT_EQ(log, Log{"sound 20"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SkillControllerTest, EveryDropRewritesAllThirtyTwoValuesOfSectionThree) {
  layout.OpenSection(core::WinRegister::kSkills);
  // The stale string at value 20 must come back as 0 after the drop rewrites the section.
  layout.WriteString(20, "stale");
  layout.CloseSection();
  Fill({{0, kSwim}, {1, kFish}, {9, kForge}});
  InHand(Cell(1, 0));
  Press(Cell(0, 0));  // a swap
  EXPECT_FALSE(skills->IsDragging());
  EXPECT_FALSE(dragImage);
  EXPECT_EQ(CellOf(kFish), std::make_pair(0, 0));
  EXPECT_EQ(CellOf(kSwim), std::make_pair(1, 0));
  // Values are indexed by cell: the swap puts kFish at 0 and kSwim at 1, and kForge stays at 9.
  std::vector<std::int32_t> expected(IconGrid::kCells, 0);
  expected[0] = kFish;
  expected[1] = kSwim;
  expected[9] = kForge;
  EXPECT_EQ(Stored(), expected);
  EXPECT_NE(std::find(log.begin(), log.end(), "sound 40"), log.end());
  // A drop where it was picked moves nothing and still writes the section.
  InHand(Cell(1, 1));
  Press(Cell(1, 1));
  EXPECT_EQ(CellOf(kForge), std::make_pair(1, 1));
  EXPECT_EQ(Stored(), expected);
  // After a drop, every entry is visible again.
  for (const SkillItem& entry : skills->Grid().Entries()) EXPECT_EQ(entry.visible, 1);
}

TEST_F(SkillControllerTest, AQuickDropSelectsTheSkillItLandsOnAndUsesNothing) {
  Fill({{0, kSwim}, {1, kFish}});
  struct Case {
    int steps;
    Skill selected;
  };
  // With one tick, the drop on cell (0,0) leaves Swimming selected; with three ticks, Fishing.
  // Neither case sends a request.
  for (const Case c : {Case{1, kSwim}, Case{3, kFish}}) {
    SCOPED_TRACE(c.steps);
    Press(Cell(1, 0));
    Ticks(c.steps);
    Press(Cell(0, 0));
    EXPECT_FALSE(skills->IsDragging());
    EXPECT_EQ(skills->SelectedSkill(), c.selected);
    EXPECT_TRUE(skills->SelectionShown());
    // Back as they were for the next case.
    skills->Grid().Entries()[0].column = 0;
    skills->Grid().Entries()[1].column = 1;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SkillControllerTest, TheOtherButtonOnlyEndsADrag) {
  Fill({{0, kSwim}});
  // Without a skill in hand, a right press plays nothing and selects nothing.
  Press(Cell(0, 0), true);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(skills->SelectedSkill(), -1);
  InHand(Cell(0, 0));
  // A right press during a drag ends it with sound 40 and leaves the skill in its cell.
  Press(Cell(3, 0), true);
  EXPECT_FALSE(skills->IsDragging());
  EXPECT_EQ(CellOf(kSwim), std::make_pair(0, 0));
  EXPECT_EQ(log.back(), "sound 40");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SkillControllerTest, PressesAroundTheGridWhileASkillIsInHand) {
  Fill({{0, kSwim}});
  struct Case {
    platform::Point at;
    bool keeps;
  };
  // Presses left of the cells or on the bar keep the skill in hand. Presses above or below the
  // cells, or right of the bar, end the drag.
  const Case cases[] = {
      {{100, 380}, true},   // left of the cells, which the spell book does not keep
      {{195, 339}, true},   // left of the cells, top edge
      {{195, 440}, true},   // left of the cells, bottom edge
      {{565, 380}, true},   // between the cells and the bar
      {{577, 445}, true},   // the bar below the cells
      {{100, 338}, false},  // above the cells
      {{100, 441}, false},  // below the cells
      {{600, 380}, false},  // right of the bar
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    InHand(Cell(0, 0));
    Press(c.at);
    EXPECT_EQ(skills->IsDragging(), c.keeps);
    // Each case resets the drag, any held arrow and the page before the next one.
    if (skills->IsDragging()) skills->EndDrag();
    skills->MouseUp();  // lets go of a held arrow
    skills->PageUp();
  }
}

TEST_F(SkillControllerTest, APressOnAnEmptyCellClearsOnlyASelection) {
  Fill({{0, kSwim}});
  TakeFlags();
  // With nothing selected, a press on an empty cell raises no redraw and plays nothing.
  Press(Cell(4, 1));
  EXPECT_FALSE(skills->TakeRedraw());
  EXPECT_FALSE(skills->TakeDragRedraw());
  EXPECT_TRUE(log.empty());
  Press(Cell(0, 0));
  skills->EndDrag();
  ASSERT_EQ(skills->SelectedSkill(), kSwim);
  TakeFlags();
  // With a selection, the same press clears the selection's skill and icon and raises both
  // redraws.
  Press(Cell(4, 1));
  EXPECT_FALSE(skills->SelectionShown());
  EXPECT_EQ(skills->SelectedSkill(), -1);
  EXPECT_EQ(skills->SelectedIcon(), -1);
  EXPECT_TRUE(skills->TakeRedraw());
  EXPECT_TRUE(skills->TakeDragRedraw());
}

TEST_F(SkillControllerTest, TrainingAsksWithPurposeNineteenThenSendsTheSkill) {
  Fill({{0, kForge}});
  Press(Cell(0, 0));
  skills->EndDrag();
  // The train button at 180,410 needs skill points: with none, nothing is asked or sent.
  Press({180, 410});
  EXPECT_TRUE(Sent().empty());  // no skill points
  skillPoints = 1;
  Press({180, 410});
  EXPECT_EQ(log.back(), "typing off");
  // The question (buttons 3, purpose 19) is logged just before typing is turned off.
  EXPECT_EQ(log[log.size() - 2], "message 3 19 Skill training: Do you want to train?");
  skills->ConfirmTraining();
  ASSERT_EQ(Sent().size(), 1u);
  // Only the confirmation sends the request, which starts "16/7 ".
  EXPECT_EQ(Sent()[0].substr(0, 5), "16/7 ");
  Ticks(4);
  // Four ticks into the cool-down, a press at 180,430 is ignored. After six ticks, the same press
  // sends at once.
  Press({180, 430});
  EXPECT_EQ(Sent().size(), 1u);  // the cool-down's first steps ignore presses
  Ticks(2);
  Press({180, 430});
  EXPECT_EQ(Sent().size(), 2u);  // later in the cool-down: sent at once
  EXPECT_GT(skills->GetTrainBlink(), 0);
}

TEST_F(SkillControllerTest, HoverKeepsTheNameAndLeavingEmptiesIt) {
  Fill({{1, kFish}});
  skills->MouseMove(Cell(1, 0).x, Cell(1, 0).y);
  EXPECT_EQ(skills->HoveredName(), "Fishing");
  EXPECT_TRUE(skills->Grid().HoverOn());
  // Entering a cell sets the hovered name and sends status kind 8 once.
  EXPECT_EQ(log, Log{"status 8 Fishing"});
  skills->MouseMove(Cell(1, 0).x + 1, Cell(1, 0).y);
  // Moving within the same cell sends no second status.
  EXPECT_EQ(log.size(), 1u);
  skills->MouseMove(Cell(5, 0).x, Cell(5, 0).y);
  EXPECT_EQ(skills->HoveredName(), "");
  EXPECT_FALSE(skills->Grid().HoverOn());
}

TEST_F(SkillControllerTest, TheMessagesRemoveSetLevelsAndReset) {
  Fill({{0, kSwim}, {9, kFish}});
  Press(Cell(0, 0));
  skills->EndDrag();
  EXPECT_TRUE(skills->HasSkill(kFish));
  EXPECT_TRUE(skills->SetLevel(kSwim, 42));
  EXPECT_EQ(skills->SelectedLevel(), 42);
  // SetLevel and RemoveSkill return false for a skill not in the grid, and RemoveSkill also
  // returns false the second time.
  EXPECT_FALSE(skills->SetLevel(kForge, 1));
  EXPECT_TRUE(skills->RemoveSkill(kFish));
  EXPECT_FALSE(skills->HasSkill(kFish));
  EXPECT_FALSE(skills->RemoveSkill(kFish));
  skills->PageDown();
  // Reset clears the entries, page, page thumb and selection, sets LastColumn back to -1 and
  // raises a redraw.
  skills->Reset();
  EXPECT_TRUE(skills->Grid().Entries().empty());
  EXPECT_EQ(skills->GetPage(), 0);
  EXPECT_EQ(skills->GetPageThumb(), 0);
  EXPECT_FALSE(skills->SelectionShown());
  EXPECT_EQ(skills->SelectedSkill(), -1);
  EXPECT_EQ(skills->LastColumn(), -1);
  EXPECT_TRUE(skills->TakeRedraw());
}

}  // namespace
}  // namespace ui
