/*
 * The constructor builds the bank, locker and chest controllers from Parts, keeps raw pointers to
 * them and moves their ownership into the hub's window slots. The Connect methods then hook those
 * pointers into the messages, the popup confirms, the drawing and the leaving of the game, so they
 * must run after construction and while the hub still holds the windows. The link built from the
 * inventory and status serves as inventory and purse for the bank and both take checks. Any
 * optional part left null simply skips the step that needs it.
 */
#include "app/store_screen.h"

#include <memory>

#include "app/leaving_windows_link.h"
#include "core/animation_controller.h"
#include "graphics/gfx_controller.h"
#include "input/popup_confirms.h"
#include "input/store_confirms.h"
#include "windows/game_window_set.h"
#include "windows/service_windows.h"
#include "windows/shared_graphics.h"

namespace app {

// link_ is built from p_'s members, which works only because p_ is declared before link_ and so is
// filled first from the moved parts.
StoreScreen::StoreScreen(Parts parts) : p_(std::move(parts)), link_(p_.inventory, p_.status) {
  windows::InventoryController* inventory = p_.inventory;
  // One callback shared by all three windows; with no inventory it does nothing.
  const std::function<void()> markListReady = [inventory] {
    if (inventory) inventory->SetListReady(true);
  };
  graphics::GfxController* gfx = p_.gfx;

  windows::BankServices b;
  b.items = p_.items;
  b.inventory = &link_;
  b.requests = p_.requests;
  b.popups = p_.popups;
  // Bank graphics hooks are set only when gfx exists; the lambdas capture the raw pointer, so gfx
  // must outlive the bank.
  if (gfx)
    b.graphics = {[gfx] { gfx->CreateBankGraphics(); }, [gfx] { gfx->LoadBankGraphics(); },
                  [gfx] { gfx->FreeBankGraphics(); }};
  b.statusMessage = p_.statusMessage;
  b.pairedText = p_.pairedText;
  b.raiseViewportRedraw = p_.raiseViewportRedraw;
  b.markListReady = markListReady;
  // The raw pointer is taken now because ownership leaves this scope at the end of the
  // constructor.
  auto bank = std::make_unique<windows::BankController>(std::move(b));
  bank_ = bank.get();

  windows::LockerServices l;
  // Locker and chest each get their own copy of the same take-check sources.
  l.take = TakeServices();
  l.tooltipSources = p_.tooltipSources;
  l.requests = p_.requests;
  l.graphics = p_.shopGraphics;
  if (windows::ServiceWindows* exclusions = p_.exclusions)
    l.excludeOthers = [exclusions] { exclusions->Exclude(windows::kLocker); };
  l.pairedText = p_.pairedText;
  l.disableTyping = p_.disableTyping;
  l.markListReady = markListReady;
  l.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto locker = std::make_unique<windows::LockerController>(std::move(l));
  locker_ = locker.get();

  windows::ChestServices c;
  c.take = TakeServices();
  c.requests = p_.requests;
  if (gfx)
    c.graphics = {[gfx] { gfx->CreateChestGraphics(); }, [gfx] { gfx->LoadChestGraphics(); },
                  [gfx] { gfx->FreeChestGraphics(); }};
  c.pairedText = p_.pairedText;
  c.disableTyping = p_.disableTyping;
  c.markListReady = markListReady;
  c.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto chest = std::make_unique<windows::ChestController>(std::move(c));
  chest_ = chest.get();

  if (p_.shopGraphics) p_.shopGraphics->AddUser(*locker_);
  // Registers the locker's Hide as what the exclusions run for kLocker.
  if (p_.exclusions)
    p_.exclusions->Register(windows::kLocker, [locker = locker_] { locker->Hide(); });
  if (p_.windows) {
    p_.windows->Attach(windows::kBank, bank_);
    p_.windows->Attach(windows::kLocker, locker_);
    p_.windows->Attach(windows::kChest, chest_);
  }
  // The inventory can ask whether the locker is open and put one item into it; both lambdas
  // capture the locker pointer owned by the hub.
  if (inventory)
    inventory->ConnectLocker([locker = locker_] { return locker->IsOpen(); },
                             [locker = locker_](std::int32_t item) { locker->StoreOne(item); });
  // Ownership moves into the hub's windows array at the GameWindow indices; the pointers kept
  // above stay valid only while the hub holds them.
  auto& held = p_.hub.Controllers().windows;
  held[static_cast<std::size_t>(core::GameWindow::Bank)] = std::move(bank);
  held[static_cast<std::size_t>(core::GameWindow::Locker)] = std::move(locker);
  held[static_cast<std::size_t>(core::GameWindow::Chest)] = std::move(chest);
}

// Builds a fresh struct on each call, with link_ as both inventory and purse.
windows::TakeCheck::Services StoreScreen::TakeServices() {
  windows::TakeCheck::Services t;
  t.items = p_.items;
  t.inventory = &link_;
  t.purse = &link_;
  t.popups = p_.popups;
  t.statusMessage = p_.statusMessage;
  t.text = p_.text;
  return t;
}

void StoreScreen::ConnectMessages(dispatch::DispatchServices& services) {
  services.stores.bank = bank_;
  services.stores.locker = locker_;
  services.stores.chest = chest_;
}

void StoreScreen::ConnectConfirms(input::PopupConfirms& confirms) {
  // Without popups no store confirm is registered at all.
  if (p_.popups) input::StoreConfirms::Register(confirms, *p_.popups, *bank_, *locker_, *chest_);
}

void StoreScreen::ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                                 ui::GameWindows& windows) {
  // With no gfx no drawing objects are made and the game windows get nothing attached for these
  // three.
  if (p_.gfx == nullptr) return;
  windows::ServiceDrawingSources sources;
  sources.items = p_.items;
  // Only the theme's address is stored, so the theme must outlive the drawing objects.
  sources.theme = &theme;
  sources.text = p_.text;
  sources.raiseViewportRedraw = p_.raiseViewportRedraw;
  bankDrawing_ = std::make_unique<windows::BankWindowGraphics>(*bank_, *p_.gfx, canvas, sources);
  lockerDrawing_ =
      std::make_unique<windows::LockerWindowGraphics>(*locker_, *p_.gfx, canvas, sources);
  chestDrawing_ = std::make_unique<windows::ChestWindowGraphics>(*chest_, *p_.gfx, canvas, sources);
  windows.Attach(ui::GameWindows::kBank, bankDrawing_.get());
  windows.Attach(ui::GameWindows::kLocker, lockerDrawing_.get());
  windows.Attach(ui::GameWindows::kChest, chestDrawing_.get());
}

void StoreScreen::ConnectLeaving(LeavingWindowsLink& leaving) {
  // Bank and chest close only when open; the locker is hidden unconditionally, and the chest's
  // position reset is registered separately from its hiding.
  leaving.OnHide(windows::kBank, [bank = bank_] {
    if (bank->IsOpen()) bank->Close();
  });
  leaving.OnHide(windows::kChest, [chest = chest_] {
    if (chest->IsOpen()) chest->Close();
  });
  leaving.OnHide(windows::kLocker, [locker = locker_] { locker->Hide(); });
  leaving.OnResetPosition(windows::kChest, [chest = chest_] { chest->ResetPosition(); });
}

}  // namespace app
