#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "input/panel_drags.h"
#include "platform/geometry.h"

namespace ui {
class Edits;
class GamePopups;
}  // namespace ui

namespace input {

class PopupConfirms;

// What a press with nothing open reaches. Any may be missing; what it
// serves is then left out.
struct StripClickServices {
  core::ServicePtr<ui::GamePopups> popups{"input::StripClickServices::popups"};
  core::ServicePtr<ui::Edits> edits{"input::StripClickServices::edits"};
  // A map change waits for the server's answer or the map file: the leave
  // strip then leaves without asking.
  core::Hook<bool()> mapChanging{"input::StripClickServices::mapChanging"};
  core::Hook<void()> leaveGame{"input::StripClickServices::leaveGame"};
  // A language text pair's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"input::StripClickServices::pairedText"};
  // The game bars over the view's top edge (x, y, otherButton).
  core::Hook<void(std::int32_t, std::int32_t, bool)> gameBars{
      "input::StripClickServices::gameBars"};
  PanelDrags drags;
  // What lies under a press inside the map view (x, y, right button).
  core::Hook<void(std::int32_t, std::int32_t, bool)> mapPress{
      "input::StripClickServices::mapPress"};
};

// A press in the game while no popup or window counts as open: the leave
// strip in the panel's corner, the game-bar strip along the view's top, or
// the map view, where a carried item or spell is dropped and anything else
// is the map's. All tests use the press's own coordinates.
class StripClicks {
 public:
  // The leave strip: x inside both ends, y outside both.
  static constexpr platform::Rect kLeaveStrip{594, 332, 623, 350};
  // The game-bar strip: its middle reaches down to y 10, its two ends to 13.
  static constexpr platform::Rect kGameBarStrip{55, 0, 563, 13};
  static constexpr std::int32_t kGameBarMiddleBottom = 10;
  static constexpr std::int32_t kGameBarLeftEnd = 94;
  static constexpr std::int32_t kGameBarRightEnd = 546;
  // The question asked before leaving: its paired text and purpose.
  static constexpr std::int32_t kLeaveText = 36;
  static constexpr std::int32_t kLeavePurpose = 2;
  static constexpr std::int32_t kTwoButtons = 3;

  explicit StripClicks(StripClickServices services) : s_(std::move(services)) {}

  void Press(std::int32_t x, std::int32_t y, bool otherButton);
  // Confirming the leave question leaves the game.
  void RegisterConfirms(PopupConfirms& confirms);

 private:
  static bool OnLeaveStrip(std::int32_t x, std::int32_t y);
  static bool OnGameBars(std::int32_t x, std::int32_t y);
  void Leave();
  void MapView(std::int32_t x, std::int32_t y, bool otherButton);
  static bool Held(const std::function<bool()>& held) { return held && held(); }

  StripClickServices s_;
};

}  // namespace input
