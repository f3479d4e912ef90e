/*
 * Builds the memo and report windows. Each is registered with the shared service-window graphics,
 * the exclusion registry and the window set, and then the hub takes ownership of both in its Memo
 * and Report slots. The memo shows item and NPC pictures through a MemoPicture, which exists only
 * when a graphics controller is given. The report loads shop graphics and opens a web page through
 * opener_. The later Connect calls hand the memo to the info messages, register the info confirms,
 * attach drawings and hook hiding and position reset on leaving.
 */
#include "app/info_windows_screen.h"

#include "app/leaving_windows_link.h"
#include "core/animation_controller.h"
#include "graphics/gfx_controller.h"
#include "input/info_confirms.h"
#include "input/popup_confirms.h"
#include "ui/game_windows.h"
#include "windows/game_window_set.h"
#include "windows/service_windows.h"
#include "windows/shared_graphics.h"

namespace app {

InfoWindowsScreen::InfoWindowsScreen(Parts parts) : p_(std::move(parts)), opener_(p_.webAddress) {
  // Without gfx, picture_ stays null. The memo then gets no picture hooks, and ConnectDrawing
  // later does nothing.
  if (p_.gfx) picture_ = std::make_unique<windows::MemoPicture>(*p_.gfx);

  windows::MemoServices m;
  m.items = p_.items;
  m.npcs = p_.npcs;
  m.measurer = p_.measurer;
  m.tooltipSources = p_.tooltipSources;
  m.graphics = p_.shopGraphics;
  if (windows::ServiceWindows* exclusions = p_.exclusions)
    m.excludeOthers = [exclusions] { exclusions->Exclude(windows::kMemo); };
  // Item images and NPC graphics both go to the one shared picture.
  if (windows::MemoPicture* picture = picture_.get()) {
    m.itemPicture = [picture](std::int32_t image) { picture->ShowItem(image); };
    m.npcPicture = [picture](std::int32_t graphic) { picture->ShowNpc(graphic); };
  }
  m.text = p_.text;
  m.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto memo = std::make_unique<windows::MemoController>(std::move(m));
  memo_ = memo.get();

  windows::ReportServices r;
  r.sfx = p_.sfx;
  r.measurer = p_.measurer;
  r.popups = p_.popups;
  r.graphics = p_.shopGraphics;
  if (graphics::GfxController* gfx = p_.gfx)
    r.loadGraphics = [gfx] {
      gfx->CreateShopGraphics();
      gfx->LoadShopGraphicsAlt();
    };
  if (windows::ServiceWindows* exclusions = p_.exclusions)
    r.excludeOthers = [exclusions] { exclusions->Exclude(windows::kReport); };
  // The lambda captures the address of the member opener_, so this screen must outlive the
  // report's use of it.
  r.openWebPage = [opener = &opener_] { opener->Open(); };
  r.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto report = std::make_unique<windows::ReportController>(std::move(r));
  report_ = report.get();

  if (p_.shopGraphics) {
    p_.shopGraphics->AddUser(*memo_);
    p_.shopGraphics->AddUser(*report_);
  }
  // Each window's exclusion callback only hides it and does not close it.
  if (p_.exclusions) {
    p_.exclusions->Register(windows::kMemo, [memo = memo_] { memo->Hide(); });
    p_.exclusions->Register(windows::kReport, [report = report_] { report->Hide(); });
  }
  if (p_.windows) {
    p_.windows->Attach(windows::kMemo, memo_);
    p_.windows->Attach(windows::kReport, report_);
  }
  // After these moves, memo_ and report_ are raw pointers into controllers the hub owns.
  auto& held = p_.hub.Controllers().windows;
  held[static_cast<std::size_t>(core::GameWindow::Memo)] = std::move(memo);
  held[static_cast<std::size_t>(core::GameWindow::Report)] = std::move(report);
}

void InfoWindowsScreen::ConnectMessages(dispatch::DispatchServices& services) {
  // Only the memo is handed to the info messages, and the report is not reached through them.
  services.infoMessages.memo = memo_;
}

void InfoWindowsScreen::ConnectConfirms(input::PopupConfirms& confirms) {
  // The info confirms get the packet operator, the popups and the paired-text hook, but neither
  // window.
  input::InfoConfirms::Register(confirms, {p_.requests, p_.popups, p_.pairedText});
}

void InfoWindowsScreen::ConnectDrawing(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                                       ui::GameWindows& windows) {
  // Both drawings are skipped together when either the graphics controller or the memo picture is
  // missing.
  if (p_.gfx == nullptr || picture_ == nullptr) return;
  memoDrawing_ =
      std::make_unique<windows::MemoWindowGraphics>(*memo_, *picture_, *p_.gfx, canvas, theme);
  reportDrawing_ =
      std::make_unique<windows::ReportWindowGraphics>(*report_, *p_.gfx, canvas, theme);
  windows.Attach(ui::GameWindows::kMemo, memoDrawing_.get());
  windows.Attach(ui::GameWindows::kReport, reportDrawing_.get());
}

// Leaving the game both hides each window and resets its position, registered once per window.
void InfoWindowsScreen::ConnectLeaving(LeavingWindowsLink& leaving) {
  leaving.OnHide(windows::kMemo, [memo = memo_] { memo->Hide(); });
  leaving.OnHide(windows::kReport, [report = report_] { report->Hide(); });
  leaving.OnResetPosition(windows::kMemo, [memo = memo_] { memo->ResetPosition(); });
  leaving.OnResetPosition(windows::kReport, [report = report_] { report->ResetPosition(); });
}

}  // namespace app
