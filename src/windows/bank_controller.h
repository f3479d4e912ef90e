#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "windows/shared_graphics.h"
#include "windows/window_controller.h"
#include "windows/window_frame.h"

namespace protocol {
class PacketOperator;
}
namespace ui {
class GamePopups;
}
namespace world {
class ItemValues;
}

namespace windows {

class ShopInventoryService;

// What the bank window reaches. Any may be missing; what it serves is then
// left out.
struct BankServices {
  core::ServicePtr<const world::ItemValues> items{"windows::BankServices::items"};
  // The gold the inventory holds.
  core::ServicePtr<const ShopInventoryService> inventory{"windows::BankServices::inventory"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::BankServices::requests"};
  core::ServicePtr<ui::GamePopups> popups{"windows::BankServices::popups"};
  // The bank's own graphics holder: created and loaded on opening, freed on
  // closing.
  SharedGraphics::Operations graphics;
  core::Hook<void(std::int32_t kind, const std::string& text)> statusMessage{
      "windows::BankServices::statusMessage"};
  // A paired text's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"windows::BankServices::pairedText"};
  core::Hook<void()> raiseViewportRedraw{"windows::BankServices::raiseViewportRedraw"};
  // A drop that opened the amount box sets the inventory's list ready.
  core::Hook<void()> markListReady{"windows::BankServices::markListReady"};
};

// The service window of a banker NPC: three rows that deposit gold,
// withdraw it and buy a larger locker. Amounts are asked in the amount box,
// the upgrade in a question; gold dropped from the inventory deposits it.
// It never draws: the bank's drawing reads the fields below.
class BankController final : public WindowController {
 public:
  static constexpr platform::Point kHome{185, 35};
  static constexpr std::int32_t kWidth = 270;
  static constexpr std::int32_t kHeight = 235;
  // The window stops at x 358 and y 74.
  static constexpr std::int32_t kRightLimit = 357;
  static constexpr std::int32_t kBottomLimit = 73;
  // Relative to the corner: the list (ends excluded), and the close button's
  // hover and click zones (both ends inside). The hover zone starts a pixel
  // left of the click zone.
  static constexpr platform::Rect kListZone{17, 50, 252, 170};
  static constexpr std::int32_t kFirstRowTop = 52;
  static constexpr std::int32_t kRowHeight = 37;
  static constexpr platform::Rect kCloseHover{91, 192, 181, 218};
  static constexpr platform::Rect kCloseClick{93, 192, 181, 218};
  enum RowKind : std::int32_t { kDepositRow = 0, kWithdrawRow = 1, kUpgradeRow = 2 };
  static constexpr std::int32_t kGold = 1;
  static constexpr std::int32_t kMaxLevel = 7;
  static constexpr std::int32_t kLevelPrice = 1000;
  // The popups' purposes.
  static constexpr std::int32_t kUpgradePurpose = 25;
  static constexpr std::int32_t kDepositAmountPurpose = 6;
  static constexpr std::int32_t kWithdrawAmountPurpose = 7;
  // Paired texts.
  enum Paired : std::int32_t {
    kNothingToWithdraw = 51,
    kNothingToDeposit = 52,
    kTooLittleGold = 56,
    kUpgradeQuestion = 137,
    kLockerFull = 138,
  };

  explicit BankController(BankServices services = {});

  // The opening message: the holder is loaded, the values kept, the window
  // shown. No other window is closed by it.
  void Open(std::int32_t npcId, std::int32_t bankGold, std::int32_t upgradeLevel);
  // Gold above what 32 bits hold arrives clamped; below 0 is kept as 0.
  void SetBankGold(std::int32_t gold);
  // Kept within 0..7.
  void SetUpgradeLevel(std::int32_t level);

  bool IsOpen() const override { return frame_.open != 0; }
  void Close() override;
  // A warp: hidden without Close, the holder stays until the next opening.
  void Hide() { frame_.open = 0; }
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override { frame_.Release(); }
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  std::optional<platform::Rect> CloseZone() const override { return kCloseClick; }
  // Gold dropped from the inventory, strictly inside the list zone; any
  // other item is ignored.
  std::optional<platform::Rect> DropArea() const override { return kListZone; }
  void DropItem(std::int32_t item, platform::Point at) override;
  // Drawn by the bank's own drawing.
  void DrawWindow() override {}

  // The confirms: the amount typed in the deposit or withdraw box, and the
  // upgrade question.
  void Deposit(std::int32_t amount);
  void Withdraw(std::int32_t amount);
  void ConfirmUpgrade();

  // What the drawing and the messages read.
  std::int32_t NpcId() const { return npcId_; }
  std::int32_t BankGold() const { return bankGold_; }
  std::int32_t UpgradeLevel() const { return upgradeLevel_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool CloseHover() const { return frame_.closeHover != 0; }
  // The name of gold in lower case, as the rows and questions say it.
  std::string GoldName() const;
  // The upgrade's price at the current level.
  std::int32_t UpgradePrice() const { return upgradeLevel_ * kLevelPrice + kLevelPrice; }

 private:
  bool InList(std::int32_t x, std::int32_t y) const;
  std::int32_t RowUnder(std::int32_t y) const { return (y - frame_.y - kFirstRowTop) / kRowHeight; }
  // True when the amount box opened: a dropped stack then sets the
  // inventory's list ready, a single piece sent at once does not.
  bool PressDeposit();
  void PressWithdraw();
  void PressUpgrade();
  std::int32_t HeldGold() const;
  // The first line as the caption, the second as the text.
  void NoticePaired(std::int32_t paired);
  void Notice(const std::string& caption, const std::string& text);
  std::string PairedText(std::int32_t n, bool second) const {
    return s_.pairedText ? s_.pairedText(n, second) : std::string();
  }
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  BankServices s_;
  WindowFrame frame_{kHome.x, kHome.y};
  std::int32_t hoverRow_ = -1;
  std::int32_t npcId_ = -1;
  std::int32_t bankGold_ = 0;
  std::int32_t upgradeLevel_ = 0;
};

}  // namespace windows
