/*
 * Tests SpellBookInput, which links a spell book controller to an optional hotkey bar: which pick
 * counts as an armed spell for aiming, how a carried spell is dropped or released onto bar slots,
 * and what confirming the training question sends. The fixture builds a WinRegister on a registry
 * file in a temporary folder and the sample skills table, then Fresh makes a book knowing Mend and
 * Spark, a hidden bar, and a SpellBookInput whose drag hooks fill a PanelDrags. Tests drive the
 * book with presses and Ticks, call the drag hooks or the registered confirm, and read back the
 * bar's slots or the family and action of each request sent. Layout paths are built before Fresh,
 * because both the book and the bar are handed the layout.
 */
#include "input/spell_book_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/win_register.h"
#include "input/panel_drags.h"
#include "input/popup_confirms.h"
#include "platform/registry_store.h"
#include "sampledata/table_writer.h"
#include "support/request_recorder.h"
#include "support/temp_folder.h"
#include "windows/hotkeys_controller.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace input {
namespace {

// The sample spells: Mend (1) heals oneself, Spark (2) is an attack that
// may be aimed at NPCs and characters alike.
constexpr std::int32_t kMend = 1;
constexpr std::int32_t kSpark = 2;

// A single piece holds every sample skill, so the book can find Mend, Spark and the discovery.
world::SkillValues SampleSpells() {
  const std::vector<world::SkillValue> spells = sampledata::SampleSkills();
  return world::fixtures::LoadedFrom<world::SkillValues>(
      {world::fixtures::OnePiece(spells, static_cast<int>(spells.size()))});
}

// TP is fixed at 100. Skill points start at 0, and the training test raises them to 1 before the
// button asks.
class OwnPoints final : public ui::SpellStatusService {
 public:
  std::int32_t TP() const override { return 100; }
  std::int32_t SkillPoints() const override { return points; }
  std::int32_t points = 0;
};

// A point inside the book's visible cell (column, 0).
platform::Point Cell(std::int32_t column) {
  // Cells are 45 pixels apart from the grid's left edge. Adding 20 lands inside a cell: column 1
  // gives kGridLeft + 65.
  return {ui::SpellController::kGridLeft + 45 * column + 20, ui::SpellController::kGridTop + 20};
}

class SpellBookInputTest : public testing::Test {
 protected:
  // The server and character must be set before BuildPaths, and the paths must exist before Fresh
  // hands the layout to the book and the bar.
  SpellBookInputTest() {
    layout.SetServer("host");
    layout.SetCharacter("aria");
    layout.BuildPaths();
    Fresh();
  }

  // A new book knowing Mend and Spark, a hidden bar and their drags.
  void Fresh() {
    ui::SpellControllerServices s;
    s.skills = &skills;
    s.layout = &layout;
    s.requests = &recorder.requests;
    s.status = &status;
    spells = std::make_unique<ui::SpellController>(s);
    spells->AddSpell(kMend, 1);
    spells->AddSpell(kSpark, 1);
    spells->SetSpellList();
    windows::HotkeysServices h;
    h.skills = &skills;
    h.layout = &layout;
    bar = std::make_unique<windows::HotkeysController>(h);
    input = std::make_unique<SpellBookInput>(*spells, bar.get());
    // The drags are emptied before the new book's hooks are connected, so no hook survives from a
    // book that Fresh replaced.
    drags = {};
    input->ConnectDrags(drags);
  }

