/*
 * Drives SpellController through its services with fakes and recording callbacks, then checks the
 * book layout, casting, refusals, paging, dragging, training and hover from the outside. The
 * fixture wires the callbacks and fakes into one shared Log, so each test reads the order of
 * notifications, sounds, labels and casts from it, and reads requests from the recorder as
 * family/action pairs. Layout persistence goes through a registry store in a temporary folder,
 * which Store seeds and StoredAt reads back. Time passes only through Ticks, each one Tick of the
 * controller, so chant delays and cool-downs are counted in steps.
 */
#include "ui/spell_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/win_register.h"
#include "platform/registry_store.h"
#include "protocol/number_code.h"
#include "support/logging_sfx.h"
#include "support/request_recorder.h"
#include "support/temp_folder.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace ui {
namespace {

using Log = std::vector<std::string>;

// Ids start at 1 and kSpellCount equals the last id, so spell id n lives at index n - 1 of the
// table built below.
enum Spell : std::int32_t { kHeal = 1, kBolt, kRally, kSong, kSeek, kNova, kSpellCount = kNova };

world::SkillValues SampleSpells() {
  std::vector<world::SkillValue> spells(kSpellCount);
  const char* names[] = {"Heal", "Bolt", "Rally", "Song", "Seek", "Nova"};
  for (std::size_t i = 0; i < spells.size(); ++i) {
    spells[i].name = names[i];
    spells[i].shout = std::string(names[i]) + "!";
    // Icons run from 10 upward in id order, so Heal asks for 10, Bolt 11 and Rally 12, as the
    // layout test expects.
    spells[i].icon = static_cast<std::uint16_t>(10 + i);
    // Every spell defaults to a cast time of 1; Bolt and Rally raise theirs to 3, which the tests
    // see as a 12-step chant against Heal's 4 steps.
    spells[i].castTime = 1;
  }
  // Heal and Nova share a target type, but Nova's TP cost of 100 exceeds FakeStatus's 50 while
  // Heal's 5 fits, so only Heal can be used.
  spells[kHeal - 1].targetType = 1;
  spells[kHeal - 1].tpCost = 5;
  // Bolt's type 1 and target restriction 2 are what SelectedType and SelectedTargetRestriction
  // report once it is armed.
  spells[kBolt - 1].kind = 1;
  spells[kBolt - 1].type = 1;
  spells[kBolt - 1].castTime = 3;
  spells[kBolt - 1].targetRestriction = 2;
  spells[kRally - 1].targetType = 3;
  spells[kRally - 1].castTime = 3;
  // Song and Seek differ from the rest only by kind; the refusal test shows Song opening the
  // musician and Seek only notifying, neither sending a request.
  spells[kSong - 1].kind = 2;
  spells[kSeek - 1].kind = 3;
  spells[kNova - 1].targetType = 1;
  spells[kNova - 1].tpCost = 100;
  // The table is loaded through the fixture loader as one piece holding all six entries.
  return world::fixtures::LoadedFrom<world::SkillValues>(
      {world::fixtures::OnePiece(spells, kSpellCount)});
}

// Logs label and animation calls into the shared log; busy, weapon, player and npc are public so a
// test can change them mid-chant.
class FakeCaster final : public SpellCasterService {
 public:
  explicit FakeCaster(Log& log) : log_(log) {}
  bool IsBusy() const override { return busy; }
  void SetHeadLabel(const std::string& text, std::int32_t colour, bool blinks,
                    std::int32_t steps) override {
    log_.push_back("label " + text + " " + std::to_string(colour) + (blinks ? " blink " : " ") +
                   std::to_string(steps));
  }
  void ClearHeadLabel() override { log_.push_back("label cleared"); }
  void StartCastingAnimation() override { log_.push_back("casting"); }
  std::int32_t WeaponGraphic() const override { return weapon; }
  // Only the one player id and the one NPC index count as present; setting player to 0 makes a
  // chant's target vanish.
  bool PlayerExists(std::int32_t id) const override { return id == player; }
  bool NpcAlive(std::int32_t index) const override { return index == npc; }

