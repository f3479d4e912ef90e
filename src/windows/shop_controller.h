#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/tooltip.h"
#include "windows/craft_item.h"
#include "windows/scroll_bar.h"
#include "windows/service_notices.h"
#include "windows/shop_item.h"
#include "windows/window_controller.h"
#include "windows/window_frame.h"

namespace core {
class SfxControllerService;
}
namespace protocol {
class PacketOperator;
}
namespace ui {
class GamePopups;
}
namespace world {
class ClassValues;
class ItemValues;
}  // namespace world

namespace windows {

class CrafterController;
class SharedGraphics;
class ShopInventoryService;
class ShopPurseService;

// What the shop window reaches. Any may be missing; what it serves is then
// left out.
struct ShopServices {
  core::ServicePtr<const world::ItemValues> items{"windows::ShopServices::items"};
  core::ServicePtr<const world::ClassValues> classes{"windows::ShopServices::classes"};
  core::ServicePtr<ShopInventoryService> inventory{"windows::ShopServices::inventory"};
  core::ServicePtr<ShopPurseService> purse{"windows::ShopServices::purse"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::ShopServices::requests"};
  core::ServicePtr<ui::GamePopups> popups{"windows::ShopServices::popups"};
  core::ServicePtr<core::SfxControllerService> sfx{"windows::ShopServices::sfx"};
  core::ServicePtr<const ui::TooltipSources> tooltipSources{
      "windows::ShopServices::tooltipSources"};
  // The shop's surfaces, shared with the other service windows.
  core::ServicePtr<SharedGraphics> graphics{"windows::ShopServices::graphics"};
  // Clears the open bytes of the windows that the shop's opening excludes.
  core::Hook<void()> excludeOthers{"windows::ShopServices::excludeOthers"};
  // The craft page opens the crafter over the shop.
  core::ServicePtr<CrafterController> crafter{"windows::ShopServices::crafter"};
  core::Hook<void(std::int32_t kind, const std::string& text)> statusMessage{
      "windows::ShopServices::statusMessage"};
  core::Hook<std::string(std::int32_t)> text{"windows::ShopServices::text"};
  // A paired text's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"windows::ShopServices::pairedText"};
  core::Hook<void()> disableTyping{"windows::ShopServices::disableTyping"};
  core::Hook<void()> raiseViewportRedraw{"windows::ShopServices::raiseViewportRedraw"};
};

// The service window of a shop NPC: a menu page that leads to what the shop
// sells (buy), what it buys (sell) and what it crafts (craft). A press on a
// buy or sell row asks the player to confirm through a message box, or
// first through the amount box; a press on a recipe opens the crafter. It
// never draws: the shop's drawing reads the fields below.
class ShopController final : public WindowController {
 public:
  enum Mode : std::int32_t { kMenu = 0, kBuy = 1, kSell = 2, kCraft = 3 };
  static constexpr platform::Point kHome{49, 13};
  static constexpr std::int32_t kWidth = 284;
  static constexpr std::int32_t kHeight = 290;
  // The window stops at x 346 and y 19.
  static constexpr std::int32_t kRightLimit = 345;
  static constexpr std::int32_t kBottomLimit = 18;
  static constexpr std::int32_t kRows = 5;
  static constexpr std::int32_t kRowHeight = 37;
  static constexpr std::int32_t kFirstRowTop = 50;
  static constexpr std::int32_t kPictureRight = 76;
  // Relative to the corner: the list (ends excluded), the scroll column and
  // the buttons (both ends inside).
  static constexpr platform::Rect kListZone{17, 43, 252, 243};
  static constexpr std::int32_t kScrollLeft = 252;
  static constexpr std::int32_t kScrollRight = 267;
  static constexpr std::int32_t kThumbTop = 58;
  static constexpr platform::Rect kUpArrow{252, 44, 267, 59};
  static constexpr platform::Rect kDownArrow{252, 228, 267, 243};
  static constexpr platform::Rect kMenuClose{92, 253, 182, 279};
  static constexpr platform::Rect kListClose{144, 253, 234, 279};
  static constexpr platform::Rect kBack{48, 253, 138, 279};
  static constexpr std::int32_t kButtonSound = 3;
  static constexpr std::int32_t kGold = 1;
  // The popups' purposes.
  static constexpr std::int32_t kBuyPurpose = 9;
  static constexpr std::int32_t kSellPurpose = 10;
  static constexpr std::int32_t kBuyAmountPurpose = 8;
  static constexpr std::int32_t kSellAmountPurpose = 9;
  // Language texts.
  enum Text : std::int32_t {
    kNoRoomText = 108,
    kTooHeavyText = 109,
    kBuyCaption = 123,
    kSellCaption = 124,
    kCraftMenuText = 125,
    kPriceLabel = 128,
    kMaleText = 129,
    kFemaleText = 130,
    kOffersText = 135,
    kItemsText = 136,
    kBuyQuestion = 141,
    kSellQuestion = 142,
    kForText = 143,
    kIngredientsLabel = 158,
  };
  // Paired texts.
  enum Paired : std::int32_t { kNothingToBuy = 53, kNothingToSell = 55, kTooLittleGold = 56 };

