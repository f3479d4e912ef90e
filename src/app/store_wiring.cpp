#include "app/store_wiring.h"

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/item_wiring.h"
#include "app/panel_wiring.h"
#include "app/party_wiring.h"
#include "app/slices.h"
#include "core/main_form.h"

namespace app {

void StoreWiring::CreateShop(dispatch::DispatchServices& services) {
  ShopScreen::Parts parts{*core_.hub};
  parts.items = core_.itemValues.get();
  parts.classes = core_.classValues.get();
  parts.inventory = &slices_.items->Inventory();
  parts.status = &slices_.panels->Status();
  parts.requests = &core_.Requests();
  parts.popups = &slices_.frame->Game().Popups();
  parts.sfx = core_.sfx.get();
  parts.tooltipSources = &core_.tooltipSources;
  parts.shopGraphics = core_.shopGraphics.get();
  parts.exclusions = &core_.serviceWindows;
  parts.gfx = core_.gfx.get();
  parts.windows = &slices_.frame->WindowSet();
  core_.ReachInterface(parts);
  parts.quietSystemLine = [chat = &slices_.panels->Chat()](std::int32_t icon,
                                                           const std::string& text) {
    chat->AddSystemLine(icon, 0, text, true);
  };
  shopScreen_ = std::make_unique<ShopScreen>(std::move(parts));
  shopScreen_->ConnectMessages(services);
  shopScreen_->ConnectConfirms(core_.popupConfirms);
  // A warp to another map hides both without closing them; so does leaving
  // the game, which also puts the shop back at its place.
  services.mapChange.hideServiceWindows = [screen = shopScreen_.get()] {
    screen->Shop().Hide();
    screen->Crafter().Hide();
  };
  slices_.party->Leaving().OnHide([screen = shopScreen_.get()] { screen->Leave(); });
}

void StoreWiring::CreateStores(dispatch::DispatchServices& services) {
  StoreScreen::Parts parts{*core_.hub};
  parts.items = core_.itemValues.get();
  parts.inventory = &slices_.items->Inventory();
  parts.status = &slices_.panels->Status();
  parts.requests = &core_.Requests();
  parts.popups = &slices_.frame->Game().Popups();
  parts.tooltipSources = &core_.tooltipSources;
  parts.shopGraphics = core_.shopGraphics.get();
  parts.exclusions = &core_.serviceWindows;
  parts.gfx = core_.gfx.get();
  parts.windows = &slices_.frame->WindowSet();
  core_.ReachInterface(parts);
  storeScreen_ = std::make_unique<StoreScreen>(std::move(parts));
  storeScreen_->ConnectMessages(services);
  storeScreen_->ConnectConfirms(core_.popupConfirms);
  slices_.party->Leaving().OnHide([screen = storeScreen_.get()] { screen->Leave(); });
}

void StoreWiring::AttachShopDrawing() {
  shopScreen_->ConnectDrawing(slices_.frame->Canvas(), core_.form->GetThemes(),
                              slices_.frame->Windows());
}

void StoreWiring::AttachStoreDrawing() {
  storeScreen_->ConnectDrawing(slices_.frame->Canvas(), core_.form->GetThemes(),
                               slices_.frame->Windows());
}

}  // namespace app
