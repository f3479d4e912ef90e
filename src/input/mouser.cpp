#include "input/mouser.h"

#include "core/animation_controller.h"
#include "core/config.h"
#include "core/program_state.h"
#include "core/sound_service.h"
#include "core/ui_services.h"
#include "graphics/interface_graphics.h"
#include "platform/trace.h"
#include "ui/menu_controller.h"
#include "world/map_controller.h"

namespace input {

Mouser::Mouser(const MenuInputServices& services)
    : actions_(services),
      clicks_(actions_),
      hover_(actions_),
      gameClicks_(WithPanel(GameClickServices{})),
      gameHover_(WithPanel(GameHoverServices{})) {}

GameClickServices Mouser::WithPanel(GameClickServices services) {
  services.bottomPanel = [this](std::int32_t x, std::int32_t y, bool otherButton) {
    panel_.MouseDown({x, y}, otherButton);
  };
  return services;
}

GameHoverServices Mouser::WithPanel(GameHoverServices services) {
  // The panel and the page shown get the pointer even while a window is open.
  services.panelHover = [this](std::int32_t x, std::int32_t y) { panel_.MouseMove({x, y}); };
  return services;
}

void Mouser::ConnectGame(GameMouseServices services) {
  gameClicks_ = GameClicks(WithPanel(std::move(services.clicks)));
  gameHover_ = GameHover(WithPanel(std::move(services.hover)));
  gameRelease_ = GameRelease(services.pages);
  gameWheel_ = GameWheel(std::move(services.pages));
}

std::int32_t Mouser::State() const {
  const core::AnimationController* hub = actions_.Services().hub;
  return hub ? hub->GetState() : 0;
}

void Mouser::StoreMove(platform::Point position) {
  x_ = position.x;
  y_ = position.y;
  moved_ = 1;
}

void Mouser::HoverTick() {
  if (moved_ == 0) return;
  moved_ = 0;
  // Presses on the map read the cell this pass finds under the pointer; the
  // end-to-end tests wait for this line before they press.
  if (platform::Trace::Enabled())
    platform::Trace::Line("pointer", std::to_string(x_) + " " + std::to_string(y_));
  if (State() == core::kStateMenu) hover_.MouseMove({x_, y_});
  if (State() == core::kStateGame) gameHover_.HoverTick(x_, y_);
}

void Mouser::MouseDown(platform::Point position, bool notLeft) {
  if (State() == core::kStateGame) gameClicks_.MouseDown(position.x, position.y, {x_, y_}, notLeft);
  // A press that leaves the game for the menu is handled again here, by the
  // menu, at the same place: the state is read after the game's handling.
  if (State() == core::kStateMenu) clicks_.MouseDown(position, {x_, y_});
}

void Mouser::MouseUp() {
  // Any button's release; the event's own place is not used.
  if (State() == core::kStateGame) gameRelease_.MouseUp({x_, y_});
  if (State() != core::kStateMenu) return;
  if (ui::MenuController* menu = actions_.Services().menu) menu->MouseUp();
}

void Mouser::Wheel(std::int32_t direction) {
  // The wheel scrolls only in the game; the menu's list box has no wheel.
  constexpr std::int32_t kUp = 1;
  if (State() == core::kStateGame) gameWheel_.Wheel(direction == kUp);
}

void Mouser::ToggleMinimap(bool sound) {
  constexpr std::int32_t kClickSound = 2;
  constexpr std::int32_t kNoMinimapText = 90;
  constexpr std::int32_t kNoMinimapKind = 3;
  using graphics::InterfaceGraphics;
  const MinimapToggleServices& s = minimap_;
  if (sound && s.sfx) s.sfx->PlayEffectFull(kClickSound);
  InterfaceGraphics* pictures = s.interfaceGraphics ? s.interfaceGraphics() : nullptr;
  if (!pictures) return;
  if (s.map && s.map->MinimapDisabled()) {
    pictures->SetMinimap(InterfaceGraphics::kMinimapOff);
    if (s.status && s.text) s.status->SetStatusMessage(kNoMinimapKind, s.text(kNoMinimapText));
  } else {
    // Setting 0 cycles off, overlay, radar; 1 toggles the overlay; 2 the radar.
    const std::int32_t setting = s.config ? s.config->GetMiniMapMode() : 0;
    std::uint8_t next = InterfaceGraphics::kMinimapOff;
    if (pictures->Minimap() == InterfaceGraphics::kMinimapOff)
      next = setting >= 2 ? InterfaceGraphics::kMinimapRadar : InterfaceGraphics::kMinimapOverlay;
    else if (pictures->Minimap() == InterfaceGraphics::kMinimapOverlay && setting == 0)
      next = InterfaceGraphics::kMinimapRadar;
    pictures->SetMinimap(next);
  }
  if (s.raiseViewportRedraw) s.raiseViewportRedraw();
}

void Mouser::Play() {
  actions_.Play();
}

}  // namespace input
