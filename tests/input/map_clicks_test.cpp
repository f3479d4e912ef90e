/*
 * Tests MapClicks::Press, which decides what a left or right press on the game view does. It can
 * open lockers, chests, signs, boards, jukeboxes and doors, pick up items, aim an armed spell,
 * press NPCs and characters, act on the player menu, or walk to the cell under the pointer. The
 * fixture writes two maps built from one sketch to a temporary folder and loads map 1 with the own
 * character at 5, 5. MapClicks is wired to a GameController, NPC, item and skill tables, an
 * inventory and recording services that write into one log. Each case presses a pixel from OnCell,
 * OnNpc or OnCharacter after PointAt has set the pointer's cell. It compares the sent requests
 * with what the matching Op sender writes, the log, and the end of any walk path.
 */
#include "input/map_clicks.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/animation_controller.h"
#include "input/input_services.h"
#include "sampledata/map_writer.h"
#include "support/logging_game_screen.h"
#include "support/logging_sfx.h"
#include "support/request_recorder.h"
#include "support/temp_folder.h"
#include "ui/edits.h"
#include "ui/game_controller.h"
#include "windows/inventory_controller.h"
#include "world/item_values.h"
#include "world/map_file.h"
#include "world/map_harness.h"
#include "world/map_items.h"
#include "world/npc_values.h"
#include "world/npcs.h"
#include "world/players_peer.h"
#include "world/skill_values.h"
#include "world/table_fixtures.h"

namespace input {
namespace {

using Log = std::vector<std::string>;
using Op = protocol::PacketOperator;
using platform::Point;
using world::fixtures::LoadedFrom;
using world::fixtures::Named;
using world::fixtures::OnePiece;

// held stays empty in every test, so the keyed chest at 4, 5 and door at 16, 6 are refused.
class Keys : public ui::OwnEquipmentService {
 public:
  bool HasKey(std::int32_t key) const override { return held.count(key) != 0; }
  std::int32_t EquippedItem(std::int32_t) const override { return 0; }
  std::set<std::int32_t> held;
};

Point Offset(Point p, Point by) {
  return {p.x + by.x, p.y + by.y};
}

// Quotes log text so empty strings and trailing spaces stay visible, as in 'T114 - '.
std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

// The hotkey bar's closing is all the map view asks of the shortcuts.
class Shortcuts final : public GameShortcutService {
 public:
  explicit Shortcuts(Log& log) : log_(log) {}
  bool IsOpen(GameElement) const override { return false; }
  void ShowTab(BottomTab) override {}
  void SelectChatTab(std::int32_t) override {}
  void ShowAllGameBars() override {}
  void RequestQuests() override {}
  void OpenHotkeyBar() override {}
  void CloseHotkeyBar() override { log_.push_back("close hotkey bar"); }
  void ClosePaperdoll() override {}
  void UseHotkey(std::int32_t, std::int32_t) override {}
  void SaveScreenshot() override {}

 private:
  Log& log_;
};

// Tests set casting and selection; ClearSelection logs and drops the selection, so the log shows
// when MapClicks disarms it.
class Spells final : public SpellControllerService {
 public:
  explicit Spells(Log& log) : log_(log) {}
  bool IsCasting() const override { return casting; }
  std::optional<SpellSelection> Selection() const override { return selection; }
  void ClearSelection() override {
    log_.push_back("clear selection");
    selection.reset();
  }
  void BeginChant(std::int32_t spell, std::int32_t targetKind, std::int32_t target,
                  bool immediate) override {
    log_.push_back("chant " + std::to_string(spell) + " " + std::to_string(targetKind) + " " +
                   std::to_string(target) + (immediate ? " immediate" : ""));
  }

  bool casting = false;
  std::optional<SpellSelection> selection;

 private:
  Log& log_;
};

// Tests set coolingDown and members per case; StartRequestCoolDown only logs the steps asked for
// and does not set the flag.
class Group final : public GroupControllerService {
 public:
  explicit Group(Log& log) : log_(log) {}
  bool IsRequestCoolingDown() const override { return coolingDown; }
  void StartRequestCoolDown(std::int32_t steps) override {
    log_.push_back("cool-down " + std::to_string(steps));
  }
  bool IsMember(std::int32_t id) const override { return members.count(id) != 0; }
  std::string GetMemberName(std::int32_t id) const override {
    const auto found = members.find(id);
    return found == members.end() ? std::string() : found->second;
  }

  bool coolingDown = false;
  std::map<std::int32_t, std::string> members;

 private:
  Log& log_;
};

// MapClicks reads cooldown; SetCooldown only logs, so cooldown stays as the test set it.
class Dialog final : public DialogControllerService {
 public:
  explicit Dialog(Log& log) : log_(log) {}
  std::int32_t Cooldown() const override { return cooldown; }
  void SetCooldown(std::int32_t steps) override {
    log_.push_back("dialog cool-down " + std::to_string(steps));
  }
  void SetNpc(const std::string& npcName, std::int32_t npcIndex) override {
    log_.push_back("dialog " + Quoted(npcName) + " " + std::to_string(npcIndex));
  }

  std::int32_t cooldown = 0;

