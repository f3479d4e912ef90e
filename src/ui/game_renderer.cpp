/*
 * Draws the game screen each frame. Render repaints the frame when asked, shows the loading screen
 * while a map change or centre message is up, and otherwise redraws the map view only when a
 * change flag is up; the bottom panel follows on every game frame. DrawFrame draws the isometric
 * map in passes: the ground and shadow layers over a diamond of cells per layer, then a row-by-row
 * walk that draws each cell's cursors, items, objects, characters, NPCs, effects, walls and tops,
 * then the mask layer over all of it. Items, characters, NPCs and map effects are read by cursors
 * that only move forward in the walk's row-then-column order, so each list is expected in that
 * order. The remaining parts come from optional service hooks, and the caches are aged once per
 * drawn frame.
 */
#include "ui/game_renderer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "core/config.h"
#include "graphics/effects.h"
#include "graphics/gfx_controller.h"
#include "graphics/weapon_mapper.h"
#include "platform/random_source.h"
#include "protocol/map_distance.h"
#include "ui/game_bar_graphics.h"
#include "ui/interface_controller.h"
#include "world/item_values.h"
#include "world/map_controller.h"
#include "world/map_items.h"
#include "world/players.h"

namespace ui {

namespace {

using graphics::InterfaceGraphics;
using protocol::MapDistance;

// layers_ holds one pointer per map layer, and DrawFrame's loop fills each of them from the map.
static_assert(GameRenderer::kMapLayers == world::MapController::kLayerCount);

// Gold takes its ground image from the amount lying there (see GoldImage), not from the item's
// graphic.
constexpr std::int32_t kGoldItem = 1;
// The listed cells whose object shows only during a map event, and only
// under a character.
constexpr std::int32_t kEventObjectSpec = 33;
constexpr std::int32_t kOccupiedObjectSpec = 35;
// The grid cursor is not drawn on cells with this spec.
constexpr std::int32_t kNoWalkCursorSpec = 18;
constexpr int kShadowAlpha = 48;
constexpr int kStatusIconAlpha = 140;
// Privilege levels above this see hidden characters.
constexpr std::int32_t kSeesHiddenAbove = 3;
// The effects that loop on two frames of their strip.
constexpr bool LoopsOnTwoFrames(std::int32_t effect) {
  return effect == 19 || effect == 21 || effect == 23;
}
// The NPC graphics drawn flickering.
constexpr bool Flickers(std::int32_t graphic) {
  return graphic == 85 || graphic == 99 || graphic == 171;
}

// An element at (ex, ey) comes before the cell (x, y) in the walk's order.
constexpr bool SortsBefore(std::int32_t ex, std::int32_t ey, std::int32_t x, std::int32_t y) {
  return ey < y || (ey == y && ex < x);
}

// The effect centre's walk offset and its lift by effect number.
void MoveEffectCentre(bool walking, std::int32_t direction, std::int32_t step, std::int32_t effect,
                      std::int32_t frame, bool characterLifts, int& ex, int& ey) {
  if (walking) {
    switch (direction) {
      case 0:
        ex += 24 - 8 * step;
        ey += 4 * step - 12;
        break;
      case 1:
        ex += 24 - 8 * step;
        ey += 12 - 4 * step;
        break;
      case 2:
        ex += 8 * step - 24;
        ey += 12 - 4 * step;
        break;
      case 3:
        ex += 8 * step - 24;
        ey += 4 * step - 12;
        break;
      default:
        break;
    }
  }
  switch (effect) {
    case 13:
    case 20:
    case 22:
      ey -= 160 - 30 * frame;
      break;
    case 17:
      ey -= 10 * frame;
      break;
    case 19:
      ey -= 12;
      break;
    case 21:
    case 23:
      // Characters pass true and NPCs pass false, so only a character's 21 or 23 effect is raised.
      if (characterLifts) ey -= 114;
      break;
    case 33:
      ey -= 44;
      break;
    case 18:
      ey -= 10;
      if (frame == 0) ex -= 20;
      if (frame == 1) ey += 14;
      if (frame == 2) ex += 20;
      if (frame == 3) ey -= 14;
      break;
    default:
      break;
  }
}

}  // namespace

GameRenderer::GameRenderer(GameRendererServices services) : s_(std::move(services)) {}

// The image is chosen by amount band. For example, 1 or less gives 134, 50 gives 135, 500 gives
// 136, and anything over 99,999 gives 138.
std::int32_t GameRenderer::GoldImage(std::int32_t amount) {
  if (amount <= 1) return 134;
  if (amount <= 99) return 135;
  if (amount <= 9'999) return 136;
  if (amount <= 99'999) return 137;
  return 138;
}

void GameRenderer::Render() {
  InterfaceGraphics* ui = s_.gfx.Interface();
  // Raising the viewport redraw here makes ViewChanged true later in this call, so the map is
  // drawn over the newly blitted frame.
  if (s_.ui.TakeFullRepaint()) {
    s_.raisePresent();
    s_.raiseViewportRedraw();
    if (ui)
      s_.canvas.ScreenBlit(0, 0, ui->Surface(InterfaceGraphics::kFrame),
                           InterfaceGraphics::kFrameRect, false);
    s_.ui.ClearFullRepaint();
  }
  // Without a game frame, nothing else is drawn, not even the bottom panel.
  if (!s_.takeGameFrame()) return;
  const bool mapChanging =
      s_.mapChange && (s_.mapChange->WarpPending() || s_.mapChange->MapDownloading());
  if (mapChanging || s_.ui.CenterMessageShown()) {
    DrawMapLoadScreen();
    return;
  }
  if (ViewChanged()) DrawFrame();
  if (s_.parts.bottomPanel) s_.parts.bottomPanel();
}

bool GameRenderer::ViewChanged() {
  // In this order, stopping at the first: the flags after it stay up for a
  // later frame.
  if (s_.map.TakeMouseTileChanged()) return true;
  if (s_.npcs && s_.npcs->TakeRedraw()) return true;
  if (s_.players.TakeRedrawFlags()) return true;
  if (s_.takeViewportRedraw()) return true;
  // The edits hook is optional; when it is missing, the edits never count as a change.
  return s_.takeEditsChanged && s_.takeEditsChanged();
}

// The pending map request is handed on only here, so it goes out from a frame that shows the
// loading screen.
void GameRenderer::DrawMapLoadScreen() {
  s_.canvas.FillView();
  if (InterfaceGraphics* ui = s_.gfx.Interface()) {
    // The loading screen shows the levels without their numbers.
    const std::array<std::int32_t, 4> levels =
        s_.parts.gameBarLevels ? s_.parts.gameBarLevels() : std::array<std::int32_t, 4>{};
    GameBarGraphics::DrawStrip(s_.canvas, *ui, levels, {});
  }
  if (s_.parts.invalidateGameBars) s_.parts.invalidateGameBars();
  if (s_.parts.leaveButton) s_.parts.leaveButton();
  if (s_.ui.CenterMessageShown() && s_.canvas.BeginText(10)) {
    const std::string& message = s_.ui.CenterMessageText();
    s_.canvas.Text(320 - s_.canvas.TextWidth(message) / 2, 156, message);
    s_.canvas.EndText();
  }
  if (s_.mapChange && s_.mapChange->MapDownloading()) {
    if (InterfaceGraphics* ui = s_.gfx.Interface())
      s_.canvas.ScreenBlit(230, 138, ui->Surface(InterfaceGraphics::kLoadingIcon),
                           InterfaceGraphics::kLoadingIconRect, false);
    if (s_.canvas.BeginText(7)) {
      // The size is rounded up by always adding one. For example, 2048 bytes shows 3 Kb and 0
      // bytes shows 1 Kb.
      const std::int32_t kilobytes = s_.map.ExpectedSize() / 1024 + 1;
      s_.canvas.Text(280, 146, "Loading world data [" + std::to_string(kilobytes) + " Kb]");
      s_.canvas.Text(310, 164, "Please wait");
      s_.canvas.EndText();
    }
  }
  std::int32_t map = 0;
  std::int32_t warp = 0;
  if (s_.mapChange && s_.mapChange->TakeMapRequest(map, warp) && s_.requestMap)
    s_.requestMap(map, warp);
  s_.raisePresent();
}

void GameRenderer::DrawFrame() {
  // Both the interface and game graphics are needed, because DrawMainCell and DrawStatusIcons read
  // the interface surface without a check.
  if (!s_.gfx.Interface() || !s_.gfx.Game()) return;
  // This clears the flag because this frame redraws anyway. A cache miss while drawing raises it
  // again, and it then stays up for the next frame.
  s_.takeViewportRedraw();
  // shake_ is added to every horizontal screen position below, so the whole view shifts sideways
  // while the shake runs.
  shake_ = s_.ui.ShakeActive() ? s_.ui.ShakeOffset() : 0;
  s_.canvas.FillView();
  const world::MapController& map = s_.map;
  tx_ = map.ViewTileX();
  ty_ = map.ViewTileY();
  vx_ = map.ViewPixelX();
  vy_ = map.ViewPixelY();
  for (std::size_t n = 0; n < layers_.size(); ++n) layers_[n] = &map.Layer(static_cast<int>(n));
  // Columns are kept within the view's reach. Rows run from the reach above the view's cell down
  // to the map's end, so the walks can pass list entries lying far below.
  window_ = {std::max(tx_ - kViewReach, 0), std::min(tx_ + kViewReach, map.Width()),
             std::max(ty_ - kViewReach, 0), map.Height()};
  // No layer's range test holds further below the view's cell: the rows past
  // this one can show only what the lists hold there.
  const std::int32_t lastLayerRow = std::min(window_.y1, ty_ + MapDistance::kFarthestRows);
  // Both row bounds are included, and each row is scanned across every column of the window.
  const auto eachCell = [this](std::int32_t firstRow, std::int32_t lastRow, auto draw) {
    for (std::int32_t y = firstRow; y <= lastRow; ++y)
      for (std::int32_t x = window_.x0; x <= window_.x1; ++x) draw(x, y);
  };
  // A pass of one layer visits only the cells within its range test's reach
  // of the view's cell, in the same order.
  const auto eachLayerCell = [this](int n) {
    const std::int32_t reach = Reach(n);
    for (std::int32_t y = std::max(window_.y0, ty_ - reach); y <= std::min(window_.y1, ty_ + reach);
         ++y) {
      // The cells kept form a diamond. With a reach of 10, the row ty_ + 4 keeps the columns tx_ -
      // 6 through tx_ + 6.
      const std::int32_t across = reach - std::abs(y - ty_);
      for (std::int32_t x = std::max(window_.x0, tx_ - across);
           x <= std::min(window_.x1, tx_ + across); ++x)
        DrawCellLayer(n, x, y, vx_ + 32 * x - 32 * y + 278 + shake_, vy_ + 16 * x + 16 * y + 134);
    }
  };

  // The ground and the optional shadows lie under everything that the main walk draws.
  eachLayerCell(0);
  if (s_.config.GetShowShadows()) eachLayerCell(7);

  // The walks resume across cells and rows, so each frame restarts them at the heads of their
  // lists.
  items_ = characters_ = npcs_ = effects_ = Cursor{};
  ownPosition_ = -1;
  weapon_ = shield_ = false;
  const auto mainCell = [this](std::int32_t x, std::int32_t y) { DrawMainCell(x, y); };
  // From the row above the first: the walls of its next row hang over it.
  eachCell(window_.y0 - 1, lastLayerRow, mainCell);
  // The rest of the rows to the map's end, each only when something lies in
  // it: the cost of a frame does not grow with the map.
  for (std::int32_t y = NextBusyRow(lastLayerRow + 1); y <= window_.y1; y = NextBusyRow(y + 1))
    eachCell(y, y, mainCell);

  // Layer 8 goes over every cell drawn in the walk.
  eachLayerCell(8);

  // The own character once more, seen through what covers it.
  if (ownPosition_ >= 0 && ownPosition_ < s_.players.Count() &&
      s_.players.RecordAt(ownPosition_).id == s_.ownId())
    s_.canvas.DrawPlayer(s_.players.CharacterAt(ownPosition_), true, shake_);
  if (s_.parts.tints) s_.parts.tints();
  AgeCaches();
  if (s_.parts.minimap) s_.parts.minimap();
  if (s_.parts.overheadPass) s_.parts.overheadPass();
  DrawStatusIcons();
  if (s_.parts.invalidateGameBars) s_.parts.invalidateGameBars();
  if (s_.parts.overlays) s_.parts.overlays();
  if (s_.parts.playerMenu) s_.parts.playerMenu();
  if (s_.parts.windows) s_.parts.windows();
  if (s_.parts.gameBars) s_.parts.gameBars();
  if (s_.parts.leaveButton) s_.parts.leaveButton();
  s_.raisePresent();
}

// The result is the first row from `from` on that holds something the walk draws, or the last row.
// For example, with from at 40, the mouse at row 47 and the next character at row 55, the result
// is 47.
std::int32_t GameRenderer::NextBusyRow(std::int32_t from) const {
  if (from >= window_.y1) return from;
  // The last row in any case: its walks look at what lies beyond the window.
  std::int32_t row = window_.y1;
  // Taking the larger of y and from means a next element at an already passed row gives `from`
  // itself, so the walk visits that row and skips past the element.
  const auto lies = [&](std::int32_t y) { row = std::min(row, std::max(y, from)); };
  const world::MapController& map = s_.map;
  if (map.HighlightActive() && map.HighlightY() >= from) lies(map.HighlightY());
  if (map.MouseTileY() >= from) lies(map.MouseTileY());
  // A walk's next element lies in its row, or is passed at the next row
  // visited. Items are left out: none is drawn that far from the view.
  if (characters_.next < s_.players.Count()) lies(s_.players.RecordAt(characters_.next).y);
  if (s_.npcs && npcs_.next < s_.npcs->Count()) lies(s_.npcs->CellAt(npcs_.next).y);
  if (effects_.next < s_.effects.Count()) lies(s_.effects.At(effects_.next).y);
  return row;
}

// Each layer uses the same distance family here as in InRange, so the diamond of eachLayerCell
// holds every cell that InRange can accept.
int GameRenderer::Reach(int layer) {
  switch (layer) {
    case 0:
    case 1:
    case 6:
      return MapDistance::kFourteenReach;
    case 4:
      return MapDistance::kReachD;
    case 2:
    case 3:
      return MapDistance::kReachB;
    default:
      return MapDistance::kReachC;
  }
}

bool GameRenderer::InRange(int layer, std::int32_t x, std::int32_t y) const {
  switch (layer) {
    case 0:
    case 1:
    case 6:
      return MapDistance::IsWithinFourteen(tx_, ty_, x, y);
    case 4:
      return MapDistance::IsInRangeD(tx_, ty_, x, y);
    case 2:
    case 3:
      return MapDistance::IsInRangeB(tx_, ty_, x, y);
    default:
      return MapDistance::IsInRangeC(tx_, ty_, x, y);
  }
}

void GameRenderer::DrawCellLayer(int layer, std::int32_t x, std::int32_t y, int sx, int sy) {
  // The range first: most cells of the scanned window lie outside it.
  if (!InRange(layer, x, y)) return;
  // A graphic of 0 marks an empty cell in that layer.
  const std::uint16_t g = layers_[static_cast<std::size_t>(layer)]->At(x, y);
  if (g == 0) return;
  graphics::GfxController& gfx = s_.gfx;
  const std::int32_t animation = s_.map.AnimationCounter();
  // The sprite of a cache: drawn when loaded; a miss of the layers that
  // matter asks for another frame.
  const auto draw = [&](auto& cache, bool missAsksFrame, auto place) {
    if (!cache.Request(g)) {
      if (missAsksFrame) s_.raiseViewportRedraw();
      return;
    }
    const graphics::CacheEntry* entry = cache.Get(g);
    if (entry) place(*entry);
  };
  const auto animated = [this](const graphics::CacheEntry& entry) {
    // An animated sprite asks the map for a deferred redraw, so its next frame gets drawn.
    if (entry.resource->Animated()) s_.map.SetDeferredRedraw();
  };
  switch (layer) {
    case 0:
      draw(gfx.Tiles(), true, [&](const graphics::CacheEntry& e) {
        s_.canvas.Blit(sx, sy, e.resource->Surface(), e.resource->GetFrameRect(animation));
        animated(e);
      });
      break;
    case 7:
      draw(gfx.Blends(), false, [&](const graphics::CacheEntry& e) {
        // Shadows are drawn blended and shifted 24 left and 12 up from the cell's corner.
        s_.canvas.AlphaBlit(sx - 24, sy - 12, e.resource->Surface(), e.resource->Source(),
                            kShadowAlpha);
      });
      break;
    case 6:
      draw(gfx.Tiles(), false, [&](const graphics::CacheEntry& e) {
        s_.canvas.Blit(sx, sy - 32, e.resource->Surface(), e.resource->Source());
      });
      break;
    case 4:
    case 5:
    case 8: {
      // Objects and masks are centred 30 to the right of the cell's corner, with their bottom edge
      // 30 below it.
      const auto place = [&](const graphics::CacheEntry& e) {
        s_.canvas.Blit(sx + 30 - e.width / 2, sy + 30 - e.height, e.resource->Surface(),
                       e.resource->Source());
      };
      if (layer == 4)
        draw(gfx.Objects(), true, place);
      else
        draw(gfx.Masks(), false, place);
      break;
    }
    case 2:
    case 3: {
      // Layer 3 is the row below's, drawn with this cell's anchors lower down.
      const int drop = layer == 2 ? 31 : 47;
      draw(gfx.Walls(), true, [&](const graphics::CacheEntry& e) {
        s_.canvas.Blit(sx, sy + drop - e.height, e.resource->Surface(),
                       e.resource->GetFrameRect(animation));
        animated(e);
      });
      break;
    }
    case 1:
      draw(gfx.Tops(), false, [&](const graphics::CacheEntry& e) {
        s_.canvas.Blit(sx, sy - 64, e.resource->Surface(), e.resource->Source());
      });
      break;
    default:
      break;
  }
}

// Within a cell, the order is: highlight, grid cursor, items, layers 6 and 4, characters, NPCs,
// map effects, layers 5 and 2, the next row's layer 3, then tops. So walls and tops cover what
// stands in the cell. For the row above the window (y of -1), only row 0's layer 3 is drawn.
void GameRenderer::DrawMainCell(std::int32_t x, std::int32_t y) {
  const world::MapController& map = s_.map;
  const int sx = vx_ + 32 * x - 32 * y + 278 + shake_;
  const int sy = vy_ + 16 * x + 16 * y + 134;
  // Most cells of the scanned window lie beyond every layer's range: none of
  // their layers is looked at.
  const bool layersInReach = MapDistance::IsInAnyReach(tx_, ty_, x, y);
  if (y >= 0) {
    InterfaceGraphics& ui = *s_.gfx.Interface();
    const platform::Surface& cursors = ui.Surface(InterfaceGraphics::kTileCursors);
    if (map.HighlightActive() && map.HighlightX() == x && map.HighlightY() == y) {
      const std::int32_t ticks = map.HighlightTicks();
      // The highlight fades with its ticks. At 5 ticks it uses rect 3 with alpha 132; at 2 ticks
      // it uses rect 4 with alpha 60.
      s_.canvas.AlphaBlit(sx, sy, cursors, InterfaceGraphics::TileCellRect(ticks > 4 ? 3 : 4),
                          24 * ticks + 12);
    }
    if (x == map.MouseTileX() && y == map.MouseTileY() && s_.config.GetShowGridCursor() &&
        map.WallGrid().At(x, y) == 0 && map.SpecGrid().At(x, y) != kNoWalkCursorSpec &&
        !(s_.parts.playerMenuRowHovered && s_.parts.playerMenuRowHovered())) {
      // The cursor picks rect 2 for a cell with an item, rect 1 for a blocked or occupied cell,
      // and rect 0 for a free cell.
      int n = 0;
      if (s_.mapItems && s_.mapItems->IsItemAt(x, y))
        n = 2;
      else if (map.BlockGrid().At(x, y) != 0 || s_.players.IsVisibleAt(x, y) ||
               (s_.npcs && s_.npcs->IsNpcAt(x, y)))
        n = 1;
      s_.canvas.Blit(sx, sy, cursors, InterfaceGraphics::TileCellRect(n));
    }
    DrawItems(x, y, sx, sy);
    if (layersInReach) {
      DrawCellLayer(6, x, y, sx, sy);
      const std::int32_t spec = map.SpecAt(x, y);
      // A spec 33 object shows only while the map's flash countdown is at least 1. A spec 35
      // object shows only while a player's id is found at the cell.
      const bool objectShown = (spec != kEventObjectSpec || map.FlashCountdown() >= 1) &&
                               (spec != kOccupiedObjectSpec || s_.players.GetIdAt(x, y) >= 0);
      if (objectShown) DrawCellLayer(4, x, y, sx, sy);
    }
    DrawCharacters(x, y);
    DrawNpcs(x, y);
    DrawMapEffects(x, y);
    if (layersInReach) {
      DrawCellLayer(5, x, y, sx, sy);
      DrawCellLayer(2, x, y, sx, sy);
    }
  }
  // The next row's walls are drawn from this cell so that they cover the characters standing in
  // this row.
  if (y < map.Height() && MapDistance::IsInAnyReach(tx_, ty_, x, y + 1))
    DrawCellLayer(3, x, y + 1, sx, sy);
  if (y >= 0 && layersInReach) DrawCellLayer(1, x, y, sx, sy);
}

// Items sorting before the cell are passed, and the walk stops at the first item beyond it. Items
// farther than fourteen, or not yet loaded, are passed for this frame. A load miss also asks for
// another frame.
void GameRenderer::DrawItems(std::int32_t x, std::int32_t y, int sx, int sy) {
  if (!s_.mapItems) return;
  const world::MapItems& items = *s_.mapItems;
  graphics::ItemGraphics& images = s_.gfx.Items();
  for (; items_.next < items.Count(); ++items_.next) {
    const world::MapItem item = items.GetAt(items_.next);
    // An item outside the scanned window is passed, not waited for.
    if (SortsBefore(item.x, item.y, x, y)) continue;
    if (item.x != x || item.y != y) break;
    const std::int32_t k =
        item.itemId == kGoldItem ? GoldImage(item.amount) : s_.items.GetGraphic(item.itemId) - 1;
    if (k < 0 || !MapDistance::IsWithinFourteen(tx_, ty_, x, y)) continue;
    if (!images.RequestGroundImage(k)) {
      s_.raiseViewportRedraw();
      continue;
    }
    const platform::Size size = images.GetGroundImageSize(k);
    const graphics::SurfaceImage image = images.GetGroundImage(k);
    if (image.surface)
      s_.canvas.Blit(sx + 32 - size.width / 2, sy + 16 - size.height / 2, *image.surface,
                     image.rect);
  }
}

void GameRenderer::DrawCharacters(std::int32_t x, std::int32_t y) {
  world::Players& players = s_.players;
  const std::int32_t ownId = s_.ownId();
  for (; characters_.next < players.Count(); ++characters_.next) {
    const world::Player& record = players.RecordAt(characters_.next);
    // The own record is checked before the position tests, so the weapon and shield flags come
    // from it as soon as the walk reaches it, even when it is passed over.
    if (record.id == ownId) {
      ownPosition_ = characters_.next;
      weapon_ = record.equipment[world::kEquipmentWeapon] > 0;
      shield_ = record.equipment[world::kEquipmentShield] > 0;
    }
    if (SortsBefore(record.x, record.y, x, y)) continue;
    if (record.x != x || record.y != y) break;
    // Another player's hidden character is drawn only for privilege levels above 3.
    if (record.hidden && record.id != ownId && s_.privilegeLevel() <= kSeesHiddenAbove) continue;
    DrawCharacter(record);
  }
}

// When a half blit is asked for, HalfBlit is used instead of Blit. The shake is added to the x
// position here, because the callers' centres leave it out.
void GameRenderer::DrawEffectLayer(int effect, int layer, int frame, int ex, int ey, bool half) {
  const graphics::EffectResource* strips = s_.gfx.Effects().Get(effect);
  if (!strips) return;
  const platform::Surface& surface = strips->Layer(layer);
  const platform::Rect rect = strips->GetFrameRect(frame);
  if (half)
    s_.canvas.HalfBlit(ex + shake_, ey, surface, rect);
  else
    s_.canvas.Blit(ex + shake_, ey, surface, rect);
}

// Layer 0 of the spell effect goes under the character, and layers 1 and 2 go over it along with
// the weapon swing.
void GameRenderer::DrawCharacter(const world::Player& record) {
  const world::SpellEffectState& effect = record.effect;
  graphics::EffectGraphics& effects = s_.gfx.Effects();
  const std::int32_t x = record.x;
  const std::int32_t y = record.y;
  const std::int32_t frame = effect.tickCount;
  const auto centre = [&](int& ex, int& ey) {
    const platform::Size size = effects.GetSize(effect.number);
    ex = vx_ + 32 * x - 32 * y + 309 - size.width / 2;
    ey = vy_ + 16 * x + 16 * y + 120 - size.height / 2;
    MoveEffectCentre(record.walk.running, record.walk.direction, record.walk.frame, effect.number,
                     frame, true, ex, ey);
  };
  int ex = 0;
  int ey = 0;
  if (effect.running) centre(ex, ey);
  if (effect.running && effect.layers[0] != 0 && effects.Request(effect.number)) {
    int m = frame;
    if (LoopsOnTwoFrames(effect.number))
      m = effect.loopsLeft > 0 ? 3 + s_.random.Next(2) : effect.loopsLeft;
    DrawEffectLayer(effect.number, 0, m, ex, ey, false);
  }
  const bool translucent = record.leaving || record.fadingOut || record.fadingIn || record.hidden;
  const graphics::CharacterView view = world::Players::ViewOf(record);
  s_.canvas.DrawPlayer(view, translucent, shake_);

  const std::int32_t weapon = record.equipment[world::kEquipmentWeapon];
  // The swing overlay shows from attack frame 2 on, and only for weapons that WeaponMapper does
  // not list.
  if (record.attack.running && record.attack.frame >= 2 && weapon > 0 &&
      !graphics::WeaponMapper::IsListedWeapon(weapon)) {
    int wx = vx_ + 32 * x - 32 * y + 267 + shake_;
    int wy = vy_ + 16 * x + 16 * y + 100;
    const std::int32_t direction = view.direction;
    if (direction == 1) {
      wy -= 15;
      wx -= 4;
    } else if (direction == 2) {
      wy -= 15;
      wx += 32;
    } else if (direction == 3) {
      wx += 28;
    }
    s_.canvas.HalfBlit(wx, wy, s_.gfx.Interface()->Surface(InterfaceGraphics::kWeaponFrames),
                       InterfaceGraphics::CellRect58(s_.weapons.WeaponKind(weapon), direction));
  }

  if (effect.running && (effect.layers[1] != 0 || effect.layers[2] != 0) &&
      effects.Request(effect.number)) {
    centre(ex, ey);
    if (LoopsOnTwoFrames(effect.number)) {
      // Layer 1 is drawn only when the coin comes up 1, so it flickers from frame to frame; layer
      // 2 is never drawn for these effects.
      const int coin = s_.random.Next(2);
      int m = effect.loopsLeft > 0 ? 4 : effect.loopsLeft;
      if (effect.number == 23) m = 3 + s_.random.Next(2);
      if (coin == 1 && effect.layers[1] != 0) DrawEffectLayer(effect.number, 1, m, ex, ey, true);
    } else {
      if (effect.layers[1] != 0) DrawEffectLayer(effect.number, 1, frame, ex, ey, true);
      if (effect.layers[2] != 0) DrawEffectLayer(effect.number, 2, frame, ex, ey, false);
    }
  }
}

void GameRenderer::DrawNpcs(std::int32_t x, std::int32_t y) {
  if (!s_.npcs) return;
  for (; npcs_.next < s_.npcs->Count(); ++npcs_.next) {
    const platform::Point cell = s_.npcs->CellAt(npcs_.next);
    if (SortsBefore(cell.x, cell.y, x, y)) continue;
    if (cell.x != x || cell.y != y) break;
    DrawNpc(s_.npcs->At(npcs_.next));
  }
}

void GameRenderer::DrawNpc(const NpcView& npc) {
  graphics::EffectGraphics& effects = s_.gfx.Effects();
  const auto centre = [&](int& ex, int& ey) {
    const platform::Size size = effects.GetSize(npc.effect);
    ex = vx_ + 32 * npc.x - 32 * npc.y + 309 - size.width / 2;
    ey = vy_ + 16 * npc.x + 16 * npc.y + 120 - size.height / 2;
    MoveEffectCentre(npc.walk.running, npc.walk.direction, npc.walk.frame, npc.effect,
                     npc.effectFrame, false, ex, ey);
  };
  int ex = 0;
  int ey = 0;
  if (npc.effectRunning) centre(ex, ey);
  if (npc.effectRunning && npc.effectLayers[0] != 0 && effects.Request(npc.effect))
    DrawEffectLayer(npc.effect, 0, npc.effectFrame, ex, ey, false);

  if (s_.npcs->RequestImage(npc.graphic)) {
    int alpha = 255;
    // A dying NPC fades with its countdown: 9 gives 225 and 4 gives 100, and any value outside 2
    // to 9 gives 10.
    if (npc.dying)
      alpha = npc.dyingCountdown >= 2 && npc.dyingCountdown <= 9 ? 25 * npc.dyingCountdown : 10;
    // Flickering graphics override the dying fade: they use a fixed 90 while attacking, and
    // otherwise a random value from 24 upward.
    if (Flickers(npc.graphic)) alpha = npc.attackRunning ? 90 : 24 + s_.random.Next(40);
    // The placement point is handed on as 16-bit numbers.
    const auto px = static_cast<std::int16_t>(vx_ + 32 * npc.x - 32 * npc.y + 309);
    const auto py = static_cast<std::int16_t>(vy_ + 16 * npc.x + 16 * npc.y + 174);
    s_.npcs->Draw(npc, px, py, shake_, alpha);
  } else {
    // An NPC image that is not loaded yet asks for another frame; its effect layers are still
    // drawn.
    s_.raiseViewportRedraw();
  }

  if (npc.effectRunning && (npc.effectLayers[1] != 0 || npc.effectLayers[2] != 0)) {
    centre(ex, ey);
    if (npc.effectLayers[1] != 0) DrawEffectLayer(npc.effect, 1, npc.effectFrame, ex, ey, true);
    if (npc.effectLayers[2] != 0) DrawEffectLayer(npc.effect, 2, npc.effectFrame, ex, ey, false);
  }
}

void GameRenderer::DrawMapEffects(std::int32_t x, std::int32_t y) {
  graphics::Effects& list = s_.effects;
  graphics::EffectGraphics& images = s_.gfx.Effects();
  for (; effects_.next < list.Count(); ++effects_.next) {
    const graphics::MapEffect effect = list.At(effects_.next);
    if (SortsBefore(effect.x, effect.y, x, y)) continue;
    if (effect.x != x || effect.y != y) break;
    // Finished effects and effects that are not loaded are passed without asking for another
    // frame.
    if (effect.finished != 0 || !images.Request(effect.effect)) continue;
    const platform::Size size = images.GetSize(effect.effect);
    const int ex = vx_ + 32 * x - 32 * y + 309 - size.width / 2;
    const int ey = vy_ + 16 * x + 16 * y + 120 - size.height / 2;
    // A map effect's first layer is not drawn.
    if (effect.layers[1] != 0) DrawEffectLayer(effect.effect, 1, effect.frame, ex, ey, true);
    if (effect.layers[2] != 0) DrawEffectLayer(effect.effect, 2, effect.frame, ex, ey, false);
  }
}

// Icons run right from kStatusIconX, 18 pixels apart. With two or more map icons and the radar in
// the top-left corner, x is set to 145, clearing the radar, and then a gap of 10 is added before
// the shield and weapon icons, which sit 17 apart.
void GameRenderer::DrawStatusIcons() {
  const platform::Surface& icons = s_.gfx.Interface()->Surface(InterfaceGraphics::kViewButtons);
  const auto icon = [&](int n, int x) {
    s_.canvas.ScreenAlphaBlit(x, kStatusIconY, icons, InterfaceGraphics::ButtonStateRect(n, false),
                              kStatusIconAlpha);
  };
  int x = kStatusIconX;
  int count = 0;
  const world::MapController& map = s_.map;
  if (map.HasSpecialNpc()) {
    icon(4, x);
    x += 18;
    ++count;
  }
  if (map.MapType() == 3) {
    icon(3, x);
    x += 18;
    ++count;
  }
  if (map.MapEffect() == 1 || map.MapEffect() == 2) {
    icon(5, x);
    x += 18;
    ++count;
  }
  if (count >= 2) {
    // Clear of the radar in the view's top left corner.
    if (s_.gfx.Interface()->Minimap() == InterfaceGraphics::kMinimapRadar &&
        s_.config.GetRadarPosition() == 0)
      x = 145;
    x += 10;
  } else if (shield_ && weapon_) {
    x += 10;
  }
  if (shield_) {
    icon(1, x);
    x += 17;
  }
  if (weapon_) icon(0, x);
  // The selected-spell icon has a fixed place, apart from the row.
  if (s_.parts.spellSelected && s_.parts.spellSelected()) icon(2, 602);
}

// Runs once per drawn frame, after the map and its characters are drawn, for every cache the map
// pass reads.
void GameRenderer::AgeCaches() {
  graphics::GfxController& gfx = s_.gfx;
  gfx.Tiles().AgeEntries();
  gfx.Walls().AgeEntries();
  gfx.Objects().AgeEntries();
  gfx.Masks().AgeEntries();
  gfx.Tops().AgeEntries();
  gfx.Blends().AgeEntries();
  gfx.Items().AgeGroundImages();
  gfx.Icons().AgeEntries();
  gfx.Effects().AgeEntries();
  if (s_.npcs) s_.npcs->AgeImages();
}

}  // namespace ui
