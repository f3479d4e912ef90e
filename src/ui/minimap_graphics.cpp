/*
 * Draws the two minimaps from the map grids, the players and the NPCs. Each draw first calls
 * Gather, which rebuilds own_ and the figure lists sorted by y, then x. It then scans cells in
 * that same order, and Walk cursors pick out the figures on each cell without searching. A first
 * pass draws dots, tiles and marks; when the icons setting is on, a second pass with fresh cursors
 * draws icons over them. The radar lays a 23-cell diamond around the own character at a corner
 * origin, while the overlay lays the map around the view tile and scans only the cells that can
 * reach the view.
 */
#include "ui/minimap_graphics.h"

#include <algorithm>
#include <string>

#include "graphics/game_graphics.h"
#include "graphics/interface_graphics.h"
#include "ui/frame_canvas.h"
#include "world/map_controller.h"
#include "world/npc_values.h"
#include "world/npcs.h"
#include "world/players.h"

namespace ui {

using graphics::InterfaceGraphics;
using world::MapController;

namespace {

// A spec value handled as off the map: the radar draws such a cell faint and skips the rest of it,
// and the overlay draws no grid tile and no wall tile there.
constexpr std::int32_t kOffMapSpec = 18;
// Alpha values handed to AlphaBlit for the faint off-map dot, the NPC dots and each kind of icon.
constexpr int kFaintAlpha = 60;
constexpr int kNpcDotAlpha = 160;
constexpr int kFigureIconAlpha = 150;
constexpr int kTerrainIconAlpha = 220;
constexpr int kCentreIconAlpha = 210;
constexpr platform::Colour kCoordinatesColour = 0xC8C8C8;
// How far from its cell's point the overlay draws: the tiles (26 x 14) and
// marks shifted by up to 2, the icons (10 x 14) at 8 right and 6 up.
constexpr std::int32_t kOverlayReach = 32;
// The view's right and bottom bounds, used as its width and height by the overlay's culling.
constexpr std::int32_t kViewWidth = graphics::GameGraphics::kViewBounds.right;
constexpr std::int32_t kViewHeight = graphics::GameGraphics::kViewBounds.bottom;

// a / b rounded toward minus infinity (b > 0).
constexpr std::int32_t FloorDivide(std::int32_t a, std::int32_t b) {
  // Corrects truncating division when the remainder is negative: FloorDivide(-7, 2) takes -7/2 =
  // -3 with remainder -1 and gives -4, where plain division would give -3 and the overlay's lower
  // bounds would start a cell too late.
  return a / b - (a % b < 0 ? 1 : 0);
}

// By NpcClass: the radar dot's column, the radar and overlay icon (row,
// column), and the overlay mark (row, column; a row of 4 adds the facing,
// and the boss's 4 more).
struct ClassLook {
  int dotColumn;
  platform::Point icon;
  platform::Point mark;
};
// Indexed by NpcClass, so the rows must stay in the enum's order, kFlagged first and kOther last.
constexpr ClassLook kLooks[] = {
    {6, {2, 7}, {4, 0}},   // flagged monster
    {10, {2, 9}, {4, 4}},  // boss
    {6, {2, 8}, {4, 0}},   // minor boss
    {8, {3, 8}, {0, 8}},   // type 3
    {6, {2, 5}, {4, 0}},   // monster
    {9, {2, 6}, {0, 9}},   // shop
    {5, {2, 6}, {0, 5}},   // bank
    {4, {2, 6}, {0, 4}},   // quest
    {7, {2, 6}, {0, 7}},   // other
};

// Terrain icons of cells whose block grid is set, by the kind each cell is marked with.
struct TerrainRow {
  std::int32_t lowSpec;
  std::int32_t highSpec;
  platform::Point icon;
};
// Checked in order with inclusive bounds, and the first match wins: spec 22 falls in 20..27 and
// gives (2, 2), while a blocked cell whose spec is in no row, such as 4, gets no icon from this
// table.
constexpr TerrainRow kBlockedTerrain[] = {
    {0, 0, {1, 5}},  {1, 2, {1, 6}},   {5, 5, {1, 6}},   {7, 7, {1, 6}},  {3, 3, {1, 7}},
    {6, 6, {1, 7}},  {9, 9, {1, 4}},   {16, 16, {1, 8}}, {20, 27, {2, 2}}, {28, 28, {2, 0}},
};
// On an unblocked cell, only this spec has a terrain icon.
constexpr std::int32_t kOpenTerrainSpec = 32;
constexpr platform::Point kOpenTerrainIcon{2, 1};
constexpr platform::Point kSignIcon{2, 3};

platform::Point CharacterIcon(std::int32_t markerLevel) {
  // Any positive marker level picks (2, 10); zero and negative levels share (2, 4).
  return markerLevel > 0 ? platform::Point{2, 10} : platform::Point{2, 4};
}

}  // namespace

// Skips the figures that come before the cell in row-major order, then visits those on it without
// moving past them. A repeated call on the same cell therefore sees them again, and the next cell
// first skips them. The list must be sorted by y, then x, and cells must be asked in that order;
// figures on a cell that is never asked about are passed over at the next call.
template <typename Visit>
void MinimapGraphics::Walk::On(std::int32_t x, std::int32_t y, Visit visit) {
  const auto before = [x, y](const Figure& f) { return f.y < y || (f.y == y && f.x < x); };
  while (next_ < figures_.size() && before(figures_[next_])) ++next_;
  for (std::size_t i = next_; i < figures_.size() && figures_[i].x == x && figures_[i].y == y;
       ++i)
    visit(figures_[i]);
}

// flag is checked first, then boss, then type: type 3 with boss 1 and flag 0 is kMinorBoss, not
// kType3. Types outside 1 to 5 ignore flag and boss.
MinimapGraphics::NpcClass MinimapGraphics::ClassOf(std::int32_t type, std::int32_t boss,
                                                   std::int32_t flag) {
  if (type >= 1 && type <= 5) {
    if (flag != 0) return kFlagged;
    if (boss >= 2) return kBoss;
    if (boss == 1) return kMinorBoss;
    if (type == 3) return kType3;
    return kMonster;
  }
  if (type == 6) return kShop;
  if (type == 9) return kBank;
  if (type == 15) return kQuest;
  return kOther;
}

platform::Point MinimapGraphics::RadarOrigin(std::int32_t position, bool bossBarShowing) {
  // Position 3 is the top right unless the boss bar shows, in which case it takes position 2's top
  // left; 0 and any unknown value take the bottom left.
  switch (position) {
    case 1:
      return {508, 192};
    case 2:
      return {104, 10};
    case 3:
      return bossBarShowing ? platform::Point{104, 10} : platform::Point{508, 10};
    default:
      return {104, 192};
  }
}

bool MinimapGraphics::OnMap(std::int32_t x, std::int32_t y) const {
  // Inclusive of Width and Height, so a map of width W has columns 0 to W.
  return x >= 0 && y >= 0 && x <= s_.map.Width() && y <= s_.map.Height();
}

bool MinimapGraphics::OnBorder(std::int32_t x, std::int32_t y) const {
  return x == 0 || y == 0 || x == s_.map.Width() || y == s_.map.Height();
}

void MinimapGraphics::Gather() {
  // Without an ownId hook the id is 0. If no player matches, own_ stays all zero with own false,
  // and the radar centres on cell (0, 0).
  const std::int32_t ownId = s_.ownId ? s_.ownId() : 0;
  characters_.clear();
  own_ = {};
  for (std::int32_t i = 0; i < s_.players.Count(); ++i) {
    const world::Player& p = s_.players.RecordAt(i);
    // The own character is kept even when hidden; other hidden players are left out.
    if (p.id == ownId) {
      own_ = {p.x, p.y, p.facing, p.markerLevel, true};
      characters_.push_back(own_);
    } else if (!p.hidden) {
      characters_.push_back({p.x, p.y, p.facing, p.markerLevel, false});
    }
  }
  npcs_.clear();
  if (s_.npcs)
    for (std::int32_t i = 0; i < s_.npcs->Count(); ++i) {
      const world::Npc& npc = s_.npcs->RecordAt(i);
      // NPCs with this graphic appear on neither minimap.
      if (npc.graphic == kHiddenGraphic) continue;
      // Record ids count from 1. An id below 1, no table or no record makes the NPC kOther, and
      // the record's radar value serves as ClassOf's flag.
      const world::NpcValue* record =
          s_.table && npc.recordId >= 1 ? s_.table->GetAt(npc.recordId - 1) : nullptr;
      const NpcClass kind =
          record ? ClassOf(record->type, record->boss, record->radarValue) : kOther;
      npcs_.push_back({npc.x, npc.y, npc.facing, kind, false});
    }
  // Both lists come in drawing order already; the sort only guards the walk.
  const auto order = [](const Figure& a, const Figure& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  };
  std::stable_sort(characters_.begin(), characters_.end(), order);
  std::stable_sort(npcs_.begin(), npcs_.end(), order);
}

bool MinimapGraphics::TerrainIcon(std::int32_t x, std::int32_t y, platform::Point& icon) const {
  // A blocked cell consults only kBlockedTerrain and an open cell only the open spec; if neither
  // matched, a sign warp still gives the sign icon. icon is written only when true is returned.
  const std::int32_t spec = s_.map.SpecGrid().At(x, y);
  if (s_.map.BlockGrid().At(x, y) != 0) {
    for (const TerrainRow& row : kBlockedTerrain)
      if (spec >= row.lowSpec && spec <= row.highSpec) {
        icon = row.icon;
        return true;
      }
  } else if (spec == kOpenTerrainSpec) {
    icon = kOpenTerrainIcon;
    return true;
  }
  if (s_.map.WarpKindGrid().At(x, y) == MapController::kSign) {
    icon = kSignIcon;
    return true;
  }
  return false;
}

void MinimapGraphics::Draw(const InterfaceGraphics* sheets) {
  // Without sheets nothing is drawn, and any minimap state other than overlay or radar draws
  // nothing.
  if (!sheets) return;
  if (sheets->Minimap() == InterfaceGraphics::kMinimapOverlay) DrawMapOverlay(*sheets);
  if (sheets->Minimap() == InterfaceGraphics::kMinimapRadar) DrawRadar(*sheets);
}

void MinimapGraphics::DrawRadar(const InterfaceGraphics& sheets) {
  if (sheets.Minimap() == InterfaceGraphics::kMinimapOff || s_.map.MinimapDisabled()) return;
  const MinimapSettings settings = s_.settings ? s_.settings() : MinimapSettings{};
  const platform::Point origin =
      RadarOrigin(settings.position, s_.bossBarShowing && s_.bossBarShowing());
  const platform::Surface& sheet = sheets.Surface(InterfaceGraphics::kMinimapSheet);
  FrameCanvas& c = s_.canvas;
  Gather();
  // The own cell sits at index 11 in both directions of the 23-cell window.
  const std::int32_t x0 = own_.x - kRadarCells / 2;
  const std::int32_t y0 = own_.y - kRadarCells / 2;
  // Each step in n moves 4 right and 2 down, and each step in k moves 4 left and 2 down, so origin
  // is the diamond's top. Cell (22, 0) lands at origin + (88, 44), (0, 22) at (-88, 44), and the
  // centre (11, 11) at (0, 44).
  const auto cellPoint = [&](std::int32_t n, std::int32_t k) {
    return platform::Point{origin.x + 4 * n - 4 * k, origin.y + 2 * n + 2 * k};
  };
  const auto dot = [&](platform::Point at, int row, int column) {
    c.HalfBlit(at.x, at.y, sheet, InterfaceGraphics::RadarDotRect(row, column));
  };

  Walk characters(characters_);
  Walk npcs(npcs_);
  for (std::int32_t k = 0; k < kRadarCells; ++k) {
    for (std::int32_t n = 0; n < kRadarCells; ++n) {
      const std::int32_t x = x0 + n;
      const std::int32_t y = y0 + k;
      const platform::Point p = cellPoint(n, k);
      const platform::Point shifted{p.x + 1, p.y + 1};
      // The rim dots of the last row and column come before the off-map check, so the diamond's
      // lower edges show even past the map.
      if (k == kRadarCells - 1) dot(p, 1, 0);
      if (n == kRadarCells - 1) dot(p, 1, 1);
      const std::int32_t spec = s_.map.SpecGrid().At(x, y);
      // An off-map cell gets only a faint dot and none of its figures; the walks skip those
      // figures at the next cell they are asked about.
      if (!OnMap(x, y) || spec == kOffMapSpec) {
        c.AlphaBlit(p.x, p.y, sheet, InterfaceGraphics::RadarDotRect(3, 0), kFaintAlpha);
        continue;
      }
      // Other characters only; the own character is shown by the arrow after the scan.
      characters.On(x, y, [&](const Figure& f) {
        if (!f.own) dot(p, 0, 5);
      });
      if (s_.map.EdgeGrid(MapController::kEdgeYPlus).At(x, y)) dot(p, 1, 0);
      if (s_.map.EdgeGrid(MapController::kEdgeYMinus).At(x, y)) dot(p, 0, 0);
      if (s_.map.EdgeGrid(MapController::kEdgeXMinus).At(x, y)) dot(p, 0, 1);
      if (s_.map.EdgeGrid(MapController::kEdgeXPlus).At(x, y)) dot(p, 1, 1);
      // Walls and spec 19 share the blocked dot, while specs 30 and 34/35 get their own dots one
      // pixel right and down.
      if (s_.map.WallGrid().At(x, y) != 0) {
        dot(p, 0, 3);
      } else if (spec == 19) {
        dot(p, 0, 3);
      } else if (spec == 30) {
        dot(shifted, 1, 10);
      } else if (spec == 34 || spec == 35) {
        dot(shifted, 1, 9);
      }
      if (s_.map.BlockGrid().At(x, y) != 0) dot(p, 0, 3);
      const std::int32_t warp = s_.map.WarpKindGrid().At(x, y);
      // Warps show only on the map border, in the dot column one past their warp kind.
      if ((warp == MapController::kWarp || warp == MapController::kWarpWithLevel) &&
          OnBorder(x, y))
        dot(shifted, 1, warp + 1);
      npcs.On(x, y, [&](const Figure& f) {
        c.AlphaBlit(shifted.x, shifted.y, sheet,
                    InterfaceGraphics::RadarDotRect(0, kLooks[f.kind].dotColumn), kNpcDotAlpha);
      });
    }
  }
  // Drawn after all dots, over the centre cell, whose point is origin + (0, 44).
  c.HalfBlit(origin.x - 1, origin.y + 42, sheet, InterfaceGraphics::RadarArrowRect(own_.facing));
  if (!settings.icons) return;

  const auto icon = [&](platform::Point at, platform::Point cell, int alpha) {
    c.AlphaBlit(at.x, at.y - 2, sheet, InterfaceGraphics::RadarIconRect(cell.x, cell.y), alpha);
  };
  // New cursors are needed because the first pass left its walks at the end of the lists.
  Walk iconCharacters(characters_);
  Walk iconNpcs(npcs_);
  for (std::int32_t k = 0; k < kRadarCells; ++k) {
    for (std::int32_t n = 0; n < kRadarCells; ++n) {
      const std::int32_t x = x0 + n;
      const std::int32_t y = y0 + k;
      if (!OnMap(x, y)) continue;
      const platform::Point p = cellPoint(n, k);
      iconCharacters.On(x, y, [&](const Figure& f) {
        if (!f.own) icon(p, CharacterIcon(f.kind), kFigureIconAlpha);
      });
      platform::Point terrain;
      if (TerrainIcon(x, y, terrain)) icon(p, terrain, kTerrainIconAlpha);
      iconNpcs.On(x, y, [&](const Figure& f) { icon(p, kLooks[f.kind].icon, kFigureIconAlpha); });
      // Marks the centre cell, where the own character stands.
      if (k == kRadarCells / 2 && n == kRadarCells / 2) icon(p, {3, 1}, kCentreIconAlpha);
    }
  }
  if (!settings.coordinates) return;
  // The own cell's coordinates as text of the form x,y, placed under the diamond.
  c.WindowTextBlock([&] {
    c.SetFont(0, 6, kCoordinatesColour);
    c.Text(origin.x + 42, origin.y + 86, std::to_string(own_.x) + "," + std::to_string(own_.y));
  });
}

void MinimapGraphics::DrawMapOverlay(const InterfaceGraphics& sheets) {
  if (sheets.Minimap() == InterfaceGraphics::kMinimapOff || s_.map.MinimapDisabled()) return;
  const MinimapSettings settings = s_.settings ? s_.settings() : MinimapSettings{};
  const platform::Surface& sheet = sheets.Surface(InterfaceGraphics::kMinimapSheet);
  FrameCanvas& c = s_.canvas;
  const MapController& map = s_.map;
  Gather();
  const std::int32_t vx = map.ViewTileX();
  const std::int32_t vy = map.ViewTileY();
  const std::int32_t sx = map.ViewStepX();
  const std::int32_t sy = map.ViewStepY();
  // The view tile lands at (296, 140) plus twice the step offsets. Each step in x moves 14 right
  // and 7 down, and each step in y moves 14 left and 7 down.
  const auto cellPoint = [&](std::int32_t x, std::int32_t y) {
    return platform::Point{296 + 14 * ((x - vx) - (y - vy)) + 2 * sx,
                           140 + 7 * ((x - vx) + (y - vy)) + 2 * sy};
  };
  // Only the cells whose pictures can reach the view: the rest would be
  // clipped away whole, and a large map would cost more than a small one.
  // A cell's pictures lie within kOverlayReach pixels of its point.
  const std::int32_t acrossFirst = FloorDivide(-kOverlayReach - 296 - 2 * sx, 14);
  // A cell's point lies 296 + 14a + 2*sx across, with a = dx - dy, and 140 + 7b + 2*sy down, with
  // b = dx + dy. These bounds keep a and b within kOverlayReach of the view, and the last bounds
  // get one extra step. With sx 0, acrossFirst is FloorDivide(-328, 14) = -24, since -336 is the
  // first multiple of 14 at or below -328.
  const std::int32_t acrossLast = FloorDivide(kViewWidth + kOverlayReach - 296 - 2 * sx, 14) + 1;
  const std::int32_t downFirst = FloorDivide(-kOverlayReach - 140 - 2 * sy, 7);
  const std::int32_t downLast = FloorDivide(kViewHeight + kOverlayReach - 140 - 2 * sy, 7) + 1;
  const auto eachCellInView = [&](auto visit) {
    for (std::int32_t y = 0; y <= map.Height(); ++y) {
      const std::int32_t dy = y - vy;
      // Solving the bounds on a and b for x in each row, clamped to the map; a row wholly outside
      // the view gets first above last and no cells.
      const std::int32_t first = std::max({0, vx + dy + acrossFirst, vx - dy + downFirst});
      const std::int32_t last = std::min({map.Width(), vx + dy + acrossLast, vx - dy + downLast});
      for (std::int32_t x = first; x <= last; ++x) visit(x, y);
    }
  };
  const auto tile = [&](platform::Point at, int row, int column) {
    c.HalfBlit(at.x, at.y, sheet, InterfaceGraphics::OverlayTileRect(row, column));
  };
  const auto mark = [&](platform::Point at, int row, int column) {
    c.HalfBlit(at.x, at.y, sheet, InterfaceGraphics::OverlayMarkRect(row, column));
  };

  Walk characters(characters_);
  Walk npcs(npcs_);
  eachCellInView([&](std::int32_t x, std::int32_t y) {
    const platform::Point p = cellPoint(x, y);
    const platform::Point shifted{p.x + 1, p.y + 1};
    // The own mark moves 2 right and 1 down when the grid is on; other characters use the four
    // columns after the own facings.
    characters.On(x, y, [&](const Figure& f) {
      if (f.own)
        mark(settings.grid ? platform::Point{p.x + 2, p.y + 1} : p, 3, f.facing);
      else
        mark(p, 3, f.facing + 4);
    });
    const std::int32_t spec = map.SpecGrid().At(x, y);
    // With the grid on, each mapped cell gets one tile chosen by its edges; without it, only edge
    // tiles are drawn, one for each edge.
    if (settings.grid) {
      if (spec != kOffMapSpec) {
        if (map.EdgeGrid(MapController::kEdgeYMinus).At(x, y))
          tile(p, 0, 1);
        else if (map.EdgeGrid(MapController::kEdgeXMinus).At(x, y))
          tile(p, 0, 0);
        else
          tile(p, 0, 2);
      }
    } else {
      if (map.EdgeGrid(MapController::kEdgeYPlus).At(x, y)) tile(p, 1, 0);
      if (map.EdgeGrid(MapController::kEdgeYMinus).At(x, y)) tile(p, 0, 0);
      if (map.EdgeGrid(MapController::kEdgeXMinus).At(x, y)) tile(p, 0, 1);
      if (map.EdgeGrid(MapController::kEdgeXPlus).At(x, y)) tile(p, 1, 1);
    }
    if (map.WallGrid().At(x, y) != 0) {
      // Unlike on the radar, a wall on an off-map spec cell draws no tile; the block tile below is
      // drawn either way.
      if (spec != kOffMapSpec) tile(p, 0, 3);
    } else if (spec == 19) {
      tile(p, 0, 3);
    } else if (spec == 30) {
      mark(shifted, 1, 10);
    } else if (spec == 34 || spec == 35) {
      mark(shifted, 1, 9);
    }
    if (map.BlockGrid().At(x, y) != 0) tile(p, 0, 3);
    const std::int32_t warp = map.WarpKindGrid().At(x, y);
    if ((warp == MapController::kWarp || warp == MapController::kWarpWithLevel) && OnBorder(x, y))
      mark(shifted, 1, warp + 1);
    npcs.On(x, y, [&](const Figure& f) {
      const platform::Point look = kLooks[f.kind].mark;
      // Only mark rows of 4 add the facing; every other NPC mark uses its column as it stands.
      const int facing = look.x == 4 ? f.facing : 0;
      mark(shifted, look.x, look.y + facing);
    });
  });
  if (!settings.icons) return;
  const auto icon = [&](platform::Point at, platform::Point cell, int alpha) {
    // Icons sit 8 right and 6 up from the cell point, within kOverlayReach.
    c.AlphaBlit(at.x + 8, at.y - 6, sheet, InterfaceGraphics::OverlayIconRect(cell.x, cell.y),
                alpha);
  };
  // Fresh cursors for the same reason as on the radar: the tile pass used up the first walks.
  Walk iconCharacters(characters_);
  Walk iconNpcs(npcs_);
  eachCellInView([&](std::int32_t x, std::int32_t y) {
    const platform::Point p = cellPoint(x, y);
    iconCharacters.On(x, y, [&](const Figure& f) {
      if (!f.own) icon(p, CharacterIcon(f.kind), kFigureIconAlpha);
    });
    platform::Point terrain;
    if (TerrainIcon(x, y, terrain)) icon(p, terrain, kTerrainIconAlpha);
    iconNpcs.On(x, y, [&](const Figure& f) { icon(p, kLooks[f.kind].icon, kFigureIconAlpha); });
  });
}

}  // namespace ui
