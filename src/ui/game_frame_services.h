#pragma once

// What the game renderer reaches of objects that are not part of this
// screen's core: the map's warp and download state, and the later parts of
// the frame (tints, minimap, overlays, windows, the bottom panel). Each is
// left out while it is absent.

#include <array>
#include <cstdint>
#include <functional>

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
  std::function<void()> tints;
  // The full-map overlay or the radar, by the minimap state.
  std::function<void()> minimap;
  // Translucent figures, balloons, markers and head labels above the map.
  std::function<void()> overheadPass;
  // The frame painted over the game bars.
  std::function<void()> invalidateGameBars;
  // The fill levels of the four game bars, 0 to 20.
  std::function<std::array<std::int32_t, 4>()> gameBarLevels;
  // The pop-up element, boss bars and notification.
  std::function<void()> overlays;
  // The player pop-up menu, and whether a row of it is hovered.
  std::function<void()> playerMenu;
  std::function<bool()> playerMenuRowHovered;
  // The open windows and popups (GameWindows).
  std::function<void()> windows;
  // The game bars when they asked to be drawn.
  std::function<void()> gameBars;
  // The leave button in the panel corner.
  std::function<void()> leaveButton;
  // A spell is selected for casting.
  std::function<bool()> spellSelected;
  // The bottom panel, after every game frame.
  std::function<void()> bottomPanel;
};

}  // namespace ui