  // Mend picked twice: the second pick takes it in hand.
  void CarryMend() {
    // The first press only selects Mend. After three ticks, a second press on the same cell takes
    // it in hand.
    spells->MouseDown(Cell(0).x, Cell(0).y, false);
    for (int i = 0; i < 3; ++i) spells->Tick();
    spells->MouseDown(Cell(0).x, Cell(0).y, false);
    ASSERT_TRUE(spells->IsDragging());
  }
  // Each slot as "type:id", "" when empty.
  std::vector<std::string> Slots() const {
    std::vector<std::string> out;
    for (const windows::HotkeyItem& slot : bar->Slots())
      out.push_back(slot.Filled() ? std::to_string(slot.type) + ":" + std::to_string(slot.id) : "");
    return out;
  }
  std::vector<std::string> SlotsWith(std::size_t slot, const std::string& text) const {
    // Every one of kSlots entries is empty except the given one.
    std::vector<std::string> out(windows::HotkeysController::kSlots);
    out[slot] = text;
    return out;
  }
  // A point inside slot (column, row) of the bar.
  platform::Point Slot(std::int32_t column, std::int32_t row) const {
    const platform::Point origin = bar->SlotOrigin(column, row);
    // Adding 20 to the slot's origin lands inside the slot.
    return {origin.x + 20, origin.y + 20};
  }
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& r : recorder.sink.sent)
      out.push_back(std::to_string(static_cast<int>(r.family)) + "/" + std::to_string(r.action));
    return out;
  }

  test_support::TempFolder folder;
  // The layout is saved into the fixture's own temporary folder.
  platform::RegistryStore store{folder.Path() / "registry.ini"};
  core::WinRegister layout{store};
  world::SkillValues skills = SampleSpells();
  test_support::RequestRecorder recorder;
  OwnPoints status;
  std::unique_ptr<ui::SpellController> spells;
  std::unique_ptr<windows::HotkeysController> bar;
  std::unique_ptr<SpellBookInput> input;
  PanelDrags drags;
};

TEST_F(SpellBookInputTest, OnlyAnArmedSpellIsAimedAndTheChantIsTheBooks) {
  // Nothing is armed before any spell has been used.
  EXPECT_EQ(input->Selection(), std::nullopt);
  // A pick shows the spell but does not arm it.
  spells->MouseDown(Cell(1).x, Cell(1).y, false);
  EXPECT_EQ(spells->SelectedSpell(), kSpark);
  EXPECT_EQ(input->Selection(), std::nullopt);
  for (int i = 0; i < 3; ++i) spells->Tick();
  // Three ticks after the pick, using Spark returns kUsed, and only now does the input report a
  // selection.
  ASSERT_EQ(spells->UseSpell(kSpark), ui::SpellController::kUsed);
  const std::optional<SpellSelection> armed = input->Selection();
  ASSERT_TRUE(armed);
  EXPECT_EQ(armed->spell, kSpark);
  EXPECT_EQ(armed->type, 1);        // an attack
  EXPECT_EQ(armed->targetKind, 2);  // NPCs and characters
  input->ClearSelection();
  EXPECT_EQ(input->Selection(), std::nullopt);
  // A discovery is told by its record's type, whatever its kind.
  ASSERT_TRUE(spells->PlaceSpell(sampledata::kTideSense, 0));
  for (int i = 0; i < 3; ++i) spells->Tick();
  ASSERT_EQ(spells->UseSpell(sampledata::kTideSense), ui::SpellController::kUsed);
  ASSERT_TRUE(input->Selection());
  EXPECT_EQ(input->Selection()->type, 3);
  input->ClearSelection();
  EXPECT_FALSE(input->IsCasting());
  // Beginning a chant sets the casting state and also makes Spark the book's chant spell.
  input->BeginChant(kSpark, ui::SpellController::kNpc, 4, false);
  EXPECT_TRUE(input->IsCasting());
  EXPECT_EQ(spells->ChantSpell(), kSpark);
}