  bool busy = false;
  std::int32_t weapon = 0;
  std::int32_t player = 40;
  std::int32_t npc = 7;

 private:
  Log& log_;
};

class FakeStatus final : public SpellStatusService {
 public:
  // Skill points stay 0 unless a test raises them, as the training test does.
  std::int32_t TP() const override { return tp; }
  std::int32_t SkillPoints() const override { return skillPoints; }
  std::int32_t tp = 50;
  std::int32_t skillPoints = 0;
};

// A point inside the visible cell (column, row).
platform::Point Cell(std::int32_t column, std::int32_t row) {
  // Cells are 45 wide and 52 tall, so Cell(1, 0) is 65 right of kGridLeft and 20 below kGridTop.
  return {SpellController::kGridLeft + 45 * column + 20, SpellController::kGridTop + 52 * row + 20};
}

class SpellControllerTest : public testing::Test {
 protected:
  SpellControllerTest() {
    layout.SetServer("host");
    layout.SetCharacter("aria");
    layout.BuildPaths();
    SpellControllerServices s;
    s.skills = &skills;
    s.layout = &layout;
    s.sfx = &sfx;
    s.requests = &recorder.requests;
    s.caster = &caster;
    s.status = &status;
    tooltipSources.skills = &skills;
    s.tooltipSources = &tooltipSources;
    // Each callback appends a readable line to log, or the icon to icons, so expectations compare
    // exact sequences in call order.
    s.requestIcon = [this](std::int32_t icon) { icons.push_back(icon); };
    s.statusMessage = [this](std::int32_t kind, const std::string& text) {
      log.push_back("status " + std::to_string(kind) + " " + text);
    };
    // Text ids come back as T plus the number, so a line such as status 8 Bolt T300 names text 300
    // without real strings.
    s.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    s.notify = [this](std::int32_t id, std::int32_t outcome) {
      log.push_back("notify " + std::to_string(id) + " " + std::to_string(outcome));
    };
    s.notifyPlain = [this](std::int32_t id) { log.push_back("notify " + std::to_string(id)); };
    // partySize and actionsLocked read fixture fields on each call, so changing party or locked
    // mid-test takes effect on the next use.
    s.partySize = [this] { return party; };
    s.actionsLocked = [this] { return locked; };
    s.castSelf = [this](std::int32_t id) { log.push_back("self cast " + std::to_string(id)); };
    s.openMusician = [this] { log.push_back("musician"); };
    s.showMessage = [this](std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                           const std::string& text) {
      log.push_back("message " + std::to_string(buttons) + " " + std::to_string(purpose) + " " +
                    caption + ": " + text);
    };
    s.disableTyping = [this] { log.push_back("typing off"); };
    s.setDragImage = [this](bool on) { dragImage = on; };
    // The controller is built after every service it points at exists; being declared last, it is
    // also destroyed before them.
    spells = std::make_unique<SpellController>(s);
  }

