/*
 * Draws the open bank window in the three passes of a game window. DrawWindow places the holder's
 * background, the hovered row's highlight and the three row icons. DrawButtons draws the close
 * button in its hovered or plain cell. DrawTexts writes the bank's gold and two lines per row.
 * Every position is an offset from the controller's corner, and rows step by the controller's
 * kRowHeight, so highlight, icons and hit testing stay aligned. Missing graphics skip only their
 * own part.
 */
#include "windows/bank_window_graphics.h"

#include "graphics/gfx_controller.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/bank_controller.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using BC = BankController;

namespace {

// The rows' icons: deposit, withdraw, upgrade.
constexpr int kRowIcons[] = {2, 3, 5};

}  // namespace

bool BankWindowGraphics::IsOpen() const { return bank_.IsOpen(); }

void BankWindowGraphics::DrawWindow() {
  const platform::Point at = bank_.Corner();
  // The background needs the bank holder loaded; the icons and highlight still draw without it.
  if (const graphics::BankGraphics* holder = gfx_.Bank())
    canvas_.ScreenBlit(at.x, at.y, holder->Background(), holder->BackgroundRect(), false);
  const InterfaceGraphics* ui = gfx_.Interface();
  if (ui == nullptr) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
  // The highlight follows the controller's hover row; row 1 at corner y 35 lands at 35+55+37 =
  // 127.
  if (bank_.HoverRow() >= 0)
    canvas_.ScreenAlphaBlit(at.x + 19, at.y + 55 + BC::kRowHeight * bank_.HoverRow(), parts,
                            ShopWindowGraphics::kHighlightRect,
                            ShopWindowGraphics::kHighlightAlpha);
  // Icons start at relative y 57 and step 37, giving 57, 94 and 131 for the three rows.
  int top = at.y + 57;
  for (const int icon : kRowIcons) {
    canvas_.ScreenBlit(at.x + 26, top, parts, GameGraphics::IconCell(icon), false);
    top += BC::kRowHeight;
  }
}

void BankWindowGraphics::DrawButtons() {
  const GameGraphics* game = gfx_.Game();
  if (game == nullptr) return;
  const platform::Point at = bank_.Corner();
  // The close button's cell column is 1 while hovered and 0 otherwise.
  canvas_.ScreenBlit(at.x + 92, at.y + 191, game->Dialog(GameGraphics::kButtonSheet),
                     GameGraphics::ButtonCell(ShopWindowGraphics::kCloseRow, bank_.CloseHover() ? 1 : 0),
                     true);
}

void BankWindowGraphics::DrawTexts() {
  const platform::Point at = bank_.Corner();
  // Without a theme the dialog colour falls back to 0.
  canvas_.SetFont(ShopWindowGraphics::kFace, ShopWindowGraphics::kSize,
                  sources_.theme ? sources_.theme->GetColor(themes::ThemeColorSlot::Dialog) : 0);
  const std::string gold = std::to_string(bank_.BankGold());
  // The gold amount is right-aligned so it ends at x 240 from the corner, whatever its width.
  canvas_.Text(at.x + 240 - canvas_.TextWidth(gold), at.y + 22, gold);
  const std::string goldName = bank_.GoldName();
  const int left = at.x + 76;
  canvas_.Text(left, at.y + 60, Text(kDepositCaption));
  canvas_.Text(left, at.y + 74, Text(kDepositLead) + " " + goldName + " " + Text(kDepositTail));
  canvas_.Text(left, at.y + 97, Text(kWithdrawCaption));
  canvas_.Text(left, at.y + 111, Text(kWithdrawLead) + " " + goldName + " " + Text(kWithdrawTail));
  canvas_.Text(left, at.y + 134, Text(kUpgradeCaption));
  canvas_.Text(left, at.y + 148, Text(kUpgradeLine));
}

}  // namespace windows
