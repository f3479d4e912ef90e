#pragma once

#include <array>
#include <memory>

#include "app/map_change_link.h"
#include "app/own_action_screen.h"
#include "app/own_equipment.h"
#include "app/own_record_link.h"
#include "app/status_link.h"
#include "dispatch/dispatch_services.h"
#include "dispatch/fight_adapters.h"
#include "input/map_clicks.h"
#include "input/name_list_input.h"
#include "input/strip_clicks.h"
#include "ui/boss_bar_graphics.h"
#include "ui/boss_bars.h"
#include "ui/game_bar_graphics.h"
#include "ui/game_controller.h"
#include "ui/game_frame_canvas.h"
#include "ui/game_renderer.h"
#include "ui/game_windows.h"
#include "ui/minimap_graphics.h"
#include "ui/notification.h"
#include "ui/notification_graphics.h"
#include "ui/overhead_pass.h"
#include "ui/player_menu_view.h"
#include "ui/view_tint_graphics.h"
#include "ui/world_frame_npcs.h"
#include "windows/game_window_set.h"
#include "windows/popup_graphics.h"
#include "windows/popup_window.h"

namespace app {

class CoreParts;
struct Slices;

// The game view frame: the game controller with its popups and the own
// character's actions, the game windows' set, the overlays over the view
// (pop-up element, boss bars, notification), the fights' and warps' reach,
// the game's mouse on the map and the strips, and the renderer of the game
// state with its canvas, its windows' rows and the parts other slices draw.
class FrameWiring {
 public:
  FrameWiring(CoreParts& core, const Slices& slices) : core_(core), slices_(slices) {}

  // The game controller (the chat's emotes), the windows' set and the own
  // record's link.
  void CreateGame();
  // What the messages reach of the game controller and the own record.
  void ConnectGame(dispatch::DispatchServices& services);
  // The pop-up element, the boss bars and the notification.
  void CreateOverlays();
  // What the warp and door messages reach besides the lists.
  void ConnectMapChange(dispatch::DispatchServices& services);
  // What the fight messages reach of the status, the overlays and the world.
  void ConnectFights(dispatch::DispatchServices& services);
  // The own character's actions, the popups' services and the hub's hold on
  // them, the path finder and the characters' animation tick.
  void ConnectWalking();
  // The game's presses, hover, releases and wheel: the windows' set, the
  // strips and the map view.
  void ConnectGameMouse();
  // The canvas of the game screen, the windows' rows with the popups, and
  // what the frame draws itself; the slices then attach their drawing.
  void CreateCanvas();
  // The overlays', the minimap's, the tints' and the game bars' drawing.
  void AttachOverlayDrawing();
  // The renderer of the game state, once every part is attached.
  void CreateRenderer();
  void Render() { gameRenderer_->Render(); }
  void ReleaseRenderer();
  void ReleaseOverlayDrawing();
  void ReleaseCanvas();

  ui::GameController& Game() { return *game_; }
  windows::GameWindowSet& WindowSet() { return *windowSet_; }
  OwnActionScreen& OwnScreen() { return *ownScreen_; }
  OwnEquipment& Equipment() { return *ownEquipment_; }
  ui::BossBars& BossBars() { return *bossBars_; }
  ui::PopupElement& PopupElement() { return *popupElement_; }
  ui::Notification& Notification() { return *notification_; }
  ui::GameFrameCanvas& Canvas() { return *gameCanvas_; }
  ui::GameWindows& Windows() { return *gameWindows_; }
  // The parts of the frame other slices draw (the bottom panel, the game
  // bars); the renderer takes them when it is made.
  ui::GameFrameParts& Parts() { return rendererServices_->parts; }

 private:
  CoreParts& core_;
  const Slices& slices_;
  std::unique_ptr<ui::GameController> game_;
  std::unique_ptr<windows::GameWindowSet> windowSet_;
  std::unique_ptr<OwnRecordLink> ownRecord_;
  std::unique_ptr<ui::BossBars> bossBars_;
  std::unique_ptr<ui::PopupElement> popupElement_;
  std::unique_ptr<ui::Notification> notification_;
  std::unique_ptr<BossBarsLink> bossBarsLink_;
  std::unique_ptr<dispatch::FoughtNpcsAdapter> foughtNpcs_;
  std::unique_ptr<dispatch::DroppedItemsAdapter> droppedItems_;
  std::unique_ptr<OwnActionScreen> ownScreen_;
  std::unique_ptr<OwnEquipment> ownEquipment_;
  std::unique_ptr<input::MapClicks> mapClicks_;
  std::unique_ptr<input::StripClicks> stripClicks_;
  std::unique_ptr<input::NameListInput> nameListInput_;
  std::unique_ptr<ui::GameFrameCanvas> gameCanvas_;
  std::unique_ptr<MapChangeLink> mapChange_;
  std::unique_ptr<ui::WorldFrameNpcs> frameNpcs_;
  std::unique_ptr<ui::OverheadPass> overheadPass_;
  std::unique_ptr<ui::PlayerMenuView> playerMenu_;
  // The windows and popups drawn over the view; the slices attach theirs.
  std::unique_ptr<ui::GameWindows> gameWindows_;
  std::unique_ptr<windows::PopupGraphics> popupGraphics_;
  std::array<std::unique_ptr<windows::PopupWindow>, 5> popupWindows_;
  std::unique_ptr<ui::GameBarGraphics> gameBarGraphics_;
  std::unique_ptr<ui::BossBarGraphics> bossBarGraphics_;
  std::unique_ptr<ui::NotificationGraphics> notificationGraphics_;
  std::unique_ptr<ui::MinimapGraphics> minimapGraphics_;
  std::unique_ptr<ui::ViewTintGraphics> viewTints_;
  // Filled from the canvas on; the renderer takes them when it is made.
  std::unique_ptr<ui::GameRendererServices> rendererServices_;
  std::unique_ptr<ui::GameRenderer> gameRenderer_;
};

}  // namespace app
