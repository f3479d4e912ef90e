// The radar and the map overlay against a recording canvas: the window
// around the own character, the classes of NPCs, warps on the border, the
// settings and the boss bars' hold on the top-right corner.

#include "ui/minimap_graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/gfx_transfers.h"
#include "graphics/interface_graphics.h"
#include "support/recording_frame_canvas.h"
#include "world/map_fixtures.h"
#include "world/npcs.h"

namespace ui {
namespace {

using graphics::InterfaceGraphics;
using test_support::At;
using test_support::Str;

// NPC records: 1 a monster, 2 a shop, 3 a grade-2 boss, 4 a grade-1 boss,
// 5 a flagged monster, 6 graphic 85's.
world::NpcValues Table() {
  // Six records are built and given their types in order, so record n takes types[n - 1]. The
  // lines below set boss grades on records 3 and 4 and the radar flag on record 5.
  std::vector<world::NpcValue> npcs = world::fixtures::NamedRecords<world::NpcValue>(6);
  const std::uint16_t types[] = {1, 6, 1, 2, 4, 4};
  for (std::size_t i = 0; i < npcs.size(); ++i) npcs[i].type = types[i];
  npcs[2].boss = 2;
  npcs[3].boss = 1;
  npcs[4].radarValue = 1;
  return world::fixtures::LoadedFrom<world::NpcValues>({world::fixtures::OnePiece(npcs, 6)});
}

class MinimapGraphicsTest : public world::MapFixture {
 protected:
  static constexpr std::int32_t kOtherId = 88;

  // Names the minimap sheet so canvas lines read "minimap", starts in radar mode and sketches a 30
  // by 30 room with warps at (0, 9) and (6, 9). A test may change the sketch before Start loads
  // it.
  MinimapGraphicsTest() {
    canvas.names[&sheets.Surface(InterfaceGraphics::kMinimapSheet)] = "minimap";
    sheets.SetMinimap(InterfaceGraphics::kMinimapRadar);
    sketch = world::Room(30, 30);
    sketch.warps = {{0, 9, 2, 1, 1}, {6, 9, 2, 1, 1, 3}};
  }
  void Start(std::int32_t ownX, std::int32_t ownY) {
    Load(sketch);
    PlaceOwnCharacter(ownX, ownY);
  }
  void PlaceNpc(std::int32_t index, std::int32_t record, std::int32_t x, std::int32_t y,
                std::int32_t graphic = 1) {
    npcs.AddOrUpdate(index, record, graphic, "npc", x, y, 2);
  }
  std::vector<std::string> Radar() {
    // Clears the log first so the result holds only this draw's lines.
    canvas.log.clear();
    graphics().DrawRadar(sheets);
    return canvas.log;
  }
  std::vector<std::string> Overlay() {
    canvas.log.clear();
    // The mode is not set back afterwards.
    sheets.SetMinimap(InterfaceGraphics::kMinimapOverlay);
    graphics().DrawMapOverlay(sheets);
    return canvas.log;
  }
  MinimapGraphics graphics() {
    // A new MinimapGraphics is made on each call. Its lambdas read bossShowing and settings when
    // drawing, so a change between two calls takes effect.
    return MinimapGraphics({canvas, map, players, &npcs, &table, [] { return kOwnId; },
                            [this] { return bossShowing; }, [this] { return settings; }});
  }
  static long Count(const std::vector<std::string>& log, const std::string& line) {
    return std::count(log.begin(), log.end(), line);
  }
  // The radar's point of a cell, with the own character at (ox, oy).
  static std::string RadarAt(std::int32_t x, std::int32_t y, std::int32_t ownX, std::int32_t ownY,
                             int dx = 0, int dy = 0) {
    // The window spans 23 cells with the own cell at n = k = 11. Example: cell (-1, 12) with the
    // own character at (3, 12) gives n = 7 and k = 11, so the point is (104 + 28 - 44, 192 + 14 +
    // 22) = (88, 228) before dx and dy.
    const std::int32_t n = x - ownX + 11;
    const std::int32_t k = y - ownY + 11;
    return At(104 + 4 * n - 4 * k + dx, 192 + 2 * n + 2 * k + dy);
  }