 private:
  Log& log_;
};

// NPC records by id: what a press on each type does.
enum NpcRecord : std::int32_t {
  kToad = 1,  // a spell target, weakness 7
  kBoar,      // attackable, not a spell target
  kGrocer,
  kInnkeeper,
  kBanker,
  kBarber,
  kGuildmaster,
  kPriest,
  kJudge,
  kTrainer,
  kElder,
  kStatue,  // of a type no press uses
};

world::NpcValues NpcTable() {
  // Each pair is a record's name and type number, listed in enum order, so record r is table entry
  // r - 1.
  const std::pair<const char*, std::uint16_t> kinds[] = {
      {"Toad", 1},   {"Boar", 4},     {"Grocer", 6},       {"Innkeeper", 7},
      {"Banker", 9}, {"Barber", 10},  {"Guildmaster", 11}, {"Priest", 12},
      {"Judge", 13}, {"Trainer", 14}, {"Elder", 15},       {"Statue", 3}};
  std::vector<world::NpcValue> records;
  for (const auto& [name, type] : kinds) {
    world::NpcValue record = Named<world::NpcValue>(name);
    record.type = type;
    // The same 7 on every record; the discovery case shows it as the popup's result.
    record.weakness = 7;
    records.push_back(record);
  }
  return LoadedFrom<world::NpcValues>({OnePiece(records, static_cast<int>(records.size()))});
}

// Item ids follow table order from 1, Gold being 1.
constexpr std::int32_t kPotion = 2;
constexpr std::int32_t kAnvil = 3;
constexpr std::int32_t kCrate = 4;

// Weights for the pickup cases: with 10 of 50 carried, Crate 40 reaches the maximum exactly and is
// taken, while Anvil 45 goes over and is refused.
world::ItemValues ItemTable() {
  std::vector<world::ItemValue> records;
  for (const auto& [name, weight] :
       {std::pair<const char*, int>{"Gold", 0}, {"Potion", 1}, {"Anvil", 45}, {"Crate", 40}}) {
    world::ItemValue record = Named<world::ItemValue>(name);
    record.weight = static_cast<std::uint8_t>(weight);
    records.push_back(record);
  }
  return LoadedFrom<world::ItemValues>({OnePiece(records, 4)});
}

constexpr std::int32_t kSpark = 1;
constexpr std::int32_t kInsight = 2;

// Spark casts in 3 and Insight in 2; the own head label shows 12 and 8 after them.
world::SkillValues SkillTable() {
  world::SkillValue spark = Named<world::SkillValue>("Spark");
  spark.castTime = 3;
  world::SkillValue insight = Named<world::SkillValue>("Insight");
  insight.castTime = 2;
  return LoadedFrom<world::SkillValues>({OnePiece(std::vector{spark, insight}, 2)});
}

// Around the own character at (5, 5): a locker and two chests beside it, a
// locker further off, signs, boards, a jukebox, two doors and a seat.
sampledata::MapSketch Square() {
  sampledata::MapSketch m;
  m.name = "square";
  m.width = 20;
  m.height = 20;
  m.specs = {{6, 5, 16},  {5, 6, 9},   {4, 5, 9},  {10, 10, 16}, {12, 3, 21},
             {0, 12, 20}, {14, 3, 28}, {16, 3, 8}, {16, 6, 8},   {10, 6, 2}};
  // The chest at 4, 5 is the one refused for its key.
  m.chests = {{5, 6, 0}, {4, 5, 7}};
  // The door at 16, 3 opens; the one at 16, 6 is refused for its key.
  m.doors = {{16, 3, 0}, {16, 6, 9}};
  // The third sign is damaged: its title count passes the end of its text.
  m.signs = {{8, 8, "Harbour", "Boats leave at dawn."},
             {8, 10, "", "Mind the tide."},
             {8, 12, "Quay", "", 40}};
  return m;
}

class MapClicksTest : public testing::Test {
 protected:
  static constexpr std::int32_t kOwn = 1;
  static constexpr std::int32_t kOther = 2;
  // The NPC a case places, by its map index.
  static constexpr std::int32_t kNpcIndex = 40;
  // The map where characters may fight.
  static constexpr std::int32_t kArena = 2;

  MapClicksTest() {
    sampledata::MapSketch arena = Square();
    // Map 2 differs only in this type, which lets characters fight.
    arena.type = 3;
    // Both maps go under the file names MapFile uses, in the maps folder the harness reads.
    for (const auto& [number, sketch] : {std::pair{1, Square()}, std::pair{kArena, arena}})
      folder.Write(std::filesystem::path("maps") / world::MapFile::PathOf("", number).filename(),
                   sampledata::EncodeMapFile(sketch));
    harness.map.LoadMap(1);
    harness.map.SetMapId(1);
    // The own character is placed before the controller syncs its position from the players list.
    Place(kOwn, 5, 5);
    game.SyncOwnPosition(kOwn);
    ui::OwnActionServices own;
    own.requests = &wire.requests;
    own.hub = &hub;
    own.sfx = &sfx;
    own.items = &items;
    own.equipment = &keys;
    own.screen = &screen;
    own.ownId = [] { return kOwn; };
    own.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    own.pairedText = [](std::int32_t n, bool second) {
      return (second ? "M" : "C") + std::to_string(n);
    };
    game.Connect(own);
    // The path finder gets the own id; walks start from that character's cell.
    harness.map.GetPathFinder().Connect({[] { return kOwn; }, nullptr, nullptr, nullptr, nullptr});
    // Box 11 is the line the whisper entry writes into.
    edits.Add(11, 0, 10, 450, 300, 16);
  }