  // Seeds the saved layout: each pair maps a cell index, row times 8 plus column, to a spell id.
  void Store(const std::map<std::int32_t, std::int32_t>& cells) {
    layout.OpenSection(core::WinRegister::kSpells);
    for (const auto& [cell, id] : cells) layout.WriteInteger(cell, id);
    layout.CloseSection();
  }
  // Reads one saved cell back; an emptied cell reads 0, as the held-drag test checks.
  std::int32_t StoredAt(std::int32_t cell) {
    layout.OpenSection(core::WinRegister::kSpells);
    const std::int32_t id = layout.ReadInteger(cell);
    layout.CloseSection();
    return id;
  }
  // Adds each id with 10 times the id as second argument, and only then lays out the book with
  // SetSpellList, where stored and free cells are assigned.
  void Learn(const std::vector<std::int32_t>& ids) {
    for (std::int32_t id : ids) spells->AddSpell(id, 10 * id);
    spells->SetSpellList();
  }
  // Each request as "family/action".
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& r : recorder.sink.sent)
      out.push_back(std::to_string(static_cast<int>(r.family)) + "/" + std::to_string(r.action));
    return out;
  }
  // The cell of a spell as (column, absolute row).
  std::pair<std::int32_t, std::int32_t> CellOf(std::int32_t id) const {
    // Returns (-1, -1) when the spell is not in the book.
    for (const SpellItem& entry : spells->Book())
      if (entry.spellId == id) return {entry.column, entry.row};
    return {-1, -1};
  }
  // other is passed through as MouseDown's third argument; with it set, a press on Heal starts its
  // chant at once.
  void Press(platform::Point p, bool other = false) { spells->MouseDown(p.x, p.y, other); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) spells->Tick();
  }

  // Members are built in declaration order, so the folder exists before the store opens its file
  // inside it, and the store before the layout that uses it.
  test_support::TempFolder folder;
  platform::RegistryStore store{folder.Path() / "registry.ini"};
  core::WinRegister layout{store};
  world::SkillValues skills = SampleSpells();
  Log log;
  test_support::LoggingSfx sfx{log};
  test_support::RequestRecorder recorder;
  FakeCaster caster{log};
  FakeStatus status;
  TooltipSources tooltipSources;
  std::vector<std::int32_t> icons;
  std::int32_t party = 1;
  bool locked = false;
  bool dragImage = false;
  std::unique_ptr<SpellController> spells;
};

TEST_F(SpellControllerTest, TheBookFollowsTheStoredLayoutAndNewSpellsTakeTheFirstFreeCells) {
  // Bolt ends up at cell 9 (row 1, column 1), not its second entry at 31, and Song's cell 0 is not
  // learned.
  Store({{9, kBolt}, {0, kSong}, {31, kBolt}});
  Learn({kHeal, kBolt, kRally});
  EXPECT_EQ(CellOf(kBolt), std::make_pair(1, 1));
  // A cell of the layout whose spell is not known is free.
  EXPECT_EQ(CellOf(kHeal), std::make_pair(0, 0));
  EXPECT_EQ(CellOf(kRally), std::make_pair(1, 0));
  EXPECT_TRUE(spells->IsInLayout(kSong));
  EXPECT_FALSE(spells->HasSpell(kSong));
  // Heal and Rally take the first free cells 0 and 1, and those placements are written back to the
  // store.
  EXPECT_EQ(StoredAt(0), kHeal);
  EXPECT_EQ(StoredAt(1), kRally);
  // Every placed spell's icon is asked for.
  EXPECT_EQ(icons, (std::vector<std::int32_t>{11, 10, 12}));
}

TEST_F(SpellControllerTest, AThirtyThirdSpellFindsNoCell) {
  // Thirty-two placements fill four rows of eight, each returning true.
  for (std::int32_t id = 1; id <= 32; ++id) ASSERT_TRUE(spells->PlaceSpell(100 + id, 0));
  EXPECT_FALSE(spells->PlaceSpell(200, 0));
  EXPECT_FALSE(spells->HasSpell(200));
  // A spell already in the book is refused too.
  EXPECT_FALSE(spells->PlaceSpell(101, 0));
  EXPECT_TRUE(spells->RemoveSpell(105));
  // Removing the fifth spell frees cell 4, now the first free cell, so spell 200 lands at (4, 0).
  EXPECT_TRUE(spells->PlaceSpell(200, 0));
  EXPECT_EQ(CellOf(200), std::make_pair(4, 0));
}

