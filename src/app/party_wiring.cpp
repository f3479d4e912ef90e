/*
 * Builds the pieces that deal with other characters: the own party tab, the friends and ignore
 * lists with their window, the player list, and what leaving the game does to the social window.
 * CreateGroup runs with the connection. CreateSocial runs while the dispatcher is assembled and
 * adds its handlers to the DispatchServices it is given. The two Attach steps run once the frame
 * canvas and bottom panel exist. The group and player-list controllers belong to the interface's
 * tabs and the social window to the hub; the rest is owned here.
 */
#include "app/party_wiring.h"

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/panel_wiring.h"
#include "app/slices.h"
#include "core/main_form.h"
#include "ui/interface_controller.h"

namespace app {

void PartyWiring::CreateGroup() {
  ui::GroupServices party;
  party.sfx = core_.sfx.get();
  party.connection = core_.client.get();
  // Ownership moves into the interface's tabs; group_ stays a non-owning pointer.
  auto group = std::make_unique<ui::GroupController>(std::move(party));
  group_ = group.get();
  core_.ui->Tabs().group = std::move(group);
  groupLink_ = std::make_unique<GroupLink>(*group_);
  // The confirms answer another player's party request through the group controller and the
  // requests. They register in the shared popup confirms.
  partyConfirms_ = std::make_unique<input::PartyRequestConfirms>(*group_, core_.Requests());
  partyConfirms_->Register(core_.popupConfirms);
}

void PartyWiring::CreateSocial(dispatch::DispatchServices& services) {
  windows::SocialServices social;
  social.edits = core_.edits.get();
  social.popups = &slices_.frame->Game().Popups();
  social.sfx = core_.sfx.get();
  social.text = core_.TextSource();
  social.raiseViewportRedraw = core_.RaiseViewportRedraw();
  // Its pictures are made with the game screen's canvas.
  social.loadGraphics = [this] { socialGraphics_->LoadBackground(); };
  // Like loadGraphics, this needs socialGraphics_, which is made only in AttachSocialDrawing.
  social.freeGraphics = [this] { socialGraphics_->FreeBackground(); };
  social_ = std::make_unique<windows::SocialController>(std::move(social));
  socialLink_ = std::make_unique<SocialLink>(*social_, core_.layoutStore.get());
  // The raw pointer is captured by the leaving callbacks. social_ is owned here, so they stay
  // valid while this object lives.
  windows::SocialController* names = social_.get();
  // On leaving the game, the ignore list is saved first and the friends list second.
  leavingWindows_ = std::make_unique<LeavingWindowsLink>([names] {
    names->SaveIgnore();
    names->SaveFriends();
  });
  // Hide and reset-position handlers are registered under the social window's key.
  leavingWindows_->OnHide(windows::kSocial, [names] { names->Hide(); });
  leavingWindows_->OnResetPosition(windows::kSocial, [names] { names->ResetPosition(); });
  services.social = social_.get();
  services.ignoreList = socialLink_.get();
  // The same SocialLink serves as both the ignore list and the character store.
  services.characterStore = socialLink_.get();
  services.skillTable = core_.skillValues.get();
  services.classTable = core_.classValues.get();
  // Status() requires that the panels' CreateStatus has already run.
  ui::StatusController* status = &slices_.panels->Status();
  ui::PlayerlistServices lists;
  lists.social = social_.get();
  lists.edits = core_.edits.get();
  lists.sfx = core_.sfx.get();
  // Both lambdas read the status controller at each call, so a later guild change is seen.
  lists.ownGuildTag = [status] { return status->GuildTag(); };
  lists.hasGuildTag = [status] { return status->HasGuildTag(); };
  auto list = std::make_unique<ui::PlayerlistController>(std::move(lists));
  // Ownership moves into the interface's tabs; playerList_ keeps a raw pointer that the dispatcher
  // also receives.
  playerList_ = list.get();
  core_.ui->Tabs().playerList = std::move(list);
  services.playerList = playerList_;
}

void PartyWiring::AttachSocialDrawing() {
  core::TMainForm& form = *core_.form;
  graphics::GfxController* gfx = core_.gfx.get();
  FrameWiring& frame = *slices_.frame;
  // The loader is owned here and given by reference to the social graphics, so it must outlive
  // them.
  socialLoader_ =
      std::make_unique<graphics::ModuleCacheLoader>(*core_.moduleStore, *core_.bitmapCopier);
  windows::SocialGraphicsServices pictures{frame.Canvas(), form.GetThemes(), *socialLoader_};
  // The interface and game pictures are fetched at draw time through gfx, not captured now.
  pictures.interfacePictures = [gfx]() -> const graphics::InterfaceGraphics* {
    return gfx->Interface();
  };
  pictures.gamePictures = [gfx]() -> const graphics::GameGraphics* { return gfx->Game(); };
  socialGraphics_ = std::make_unique<windows::SocialGraphics>(*social_, std::move(pictures));
  auto window = std::make_unique<windows::SocialWindow>(*social_, *socialGraphics_);
  socialWindow_ = window.get();
  // Both window registries take the raw pointer before ownership moves to the hub below.
  frame.Windows().Attach(ui::GameWindows::kSocial, socialWindow_);
  frame.WindowSet().Attach(windows::kSocial, socialWindow_);
  // Escape closes it, before the other windows.
  core_.hub->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Social)] =
      std::move(window);

  playerListCanvas_ =
      std::make_unique<ui::OffscreenPanelCanvas>(form.OffscreenSurface(), *core_.fonts);
  playerListGraphics_ = std::make_unique<ui::PlayerlistGraphics>(
      *playerList_, form.GetThemes(), *playerListCanvas_,
      [gfx]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); });
  // The bottom panel must already exist, so this step must follow the panels' CreateBottomPanel.
  slices_.panels->BottomPanel().Attach(ui::BottomPanelRenderer::kPlayerListTab,
                                       playerListGraphics_.get());
}

void PartyWiring::AttachGroupDrawing() {
  core::TMainForm& form = *core_.form;
  groupCanvas_ = std::make_unique<ui::OffscreenPanelCanvas>(form.OffscreenSurface(), *core_.fonts);
  // The group drawing gets the offscreen surface twice: once through its canvas and once directly.
  groupGraphics_ = std::make_unique<ui::GroupGraphics>(
      *group_, form.GetThemes(), *groupCanvas_, form.OffscreenSurface(),
      [gfx = core_.gfx.get()]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); });
  slices_.panels->BottomPanel().Attach(ui::BottomPanelRenderer::kGroupTab, groupGraphics_.get());
}

void PartyWiring::ReleaseDrawing() {
  // The player-list drawing goes before the canvas it draws on.
  playerListGraphics_.reset();
  playerListCanvas_.reset();
  socialGraphics_.reset();
}

}  // namespace app
