#pragma once

#include <cstdint>

#include "core/client_assembly.h"
#include "input/game_clicks.h"
#include "input/game_hover.h"
#include "input/game_release.h"
#include "input/game_wheel.h"
#include "input/input_services.h"
#include "input/menu_actions.h"
#include "input/menu_clicks.h"
#include "input/menu_hover.h"
#include "input/menu_input_services.h"
#include "input/minimap_toggle_services.h"
#include "input/panel_input.h"

namespace input {

// What the game screen's mouse reaches besides the bottom panel, which the
// mouse handler owns and offers every press and pointer move last.
struct GameMouseServices {
  GameClickServices clicks;
  GameHoverServices hover;
  // The release's and the wheel's.
  GamePageServices pages;
};

// The client's one mouse handler. The main window hands it every pointer
// move, press, release and wheel turn on the main thread, in logical
// coordinates; the logic tick's hover pass consumes the last stored pointer
// position once, at most every 120 ms. On the menu screens presses go to
// the menu's zones, releases end the menu's drags and the hover pass lights
// the menu's buttons. In the game it hands each to the game's own handling
// (presses, hover, releases, the wheel), which ends with the bottom panel.
class Mouser final : public core::MouserService, public MinimapToggleService {
 public:
  explicit Mouser(const MenuInputServices& services = {});
  Mouser(const Mouser&) = delete;
  Mouser& operator=(const Mouser&) = delete;
  // What it reaches is made after it: the composition root hands it over
  // once it exists.
  void Connect(const MenuInputServices& services) { actions_ = MenuActions(services); }
  void ConnectPanel(PanelInputServices services) { panel_.Connect(std::move(services)); }
  void ConnectGame(GameMouseServices services);
  // The steps the menu's keyboard stages share with the mouse.
  const MenuActions& Actions() const { return actions_; }

  void StoreMove(platform::Point position) override;
  void MouseDown(platform::Point position, bool notLeft) override;
  void MouseUp() override;
  void Wheel(std::int32_t direction) override;
  // The main menu's play button; also Enter on the main menu, deferred to
  // the main thread by the main window.
  void Play() override;
  // Every 120 ms on the logic tick.
  void HoverTick();
  // The bottom panel's tab switches, which the keyboard shares (a
  // core::PanelTab number; the keyboard's without the click sound).
  void ShowTab(std::int32_t tab, bool sound) { panel_.ShowTab(tab, sound); }
  // Tab in the game and the minimap button: the next minimap state by the
  // MINIMAPMODE setting, or none on a map that shows no minimap.
  void ToggleMinimap(bool sound) override;
  void ConnectMinimap(MinimapToggleServices services) { minimap_ = std::move(services); }

  platform::Point Position() const { return {x_, y_}; }
  bool Moved() const { return moved_ != 0; }

 private:
  std::int32_t State() const;
  // The game's press and hover handling, ending with the bottom panel.
  GameClickServices WithPanel(GameClickServices services);
  GameHoverServices WithPanel(GameHoverServices services);

  MenuActions actions_;
  MenuClicks clicks_;
  MenuHover hover_;
  PanelInput panel_;
  GameClicks gameClicks_;
  GameHover gameHover_;
  GameRelease gameRelease_;
  GameWheel gameWheel_;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  std::uint8_t moved_ = 0;
  MinimapToggleServices minimap_;
};

}  // namespace input
