/*
 * Builds the crafter and shop controllers. Both read the inventory and purse through the one
 * ShopLink member link_. The crafter is made first because the shop's services keep a pointer to
 * it. Ownership of both passes to the hub's window table, while this object keeps raw pointers to
 * them. The Connect methods, called later, hook those pointers to messages, confirms, drawing and
 * leaving.
 */
#include "app/shop_screen.h"

#include "app/leaving_windows_link.h"
#include "core/animation_controller.h"
#include "graphics/gfx_controller.h"
#include "input/popup_confirms.h"
#include "input/shop_confirms.h"
#include "ui/game_windows.h"
#include "windows/game_window_set.h"
#include "windows/service_windows.h"
#include "windows/shared_graphics.h"

namespace app {

// link_ is declared after p_, so it is built from the already moved-in Parts; swapping the two
// members would read moved-from fields.
ShopScreen::ShopScreen(Parts parts) : p_(std::move(parts)), link_(p_.inventory, p_.status) {
  windows::CrafterServices c;
  c.inventory = &link_;
  c.requests = p_.requests;
  c.popups = p_.popups;
  c.tooltipSources = p_.tooltipSources;
  // Without exclusions the crafter gets no excludeOthers hook.
  if (windows::ServiceWindows* exclusions = p_.exclusions)
    c.excludeOthers = [exclusions] { exclusions->Exclude(windows::kCrafter); };
  // Without gfx, neither graphics hook is set. Loading first creates the crafter graphics, then
  // loads them.
  if (graphics::GfxController* gfx = p_.gfx) {
    c.loadGraphics = [gfx] {
      gfx->CreateCrafterGraphics();
      gfx->LoadCrafterGraphics();
    };
    c.freeGraphics = [gfx] { gfx->FreeCrafterGraphics(); };
  }
  c.statusMessage = p_.statusMessage;
  c.text = p_.text;
  c.disableTyping = p_.disableTyping;
  c.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto crafter = std::make_unique<windows::CrafterController>(std::move(c));
  crafter_ = crafter.get();

  windows::ShopServices s;
  s.items = p_.items;
  s.classes = p_.classes;
  s.inventory = &link_;
  s.purse = &link_;
  s.requests = p_.requests;
  s.popups = p_.popups;
  s.sfx = p_.sfx;
  s.tooltipSources = p_.tooltipSources;
  s.graphics = p_.shopGraphics;
  if (windows::ServiceWindows* exclusions = p_.exclusions)
    s.excludeOthers = [exclusions] { exclusions->Exclude(windows::kShop); };
  // The shop holds a raw pointer to the crafter, which the hub will own.
  s.crafter = crafter_;
  s.statusMessage = p_.statusMessage;
  s.text = p_.text;
  s.pairedText = p_.pairedText;
  s.disableTyping = p_.disableTyping;
  s.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto shop = std::make_unique<windows::ShopController>(std::move(s));
  shop_ = shop.get();

  // The shop is recorded as a user of the shared surfaces.
  if (p_.shopGraphics) p_.shopGraphics->AddUser(*shop_);
  if (p_.exclusions) {
    // Each window key is registered with a hide for its own window.
    p_.exclusions->Register(windows::kShop, [shop = shop_] { shop->Hide(); });
    p_.exclusions->Register(windows::kCrafter, [crafter = crafter_] { crafter->Hide(); });
  }
  if (p_.windows) {
    p_.windows->Attach(windows::kShop, shop_);
    p_.windows->Attach(windows::kCrafter, crafter_);
  }
  // Escape closes the crafter before the shop under it.
  auto& held = p_.hub.Controllers().windows;
  // After these moves the local unique_ptrs are empty; crafter_ and shop_ stay valid only while
  // the hub's table holds the objects.
  held[static_cast<std::size_t>(core::GameWindow::Crafter)] = std::move(crafter);
  held[static_cast<std::size_t>(core::GameWindow::Shop)] = std::move(shop);
}

void ShopScreen::ConnectMessages(dispatch::DispatchServices& services) {
  services.shopMessages.shop = shop_;
  services.shopMessages.crafter = crafter_;
  services.shopMessages.quietSystemLine = p_.quietSystemLine;
}

void ShopScreen::ConnectConfirms(input::PopupConfirms& confirms) {
  input::ShopConfirms::Register(confirms, *shop_, *crafter_);
}

void ShopScreen::ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                                ui::GameWindows& windows) {
  // Without gfx no drawings are made, so shopDrawing_ and crafterDrawing_ stay null and nothing is
  // attached.
  if (p_.gfx == nullptr) return;
  windows::ServiceDrawingSources sources;
  sources.items = p_.items;
  sources.theme = &theme;
  sources.text = p_.text;
  sources.raiseViewportRedraw = p_.raiseViewportRedraw;
  // Both drawings share the same sources, gfx and canvas.
  shopDrawing_ = std::make_unique<windows::ShopWindowGraphics>(*shop_, *p_.gfx, canvas, sources);
  crafterDrawing_ =
      std::make_unique<windows::CrafterWindowGraphics>(*crafter_, *p_.gfx, canvas, sources);
  windows.Attach(ui::GameWindows::kShop, shopDrawing_.get());
  windows.Attach(ui::GameWindows::kCrafter, crafterDrawing_.get());
}

void ShopScreen::ConnectLeaving(LeavingWindowsLink& leaving) {
  // Both windows are hidden on leaving, but only the shop gets its position reset.
  leaving.OnHide(windows::kShop, [shop = shop_] { shop->Hide(); });
  leaving.OnHide(windows::kCrafter, [crafter = crafter_] { crafter->Hide(); });
  leaving.OnResetPosition(windows::kShop, [shop = shop_] { shop->ResetPosition(); });
}

}  // namespace app
