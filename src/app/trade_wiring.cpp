/*
 * Builds the TradeScreen from the core parts and the slices, and connects its messages and
 * confirms. It also registers the trade controller with the warp and leave hooks. AttachDrawing
 * dereferences tradeScreen_, so it must follow Create; it passes on the frame's canvas, the form's
 * themes and the game windows.
 */
#include "app/trade_wiring.h"

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/item_wiring.h"
#include "app/panel_wiring.h"
#include "app/party_wiring.h"
#include "app/slices.h"
#include "core/main_form.h"

namespace app {

void TradeWiring::Create(dispatch::DispatchServices& services) {
  TradeScreen::Parts parts{*core_.hub};
  parts.items = core_.itemValues.get();
  parts.inventory = &slices_.items->Inventory();
  parts.status = &slices_.panels->Status();
  parts.interfaceController = core_.ui;
  parts.requests = &core_.Requests();
  parts.popups = &slices_.frame->Game().Popups();
  parts.sfx = core_.sfx.get();
  parts.tooltipSources = &core_.tooltipSources;
  parts.gfx = core_.gfx.get();
  parts.windows = &slices_.frame->WindowSet();
  core_.ReachInterface(parts);
  tradeScreen_ = std::make_unique<TradeScreen>(std::move(parts));
  tradeScreen_->ConnectMessages(services);
  tradeScreen_->ConnectConfirms(core_.popupConfirms);
  // A warp hides the trade with the service windows, without closing it; so
  // does leaving the game, which also puts it back at its place.
  windows::TradeController* trade = &tradeScreen_->Trade();
  // These lambdas keep a raw pointer to the controller the hub owns, so the hub must outlive the
  // hooks.
  core_.warpHides.On(windows::kTrade, [trade] { trade->Hide(); });
  slices_.party->Leaving().OnHide(windows::kTrade, [trade] { trade->Hide(); });
  slices_.party->Leaving().OnResetPosition(windows::kTrade, [trade] { trade->ResetPosition(); });
}

void TradeWiring::AttachDrawing() {
  tradeScreen_->ConnectDrawing(slices_.frame->Canvas(), core_.form->GetThemes(),
                               slices_.frame->Windows());
}

}  // namespace app
