/*
 * Builds the inn and law controllers, their page windows and the priest controller, then wires
 * them into the rest of the game. The constructor registers the windows with the shared shop
 * graphics, the exclusion set and the game window set when those parts exist, then moves the
 * windows and the priest into the hub's window slots. The Connect methods later hand out raw
 * pointers to the controllers, plus popup hooks, to messages, confirms, leaving, map clicks and
 * drawing. The controllers are owned here while the windows are owned by the hub, so both owners
 * must stay alive while those pointers are in use. Any missing optional part leaves its hooks
 * unset.
 */
#include "app/npc_service_screen.h"

#include "app/leaving_windows_link.h"
#include "core/animation_controller.h"
#include "input/npc_service_confirms.h"
#include "input/popup_confirms.h"
#include "ui/game_popups.h"
#include "ui/game_windows.h"
#include "windows/game_window_set.h"
#include "windows/service_pages_window.h"
#include "windows/service_windows.h"
#include "windows/shared_graphics.h"

namespace app {

// Copies the hooks shared by every page set and adds the ones tied to this row. The window slot is
// taken by reference, so the release hook reads whatever pointer the constructor stores there
// later.
windows::ServicePagesServices NpcServiceScreen::PageServices(
    windows::Row row, const windows::WindowController*& window) const {
  windows::ServicePagesServices s;
  s.sfx = p_.sfx;
  s.measurer = p_.measurer;
  s.text = p_.text;
  s.raiseViewportRedraw = p_.raiseViewportRedraw;
  if (windows::ServiceWindows* exclusions = p_.exclusions)
    s.hideServiceWindows = [exclusions, row] { exclusions->Exclude(row); };
  if (windows::SharedGraphics* shared = p_.shopGraphics) {
    s.takeGraphics = [shared] { shared->Take(); };
    // The window is made after its pages, hence the reference to its slot.
    s.releaseGraphics = [shared, &window] {
      // Before the constructor fills the slot, release does nothing.
      if (window) shared->Release(*window);
    };
  }
  return s;
}

NpcServiceScreen::NpcServiceScreen(Parts parts) : p_(std::move(parts)) {
  ui::GamePopups* popups = p_.popups;
  windows::InnServices inn;
  // innWindow_ is still null at this point; only a reference to the slot is captured.
  inn.pages = PageServices(windows::kInn, innWindow_);
  inn.requests = p_.requests;
  windows::LawServices law;
  law.pages = PageServices(windows::kLaw, lawWindow_);
  law.requests = p_.requests;
  if (popups) {
    inn.showMessage = [popups](std::int32_t buttons, std::int32_t purpose,
                               const std::string& caption, const std::string& text) {
      popups->ShowMessage(buttons, purpose, caption, text);
    };
    inn.openInputBox = [popups](std::int32_t purpose, const std::string& caption,
                                std::int32_t filter, std::int32_t maxLength) {
      popups->OpenInputBox(purpose, caption, filter, maxLength);
    };
    inn.closeInputBox = [popups] { popups->CloseInputBox(); };
    // The law office reuses the inn's input-box hook; it gets no message or close-input hook.
    law.openInputBox = inn.openInputBox;
  }
  inn_ = std::make_unique<windows::InnController>(std::move(inn));
  law_ = std::make_unique<windows::LawController>(std::move(law));

  // The windows take the controllers by reference, so the controllers are made first.
  auto innWindow = std::make_unique<windows::ServicePagesWindow>(*inn_);
  auto lawWindow = std::make_unique<windows::ServicePagesWindow>(*law_);
  // The raw pointers are stored before the unique_ptrs are moved to the hub below, which fills the
  // slots the release hooks read.
  innWindow_ = innWindow.get();
  lawWindow_ = lawWindow.get();
  if (p_.shopGraphics) {
    p_.shopGraphics->AddUser(*innWindow);
    p_.shopGraphics->AddUser(*lawWindow);
  }
  if (p_.exclusions) {
    // Each row's hide callback captures a controller pointer owned by this object.
    p_.exclusions->Register(windows::kInn, [inn = inn_.get()] { inn->Hide(); });
    p_.exclusions->Register(windows::kLaw, [law = law_.get()] { law->Hide(); });
  }
  if (p_.windows) {
    // Attached with get() before the moves below empty the local unique_ptrs.
    p_.windows->Attach(windows::kInn, innWindow.get());
    p_.windows->Attach(windows::kLaw, lawWindow.get());
  }
  auto priest = std::make_unique<windows::PriestController>();
  priest_ = priest.get();
  auto& held = p_.hub.Controllers().windows;
  // After these moves the local pointers are empty; from here on the windows are reached only
  // through innWindow_ and lawWindow_.
  held[static_cast<std::size_t>(core::GameWindow::Law)] = std::move(lawWindow);
  held[static_cast<std::size_t>(core::GameWindow::Inn)] = std::move(innWindow);
  held[static_cast<std::size_t>(core::GameWindow::Priest)] = std::move(priest);
}

void NpcServiceScreen::ConnectMessages(dispatch::DispatchServices& services) {
  dispatch::NpcServiceMessageServices& n = services.npcServices;
  n.priest = priest_;
  n.inn = inn_.get();
  n.law = law_.get();
  // The question hook is set only when popups exist.
  if (ui::GamePopups* popups = p_.popups)
    n.openQuestion = [popups](std::int32_t buttons, std::int32_t purpose,
                              const std::string& caption, const std::string& text) {
      popups->OpenQuestion(buttons, purpose, caption, text);
    };
  n.showCenterMessage = p_.showCenterMessage;
  n.maxima = p_.maxima;
}

void NpcServiceScreen::ConnectConfirms(input::PopupConfirms& confirms) const {
  input::NpcServiceConfirmsServices s;
  s.priest = priest_;
  s.inn = inn_.get();
  s.law = law_.get();
  s.requests = p_.requests;
  s.text = p_.text;
  if (ui::GamePopups* popups = p_.popups)
    s.openInputBox = [popups](std::int32_t purpose, const std::string& caption, std::int32_t filter,
                              std::int32_t maxLength) {
      popups->OpenInputBox(purpose, caption, filter, maxLength);
    };
  // The services are moved into a temporary that registers its handlers on confirms.
  input::NpcServiceConfirms(std::move(s)).Register(confirms);
}

void NpcServiceScreen::ConnectLeaving(LeavingWindowsLink& leaving) {
  // Only hiding is registered for leaving; these windows clear no equipment and reset no position.
  leaving.OnHide(windows::kInn, [inn = inn_.get()] { inn->Hide(); });
  leaving.OnHide(windows::kLaw, [law = law_.get()] { law->Hide(); });
}

void NpcServiceScreen::ConnectMapClicks(input::MapClickServices& onMap) {
  onMap.setInnTitle = [inn = inn_.get()](const std::string& name) { inn->SetTitle(name); };
  onMap.setLawTitle = [law = law_.get()](const std::string& name) { law->SetTitle(name); };
}

void NpcServiceScreen::ConnectDrawing(graphics::GfxController& gfx, ui::FrameCanvas& canvas,
                                      const themes::FileThemes& theme, ui::GameWindows& windows) {
  using G = windows::ServicePagesGraphics;
  // The drawings are owned here and attached by raw pointer, so this object must outlive the game
  // windows' use of them.
  innDrawing_ = std::make_unique<G>(*inn_, G::kInnCaptions, gfx, canvas, theme, p_.text);
  lawDrawing_ = std::make_unique<G>(*law_, G::kLawCaptions, gfx, canvas, theme, p_.text);
  windows.Attach(ui::GameWindows::kInn, innDrawing_.get());
  windows.Attach(ui::GameWindows::kLaw, lawDrawing_.get());
}

}  // namespace app
