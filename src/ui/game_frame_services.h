#pragma once

// What the game renderer reaches of objects that are not part of this
// screen's core: the map's warp and download state, and the later parts of
// the frame (tints, minimap, overlays, windows, the bottom panel). Each is
// left out while it is absent.

#include <array>
#include <cstdint>
#include <functional>

#include "core/hook.h"

namespace ui {

// The map changing under a warp.
class MapChangeFlags {
 public:
  virtual ~MapChangeFlags() = default;
  virtual bool WarpPending() const = 0;
  // The map file is being received.
  virtual bool MapDownloading() const = 0;
  // Takes and clears the flag that asks the server for the map: true with
  // the map number and the warp id to send back.
  virtual bool TakeMapRequest(std::int32_t& map, std::int32_t& warp) = 0;
};

// The parts of the frame drawn by other objects, in the order the frame
// calls them; an empty one is skipped.
struct GameFrameParts {
  // The warning and notice tints of the view's corners.
  core::Hook<void()> tints{"ui::GameFrameParts::tints"};
  // The full-map overlay or the radar, by the minimap state.
  core::Hook<void()> minimap{"ui::GameFrameParts::minimap"};
  // Translucent figures, balloons, markers and head labels above the map.
  core::Hook<void()> overheadPass{"ui::GameFrameParts::overheadPass"};
  // The frame painted over the game bars.
  core::Hook<void()> invalidateGameBars{"ui::GameFrameParts::invalidateGameBars"};
  // The fill levels of the four game bars, 0 to 20.
  core::Hook<std::array<std::int32_t, 4>()> gameBarLevels{"ui::GameFrameParts::gameBarLevels"};
  // The pop-up element, boss bars and notification.
  core::Hook<void()> overlays{"ui::GameFrameParts::overlays"};
  // The player pop-up menu, and whether a row of it is hovered.
  core::Hook<void()> playerMenu{"ui::GameFrameParts::playerMenu"};
  core::Hook<bool()> playerMenuRowHovered{"ui::GameFrameParts::playerMenuRowHovered"};
  // The open windows and popups (GameWindows).
  core::Hook<void()> windows{"ui::GameFrameParts::windows"};
  // The game bars when they asked to be drawn.
  core::Hook<void()> gameBars{"ui::GameFrameParts::gameBars"};
  // The leave button in the panel corner.
  core::Hook<void()> leaveButton{"ui::GameFrameParts::leaveButton"};
  // A spell is selected for casting.
  core::Hook<bool()> spellSelected{"ui::GameFrameParts::spellSelected"};
  // The bottom panel, after every game frame.
  core::Hook<void()> bottomPanel{"ui::GameFrameParts::bottomPanel"};
};

}  // namespace ui
