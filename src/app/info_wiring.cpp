/*
 * Builds the book screen and the information windows screen from the core parts and the other
 * slices, then hooks each into the dispatch services, the leaving-the-game link and, for the
 * information windows, the popup confirms. Each Create method fills a Parts record, makes its
 * screen and connects its messages. The matching Attach method later hands that screen the canvas,
 * theme and windows to draw with, and dereferences the screen pointer, so it needs its Create call
 * to have run first.
 */
#include "app/info_wiring.h"

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/panel_wiring.h"
#include "app/party_wiring.h"
#include "app/slices.h"
#include "core/branding.h"
#include "core/file_controller.h"
#include "core/main_form.h"
#include "themes/file_themes.h"
#include "ui/bottom_panel_renderer.h"

namespace app {

void InfoWiring::CreateBook(dispatch::DispatchServices& services) {
  constexpr std::int32_t kCaptchaDataFile = 13;
  core::TMainForm& form = *core_.form;
  BookScreen::Parts parts{*core_.hub};
  parts.edits = core_.edits.get();
  // The colour is looked up in the form's themes on every call rather than once, so the book sees
  // the theme that is current when it draws.
  parts.popupEditsColour = [&form] {
    return form.GetThemes().GetColor(themes::ThemeColorSlot::PopupEdits);
  };
  parts.sfx = core_.sfx.get();
  parts.requests = &core_.Requests();
  parts.random = &core_.random;
  parts.windows = &slices_.frame->WindowSet();
  parts.captchaCommands = &captchaCommands_;
  parts.captchaFile = form.GetFiles().DataFilePath(kCaptchaDataFile);
  // The interface pointer is copied into the lambda, so status messages reach whatever core_.ui
  // held at creation.
  parts.statusMessage = [ui = core_.ui](std::int32_t kind, const std::string& text) {
    ui->SetStatusMessage(kind, text);
  };
  parts.raiseViewportRedraw = core_.RaiseViewportRedraw();
  bookScreen_ = std::make_unique<BookScreen>(std::move(parts));
  bookScreen_->ConnectMessages(services);
  // The party slice must already exist here, since its leaving link is taken at once.
  bookScreen_->ConnectLeaving(slices_.party->Leaving());
}

void InfoWiring::CreateInfoWindows(dispatch::DispatchServices& services) {
  InfoWindowsScreen::Parts parts{*core_.hub};
  parts.items = core_.itemValues.get();
  parts.npcs = core_.npcValues.get();
  parts.measurer = &slices_.panels->ChatMeasurer();
  parts.tooltipSources = &core_.tooltipSources;
  parts.sfx = core_.sfx.get();
  parts.requests = &core_.Requests();
  parts.popups = &slices_.frame->Game().Popups();
  parts.shopGraphics = core_.shopGraphics.get();
  parts.exclusions = &core_.serviceWindows;
  parts.gfx = core_.gfx.get();
  parts.windows = &slices_.frame->WindowSet();
  parts.webAddress = core::kWebAddress;
  parts.text = services.text;
  parts.pairedText = services.pairedText;
  parts.raiseViewportRedraw = core_.RaiseViewportRedraw();
  infoWindows_ = std::make_unique<InfoWindowsScreen>(std::move(parts));
  infoWindows_->ConnectMessages(services);
  infoWindows_->ConnectConfirms(core_.popupConfirms);
  // The lookups get a plain pointer to the memo controller, which the hub owns, so they can reach
  // the information window only from this point on.
  infoLookups_.Connect(&infoWindows_->Memo());
  services.infoMessages.clock = &core_.clock;
  // The ping time is read from the status panel at each call, not stored.
  services.infoMessages.pingSent = [status = &slices_.panels->Status()] {
    return status->PingTime();
  };
  services.infoMessages.playEffect4 = [sfx = core_.sfx.get()](std::int32_t n) {
    sfx->PlayEffect4Full(n);
  };
  infoWindows_->ConnectLeaving(slices_.party->Leaving());
}

void InfoWiring::AttachBookDrawing() {
  core::TMainForm& form = *core_.form;
  graphics::GfxController* gfx = core_.gfx.get();
  // The graphics getters are lambdas that ask gfx on each draw, so interface or game pictures
  // loaded after this call are still seen.
  bookScreen_->ConnectDrawing(
      BookScreen::Drawing{
          slices_.frame->Canvas(), form.GetThemes(),
          [gfx]() -> const graphics::InterfaceGraphics* { return gfx->Interface(); },
          [gfx]() -> const graphics::GameGraphics* { return gfx->Game(); },
          [canvas = core_.editCanvas.get()] {
            canvas->DrawGroup(ui::BottomPanelRenderer::kPanelEditGroup);
          }},
      *core_.moduleStore, *core_.bitmapCopier, slices_.frame->Windows());
}

// The information windows draw on the frame's canvas with the form's themes and are attached to
// the frame's game windows.
void InfoWiring::AttachInfoWindowsDrawing() {
  infoWindows_->ConnectDrawing(slices_.frame->Canvas(), core_.form->GetThemes(),
                               slices_.frame->Windows());
}

}  // namespace app
