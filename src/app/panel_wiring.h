#pragma once

#include <functional>
#include <memory>

#include "app/game_actions_link.h"
#include "app/game_shortcuts.h"
#include "app/info_pages.h"
#include "app/key_walk.h"
#include "app/minimap_state.h"
#include "app/panel_pictures.h"
#include "app/path_walk_link.h"
#include "app/status_link.h"
#include "dispatch/chat_adapter.h"
#include "dispatch/dispatch_services.h"
#include "input/chat_enter_keys.h"
#include "input/chat_line.h"
#include "input/shortcut_keys.h"
#include "ui/bottom_panel_renderer.h"
#include "ui/chat_controller.h"
#include "ui/chat_line_indicator.h"
#include "ui/chat_tab_view.h"
#include "ui/fonts_chat_measurer.h"
#include "ui/game_bars.h"
#include "ui/offscreen_panel_canvas.h"
#include "ui/screenshot_controller.h"
#include "ui/status_controller.h"

namespace app {

class CoreParts;
struct Slices;

// The interface's panels: the status values and game bars, the chat page
// with the chat line and its Enter, the status, settings, news and help
// pages, the in-game shortcuts and walking keys, the interface's links and
// the bottom panel's presses, and the bottom panel under the view.
class PanelWiring {
 public:
  PanelWiring(CoreParts& core, const Slices& slices) : core_(core), slices_(slices) {}

  // The status values and the game bars, made with the connection.
  void CreateStatus();
  // The chat page and the chat line's Enter.
  void CreateChat();
  // Walking by keys, the screenshots and the in-game shortcuts.
  void CreateShortcuts();
  // The status, settings, news and help pages (entering the game fills the
  // news).
  void CreateInfoPages(dispatch::DispatchServices& services);
  // The interface's links and the bottom panel's presses.
  void ConnectInterface();
  // The bottom panel under the view and the chat page's drawing; then the
  // slices attach their pages, and the frame and the minimap toggle take
  // the panel.
  void CreateBottomPanel();
  void AttachInfoPageDrawing();
  void FinishBottomPanel();
  void ReleaseDrawing();

  ui::StatusController& Status() { return *status_; }
  // The carried weight and its limit, as the chat line shows them and a
  // pick-up weighs them.
  std::function<ui::CarriedWeight()> CarriedWeight() const {
    return [status = status_] { return ui::CarriedWeight{status->Weight(), status->MaxWeight()}; };
  }
  // The own record's status values as the messages reach them.
  StatusLink& StatusValues() { return *statusLink_; }
  ui::GameBars& GameBars() { return *gameBars_; }
  ui::ChatController& Chat() { return *chat_; }
  dispatch::ChatAdapter& ChatMessages() { return *chatAdapter_; }
  ui::FontsChatMeasurer& ChatMeasurer() { return *chatMeasurer_; }
  GameShortcuts& Shortcuts() { return *gameShortcuts_; }
  ui::ScreenshotController& Screenshots() { return *screenshots_; }
  ui::BottomPanelRenderer& BottomPanel() { return *bottomPanel_; }
  InfoPages& Pages() { return infoPages_; }

 private:
  CoreParts& core_;
  const Slices& slices_;
  std::unique_ptr<ui::GameBars> gameBars_;
  ui::StatusController* status_ = nullptr;  // owned by the interface
  std::unique_ptr<StatusLink> statusLink_;
  std::unique_ptr<ui::FontsChatMeasurer> chatMeasurer_;
  ui::ChatController* chat_ = nullptr;  // owned by the interface
  std::unique_ptr<dispatch::ChatAdapter> chatAdapter_;
  std::unique_ptr<GameActionsLink> gameActions_;
  std::unique_ptr<input::ChatLine> chatLine_;
  std::unique_ptr<input::ChatEnterKeys> chatEnterKeys_;
  std::unique_ptr<KeyWalk> keyWalk_;
  std::unique_ptr<ui::ScreenshotController> screenshots_;
  std::unique_ptr<GameShortcuts> gameShortcuts_;
  std::unique_ptr<input::ShortcutKeys> shortcutKeys_;
  InfoPages infoPages_;
  std::unique_ptr<PathWalkLink> pathWalk_;
  std::unique_ptr<MinimapState> minimapState_;
  std::unique_ptr<PanelPictures> panelPictures_;
  // The chat page's drawing on the bottom panel and the chat line's label.
  std::unique_ptr<ui::OffscreenPanelCanvas> chatCanvas_;
  std::unique_ptr<ui::ChatGraphics> chatGraphics_;
  std::unique_ptr<ui::ChatTabView> chatTab_;
  std::unique_ptr<ui::ChatLineIndicator> chatIndicator_;
  std::unique_ptr<ui::BottomPanelRenderer> bottomPanel_;
};

}  // namespace app