  // The text functions make "T<n>" and "C<n>"/"M<n>", so the log shows which text numbers were
  // asked for. messageOpen, weight and canAct are read through lambdas, so tests can change them
  // between presses.
  MapClickServices Services() {
    return {
        .map = harness.map,
        .players = harness.players,
        .game = game,
        .requests = &wire.requests,
        .hub = &hub,
        .sfx = &sfx,
        .screen = &screen,
        .shortcuts = &shortcuts,
        .ownId = [] { return kOwn; },
        .text = [](std::int32_t n) { return "T" + std::to_string(n); },
        .messageOpen = [this] { return messageOpen; },
        .holdInput = [this] { log.push_back("hold input"); },
        .pairedText = [](std::int32_t n,
                         bool second) { return (second ? "M" : "C") + std::to_string(n); },
        .addSystemLine =
            [this](std::int32_t icon, std::int32_t colour, const std::string& text, bool quiet) {
              log.push_back("chat " + std::to_string(icon) + " " + std::to_string(colour) + " " +
                            Quoted(text) + (quiet ? " quiet" : ""));
            },
        .edits = &edits,
        .weight = [this] { return weight; },
        .canAct = [this] { return canAct; },
        .npcs = &npcs,
        .npcTable = &npcTable,
        .skills = &skills,
        .mapItems = &mapItems,
        .items = &items,
        .inventory = &inventory,
        .spells = &spells,
        .group = &group,
        .dialog = &dialog,
        .toggleFriend =
            [this](const std::string& name) { log.push_back("friend " + Quoted(name)); },
        .toggleIgnore =
            [this](const std::string& name) { log.push_back("ignore " + Quoted(name)); },
        .setInnTitle = [this](const std::string& t) { log.push_back("inn title " + Quoted(t)); },
        .setLawTitle = [this](const std::string& t) { log.push_back("law title " + Quoted(t)); },
        .showPopupElement =
            [this](std::int32_t x, std::int32_t y, std::int32_t result, const std::string& text) {
              log.push_back("popup " + std::to_string(x) + " " + std::to_string(y) + " " +
                            std::to_string(result) + " " + Quoted(text));
            }};
  }

  world::NpcsServices NpcServices() {
    world::NpcsServices s;
    s.table = &npcTable;
    // NPC sprites are placed from the view's pixel origin.
    s.viewPixel = [this] { return Point{harness.map.ViewPixelX(), harness.map.ViewPixelY()}; };
    // Graphic 0 reports zero size, so its NPC has no click box.
    s.spriteSize = [](std::int32_t graphic) {
      return graphic == 0 ? platform::Size{} : platform::Size{40, 90};
    };
    return s;
  }
  windows::InventoryServices InventoryServices() {
    windows::InventoryServices s;
    s.items = &items;
    return s;
  }

  void Place(std::int32_t id, std::int32_t x, std::int32_t y) {
    world::CharacterEntry entry;
    entry.id = id;
    // Ids make the names "walker<id>"; some messages show it as 'Walker2'.
    entry.name = "walker" + std::to_string(id);
    entry.x = x;
    entry.y = y;
    harness.players.Add(entry);
  }
  // An NPC of a record at a cell; its sprite size becomes known on the
  // hover pass, as it does in the game. Graphic 0 has no pictures.
  void PlaceNpc(std::int32_t record, Point cell, std::int32_t graphic = 1) {
    // Records count from 1 and the table from 0; an unknown record gets an empty name.
    const world::NpcValue* value = npcTable.GetAt(record - 1);
    npcs.AddOrUpdate(kNpcIndex, record, graphic, value ? value->name : "", cell.x, cell.y, 0);
    // The pointer is put far off the view for the pass that learns the sprite size.
    npcs.SetHover(-1000, -1000);
    npcs.Tick();
  }
  // A press point on the object at a cell, for the view at rest.
  Point OnCell(Point cell) const {
    // Each step in x moves 32 right and 16 down, each step in y 32 left and 16 down; cell 6, 5
    // lands 348 across and 336 down from the view's origin.
    return {harness.map.ViewPixelX() + 32 * (cell.x - cell.y) + 316,
            harness.map.ViewPixelY() + 16 * (cell.x + cell.y) + 160};
  }
  // A press point on an NPC standing at a cell, this high above its feet.
  Point OnNpc(Point cell, std::int32_t above = 10) const {
    // Three pixels right of OnCell's point, and `above` pixels up from the feet line.
    return {harness.map.ViewPixelX() + 32 * (cell.x - cell.y) + 319,
            harness.map.ViewPixelY() + 16 * (cell.x + cell.y) + 160 - above};
  }
  // A press point inside a character's box.
  Point OnCharacter(std::int32_t id) const {
    const Point view{harness.map.ViewPixelX(), harness.map.ViewPixelY()};
    const Point corner = world::Players::BoxCorner(harness.players.GetById(id), view);
    // 5 right and 10 down from the box corner, inside every box pressed here.
    return {corner.x + 5, corner.y + 10};
  }
  // Moves the pointer to some point over the cell.
  void PointAt(Point cell) {
    // Scans every second pixel of 640 × 480 for one whose tile is the cell; the pointer cell is
    // set apart from the press point.
    for (int py = 0; py < 480; py += 2)
      for (int px = 0; px < 640; px += 2) {
        harness.map.SetMousePosition(px, py);
        if (harness.map.MouseTileX() == cell.x && harness.map.MouseTileY() == cell.y) return;
      }
    FAIL() << "no point over " << cell.x << ", " << cell.y;
  }
  void Press(Point at, bool right = false) { clicks.Press(at.x, at.y, right); }
  // The requests a sender call makes, to compare with what was sent.
  template <class Send>
  static std::vector<std::string> Sent(Send send) {
    // A second recorder gives the exact lines a sender writes, so expectations never spell out the
    // wire format.
    test_support::RequestRecorder expected;
    send(expected.requests);
    return expected.sink.Lines();
  }
  // What one sender makes of its arguments.
  template <class... Args>
  static std::vector<std::string> Sent(void (Op::*send)(Args...), Args... args) {
    // Args are deduced from both the member pointer and the values, so they must match the
    // sender's parameter types exactly.
    return Sent([&](Op& r) { (r.*send)(args...); });
  }
  // Where the click walk goes; nothing when it does not walk.
  std::optional<Point> WalkTarget() {
    world::PathFinder& paths = harness.map.GetPathFinder();
    if (!paths.HasPath()) return std::nullopt;
    // The path's last step is the walk's end; cancelling keeps the next case from seeing it.
    const Point end = paths.Path().back();
    paths.Cancel();
    return end;
  }
  // Clears what the last case sent and logged, and lets the click cool-down
  // of lockers and chests and the action locks run out.
  void NextCase() {
    wire.sink.sent.clear();
    log.clear();
    // Eight rounds of a 60 ms step and a 240 step, more than the four 60 ms steps the locker
    // cool-down lasts.
    for (int i = 0; i < 8; ++i) {
      hub.Tick60();
      hub.Step240();
    }
  }

