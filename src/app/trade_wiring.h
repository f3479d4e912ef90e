#pragma once

#include <memory>

#include "app/trade_screen.h"
#include "dispatch/dispatch_services.h"

namespace app {

class CoreParts;
struct Slices;

// The trade window with its messages, confirms and drawing.
class TradeWiring {
 public:
  TradeWiring(CoreParts& core, const Slices& slices) : core_(core), slices_(slices) {}

  void Create(dispatch::DispatchServices& services);
  void AttachDrawing();

 private:
  CoreParts& core_;
  const Slices& slices_;
  std::unique_ptr<TradeScreen> tradeScreen_;
};

}  // namespace app
