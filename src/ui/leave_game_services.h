#pragma once

// What the return from the game to the menu reaches besides the interface's
// own pages. The running client connects every one; a test that leaves one
// out leaves out its step.

#include <cstdint>

namespace ui {

// The minimap of the game view.
class MinimapStateService {
 public:
  virtual ~MinimapStateService() = default;
  // 0 off, 1 the full-map overlay, 2 the radar.
  virtual void SetMinimapState(std::int32_t state) = 0;
};

// The walk along a path found for a click.
class PathWalkService {
 public:
  virtual ~PathWalkService() = default;
  virtual void Cancel() = 0;
};

// The in-game popups' places.
class PopupPlacementService {
 public:
  virtual ~PopupPlacementService() = default;
  // Message box 170, 100; question 170, 68; input box 175, 95; amount box
  // 190, 70.
  virtual void ResetPositions() = 0;
};

// The game windows, as leaving the game leaves them.
class LeftWindowsService {
 public:
  virtual ~LeftWindowsService() = default;
  // The paperdoll's fifteen equipment slots hold nothing (-1).
  virtual void ClearEquipment() = 0;
  // Every window's open flag cleared, without its close operation.
  virtual void HideAll() = 0;
  // The windows back where they first open.
  virtual void ResetPositions() = 0;
  // The friends and ignore lists written to their files (ignore first).
  virtual void SaveSocialLists() = 0;
};

}  // namespace ui
