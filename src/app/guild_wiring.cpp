/*
 * Gathers the guild screen's parts from the core parts and the items, panels, frame and party
 * slices, creates it, and connects its messages and confirms. AttachDrawing dereferences
 * guildScreen_, so Create must run before it. Hiding on warp and on leaving the game is also
 * registered here.
 */
#include "app/guild_wiring.h"

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/item_wiring.h"
#include "app/panel_wiring.h"
#include "app/party_wiring.h"
#include "app/slices.h"
#include "core/main_form.h"

namespace app {

void GuildWiring::Create(dispatch::DispatchServices& services) {
  GuildScreen::Parts parts{*core_.hub};
  parts.items = core_.itemValues.get();
  parts.inventory = &slices_.items->Inventory();
  parts.status = &slices_.panels->Status();
  parts.requests = &core_.Requests();
  parts.popups = &slices_.frame->Game().Popups();
  parts.edits = core_.edits.get();
  parts.sfx = core_.sfx.get();
  // The measurer is owned here. guildMeasurer_ is declared before guildScreen_, so it is destroyed
  // after the screen that points at it.
  guildMeasurer_ = std::make_unique<ui::FontsChatMeasurer>(*core_.fonts);
  parts.measurer = guildMeasurer_.get();
  parts.shopGraphics = core_.shopGraphics.get();
  parts.exclusions = &core_.serviceWindows;
  parts.gfx = core_.gfx.get();
  parts.windows = &slices_.frame->WindowSet();
  parts.text = core_.TextSource();
  parts.pairedText = core_.PairedTextSource();
  // Disabling typing turns off input on the core edits, captured as a pointer.
  parts.disableTyping = [edits = core_.edits.get()] { edits->SetInputEnabled(false); };
  parts.raiseViewportRedraw = core_.RaiseViewportRedraw();
  guildScreen_ = std::make_unique<GuildScreen>(std::move(parts));
  guildScreen_->ConnectMessages(services);
  guildScreen_->ConnectConfirms(core_.popupConfirms);
  // A warp hides it with the service windows, without closing it; so does
  // leaving the game.
  windows::GuildController* guild = &guildScreen_->Guild();
  // Both hooks capture the hub-owned controller's raw pointer and only hide the window.
  core_.warpHides.On(windows::kGuild, [guild] { guild->Hide(); });
  slices_.party->Leaving().OnHide(windows::kGuild, [guild] { guild->Hide(); });
}

void GuildWiring::AttachDrawing() {
  guildScreen_->ConnectDrawing(slices_.frame->Canvas(), core_.form->GetThemes(),
                               slices_.frame->Windows());
}

}  // namespace app
