#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"

namespace graphics {
class InterfaceGraphics;
}
namespace platform {
class Surface;
}
namespace world {
class MapController;
class NpcValues;
class Npcs;
class Players;
}  // namespace world

namespace ui {

class FrameCanvas;

// The settings the minimaps follow.
struct MinimapSettings {
  bool icons = true;      // MINIMAPICONS
  bool grid = false;      // MINIMAPGRID
  std::int32_t position = 0;  // RADARPOSITION
  bool coordinates = false;   // RADARCOORDS
};

struct MinimapServices {
  FrameCanvas& canvas;
  const world::MapController& map;
  const world::Players& players;
  core::ServicePtr<const world::Npcs> npcs{"ui::MinimapServices::npcs"};
  core::ServicePtr<const world::NpcValues> table{"ui::MinimapServices::table"};
  core::Hook<std::int32_t()> ownId{"ui::MinimapServices::ownId"};
  core::Hook<bool()> bossBarShowing{"ui::MinimapServices::bossBarShowing"};
  core::Hook<MinimapSettings()> settings{"ui::MinimapServices::settings"};
};

// The two minimaps over the game view: the radar, a diamond of 23 x 23 cells
// around the own character in a corner, and the overlay, the whole map drawn
// larger and centred. Both classify NPCs by their records and cells by their
// grids, and walk the characters and NPCs in step with their scan of the
// cells (rows of increasing y, within a row increasing x).
class MinimapGraphics {
 public:
  static constexpr std::int32_t kRadarCells = 23;
  static constexpr std::int32_t kHiddenGraphic = 85;

  enum NpcClass { kFlagged, kBoss, kMinorBoss, kType3, kMonster, kShop, kBank, kQuest, kOther };

  explicit MinimapGraphics(MinimapServices services) : s_(std::move(services)) {}

  // The radar or the overlay, by the minimap state of the sheets.
  void Draw(const graphics::InterfaceGraphics* sheets);
  void DrawRadar(const graphics::InterfaceGraphics& sheets);
  void DrawMapOverlay(const graphics::InterfaceGraphics& sheets);

  // The radar's top-left by RADARPOSITION; the top right gives way to the
  // boss bars.
  static platform::Point RadarOrigin(std::int32_t position, bool bossBarShowing);
  // The class of an NPC record; a missing record is "other".
  static NpcClass ClassOf(std::int32_t type, std::int32_t boss, std::int32_t flag);

 private:
  struct Figure {
    std::int32_t x;
    std::int32_t y;
    std::int32_t facing;
    // Characters: the marker level; NPCs: the class.
    std::int32_t kind;
    bool own;
  };
  // The figures of a list on cells, by row, then column: a cursor walks them
  // in step with a scan.
  class Walk {
   public:
    explicit Walk(const std::vector<Figure>& figures) : figures_(figures) {}
    // Every figure on the cell; the scan must not go back.
    template <typename Visit>
    void On(std::int32_t x, std::int32_t y, Visit visit);

   private:
    const std::vector<Figure>& figures_;
    std::size_t next_ = 0;
  };

  void Gather();
  // The terrain icon of a cell (row, column), or false.
  bool TerrainIcon(std::int32_t x, std::int32_t y, platform::Point& icon) const;
  bool OnMap(std::int32_t x, std::int32_t y) const;
  bool OnBorder(std::int32_t x, std::int32_t y) const;

  MinimapServices s_;
  std::vector<Figure> characters_;
  std::vector<Figure> npcs_;
  Figure own_{};
};

}  // namespace ui
