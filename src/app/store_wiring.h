#pragma once

#include <memory>

#include "app/shop_screen.h"
#include "app/store_screen.h"
#include "dispatch/dispatch_services.h"

namespace app {

class CoreParts;
struct Slices;

// The stores: the shop and the crafter, and the bank, the locker and the
// chest, with their messages, confirms and drawing.
class StoreWiring {
 public:
  StoreWiring(CoreParts& core, const Slices& slices) : core_(core), slices_(slices) {}

  void CreateShop(dispatch::DispatchServices& services);
  void CreateStores(dispatch::DispatchServices& services);
  void AttachShopDrawing();
  void AttachStoreDrawing();

 private:
  CoreParts& core_;
  const Slices& slices_;
  std::unique_ptr<ShopScreen> shopScreen_;
  std::unique_ptr<StoreScreen> storeScreen_;
};

}  // namespace app