  world::NpcValues table = Table();
  world::Npcs npcs{{}};
  test_support::RecordingCanvas canvas;
  core::Config config{core::Config::Mode::Client, "/nonexistent/quarvel-minimap-test"};
  graphics::GfxTransfers transfers{config};
  InterfaceGraphics sheets{transfers};
  sampledata::MapSketch sketch;
  MinimapSettings settings;
  bool bossShowing = false;
};

TEST_F(MinimapGraphicsTest, TheRadarsCornerGivesWayToTheBossBars) {
  // The default origin is (104, 192). The first argument moves x to 508 for 1 and 3 and y to 10
  // for 2 and 3, and true keeps x at 104.
  EXPECT_EQ(MinimapGraphics::RadarOrigin(0, false), (platform::Point{104, 192}));
  EXPECT_EQ(MinimapGraphics::RadarOrigin(1, false), (platform::Point{508, 192}));
  EXPECT_EQ(MinimapGraphics::RadarOrigin(2, true), (platform::Point{104, 10}));
  EXPECT_EQ(MinimapGraphics::RadarOrigin(3, false), (platform::Point{508, 10}));
  EXPECT_EQ(MinimapGraphics::RadarOrigin(3, true), (platform::Point{104, 10}));
}

TEST_F(MinimapGraphicsTest, NpcClassesByTheirRecords) {
  using G = MinimapGraphics;
  struct Case {
    std::int32_t type, boss, flag;
    G::NpcClass kind;
  };
  // The expected classes show that the flag wins for type 1 but not for type 7, and that type 6
  // stays a shop even with boss grade 2.
  const Case cases[] = {{1, 2, 1, G::kFlagged}, {5, 2, 0, G::kBoss}, {2, 1, 0, G::kMinorBoss},
                        {3, 0, 0, G::kType3},   {4, 0, 0, G::kMonster}, {6, 2, 0, G::kShop},
                        {9, 0, 0, G::kBank},    {15, 0, 0, G::kQuest}, {7, 1, 1, G::kOther}};
  for (const Case& c : cases)
    EXPECT_EQ(G::ClassOf(c.type, c.boss, c.flag), c.kind) << c.type << " " << c.boss;
}

TEST_F(MinimapGraphicsTest, CellsLeftOfTheMapShowOnlyTheFaintDot) {
  Start(3, 12);
  settings.icons = false;
  const std::vector<std::string> log = Radar();
  const std::string faint = " minimap " + RadarAt(-1, 12, 3, 12) + " " +
                            Str(InterfaceGraphics::RadarDotRect(3, 0));
  // With own x 3, window columns n = 0 to 7 hold x -8 to -1, so the cell just left of the map, at
  // n = 7, gets exactly one faint dot.
  EXPECT_EQ(Count(log, "alpha 60" + faint), 1);
  // Eight columns of 23 cells lie left of x 0.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.rfind("alpha 60 ", 0) == 0; }),
            8 * 23);
  // The own arrow is drawn last, at half alpha, after every cell dot.
  EXPECT_EQ(log.back(), "half minimap " + At(103, 234) + " " +
                            Str(InterfaceGraphics::RadarArrowRect(0)));
}

TEST_F(MinimapGraphicsTest, NpcDotsByClassAndGraphic85Never) {
  Start(10, 10);
  PlaceNpc(1, 2, 11, 10);      // shop
  PlaceNpc(2, 3, 12, 10);      // boss
  PlaceNpc(3, 4, 13, 10);      // minor boss
  PlaceNpc(4, 6, 14, 10, 85);  // never shown
  settings.icons = false;
  const std::vector<std::string> log = Radar();
  // NPC dots sit one pixel right and down of their cell's point, at alpha 160. The column picks
  // the class's dot: 9 for the shop, 10 for the boss and 6 for the minor boss.
  const auto dot = [](std::int32_t x, int column) {
    return "alpha 160 minimap " + RadarAt(x, 10, 10, 10, 1, 1) + " " +
           Str(InterfaceGraphics::RadarDotRect(0, column));
  };
  EXPECT_EQ(Count(log, dot(11, 9)), 1);
  EXPECT_EQ(Count(log, dot(12, 10)), 1);
  EXPECT_EQ(Count(log, dot(13, 6)), 1);
  // Three alpha-160 lines in all proves that the graphic-85 NPC adds none.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.rfind("alpha 160 ", 0) == 0; }),
            3);
  // On the overlay the shop shows once, with mark column 9.
  const std::vector<std::string> overlay = Overlay();
  EXPECT_EQ(std::count_if(overlay.begin(), overlay.end(),
                          [](const std::string& l) {
                            return l.find(Str(InterfaceGraphics::OverlayMarkRect(0, 9))) !=
                                   std::string::npos;
                          }),
            1);
}

