/*
 * Assembles the trade window and wires it to the rest of the client. The constructor gathers the
 * parts into the services of a windows::TradeController, gives the controller to the hub's list of
 * game windows and keeps a raw pointer to it. It also gives the controller a SharedGraphics holder
 * whose create, load and free steps run the GfxController's trade-graphics calls. ConnectMessages
 * and ConnectConfirms then hand closures over the same parts to the trade message handlers and the
 * popup confirms, each one set only when its part is present. ConnectDrawing attaches the window's
 * graphics to the game windows when a GfxController exists.
 */
#include "app/trade_screen.h"

#include "core/animation_controller.h"
#include "graphics/gfx_controller.h"
#include "input/popup_confirms.h"
#include "input/trade_confirms.h"
#include "ui/game_popups.h"
#include "ui/game_windows.h"
#include "ui/interface_controller.h"
#include "ui/status_controller.h"
#include "windows/game_window_set.h"

namespace app {

namespace {

// With no GfxController the operations stay default-made, so the holder has nothing to run.
windows::SharedGraphics::Operations TradeGraphicsOperations(graphics::GfxController* gfx) {
  windows::SharedGraphics::Operations operations;
  if (gfx == nullptr) return operations;
  // The lambdas hold the raw pointer, so the GfxController must outlive the holder.
  operations.create = [gfx] { gfx->CreateTradeGraphics(); };
  operations.load = [gfx] { gfx->LoadTradeGraphics(); };
  operations.free = [gfx] { gfx->FreeTradeGraphics(); };
  return operations;
}

}  // namespace

TradeScreen::TradeScreen(Parts parts)
    : p_(std::move(parts)), graphics_(TradeGraphicsOperations(p_.gfx)) {
  windows::TradeServices s;
  s.items = p_.items;
  s.inventory = p_.inventory;
  s.requests = p_.requests;
  s.popups = p_.popups;
  s.sfx = p_.sfx;
  s.tooltipSources = p_.tooltipSources;
  // Points at the member holder, so this TradeScreen must stay at its address while the controller
  // uses it.
  s.graphics = &graphics_;
  s.statusMessage = p_.statusMessage;
  s.text = p_.text;
  s.pairedText = p_.pairedText;
  s.disableTyping = p_.disableTyping;
  s.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto trade = std::make_unique<windows::TradeController>(std::move(s));
  // The raw pointer is taken before the unique_ptr is moved into the hub, which then owns the
  // controller.
  trade_ = trade.get();
  graphics_.AddUser(*trade_);
  if (p_.windows) p_.windows->Attach(windows::kTrade, trade_);
  if (p_.inventory) p_.inventory->ConnectMoved([trade = trade_] { trade->InventoryMoved(); });
  // Stored in the hub's row for core::GameWindow::Trade; trade_ stays valid only while the hub
  // keeps it.
  p_.hub.Controllers().windows[static_cast<std::size_t>(core::GameWindow::Trade)] =
      std::move(trade);
}

void TradeScreen::ConnectMessages(dispatch::DispatchServices& services) {
  dispatch::TradeMessageServices& t = services.tradeMessages;
  t.trade = trade_;
  if (ui::InterfaceController* ui = p_.interfaceController)
    t.setPendingRequester = [ui](std::int32_t id) { ui->SetPendingRequester(id); };
  if (ui::GamePopups* popups = p_.popups)
    t.messageBoxOpen = [popups] { return popups->MessageBoxOpen(); };
  if (windows::GameWindowSet* set = p_.windows)
    t.chestOpen = [set] {
      const windows::WindowController* chest = set->Window(windows::kChest);
      // False both when no chest window is attached and when it is closed.
      return chest != nullptr && chest->IsOpen();
    };
  if (const ui::StatusController* status = p_.status)
    t.ownGold = [status] { return status->Gold(); };
}

void TradeScreen::ConnectConfirms(input::PopupConfirms& confirms) {
  input::TradeConfirmServices c;
  c.trade = trade_;
  c.requests = p_.requests;
  c.popups = p_.popups;
  if (ui::InterfaceController* ui = p_.interfaceController)
    c.pendingRequester = [ui] { return ui->PendingRequester(); };
  if (const ui::StatusController* status = p_.status)
    c.belowMaxWeight = [status] { return status->Weight() < status->MaxWeight(); };
  c.statusMessage = p_.statusMessage;
  c.text = p_.text;
  c.disableTyping = p_.disableTyping;
  input::TradeConfirms::Register(confirms, std::move(c));
}

void TradeScreen::ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                                 ui::GameWindows& windows) {
  // Without a GfxController no drawing is made or attached, and drawing_ stays empty.
  if (p_.gfx == nullptr) return;
  windows::ServiceDrawingSources sources;
  sources.items = p_.items;
  sources.theme = &theme;
  sources.text = p_.text;
  sources.raiseViewportRedraw = p_.raiseViewportRedraw;
  // drawing_ owns the window graphics, and the game windows get only the raw pointer.
  drawing_ = std::make_unique<windows::TradeWindowGraphics>(*trade_, *p_.gfx, canvas, sources);
  windows.Attach(ui::GameWindows::kTrade, drawing_.get());
}

}  // namespace app
