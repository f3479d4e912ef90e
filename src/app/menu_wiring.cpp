/*
 * Sets up the menu side of the client and drives each render pass by program state. The methods
 * depend on one another's order: CreateInput and CreateMenuGraphics make the mouser and the
 * graphics adapter that ConnectMenu later hands out, ConnectHubRequests needs the connection's
 * requests, CreateRenderers fills the renderer that the credit-colour hook calls, and
 * PrepareGraphics arms the countdown that RenderState consumes. Many hooks capture raw pointers to
 * parts owned by CoreParts, so those parts must outlive the menu controller and the mouser that
 * hold the hooks. Release drops only the two renderers; the graphics adapter stays.
 */
#include "app/menu_wiring.h"

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/slices.h"
#include "core/config.h"
#include "core/main_form.h"
#include "core/program_state.h"
#include "dispatch/data_file_downloads.h"
#include "input/world_lock_pause.h"
#include "platform/freed_memory.h"
#include "ui/menu_controller.h"

namespace app {

void MenuWiring::CreateInput() {
  core_.mouser = std::make_unique<input::Mouser>();
  // Both key handlers take the mouser's action set, so the mouser has to be made first.
  core_.menuKeys = std::make_unique<input::MenuKeys>(core_.mouser->Actions());
  core_.loginKeys = std::make_unique<input::LoginKeys>(core_.mouser->Actions());
}

void MenuWiring::CreateMenuGraphics() {
  menuGraphics_ = std::make_unique<ui::MenuScreenGraphicsAdapter>(*core_.gfx);
}

void MenuWiring::ConnectHubRequests() {
  core_.hub->ConnectRequests(&core_.Requests());
}

void MenuWiring::PrepareGraphics() {
  core_.gfx->CreateMenuGraphics();
  // The config's SkipSoftPad setting is passed straight to the menu graphics load.
  core_.gfx->LoadMenuGraphics(core_.form->GetConfig().GetSkipSoftPad());
  core_.gfx->LoadMenuBackground(true);
  // The sprite sheets are first drawn past the main screen: they load on the
  // render tick after the first picture, not before it.
  spriteSheetsDue_ = 2;
  core_.editCanvas->LoadGraphics();
}

void MenuWiring::ConnectMenu() {
  core::TMainForm& form = *core_.form;
  ui::MenuControllerServices menu;
  menu.edits = core_.edits.get();
  menu.graphics = menuGraphics_.get();
  menu.sfx = core_.sfx.get();
  menu.random = &core_.random;
  menu.clock = &core_.clock;
  // Each call sets font size 8 and face 1 before measuring, so the width does not depend on what
  // the fonts were last set to. If BeginText fails it returns 0 without calling EndText; EndText
  // runs only after a successful BeginText.
  menu.menuTextWidth = [fonts = core_.fonts.get()](std::string_view text) {
    fonts->SetSize(8);
    fonts->SetFace(1);
    if (!fonts->BeginText(false)) return 0;
    const int width = fonts->TextWidth(text);
    fonts->EndText();
    return width;
  };
  menu.getSubState = [hub = core_.hub.get()] { return hub->GetSubState(); };
  menu.setSubState = [hub = core_.hub.get()](std::int32_t screen) { hub->SetSubState(screen); };
  // Only the first of the hub's account texts is used as the recovery account.
  menu.recoveryAccount = [hub = core_.hub.get()] { return hub->AccountTexts()[0]; };
  core_.menu->Connect(std::move(menu));

  input::MenuInputServices services;
  services.hub = core_.hub.get();
  services.menu = core_.menu;
  services.edits = core_.edits.get();
  services.graphics = menuGraphics_.get();
  services.credits = core_.credits;
  services.sfx = core_.sfx.get();
  services.config = &form.GetConfig();
  services.theme = &form.GetThemes();
  services.layouts = core_.layoutStore.get();
  services.players = core_.players.get();
  services.random = &core_.random;
  services.text = core_.TextSource();
  services.pairedText = core_.PairedTextSource();
  services.pauseUnlocked = input::WorldLockPause(form.WorldMutex());
  services.requestClose = [&form] { form.RequestClose(); };
  services.deferPlay = [&form] { form.SetPendingPlay(); };
  // The renderer is made with the loops, before the first press.
  services.sampleCreditNameColor = [this] { menuRenderer_->SampleCreditNameColor(); };
  services.client = core_.client.get();
  services.connectionSink = core_.client.get();
  services.requests = &core_.Requests();
  services.socket = &form.GetClientSocket();
  core_.mouser->Connect(services);
}

void MenuWiring::CreateRenderers(dispatch::DataFileDownloads* downloads) {
  core::TMainForm& form = *core_.form;
  introRenderer_ = std::make_unique<ui::IntroRenderer>(
      *core_.intro, *core_.gfx, form.OffscreenSurface(), [&form] { form.RaisePresent(); });
  // Positional braces: the order must follow the fields of MenuRendererServices.
  ui::MenuRendererServices menu{*core_.hub,
                                *core_.menu,
                                *core_.gfx,
                                *core_.moduleStore,
                                *core_.fonts,
                                *core_.blender,
                                form.OffscreenSurface(),
                                form.GetThemes(),
                                form.GetConfig(),
                                form.GetVersion()};
  menu.text = core_.TextSource();
  menu.raisePresent = [&form] { form.RaisePresent(); };
  menu.credits = core_.credits;
  menu.players = core_.players.get();
  menu.edits = core_.edits.get();
  menu.editCanvas = core_.editCanvas.get();
  // The downloads pointer is passed on as given; the busy box reaches the data files through it.
  menu.dataFiles = downloads;
  menu.sheets = &core_.gfx->Sprites();
  menuRenderer_ = std::make_unique<ui::MenuRenderer>(std::move(menu));
}

void MenuWiring::RenderState() {
  // A renderer that changes the state leaves the next state's renderer its
  // turn in the same pass.
  if (core_.hub->GetState() == core::kStateGame) slices_.frame->Render();
  if (core_.hub->GetState() == core::kStateIntro) introRenderer_->Render();
  if (core_.hub->GetState() == core::kStateMenu) menuRenderer_->Render();
  // PrepareGraphics sets 2: the first pass makes it 1 and loads nothing, the second makes it 0 and
  // loads the sheets. After that the >0 test stops any further decrement, so the load runs once;
  // if PrepareGraphics never ran, the count stays 0 and nothing loads.
  if (spriteSheetsDue_ > 0 && --spriteSheetsDue_ == 0) {
    core_.gfx->LoadGlobalSprites();
    // The last of the start-up's pictures: the memory they were decoded in,
    // and what their decoding freed, go back to the system instead of
    // staying with the idle client.
    core_.bitmapCopier->FreeBitmap();
    platform::ReturnFreedMemory();
  }
}

// The renderers go before the parts they reference; menuGraphics_ is kept because the menu and
// mouse services still point at it.
void MenuWiring::Release() {
  introRenderer_.reset();
  menuRenderer_.reset();
}

}  // namespace app