TEST_F(SpellControllerTest, ASelfSpellChantsForItsCastTimeThenCasts) {
  Learn({kHeal});
  Press(Cell(0, 0), true);
  // The first request goes out as the chant starts, before the cast itself.
  EXPECT_EQ(Sent(), std::vector<std::string>{"12/1"});
  EXPECT_TRUE(spells->IsCasting());
  EXPECT_EQ(log, (Log{"notify 1", "label Heal! 2 blink 4"}));
  log.clear();
  // Heal's four-step chant: three ticks pass silently and the fourth casts on self.
  Ticks(3);
  EXPECT_TRUE(log.empty());
  Ticks(1);
  EXPECT_EQ(log, Log{"self cast 1"});
  EXPECT_FALSE(spells->IsCasting());
}

TEST_F(SpellControllerTest, ATargetSpellIsArmedAndItsChantCastsOnTheTarget) {
  Learn({kHeal, kBolt});
  // Bolt keeps the default target type, so using it arms a selection instead of chanting, and
  // nothing is sent yet.
  EXPECT_EQ(spells->UseSpell(kBolt), SpellController::kUsed);
  EXPECT_TRUE(spells->IsArmed());
  EXPECT_EQ(spells->SelectedSpell(), kBolt);
  EXPECT_EQ(spells->SelectedType(), 1);
  EXPECT_EQ(spells->SelectedTargetRestriction(), 2);
  EXPECT_EQ(log, (Log{"notify 2", "sound 4", "status 8 Bolt T300"}));
  EXPECT_TRUE(Sent().empty());

  // The map view's click on an NPC.
  spells->BeginChant(kBolt, SpellController::kNpc, 7, false);
  // Clearing the selection after BeginChant disarms without stopping the chant already started.
  spells->ClearSelection();
  EXPECT_FALSE(spells->IsArmed());
  // Bolt's cast time 3 gives 12 steps, four per unit of cast time.
  EXPECT_EQ(spells->ChantDelay(), 12);
  log.clear();
  Ticks(12);
  EXPECT_EQ(log, Log{"casting"});
  // At the chant's end the casting animation plays and one request goes out; from offset 4 its
  // fields hold the target and then the spell, each encoded in two characters.
  ASSERT_EQ(Sent(), std::vector<std::string>{"12/31"});
  const std::string& fields = recorder.sink.sent[0].fields;
  EXPECT_EQ(static_cast<std::uint8_t>(fields[0]), 3);  // value 2: an NPC
  // The target (its map index) before the spell.
  EXPECT_EQ(fields.substr(4, 4), protocol::NumberCode::EncodeNumber(7, 2) +
                                     protocol::NumberCode::EncodeNumber(kBolt, 2));
}

TEST_F(SpellControllerTest, AVanishedTargetEndsTheChant) {
  Learn({kBolt});
  // Five steps into a 12-step chant the target player disappears; the next step clears the label
  // and ends the chant without a request.
  spells->BeginChant(kBolt, SpellController::kPlayer, 40, false);
  Ticks(5);
  caster.player = 0;
  Ticks(1);
  EXPECT_FALSE(spells->IsCasting());
  EXPECT_EQ(log, Log{"label cleared"});
  // Twenty further steps show nothing is sent late.
  Ticks(20);
  EXPECT_TRUE(Sent().empty());
  // An immediate chant casts on the next step.
  caster.player = 40;
  spells->BeginChant(kBolt, SpellController::kPlayer, 40, true);
  Ticks(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"12/31"});
}

