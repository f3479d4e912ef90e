#pragma once

#include <memory>

#include "app/group_link.h"
#include "app/leaving_windows_link.h"
#include "app/social_link.h"
#include "dispatch/dispatch_services.h"
#include "graphics/module_cache_loader.h"
#include "input/party_request_confirms.h"
#include "ui/group_controller.h"
#include "ui/group_graphics.h"
#include "ui/offscreen_panel_canvas.h"
#include "ui/playerlist_controller.h"
#include "ui/playerlist_graphics.h"
#include "windows/social_controller.h"
#include "windows/social_graphics.h"
#include "windows/social_window.h"

namespace app {

class CoreParts;
struct Slices;

// Other characters: the own party on its tab with the confirms of another
// player's party request, the friends and ignore lists with their window,
// the player list, and leaving the game as the game windows take it.
class PartyWiring {
 public:
  PartyWiring(CoreParts& core, const Slices& slices) : core_(core), slices_(slices) {}

  // The own party, made with the connection.
  void CreateGroup();
  // The friends and ignore lists and the player list, with what the
  // server's messages reach of them.
  void CreateSocial(dispatch::DispatchServices& services);
  // The friends window's row and the player-list page; the party's page.
  void AttachSocialDrawing();
  void AttachGroupDrawing();
  void ReleaseDrawing();

  ui::GroupController& Group() { return *group_; }
  GroupLink& PartyLink() { return *groupLink_; }
  windows::SocialController& Social() { return *social_; }
  SocialLink& NameLists() { return *socialLink_; }
  // Leaving the game: each window registers, by its row, what leaving does
  // to it.
  LeavingWindowsLink& Leaving() { return *leavingWindows_; }
  ui::PlayerlistController& PlayerList() { return *playerList_; }

 private:
  CoreParts& core_;
  const Slices& slices_;
  ui::GroupController* group_ = nullptr;  // owned by the interface
  std::unique_ptr<GroupLink> groupLink_;
  std::unique_ptr<input::PartyRequestConfirms> partyConfirms_;
  std::unique_ptr<windows::SocialController> social_;
  std::unique_ptr<SocialLink> socialLink_;
  std::unique_ptr<LeavingWindowsLink> leavingWindows_;
  ui::PlayerlistController* playerList_ = nullptr;  // owned by the interface
  std::unique_ptr<ui::OffscreenPanelCanvas> groupCanvas_;
  std::unique_ptr<ui::GroupGraphics> groupGraphics_;
  std::unique_ptr<graphics::ModuleCacheLoader> socialLoader_;
  std::unique_ptr<windows::SocialGraphics> socialGraphics_;
  windows::SocialWindow* socialWindow_ = nullptr;  // owned by the hub
  std::unique_ptr<ui::OffscreenPanelCanvas> playerListCanvas_;
  std::unique_ptr<ui::PlayerlistGraphics> playerListGraphics_;
};

}  // namespace app
