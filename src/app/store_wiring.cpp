#include "app/store_wiring.h"

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/item_wiring.h"
#include "app/panel_wiring.h"
#include "app/party_wiring.h"
#include "app/slices.h"
#include "core/main_form.h"

namespace app {

namespace {

// What the shop's and the stores' windows both reach: the item table, the
// inventory and the status values, the requests and the popups, the
// tooltips, the shop's pictures and the exclusions, the game's pictures and
// the windows' set, and the interface.
template <typename Parts>
void ReachStore(Parts& parts, CoreParts& core, const Slices& slices) {
  parts.items = core.itemValues.get();
  parts.inventory = &slices.items->Inventory();
  parts.status = &slices.panels->Status();
  parts.requests = &core.Requests();
  parts.popups = &slices.frame->Game().Popups();
  parts.tooltipSources = &core.tooltipSources;
  parts.shopGraphics = core.shopGraphics.get();
  parts.exclusions = &core.serviceWindows;
  parts.gfx = core.gfx.get();
  parts.windows = &slices.frame->WindowSet();
  core.ReachInterface(parts);
}

}  // namespace

void StoreWiring::CreateShop(dispatch::DispatchServices& services) {
  ShopScreen::Parts parts{*core_.hub};
  ReachStore(parts, core_, slices_);
  parts.classes = core_.classValues.get();
  parts.sfx = core_.sfx.get();
  parts.quietSystemLine = [chat = &slices_.panels->Chat()](std::int32_t icon,
                                                           const std::string& text) {
    chat->AddSystemLine(icon, 0, text, true);
  };
  shopScreen_ = std::make_unique<ShopScreen>(std::move(parts));
  shopScreen_->ConnectMessages(services);
  shopScreen_->ConnectConfirms(core_.popupConfirms);
  // A warp to another map hides both without closing them; so does leaving
  // the game, which also puts the shop back at its place.
  core_.warpHides.On(windows::kShop, [shop = &shopScreen_->Shop()] { shop->Hide(); });
  core_.warpHides.On(windows::kCrafter, [crafter = &shopScreen_->Crafter()] { crafter->Hide(); });
  shopScreen_->ConnectLeaving(slices_.party->Leaving());
}

void StoreWiring::CreateStores(dispatch::DispatchServices& services) {
  StoreScreen::Parts parts{*core_.hub};
  ReachStore(parts, core_, slices_);
  storeScreen_ = std::make_unique<StoreScreen>(std::move(parts));
  storeScreen_->ConnectMessages(services);
  storeScreen_->ConnectConfirms(core_.popupConfirms);
  // A warp hides the bank and the chest without closing them.
  core_.warpHides.On(windows::kBank, [bank = &storeScreen_->Bank()] { bank->Hide(); });
  core_.warpHides.On(windows::kChest, [chest = &storeScreen_->Chest()] { chest->Hide(); });
  storeScreen_->ConnectLeaving(slices_.party->Leaving());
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