TEST_F(SpellControllerTest, UseRefusals) {
  Learn({kHeal, kRally, kNova, kSong, kSeek});
  // A spell missing from the book is refused with notify outcome 1, a text and a sound; the
  // unknown id 99 right after gets the same refusal, not a cool-down.
  EXPECT_EQ(spells->UseSpell(kBolt), SpellController::kNotInBook);
  EXPECT_EQ(log, (Log{"notify 2 1", "status 3 T301", "sound 51"}));
  EXPECT_EQ(spells->UseSpell(99), SpellController::kNotInBook);

  log.clear();
  EXPECT_EQ(spells->UseSpell(kNova), SpellController::kNotEnoughTp);
  EXPECT_EQ(log, (Log{"notify 6 3", "status 3 T303", "sound 65"}));
  // The refused Nova still leaves a cool-down, so Heal is turned away until two steps pass.
  EXPECT_EQ(spells->UseSpell(kHeal), SpellController::kCoolingDown);
  Ticks(2);

  log.clear();
  // With a party of one Rally is used but no chant starts; only a notify and a status text follow.
  EXPECT_EQ(spells->UseSpell(kRally), SpellController::kUsed);
  EXPECT_EQ(log, (Log{"notify 3", "status 4 T305"}));
  EXPECT_FALSE(spells->IsCasting());
  Ticks(2);

  party = 2;
  // With a party of two the same spell starts a 12-step chant.
  EXPECT_EQ(spells->UseSpell(kRally), SpellController::kUsed);
  EXPECT_TRUE(spells->IsCasting());
  Ticks(2);
  EXPECT_EQ(spells->UseSpell(kHeal), SpellController::kCoolingDown);
  Ticks(8);
  // Ten steps in, the chant is still pending and Heal is refused for that; CancelCast drops it, so
  // its group cast is never sent.
  EXPECT_EQ(spells->UseSpell(kHeal), SpellController::kChantPending);
  spells->CancelCast();
  Ticks(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"12/1"});

  // A busy caster and locked actions both give kBusy; two steps after each let the cool-down
  // lapse.
  caster.busy = true;
  EXPECT_EQ(spells->UseSpell(kHeal), SpellController::kBusy);
  caster.busy = false;
  Ticks(2);
  locked = true;
  EXPECT_EQ(spells->UseSpell(kHeal), SpellController::kBusy);
  locked = false;
  Ticks(2);

  log.clear();
  caster.weapon = 49;
  // With weapon graphic 49, Song opens the musician and Seek only notifies; neither adds a
  // request.
  EXPECT_EQ(spells->UseSpell(kSong), SpellController::kUsed);
  Ticks(10);
  EXPECT_EQ(spells->UseSpell(kSeek), SpellController::kUsed);
  EXPECT_EQ(log, (Log{"notify 4", "musician", "notify 5"}));
  EXPECT_EQ(Sent(), std::vector<std::string>{"12/1"});
}

TEST_F(SpellControllerTest, ThePartySpellChantSendsTheGroupCast) {
  // With three members the 12-step chant ends in a second request after the first.
  party = 3;
  Learn({kRally});
  spells->UseSpell(kRally);
  Ticks(12);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"12/1", "12/33"}));
}

TEST_F(SpellControllerTest, APickSelectsASecondPickTakesInHandAndADropSwapsAndSaves) {
  Learn({kHeal, kBolt, kRally});  // cells 0, 1, 2 of row 0
  // The first press on a spell only selects it and plays a sound.
  Press(Cell(1, 0));
  EXPECT_EQ(spells->SelectedSpell(), kBolt);
  EXPECT_FALSE(spells->IsDragging());
  EXPECT_EQ(log, Log{"sound 20"});
  Ticks(3);
  // A second press on the selected cell, three steps later, takes the spell in hand and turns on
  // the drag image.
  Press(Cell(1, 0));
  EXPECT_TRUE(spells->IsDragging());
  EXPECT_TRUE(dragImage);
  EXPECT_EQ(spells->DraggedSpell(), kBolt);
  spells->MouseUp();  // a quick click keeps the spell in hand
  EXPECT_TRUE(spells->IsDragging());
  Ticks(5);
  // Pressing another cell while holding swaps the two spells, saves both cells and clears the drag
  // image.
  Press(Cell(2, 0));
  EXPECT_FALSE(spells->IsDragging());
  EXPECT_FALSE(dragImage);
  EXPECT_EQ(CellOf(kBolt), std::make_pair(2, 0));
  EXPECT_EQ(CellOf(kRally), std::make_pair(1, 0));
  EXPECT_EQ(StoredAt(1), kRally);
  EXPECT_EQ(StoredAt(2), kBolt);
  EXPECT_NE(std::find(log.begin(), log.end(), "sound 40"), log.end());
  for (const SpellItem& entry : spells->Book()) EXPECT_EQ(entry.visible, 1);
}

