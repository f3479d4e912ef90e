#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/frame_canvas.h"
#include "ui/frame_npcs.h"
#include "ui/game_frame_services.h"

namespace core {
class Config;
}
namespace graphics {
class Effects;
class GfxController;
class WeaponMapper;
struct MapEffect;
}  // namespace graphics
namespace platform {
class RandomSource;
}
namespace world {
template <typename Cell>
class MapGrid;
class ItemValues;
class MapController;
class MapItems;
class Player;
class Players;
}  // namespace world

namespace ui {

class InterfaceController;

struct GameRendererServices {
  world::MapController& map;
  world::Players& players;
  const world::ItemValues& items;
  graphics::Effects& effects;
  graphics::GfxController& gfx;
  InterfaceController& ui;
  const core::Config& config;
  const graphics::WeaponMapper& weapons;
  platform::RandomSource& random;
  FrameCanvas& canvas;
  core::Hook<std::int32_t()> ownId{"ui::GameRendererServices::ownId"};
  core::Hook<std::int32_t()> privilegeLevel{"ui::GameRendererServices::privilegeLevel"};
  // The main window's flags: the game frame (raised after each 120 ms
  // step), the viewport redraw and the present flag.
  core::Hook<bool()> takeGameFrame{"ui::GameRendererServices::takeGameFrame"};
  core::Hook<bool()> takeViewportRedraw{"ui::GameRendererServices::takeViewportRedraw"};
  core::Hook<void()> raiseViewportRedraw{"ui::GameRendererServices::raiseViewportRedraw"};
  core::Hook<void()> raisePresent{"ui::GameRendererServices::raisePresent"};
  // The text boxes' changed flag, taken.
  core::Hook<bool()> takeEditsChanged{"ui::GameRendererServices::takeEditsChanged"};
  // Asks the server for the map file of a warp (Warp 9).
  core::Hook<void(std::int32_t map, std::int32_t warp)> requestMap{
      "ui::GameRendererServices::requestMap"};
  core::ServicePtr<const world::MapItems> mapItems{"ui::GameRendererServices::mapItems"};
  core::ServicePtr<MapChangeFlags> mapChange{"ui::GameRendererServices::mapChange"};
  core::ServicePtr<FrameNpcs> npcs{"ui::GameRendererServices::npcs"};
  GameFrameParts parts{};
};

// The renderer of the game state: the interface frame on a full repaint,
// the map-loading screen while the map changes or a centre message shows,
// and otherwise, once per game frame and only when something in the view
// changed, one whole picture of the map view: the world cell by cell in its
// layer order with the items, characters, NPCs and spell effects of each
// cell merged in, the own character again through what covers it, the
// status icons and the parts other objects draw on top.
class GameRenderer {
 public:
  // Half the view's width and height in cells.
  static constexpr std::int32_t kViewReach = 28;
  // The map's layers (MapController::kLayerCount).
  static constexpr int kMapLayers = 9;
  // Where the status icons start.
  static constexpr int kStatusIconX = 18;
  static constexpr int kStatusIconY = 282;

  explicit GameRenderer(GameRendererServices services);

  // One render pass of the game state (TMainForm::RenderMainLoop_Game).
  void Render();
  // One picture of the map view (TMainForm::RenderGame_ViewPort_Frame).
  void DrawFrame();
  // The screen shown while the map changes (TMainForm::RenderGame_MapLoadScreen).
  void DrawMapLoadScreen();

  // The gold pile's image by the amount.
  static std::int32_t GoldImage(std::int32_t amount);

 private:
  struct Window {
    std::int32_t x0, x1, y0, y1;
  };
  // A list merged into the cell walk: its cursor moves on through the frame.
  struct Cursor {
    std::int32_t next = 0;
  };

  bool ViewChanged();
  // The first row from this one on that the main pass must visit past the
  // layers' reach: where a list's next element, the highlighted cell or the
  // cell under the pointer lies, else the last row.
  std::int32_t NextBusyRow(std::int32_t from) const;
  // The layer's range test for the cell (from the view's centre cell), and
  // the farthest (dx + dy) at which it can hold.
  bool InRange(int layer, std::int32_t x, std::int32_t y) const;
  static int Reach(int layer);
  void DrawCellLayer(int layer, std::int32_t x, std::int32_t y, int sx, int sy);
  void DrawMainCell(std::int32_t x, std::int32_t y);
  void DrawItems(std::int32_t x, std::int32_t y, int sx, int sy);
  void DrawCharacters(std::int32_t x, std::int32_t y);
  void DrawCharacter(const world::Player& record);
  void DrawNpcs(std::int32_t x, std::int32_t y);
  void DrawNpc(const NpcView& npc);
  void DrawMapEffects(std::int32_t x, std::int32_t y);
  void DrawStatusIcons();
  void AgeCaches();
  // Blits an effect's layer with a frame at the effect centre.
  void DrawEffectLayer(int effect, int layer, int frame, int ex, int ey, bool half);

  GameRendererServices s_;
  // Working values of one frame.
  std::array<const world::MapGrid<std::uint16_t>*, kMapLayers> layers_{};
  Window window_{};
  int vx_ = 0;
  int vy_ = 0;
  std::int32_t tx_ = 0;
  std::int32_t ty_ = 0;
  int shake_ = 0;
  Cursor items_;
  Cursor characters_;
  Cursor npcs_;
  Cursor effects_;
  std::int32_t ownPosition_ = -1;
  bool weapon_ = false;
  bool shield_ = false;
};

}  // namespace ui