  explicit ShopController(ShopServices services = {});

  // The opening message: the other service windows that share the surfaces
  // are cleared, the lists emptied and the menu page shown.
  void Open(const std::string& title, std::int32_t npcId);
  // Kind 1 adds to the buy list, any other to the sell list; an item already
  // listed adds its amount and keeps its first price.
  void SetTradeList(std::int32_t kind, std::int32_t item, std::int32_t price, std::int32_t amount);
  // A recipe whose result is already listed is ignored.
  void SetCraftList(const CraftItem& recipe);

  bool IsOpen() const override { return frame_.open != 0; }
  void Close() override;
  // Another window's opening, a warp, leaving the game: hidden without Close.
  void Hide() { frame_.open = 0; }
  // Leaving the game puts the window back where it starts.
  void ResetPosition() { frame_.x = kHome.x, frame_.y = kHome.y; }
  void Tick() override;
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override;
  void ScrollUp() override;
  void ScrollDown() override;
  bool ScrollTooltip(bool up) override { return up ? tooltip_.ScrollUp() : tooltip_.ScrollDown(); }
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  // Drawn by the shop's own drawing.
  void DrawWindow() override {}
  void ResetScroll() { scroll_.Reset(); }

  // The confirms. Buying checks again what the press checked (the status
  // may have changed): false when a notice replaced the question.
  bool ConfirmBuy();
  void ConfirmSell();
  // The amount box's number: the question that follows it, which shows the
  // amount as it was typed.
  void AmountChosen(bool buying, std::int32_t amount, const std::string& typed);

  // What the drawing, the confirms and the messages read.
  std::int32_t CountSellable() const;
  std::int32_t GetScrollTop() const { return scroll_.firstLine; }
  std::int32_t GetThumbOffset() const { return scroll_.thumbPos; }
  Mode GetMode() const { return mode_; }
  const std::string& Title() const { return title_; }
  const std::vector<ShopItem>& Rows() const { return rows_; }
  const std::vector<ShopItem>& BuyOffers() const { return buyOffers_; }
  const std::vector<ShopItem>& SellOffers() const { return sellOffers_; }
  const std::vector<CraftItem>& Recipes() const { return recipes_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }
  bool CloseHover() const { return frame_.closeHover != 0; }
  bool BackHover() const { return backHover_ != 0; }
  const ui::Tooltip& GetTooltip() const { return tooltip_; }
  std::int32_t NpcId() const { return npcId_; }
  std::int32_t ChosenItem() const { return chosenItem_; }
  std::int32_t ChosenAmount() const { return chosenAmount_; }
  std::int32_t UnitPrice() const { return unitPrice_; }

 private:
  std::int32_t RowCount() const { return static_cast<std::int32_t>(rows_.size()); }
  bool InList(std::int32_t x, std::int32_t y) const;
  std::int32_t RowUnder(std::int32_t y) const {
    return (y - frame_.y - kFirstRowTop) / kRowHeight;
  }
  void PressMenu(std::int32_t row);
  void PressBuy(const ShopItem& row);
  void PressSell(const ShopItem& row);
  void PressCraft(const ShopItem& row);
  // The list, the scroll column and the window's drag.
  void PressWindow(std::int32_t x, std::int32_t y);
  // The page's buttons after the press: close, then back on a list page.
  // The back button's zone overlaps the menu page's close button, so the
  // shop tests both itself, in this order, rather than leave the close
  // button to the click chain.
  void PressButtons(std::int32_t x, std::int32_t y);
  void Hover(std::int32_t x, std::int32_t y);
  std::string Describe(const ShopItem& row) const;
  // "text n 1|amount name text 143 cost gold ?"
  std::string Question(std::int32_t text, const std::string& amount, std::int64_t cost) const;
  void NoticeTooLittleGold();
  std::string ItemName(std::int32_t item) const;
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }
  std::string PairedText(std::int32_t n, bool second) const {
    return s_.pairedText ? s_.pairedText(n, second) : std::string();
  }
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  ShopServices s_;
  ServiceNotices notices_;
  WindowFrame frame_{kHome.x, kHome.y};
  ScrollBar scroll_{kRows};
  std::int32_t hoverRow_ = -1;
  std::vector<ShopItem> rows_;
  std::vector<ShopItem> buyOffers_;
  std::vector<ShopItem> sellOffers_;
  std::vector<CraftItem> recipes_;
  // Where each item stands in the buy and the sell list: a long opening
  // message finds its repeats without searching the lists.
  std::unordered_map<std::int32_t, std::size_t> buyIndex_;
  std::unordered_map<std::int32_t, std::size_t> sellIndex_;
  std::uint8_t backHover_ = 0;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  ui::Tooltip tooltip_;
  std::string title_;
  Mode mode_ = kMenu;
  std::int32_t npcId_ = -1;
  std::int32_t chosenItem_ = 0;
  std::int32_t chosenAmount_ = 0;
  std::int32_t unitPrice_ = 0;
};

}  // namespace windows