TEST_F(SpellControllerTest, AHeldDragDropsWhereTheLastHoverSawThePointer) {
  Learn({kHeal, kBolt});
  Press(Cell(0, 0));
  Ticks(3);
  Press(Cell(0, 0));
  Ticks(2);  // held more than one step
  // The drop uses where the last MouseMove saw the pointer: Cell(3, 1) is cell 11, and cell 0 is
  // saved empty.
  spells->MouseMove(Cell(3, 1).x, Cell(3, 1).y);
  EXPECT_EQ(spells->DragPosition(), Cell(3, 1));
  spells->MouseUp();
  EXPECT_FALSE(spells->IsDragging());
  EXPECT_EQ(CellOf(kHeal), std::make_pair(3, 1));
  EXPECT_EQ(StoredAt(0), 0);
  EXPECT_EQ(StoredAt(11), kHeal);
}

TEST_F(SpellControllerTest, PressesAroundTheGridWhileASpellIsInHand) {
  Learn({kHeal, kBolt});
  Press(Cell(0, 0));
  Ticks(3);
  Press(Cell(0, 0));
  ASSERT_TRUE(spells->IsDragging());
  Press({565, 380});  // between the grid and the bar
  EXPECT_TRUE(spells->IsDragging());
  Press({577, 440});  // the down arrow
  EXPECT_TRUE(spells->IsDragging());
  EXPECT_EQ(spells->GetPage(), 1);
  // A press further right, past the bar, lets go of the spell.
  Press({600, 380});
  EXPECT_FALSE(spells->IsDragging());
}

TEST_F(SpellControllerTest, PressesOnPageOneAddressTheLowerRowsForEveryButton) {
  // Heal at cell 16 and Bolt at 8 sit in rows 2 and 1; page 1 shows rows 1 and 2, so visible row 0
  // is absolute row 1.
  Store({{16, kHeal}, {8, kBolt}});
  Learn({kHeal, kBolt});
  spells->PageDown();
  // Each page moves the thumb 34 pixels.
  EXPECT_EQ(spells->GetPageThumb(), 34);
  Press(Cell(0, 0));
  EXPECT_EQ(spells->SelectedSpell(), kBolt);
  Press(Cell(0, 1), true);
  EXPECT_TRUE(spells->IsCasting());
  EXPECT_EQ(spells->ChantSpell(), kHeal);
}

TEST_F(SpellControllerTest, PagingAndTheThumb) {
  // Paging clamps to 0 through 2: PageUp at 0 stays put and a third PageDown stays at 2.
  spells->PageUp();
  EXPECT_EQ(spells->GetPage(), 0);
  spells->PageDown();
  spells->PageDown();
  spells->PageDown();
  EXPECT_EQ(spells->GetPage(), 2);
  EXPECT_EQ(spells->GetPageThumb(), 68);
  // The wheel over the page, as the mouse reaches every page.
  PanelTab& wheel = *spells;
  wheel.ScrollUp();
  EXPECT_EQ(spells->GetPage(), 1);
  EXPECT_EQ(spells->GetPageThumb(), 34);
  wheel.ScrollUp();
  wheel.ScrollUp();
  EXPECT_EQ(spells->GetPage(), 0);
  wheel.ScrollDown();
  EXPECT_EQ(spells->GetPage(), 1);
  spells->PageUp();
  // The thumb at 348 + 0; dragged down by 40.
  Press({577, 350});
  // A 33-pixel drag still reads page 0 with the thumb drawn at 33; 34 reaches page 1, and 200
  // clamps at page 2 with the thumb at 68.
  spells->MouseMove(577, 350 + 33);
  EXPECT_EQ(spells->GetPage(), 0);
  EXPECT_EQ(spells->GetPageThumb(), 33);
  spells->MouseMove(577, 350 + 34);
  EXPECT_EQ(spells->GetPage(), 1);
  spells->MouseMove(577, 350 + 200);
  EXPECT_EQ(spells->GetPage(), 2);
  EXPECT_EQ(spells->GetPageThumb(), 68);
  spells->MouseUp();
  // After MouseUp, moving no longer drags the thumb.
  spells->MouseMove(577, 350);
  EXPECT_EQ(spells->GetPage(), 2);
  // A held arrow pages at once, then after its delay on every step.
  Press({577, 340});
  EXPECT_EQ(spells->GetPage(), 1);
  // Three more held steps leave the page alone; the fourth pages again.
  Ticks(3);
  EXPECT_EQ(spells->GetPage(), 1);
  Ticks(1);
  EXPECT_EQ(spells->GetPage(), 0);
}

