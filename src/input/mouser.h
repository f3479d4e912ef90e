#pragma once

#include <cstdint>

#include "core/client_assembly.h"
#include "input/input_services.h"
#include "input/menu_actions.h"
#include "input/menu_clicks.h"
#include "input/menu_hover.h"
#include "input/menu_input_services.h"
#include "input/panel_input.h"
#include "input/minimap_toggle_services.h"

namespace input {

// The client's one mouse handler. The main window hands it every pointer
// move, press, release and wheel turn on the main thread, in logical
// coordinates; the logic tick's hover pass consumes the last stored pointer
// position once, at most every 120 ms. On the menu screens presses go to
// the menu's zones, releases end the menu's drags and the hover pass lights
// the menu's buttons. In the game a press reaches the bottom panel, and the
// hover pass the panel buttons' help and the page shown.
class Mouser final : public core::MouserService, public MinimapToggleService {
 public:
  explicit Mouser(const MenuInputServices& services = {});
  // What it reaches is made after it: the composition root hands it over
  // once it exists.
  void Connect(const MenuInputServices& services) { actions_ = MenuActions(services); }
  void ConnectPanel(PanelInputServices services) { panel_.Connect(std::move(services)); }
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

  MenuActions actions_;
  MenuClicks clicks_;
  MenuHover hover_;
  PanelInput panel_;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  std::uint8_t moved_ = 0;
  MinimapToggleServices minimap_;
};

}  // namespace input
