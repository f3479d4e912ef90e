#pragma once

#include <memory>

#include "ui/intro_renderer.h"
#include "ui/menu_renderer.h"
#include "ui/menu_screen_graphics_adapter.h"

namespace dispatch {
class DataFileDownloads;
}

namespace app {

class CoreParts;
struct Slices;

// The menu and the hub: the keys and the mouse of the menu screens, the
// menu's services, the account screens' requests and sound, and the intro
// and menu renderers.
class MenuWiring {
 public:
  MenuWiring(CoreParts& core, const Slices& slices) : core_(core), slices_(slices) {}

  // The mouse handler and the keys of the menu screens; what they reach is
  // handed over once the connection, the last, is made.
  void CreateInput();
  // The hub's controllers' pictures, before the connection that reaches
  // them; the hub's requests, once the connection exists.
  void CreateMenuGraphics();
  void ConnectHubRequests();
  // The menu's pictures and the text box's, and the sprite sheets after the
  // first picture.
  void PrepareGraphics();
  // The menu controller's services and the menu screens' mouse.
  void ConnectMenu();
  // The intro's and the menu's renderers; the menu's busy box asks for the
  // out-of-date data files.
  void CreateRenderers(dispatch::DataFileDownloads* downloads);
  // The renderer of the current program state.
  void RenderState();
  void Release();

  ui::MenuScreenGraphicsAdapter* MenuGraphics() { return menuGraphics_.get(); }

 private:
  CoreParts& core_;
  const Slices& slices_;
  std::unique_ptr<ui::MenuScreenGraphicsAdapter> menuGraphics_;
  std::unique_ptr<ui::IntroRenderer> introRenderer_;
  std::unique_ptr<ui::MenuRenderer> menuRenderer_;
  // Render passes left until the sprite sheets load (0: loaded or none).
  int spriteSheetsDue_ = 0;
};

}  // namespace app