TEST_F(SpellControllerTest, TrainingAsksFirstThenSendsWithinItsCoolDown) {
  // With skill points and Heal selected, the press at (180, 410) asks before anything is sent.
  status.skillPoints = 2;
  Learn({kHeal});
  Press(Cell(0, 0));
  Press({180, 410});
  EXPECT_EQ(log.back(), "typing off");
  EXPECT_EQ(log[log.size() - 2], "message 3 18 Skill training: Do you want to train?");
  EXPECT_TRUE(Sent().empty());
  // Only the confirmation sends the training request.
  spells->ConfirmTraining();
  EXPECT_EQ(Sent(), std::vector<std::string>{"16/7"});
  // Steps are counted from the confirmation: four are too few for another press, six are within
  // the cool-down, where no question is asked.
  Ticks(4);
  Press({180, 430});
  EXPECT_EQ(Sent().size(), 1u);  // within five steps: ignored
  Ticks(2);
  Press({180, 430});
  EXPECT_EQ(Sent().size(), 2u);  // within the cool-down: sent at once
  // The buttons blink while there are skill points.
  EXPECT_GT(spells->GetTrainBlink(), 0);
}

TEST_F(SpellControllerTest, HoverShowsTheTooltipAndTheNameAndLightsTheCell) {
  Learn({kHeal, kBolt});
  // Hovering Bolt shows its tooltip and puts its name in the status line.
  spells->MouseMove(Cell(1, 0).x, Cell(1, 0).y);
  EXPECT_TRUE(spells->HoverOn());
  EXPECT_EQ(spells->HoveredColumn(), 1);
  EXPECT_EQ(spells->GetTooltip().ShownId(), kBolt);
  EXPECT_EQ(log, Log{"status 8 Bolt"});
  // Moving within the same cell does not repeat the status line.
  spells->MouseMove(Cell(1, 0).x + 1, Cell(1, 0).y);
  EXPECT_EQ(log.size(), 1u);
  // y 334..338 still counts as row 0.
  spells->MouseMove(Cell(0, 0).x, 335);
  EXPECT_EQ(spells->HoveredColumn(), 0);
  // Column 5 holds no spell, so hover turns off and the column reads -1.
  spells->MouseMove(Cell(5, 0).x, Cell(5, 0).y);
  EXPECT_FALSE(spells->HoverOn());
  EXPECT_EQ(spells->HoveredColumn(), -1);
}

TEST_F(SpellControllerTest, ResetEmptiesTheBookAndEndsAChant) {
  Learn({kHeal});
  // Heal's chant has begun and sent its first request; after Reset ten steps pass with nothing
  // more sent.
  spells->UseSpell(kHeal);
  spells->Reset();
  EXPECT_FALSE(spells->IsCasting());
  EXPECT_FALSE(spells->HasSpell(kHeal));
  EXPECT_EQ(spells->SelectedSpell(), -1);
  Ticks(10);
  EXPECT_EQ(Sent(), std::vector<std::string>{"12/1"});
}

}  // namespace
}  // namespace ui