TEST_F(MinimapGraphicsTest, WarpsGetADotOnlyOnTheBorder) {
  Start(5, 9);
  settings.icons = false;
  const std::vector<std::string> log = Radar();
  // The warp at x 0 lies on the map's border and gets a half-alpha dot with rect (1, 2).
  EXPECT_EQ(Count(log, "half minimap " + RadarAt(0, 9, 5, 9, 1, 1) + " " +
                           Str(InterfaceGraphics::RadarDotRect(1, 2))),
            1);
  const auto warpDots = std::count_if(log.begin(), log.end(), [](const std::string& l) {
    return l.find(Str(InterfaceGraphics::RadarDotRect(1, 3))) != std::string::npos;
  });
  EXPECT_EQ(warpDots, 0);  // the level warp at 6, 9 lies inside the map
}

TEST_F(MinimapGraphicsTest, CharactersOutsideTheWindowAreLeftOut) {
  Start(10, 10);
  world::CharacterEntry far;
  far.id = kOtherId;
  far.x = 10;
  far.y = 22;
  players.Add(far);
  world::CharacterEntry near = far;
  near.id = kOtherId + 1;
  near.y = 21;
  players.Add(near);
  settings.icons = false;
  const std::vector<std::string> log = Radar();
  // With the own character at (10, 10), y 21 gives k = 22, the window's last row. y 22 gives k =
  // 23 and falls outside, so only one body dot is drawn.
  const auto bodies = std::count_if(log.begin(), log.end(), [](const std::string& l) {
    return l.find(Str(InterfaceGraphics::RadarDotRect(0, 5))) != std::string::npos;
  });
  EXPECT_EQ(bodies, 1);
}

TEST_F(MinimapGraphicsTest, IconsAndCoordinatesFollowTheSettings) {
  Start(10, 10);
  settings.icons = false;
  settings.coordinates = true;
  // With icons off no text line appears, even though coordinates are on.
  std::vector<std::string> log = Radar();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.rfind("text", 0) == 0; }),
            0);
  settings.icons = true;
  log = Radar();
  // With icons on, the own icon sits two pixels above its cell's point at alpha 210, and the
  // coordinates "10,10" are the last text before "end texts".
  EXPECT_EQ(Count(log, "alpha 210 minimap " + RadarAt(10, 10, 10, 10, 0, -2) + " " +
                           Str(InterfaceGraphics::RadarIconRect(3, 1))),
            1);
  EXPECT_EQ(log.back(), "end texts");
  EXPECT_EQ(log[log.size() - 2], "text 6 " + At(146, 278) + " 10,10");
}

TEST_F(MinimapGraphicsTest, TheGridMovesTheOwnMarkOnTheOverlay) {
  Start(10, 10);
  settings.icons = false;
  const std::string own = Str(InterfaceGraphics::OverlayMarkRect(3, 0));
  std::vector<std::string> log = Overlay();
  // The own mark's centre follows the view: 14 pixels per tile across and 7 down from (296, 140),
  // plus twice the view step. The grid setting shifts it by (2, 1).
  const std::int32_t dx = 10 - map.ViewTileX();
  const std::int32_t dy = 10 - map.ViewTileY();
  const platform::Point centre{296 + 14 * (dx - dy) + 2 * map.ViewStepX(),
                               140 + 7 * (dx + dy) + 2 * map.ViewStepY()};
  EXPECT_EQ(Count(log, "half minimap " + At(centre.x, centre.y) + " " + own), 1);
  settings.grid = true;
  log = Overlay();
  EXPECT_EQ(Count(log, "half minimap " + At(centre.x + 2, centre.y + 1) + " " + own), 1);
}

TEST_F(MinimapGraphicsTest, NothingWhileOffOrDisabled) {
  Start(10, 10);
  // Off mode makes both draws leave the log empty.
  sheets.SetMinimap(InterfaceGraphics::kMinimapOff);
  canvas.log.clear();
  graphics().DrawRadar(sheets);
  graphics().DrawMapOverlay(sheets);
  EXPECT_TRUE(canvas.log.empty());
}

}  // namespace
}  // namespace ui