  test_support::TempFolder folder;
  world::NpcValues npcTable = NpcTable();
  // The folder is declared before the harness that takes its path.
  world::MapHarness harness{folder.Path() / "maps"};
  Log log;
  test_support::RequestRecorder wire;
  core::AnimationController hub{true, {}, {}};
  test_support::LoggingSfx sfx{log};
  world::ItemValues items = ItemTable();
  world::SkillValues skills = SkillTable();
  Keys keys;
  test_support::LoggingGameScreen screen{log};
  // Takes the players and map by reference, so the harness must be built first.
  ui::GameController game{harness.players, harness.map};
  Shortcuts shortcuts{log};
  Spells spells{log};
  Group group{log};
  Dialog dialog{log};
  ui::Edits edits{0};
  // 10 carried of a 50 maximum; the pickup and trade cases rely on these numbers.
  ui::CarriedWeight weight{10, 50};
  bool canAct = true;
  bool messageOpen = false;
  world::Npcs npcs{NpcServices()};
  world::MapItems mapItems{{items, harness.map, nullptr, nullptr, nullptr, nullptr, nullptr}};
  windows::InventoryController inventory{InventoryServices()};
  // Last, because Services() reads members that must already exist.
  MapClicks clicks{Services()};
};

TEST_F(MapClicksTest, ALeftPressActsOnWhatLiesUnderItOrWalks) {
  struct Case {
    const char* what;
    Point object;   // where the press lies
    Point pointer;  // the cell under the pointer (the view shows only some)
    std::vector<std::string> sent;
    Log log;
    std::optional<Point> walkTo;  // the end of the path found
  };
  // Walks go to the pointer cell, not the pressed one: the free-cell press at 2, 9 walks to 7, 9.
  // Boards, jukebox and doors are found from the pressed pixel even with the pointer at 5, 4.
  const std::vector<Case> cases = {
      {"locker beside", {6, 5}, {6, 5}, Sent(&Op::SendLocker13, 6, 5), {}, {}},
      {"chest beside", {5, 6}, {5, 6}, Sent(&Op::SendChest13, 5, 6), {}, {}},
      {"chest without its key",
       {4, 5},
       {4, 5},
       {},
       {"status 3 'T114 - '", "message 1 0 'C43' 'M43'", "sound 25"},
       {}},
      // Not next to the own character: the press falls through to walking,
      // and a locker's cell is blocked.
      {"locker far off", {10, 10}, {10, 10}, {}, {}, {}},
      {"sign",
       {8, 8},
       {8, 8},
       {},
       {"sound 4", "message 1 0 'Harbour' 'Boats leave at dawn.'", "hold input"},
       {}},
      {"sign without a title",
       {8, 10},
       {8, 10},
       {},
       {"sound 4", "message 1 0 'Sign' 'Mind the tide.'", "hold input"},
       {}},
      {"sign whose title count passes its text",
       {8, 12},
       {8, 12},
       {},
       {"sound 4", "message 1 0 'Quay' ''", "hold input"},
       {}},
      {"board 1", {12, 3}, {5, 4}, Sent(&Op::SendBoard13, 1), {}, {}},
      {"board on the edge", {0, 12}, {2, 12}, {}, {"cancel cast"}, Point{2, 12}},
      {"jukebox", {14, 3}, {5, 4}, Sent(&Op::SendJukebox13, 14, 3), {}, {}},
      {"door", {16, 3}, {5, 4}, Sent(&Op::SendDoor13, 16, 3), {}, {}},
      {"door without its key",
       {16, 6},
       {16, 6},
       {},
       {"status 3 'T115 - '", "message 1 0 'C44' 'M44'", "sound 25"},
       {}},
      // A seat out of reach: the walk goes to the side it is used from.
      {"seat used from the left", {10, 6}, {10, 6}, {}, {"cancel cast"}, Point{9, 6}},
      {"free cell", {2, 9}, {7, 9}, {}, {"cancel cast"}, Point{7, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    PointAt(c.pointer);
    // The pointer cell decides the walk and the press point decides the object, so both are set.
    Press(OnCell(c.object));
    EXPECT_EQ(wire.sink.Lines(), c.sent);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(WalkTarget(), c.walkTo);
  }
}

TEST_F(MapClicksTest, LockersAndChestsWaitForTheClickCooldown) {
  const Point locker = OnCell({6, 5});
  PointAt({6, 5});
  clicks.Press(locker.x, locker.y, false);
  // The second press within four 60 ms steps goes on to the walk, which the
  // locker's blocked cell refuses.
  clicks.Press(locker.x, locker.y, false);
  // Only the first press sends the locker request.
  EXPECT_EQ(wire.sink.Lines(), Sent(&Op::SendLocker13, 6, 5));
}

TEST_F(MapClicksTest, AnOpenMessageBoxKeepsTheSignClosedButTakesThePress) {
  messageOpen = true;
  PointAt({8, 8});
  const Point sign = OnCell({8, 8});
  clicks.Press(sign.x, sign.y, false);
  // Nothing logged and no walk: the open message uses up the press.
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(harness.map.GetPathFinder().HasPath());
}

TEST_F(MapClicksTest, APressStopsTheWalk) {
  PointAt({7, 9});
  const Point free = OnCell({2, 9});
  clicks.Press(free.x, free.y, false);
  ASSERT_TRUE(harness.map.GetPathFinder().HasPath());
  // A right press on the same free spot ends the walk the left press began.
  clicks.Press(free.x, free.y, true);
  EXPECT_FALSE(harness.map.GetPathFinder().HasPath());
}

TEST_F(MapClicksTest, ARightPressOnTheOwnCharacterGoesOnToTheOneBelow) {
  // Nearer the top of the view than the own character, so drawn before it.
  harness.players.Clear();
  Place(2, 5, 5);
  Place(kOwn, 6, 6);
  // Only characters with their name tag shown can be pressed, as the last test checks.
  world::PlayersTestPeer::Record(harness.players, 2).nameTagShown = true;
  world::PlayersTestPeer::Record(harness.players, kOwn).nameTagShown = true;
  // Inside both boxes: the other one reaches down over the own one's top.
  const Point view{harness.map.ViewPixelX(), harness.map.ViewPixelY()};
  const Point own = world::Players::BoxCorner(harness.players.GetById(kOwn), view);
  // The press lands where both boxes overlap; the own character is passed over and the menu opens
  // for id 2.
  clicks.Press(own.x + 5, own.y + 10, true);
  EXPECT_EQ(wire.sink.Lines(), Sent(&Op::SendPaperdoll1, kOwn));
  EXPECT_TRUE(game.IsPlayerMenuOpen());
  EXPECT_EQ(game.PlayerMenuPlayerId(), 2);
  EXPECT_EQ(log, (Log{"close hotkey bar", "status 2 'T27 Walker2'"}));
  // A right press while the menu is open only closes it.
  wire.sink.sent.clear();
  clicks.Press(own.x + 5, own.y + 10, true);
  EXPECT_FALSE(game.IsPlayerMenuOpen());
  EXPECT_TRUE(wire.sink.sent.empty());
}

// The player menu of another character, opened at its box; the corner lies
// 20 pixels right of and above the point it was opened at.
class PlayerMenuTest : public MapClicksTest {
 protected:
  // The other character stands at 8, 5, three cells east of the own one.
  PlayerMenuTest() { Place(kOther, 8, 5); }

  void OpenMenu() { game.OpenPlayerMenu(100, 120, kOther, "walker2"); }
  // The pointer rests on an entry (the hover pass) and the press lands there.
  void PressEntry(std::int32_t entry) {
    // 24 + 15 × entry pixels down from the corner at x 50 lies within that entry; the assert
    // checks the hover pass found it before pressing.
    const Point at = Offset(Corner(), {50, 24 + 15 * entry});
    game.HoverPlayerMenu(at.x, at.y);
    ASSERT_EQ(game.PlayerMenuHovered(), entry);
    Press(at);
  }
  Point Corner() const { return game.PlayerMenuCorner(); }
};

TEST_F(PlayerMenuTest, TheHoveredEntryFollowsThePointerInsideTheEntries) {
  struct Case {
    Point offset;  // from the corner
    std::int32_t hovered;
  };
  // Rows 14 to 130 and columns 13 to 91 from the corner answer; one pixel past either edge hovers
  // nothing.
  const Case cases[] = {
      {{50, 13}, -1},  {{50, 14}, 0},  {{50, 31}, 0}, {{50, 32}, 1}, {{50, 130}, 7},
      {{50, 131}, -1}, {{12, 50}, -1}, {{13, 50}, 2}, {{91, 50}, 2}, {{92, 50}, -1},
  };
  OpenMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
    const Point at = Offset(Corner(), c.offset);
    game.HoverPlayerMenu(at.x, at.y);
    EXPECT_EQ(game.PlayerMenuHovered(), c.hovered);
  }
  // A closed menu has no hovered entry.
  game.ClosePlayerMenu();
  game.HoverPlayerMenu(Corner().x + 50, Corner().y + 50);
  EXPECT_EQ(game.PlayerMenuHovered(), -1);
}

TEST_F(PlayerMenuTest, EachEntryAsksTheServerOrRefuses) {
  // What is changed before the press: the request cooling down, membership, the restricted-map
  // rule or full weight.
  enum Setup { kPlain, kCoolingDown, kMember, kRestrictedMap, kFullyLoaded };
  struct Case {
    const char* what;
    std::int32_t entry;
    Setup setup;
    std::vector<std::string> sent;
    Log log;
    bool staysOpen;
  };
  // Both party entries give this refusal for a member: the name 'Member' with text 30, in status
  // and chat.
  const Log memberRefused = {"sound 3", "status 3 'Member T30'", "chat 2 3 'Member T30'"};
  const std::vector<Case> cases = {
      {"paperdoll",
       0,
       kPlain,
       Sent(&Op::SendPaperdoll1, kOther),
       {"sound 3", "close hotkey bar", "status 2 'Walker2 T26'"},
       false},
      {"book",
       1,
       kPlain,
       Sent(&Op::SendBook1, kOther),
       {"sound 3", "status 2 'Walker2 T25'"},
       false},
      {"party invitation",
       2,
       kPlain,
       Sent(&Op::SendParty1, kOther),
       {"sound 3", "cool-down 200", "status 2 'T24'"},
       false},
      {"party join",
       3,
       kPlain,
       Sent(&Op::SendParty1_2, kOther),
       {"sound 3", "cool-down 300", "status 2 'Walker2 T22'"},
       false},
      {"party invitation cooling down",
       2,
       kCoolingDown,
       {},
       {"sound 3", "chat 2 3 'T28'", "status 3 'T28'"},
       true},
      {"party join cooling down",
       3,
       kCoolingDown,
       {},
       {"sound 3", "chat 2 3 'T28'", "status 2 'T28'"},
       true},
      {"party invitation of a member", 2, kMember, {}, memberRefused, false},
      {"party join of a member", 3, kMember, {}, memberRefused, false},
      {"trade",
       4,
       kPlain,
       Sent(&Op::SendTrade1, kOther),
       {"sound 3", "cool-down 300", "status 2 'T97'"},
       false},
      {"trade on the restricted map",
       4,
       kRestrictedMap,
       {},
       {"sound 3", "message 1 0 'T40' 'T277'", "hold input"},
       false},
      {"trade at the maximum weight",
       4,
       kFullyLoaded,
       {},
       {"sound 3", "status 3 'T109'", "message 1 0 'T40' 'T109'", "hold input"},
       false},
      {"trade cooling down",
       4,
       kCoolingDown,
       {},
       {"sound 3", "message 1 0 'C64' 'T98'", "hold input", "chat 2 3 'T98'", "status 2 'T98'"},
       true},
      {"whisper", 5, kPlain, {}, {"sound 3"}, false},
      {"friend", 6, kPlain, {}, {"sound 3", "friend 'Walker2'", "status 2 'Walker2 T155'"}, false},
      {"ignore", 7, kPlain, {}, {"sound 3", "ignore 'Walker2'", "status 2 'Walker2 T20'"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    group.coolingDown = c.setup == kCoolingDown;
    group.members.clear();
    if (c.setup == kMember) group.members[kOther] = "member";
    // The first rule value is 1 for the restricted map and -1 otherwise; the other three stay 0.
    game.SetRuleValues({c.setup == kRestrictedMap ? 1 : -1, 0, 0, 0});
    // Trades are refused from the maximum on.
    weight = {c.setup == kFullyLoaded ? 50 : 49, 50};
    OpenMenu();
    PressEntry(c.entry);
    EXPECT_EQ(wire.sink.Lines(), c.sent);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(game.IsPlayerMenuOpen(), c.staysOpen);
    // No menu entry starts a walk.
    EXPECT_EQ(WalkTarget(), std::nullopt);
  }
}

TEST_F(PlayerMenuTest, TheWhisperStartsAPrivateLineToTheCharacter) {
  edits.SetText(11, "hello");
  OpenMenu();
  PressEntry(5);
  // Whatever box 11 held is replaced by '!', the name and a space.
  EXPECT_EQ(edits.GetText(11), "!Walker2 ");
}

TEST_F(PlayerMenuTest, APressBetweenTheEntriesActsOnTheMapUnderTheOpenMenu) {
  // Inside the menu, above its first entry.
  const auto pressBetween = [this] {
    OpenMenu();
    const Point at = Offset(Corner(), {50, 9});
    game.HoverPlayerMenu(at.x, at.y);
    PointAt({7, 9});
    Press(at);
  };
  // The seat step that follows closes the menu, as any use of a seat does.
  pressBetween();
  EXPECT_EQ(WalkTarget(), (Point{7, 9}));
  EXPECT_FALSE(game.IsPlayerMenuOpen());
  // While the character may not sit down, the menu stays open all along.
  hub.SetTimedFlag2(4);
  pressBetween();
  EXPECT_EQ(WalkTarget(), (Point{7, 9}));
  EXPECT_TRUE(game.IsPlayerMenuOpen());
  // Nothing is sent either time.
  EXPECT_TRUE(wire.sink.sent.empty());
}

TEST_F(PlayerMenuTest, APressOutsideTheMenuOnlyClosesIt) {
  OpenMenu();
  // Just outside the answering part: its edges belong to the map.
  for (const Point offset : {Point{12, 50}, Point{101, 50}, Point{50, 5}, Point{50, 142}}) {
    SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
    OpenMenu();
    const Point at = Offset(Corner(), offset);
    // The hover rests on an entry, so only the press point decides that the menu just closes.
    game.HoverPlayerMenu(Corner().x + 50, Corner().y + 50);
    PointAt({7, 9});
    Press(at);
    EXPECT_FALSE(game.IsPlayerMenuOpen());
    EXPECT_EQ(WalkTarget(), std::nullopt);
    EXPECT_TRUE(wire.sink.sent.empty());
  }
}

TEST_F(MapClicksTest, AnArmedSpellIsAimedAtTheNpcOrCharacterUnderThePress) {
  struct Case {
    const char* what;
    SpellSelection spell;
    std::optional<std::int32_t> npc;  // a record standing at (7, 4)
    bool character;                   // another character at (7, 4)
    bool arena;                       // characters may fight on the map
    std::vector<std::string> sent;
    Log log;
    std::optional<std::int32_t> labelTicks;  // the own head label
  };
  // The case names show the third field choosing NPCs (0), characters (1) or either (2); discovery
  // and attack change the middle one.
  const SpellSelection atNpcs{kSpark, 0, 0};
  const SpellSelection atCharacters{kSpark, 0, 1};
  const SpellSelection atEither{kSpark, 0, 2};
  const SpellSelection discovery{kInsight, 3, 0};
  const SpellSelection attack{kSpark, 1, 2};
  const auto spell1 = Sent(&Op::SendSpell1, kSpark);
  // Chant logs read spell, target kind and target: kind 1 with NPC index 40, kind 2 with character
  // id 2.
  const std::vector<Case> cases = {
      {"at a spell target",
       atNpcs,
       kToad,
       false,
       false,
       spell1,
       {"chant 1 1 40", "clear selection"},
       12},
      {"at an NPC that is no target",
       atNpcs,
       kBoar,
       false,
       false,
       {},
       {"status 3 'T122'", "clear selection"},
       std::nullopt},
      {"a discovery",
       discovery,
       kToad,
       false,
       false,
       Sent(&Op::SendSpell1, kInsight),
       {"popup 230 244 7 'Toad'", "chant 2 1 40 immediate", "clear selection"},
       8},
      {"at an NPC, for characters only",
       atCharacters,
       kToad,
       false,
       false,
       {},
       {"clear selection"},
       std::nullopt},
      {"at a character",
       atCharacters,
       std::nullopt,
       true,
       false,
       spell1,
       {"chant 1 2 2", "clear selection"},
       12},
      {"at a character, for NPCs only",
       atNpcs,
       std::nullopt,
       true,
       false,
       {},
       {"clear selection"},
       std::nullopt},
      {"the NPC before the character",
       atEither,
       kToad,
       true,
       false,
       spell1,
       {"chant 1 1 40", "clear selection"},
       12},
      {"past an NPC that is no target",
       atEither,
       kBoar,
       true,
       false,
       spell1,
       {"status 3 'T122'", "chant 1 2 2", "clear selection"},
       12},
      {"an attack on a character where none may fight",
       attack,
       std::nullopt,
       true,
       false,
       {},
       {"chat 3 0 'T427'", "clear selection"},
       std::nullopt},
      {"an attack on a character in the arena",
       attack,
       std::nullopt,
       true,
       true,
       spell1,
       {"chant 1 2 2", "clear selection"},
       12},
      {"an attack on an NPC where none may fight",
       attack,
       kToad,
       false,
       false,
       spell1,
       {"chant 1 1 40", "clear selection"},
       12},
      {"at nothing", atEither, std::nullopt, false, false, {}, {"clear selection"}, std::nullopt},
  };
  const Point cell{7, 4};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    harness.players.Clear();
    npcs.Clear();
    // Map 1 or the arena is loaded each case, so the own character is placed again after the
    // clear.
    harness.map.LoadMap(c.arena ? kArena : 1);
    Place(kOwn, 5, 5);
    if (c.character) Place(kOther, cell.x, cell.y);
    if (c.npc) PlaceNpc(*c.npc, cell);
    spells.selection = c.spell;
    // The pointer is away from the target, so a press that fell through would walk; the nullopt
    // check catches that.
    PointAt({7, 9});
    Press(c.character ? OnCharacter(kOther) : OnNpc(cell));
    EXPECT_EQ(wire.sink.Lines(), c.sent);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(WalkTarget(), std::nullopt);
    const world::Player own = harness.players.GetById(kOwn);
    EXPECT_EQ(own.headLabelShown, c.labelTicks.has_value());
    if (c.labelTicks) {
      EXPECT_EQ(own.headLabelCountdown, *c.labelTicks);
    }
  }
}

TEST_F(MapClicksTest, WhileAChantRunsThePressDropsTheArmedSpellAndGoesOn) {
  PlaceNpc(kToad, {7, 4});
  spells.casting = true;
  spells.selection = SpellSelection{kSpark, 0, 0};
  PointAt({7, 9});
  Press(OnNpc({7, 4}));
  // Not aimed: the press reaches the NPC step, which is too far to attack.
  EXPECT_EQ(log, (Log{"clear selection", "status 6 'Toad'"}));
  EXPECT_TRUE(wire.sink.sent.empty());
}

TEST_F(MapClicksTest, AnItemNearbyIsPickedUpUnlessItCannotBe) {
  struct Case {
    const char* what;
    std::int32_t item;
    Point cell;
    std::int32_t owner;  // 0 unprotected
    bool inventoryFull;
    std::vector<std::string> sent;
    Log log;
    bool walks;  // the press went on to the walk
  };
  const std::vector<Case> cases = {
      {"two steps away", kPotion, {5, 7}, 0, false, Sent(&Op::SendItem27, 70), {}, false},
      {"three steps away", kPotion, {5, 8}, 0, false, {}, {"cancel cast"}, true},
      {"too heavy", kAnvil, {5, 7}, 0, false, {}, {"status 3 'T86'"}, false},
      {"up to the maximum", kCrate, {5, 7}, 0, false, Sent(&Op::SendItem27, 70), {}, false},
      {"another's", kPotion, {5, 7}, kOther, false, {}, {"status 4 'T89 walker2'"}, false},
      {"of someone not in sight", kPotion, {5, 7}, 9, false, {}, {"status 4 'T88'"}, false},
      {"the own", kPotion, {5, 7}, kOwn, false, Sent(&Op::SendItem27, 70), {}, false},
      {"no room", kPotion, {5, 7}, 0, true, {}, {"status 4 'T64'", "cancel cast"}, true},
  };
  Place(kOther, 12, 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    mapItems.Clear();
    // Index 70 is what SendItem27 names; only an owned item gets the 10.
    mapItems.AddDropped(70, c.item, c.cell.x, c.cell.y, 1, c.owner, c.owner > 0 ? 10 : 0);
    inventory.Clear();
    if (c.inventoryFull)
      for (std::int32_t id = 100; id < 100 + windows::InventoryController::kCells; ++id)
        inventory.AddAmount(id, 1);
    PointAt(c.cell);
    // The pointer is over the item while the press lands on 2, 9, so the pickup goes by the
    // pointer's cell; 5, 7 is in reach and 5, 8 walks.
    Press(OnCell({2, 9}));
    EXPECT_EQ(wire.sink.Lines(), c.sent);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(WalkTarget().has_value(), c.walks);
  }
}

TEST_F(MapClicksTest, AnNpcIsAttackedOrAskedForWhatItOffers) {
  struct Case {
    const char* what;
    std::int32_t record;
    Point cell;
    std::vector<std::string> sent;
    Log log;
  };
  // The own character at (5, 5) faces direction 0; (5, 4) lies in direction 2,
  // (6, 5) in direction 3.
  const std::vector<Case> cases = {
      {"a spell target beside",
       kToad,
       {5, 4},
       Sent([](Op& r) {
         r.SendFace8(2);
         r.SendAttack10(2);
       }),
       {"cancel cast"}},
      {"an attackable NPC beside",
       kBoar,
       {6, 5},
       Sent([](Op& r) {
         r.SendFace8(3);
         r.SendAttack10(3);
       }),
       {"cancel cast"}},
      {"an attackable NPC two cells away", kBoar, {5, 3}, {}, {"status 6 'Boar'"}},
      {"a shop", kGrocer, {7, 3}, Sent(&Op::SendShop13, kNpcIndex), {}},
      {"an inn", kInnkeeper, {7, 3}, Sent(&Op::SendInn13, kNpcIndex), {"inn title 'Innkeeper'"}},
      {"a bank", kBanker, {7, 3}, Sent(&Op::SendBank13, kNpcIndex), {}},
      {"a barber", kBarber, {7, 3}, Sent(&Op::SendBarber13, kNpcIndex), {}},
      {"a guild", kGuildmaster, {7, 3}, Sent(&Op::SendGuild13, kNpcIndex), {}},
      {"a priest", kPriest, {7, 3}, Sent(&Op::SendPriest13, kNpcIndex), {}},
      {"a law office", kJudge, {7, 3}, Sent(&Op::SendLaw13, kNpcIndex), {"law title 'Judge'"}},
      {"a skill master", kTrainer, {7, 3}, Sent(&Op::SendStatSkill13, kNpcIndex), {}},
      {"a quest giver",
       kElder,
       {7, 3},
       Sent(&Op::SendQuest10, kNpcIndex, 0),
       {"dialog 'Elder' 40", "dialog cool-down 16"}},
      {"an NPC of no use", kStatue, {7, 3}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    // The last case's attack has ended.
    harness.players.Clear();
    Place(kOwn, 5, 5);
    npcs.Clear();
    PlaceNpc(c.record, c.cell);
    PointAt({7, 9});
    // Only NPCs beside are attacked. Inns and law offices also pass the NPC's name to the title
    // callbacks, and the quest giver sets the dialog and a cool-down of 16.
    Press(OnNpc(c.cell));
    EXPECT_EQ(wire.sink.Lines(), c.sent);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(WalkTarget(), std::nullopt);
  }
}

TEST_F(MapClicksTest, AnNpcIsNotPressedWhereItsClickBoxEnds) {
  struct Case {
    const char* what;
    std::int32_t graphic;
    Point offset;  // from the centre of its feet
    bool taken;
  };
  // A sprite 40 wide and 90 high, whose box reaches only 70 above its feet.
  const Case cases[] = {
      {"inside", 1, {0, -10}, true},    {"70 above", 1, {0, -70}, true},
      {"71 above", 1, {0, -71}, false}, {"5 below", 1, {0, 5}, true},
      {"6 below", 1, {0, 6}, false},    {"20 left", 1, {-20, 0}, true},
      {"21 left", 1, {-21, 0}, false},  {"20 right", 1, {20, 0}, true},
      {"21 right", 1, {21, 0}, false},  {"pictures not loaded", 0, {0, -10}, false},
  };
  const Point cell{7, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NextCase();
    npcs.Clear();
    PlaceNpc(kGrocer, cell, c.graphic);
    PointAt({7, 9});
    // OnNpc with 0 above is the centre of the feet; the box runs 20 to each side, 70 above and 5
    // below.
    Press(Offset(OnNpc(cell, 0), c.offset));
    // A taken press sends the shop request; a missed one walks to the pointer cell instead.
    EXPECT_EQ(!wire.sink.sent.empty(), c.taken);
    EXPECT_EQ(WalkTarget().has_value(), !c.taken);
  }
}

TEST_F(MapClicksTest, AnAttackWaitsForTheMoveThrottleAndTheDialogForItsCooldown) {
  canAct = false;
  PlaceNpc(kBoar, {5, 4});
  // With canAct false the attack beside is held back, and with the dialog cooldown at 1 the quest
  // giver is not asked; neither logs nor walks.
  Press(OnNpc({5, 4}));
  npcs.Clear();
  dialog.cooldown = 1;
  PlaceNpc(kElder, {7, 3});
  PointAt({7, 9});
  Press(OnNpc({7, 3}));
  EXPECT_TRUE(wire.sink.sent.empty());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(WalkTarget(), std::nullopt);
}

TEST_F(MapClicksTest, ARightPressOnTheOwnCharacterAloneOpensItsPaperdoll) {
  world::PlayersTestPeer::Record(harness.players, kOwn).nameTagShown = true;
  // Alone, the own character's box sends its own paperdoll request and closes the hotkey bar,
  // without opening a menu.
  Press(OnCharacter(kOwn), true);
  EXPECT_EQ(wire.sink.Lines(), Sent(&Op::SendPaperdoll1, kOwn));
  EXPECT_EQ(log, (Log{"close hotkey bar"}));
  EXPECT_FALSE(game.IsPlayerMenuOpen());
  // A character without its name tag shown is not pressed.
  wire.sink.sent.clear();
  world::PlayersTestPeer::Record(harness.players, kOwn).nameTagShown = false;
  Press(OnCharacter(kOwn), true);
  EXPECT_TRUE(wire.sink.sent.empty());
}

}  // namespace
}  // namespace input
