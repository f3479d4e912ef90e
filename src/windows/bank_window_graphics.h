#pragma once

#include <cstdint>
#include <string>

#include "ui/game_windows.h"
#include "windows/shop_window_graphics.h"

namespace windows {

class BankController;

// The bank window on the off-screen surface while it is open: its own
// background, the hovered row's light and the three rows' icons; the close
// button; the bank's gold and the rows' two lines each.
class BankWindowGraphics final : public ui::GameWindow {
 public:
  enum Words : std::int32_t {
    kWithdrawCaption = 126,
    kDepositCaption = 127,
    kWithdrawLead = 137,
    kWithdrawTail = 138,
    kDepositLead = 139,
    kDepositTail = 140,
    kUpgradeCaption = 432,
    kUpgradeLine = 433,
  };

  BankWindowGraphics(const BankController& bank, graphics::GfxController& gfx,
                     ui::FrameCanvas& canvas, ServiceDrawingSources sources)
      : bank_(bank), gfx_(gfx), canvas_(canvas), sources_(std::move(sources)) {}

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  void DrawTexts() override;

 private:
  std::string Text(std::int32_t n) const { return sources_.text ? sources_.text(n) : ""; }

  const BankController& bank_;
  graphics::GfxController& gfx_;
  ui::FrameCanvas& canvas_;
  ServiceDrawingSources sources_;
};

}  // namespace windows