TEST_F(SpellBookInputTest, APressOnTheViewDropsTheCarriedSpellOnTheShownBar) {
  struct Case {
    const char* name;
    bool carried;
    bool barShown;
    bool otherButton;
    platform::Point at;
    std::vector<std::string> slots;
  };
  const std::vector<std::string> none(windows::HotkeysController::kSlots);
  // A drop over slot (2, 1) fills entry 10. A drop off any slot still places Mend, in entry 0. The
  // other button, a hidden bar, or nothing in hand leave every slot empty.
  const Case cases[] = {
      {"over a slot", true, true, false, Slot(2, 1), SlotsWith(10, "2:1")},
      {"off the slots", true, true, false, {500, 60}, SlotsWith(0, "2:1")},
      {"the other button", true, true, true, Slot(2, 1), none},
      {"the bar hidden", true, false, false, Slot(2, 1), none},
      {"nothing carried", false, true, false, Slot(2, 1), none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new book and bar, so no earlier drop remains in the slots.
    Fresh();
    if (c.carried) CarryMend();
    if (c.barShown) bar->Open();
    EXPECT_EQ(drags.spellHeld(), c.carried);
    // The last argument is whether the other mouse button was pressed.
    drags.dropSpell(c.at.x, c.at.y, c.otherButton);
    EXPECT_EQ(Slots(), c.slots);
  }
}

TEST_F(SpellBookInputTest, AReleaseOverTheBarsDropAreaFillsTheSlotUnderThePointer) {
  bar->Open();
  CarryMend();
  // Two more ticks while Mend is held turn the pick into a drag.
  for (int i = 0; i < 2; ++i) spells->Tick();  // held: a drag
  // A release at x 495, y 195 places nothing, so that edge is outside the area that takes drops.
  drags.releaseSpell({97 + 398, 135 + 60});    // on the area's right edge
  EXPECT_EQ(Slots(), std::vector<std::string>(windows::HotkeysController::kSlots));
  // A release over slot (5, 0) fills entry 5 with Mend.
  drags.releaseSpell(Slot(5, 0));
  EXPECT_EQ(Slots(), SlotsWith(5, "2:1"));
  // The book's own release then ends the drag where the pointer was seen.
  ui::PanelTab& page = *spells;
  spells->MouseMove(Slot(5, 0).x, Slot(5, 0).y);
  page.MouseUp();
  EXPECT_FALSE(spells->IsDragging());
  EXPECT_FALSE(drags.spellHeld());
}

TEST_F(SpellBookInputTest, NoBarTakesNothing) {
  // With no bar, the hooks are still connected but take nothing: Mend stays held after both a drop
  // and a release.
  SpellBookInput alone(*spells, nullptr);
  PanelDrags own;
  alone.ConnectDrags(own);
  CarryMend();
  own.dropSpell(Slot(0, 0).x, Slot(0, 0).y, false);
  own.releaseSpell(Slot(0, 0));
  EXPECT_TRUE(own.spellHeld());
}

TEST_F(SpellBookInputTest, TheTrainingQuestionsConfirmSendsTheTrainingAndCloses) {
  PopupConfirms confirms;
  input->ConnectConfirms(confirms);
  // The training confirm is looked up by the purpose that SpellBookInput itself exposes.
  const PopupConfirms::BoxAction* confirm = confirms.Message(SpellBookInput::kTrainingPurpose);
  ASSERT_NE(confirm, nullptr);
  // Nothing chosen to train: the box only closes.
  std::optional<PopupClose> close = (*confirm)();
  ASSERT_TRUE(close);
  EXPECT_TRUE(Sent().empty());

  status.points = 1;
  spells->MouseDown(Cell(1).x, Cell(1).y, false);  // Spark selected
  // The press at (180, 410) is the training button. It only asks the question; the request is sent
  // when the question is confirmed.
  spells->MouseDown(180, 410, false);              // the training button asks
  close = (*confirm)();
  ASSERT_TRUE(close);
  EXPECT_TRUE(close->redraw);
  EXPECT_TRUE(close->reshow);
  EXPECT_TRUE(close->enableInput);
  EXPECT_FALSE(close->sound);
  // The confirm sends family 16, action 7, once, and shows the boxes again.
  EXPECT_EQ(Sent(), std::vector<std::string>{"16/7"});
  // Within the training cool-down the button sends without asking again.
  for (int i = 0; i < 10; ++i) spells->Tick();
  spells->MouseDown(180, 410, false);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"16/7", "16/7"}));
}

}  // namespace
}  // namespace input
