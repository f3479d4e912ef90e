#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/tooltip.h"
#include "windows/inventory_controller.h"
#include "windows/scroll_bar.h"
#include "windows/service_notices.h"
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
class ItemValues;
}

namespace windows {

class SharedGraphics;

// What the trade window reaches. Any may be missing; what it serves is then
// left out.
struct TradeServices {
  core::ServicePtr<const world::ItemValues> items{"windows::TradeServices::items"};
  // The held amounts, the list-ready flag and whether a trade would fit.
  core::ServicePtr<InventoryController> inventory{"windows::TradeServices::inventory"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::TradeServices::requests"};
  core::ServicePtr<ui::GamePopups> popups{"windows::TradeServices::popups"};
  core::ServicePtr<core::SfxControllerService> sfx{"windows::TradeServices::sfx"};
  core::ServicePtr<const ui::TooltipSources> tooltipSources{
      "windows::TradeServices::tooltipSources"};
  // The trade window's own holder; it has no other user.
  core::ServicePtr<SharedGraphics> graphics{"windows::TradeServices::graphics"};
  core::Hook<void(std::int32_t kind, const std::string& text)> statusMessage{
      "windows::TradeServices::statusMessage"};
  core::Hook<std::string(std::int32_t)> text{"windows::TradeServices::text"};
  // A paired text's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"windows::TradeServices::pairedText"};
  core::Hook<void()> disableTyping{"windows::TradeServices::disableTyping"};
  core::Hook<void()> raiseViewportRedraw{"windows::TradeServices::raiseViewportRedraw"};
};

// The trade between the player and one other player: the partner's offer on
// the left, the own offer on the right, an agreement label for each side,
// the agree and cancel buttons. The server owns the trade: the window sends
// every change as a request and shows the lists only as the server's trade
// messages report them. It excludes no window, no other window's opening
// clears it, and Escape leaves it open. It never draws: the trade's drawing
// reads the fields below.
class TradeController final : public WindowController {
 public:
  static constexpr platform::Point kHome{49, 13};
  static constexpr std::int32_t kWidth = 500;
  static constexpr std::int32_t kHeight = 280;
  // The window stops at x 80 and y 19.
  static constexpr std::int32_t kRightLimit = 79;
  static constexpr std::int32_t kBottomLimit = 18;
  static constexpr std::int32_t kRows = 5;
  static constexpr std::int32_t kRowHeight = 37;
  static constexpr std::int32_t kFirstRowTop = 50;
  // Relative to the corner, all four edges outside: the partner's picture
  // column and the own list.
  static constexpr platform::Rect kPartnerPictures{10, 43, 74, 243};
  static constexpr platform::Rect kOwnList{280, 43, 515, 243};
  // The own list's scroll column lies this far right of the partner's.
  static constexpr std::int32_t kOwnColumnShift = 266;
  // Both ends inside.
  static constexpr platform::Rect kAgree{357, 253, 445, 280};
  static constexpr platform::Rect kCancel{450, 253, 538, 280};
  static constexpr platform::Rect kAgreeHover{357, 254, 445, 281};
  static constexpr platform::Rect kCancelHover{450, 254, 538, 281};
  // More own offers than this and a removal press is refused.
  static constexpr std::int32_t kMaxRemovable = 5;
  // Ticks of 120 ms between offer changes and agreements.
  static constexpr std::int32_t kCooldown = 10;
  static constexpr std::int32_t kPartnerList = 1;
  static constexpr std::int32_t kOwnListKind = 2;
  static constexpr std::int32_t kSpecialUndroppable = 4;
  static constexpr std::int32_t kGoldItem = 1;
  // The popups' purposes.
  static constexpr std::int32_t kRequestPurpose = 7;
  static constexpr std::int32_t kAgreePurpose = 8;
  static constexpr std::int32_t kOfferAmountPurpose = 4;
  // Sounds.
  static constexpr std::int32_t kCloseSound = 3;
  static constexpr std::int32_t kAgreeSound = 17;
  static constexpr std::int32_t kWithdrawSound = 16;
  // Language texts.
  enum Text : std::int32_t {
    kAgreedText = 105,
    kNotAgreedText = 106,
    kOwnAgreedStatus = 101,
    kOwnWithdrawnStatus = 103,
    kEndedStatus = 104,
    kNoRoomText = 108,
    kEmptyOfferText = 166,
  };
  // Paired texts.
  enum Paired : std::int32_t {
    kAgreeQuestion = 48,
    kTooManyOffers = 63,
    kUndroppable = 99,
  };

  explicit TradeController(TradeServices services = {});

  // The trade begins: the holder is made and loaded, the names and ids
  // stored, both lists emptied and scrolled to the top, both sides not
  // agreed and the removal warning armed. The cool-down, the position and
  // the hover stay.
  void Open(const std::string& ownName, const std::string& partnerName, std::int32_t ownId,
            std::int32_t partnerId);
  // Kind 1 appends to the partner's offer, any other kind to the own; a
  // repeated item is a second entry.
  void AddOffer(std::int32_t kind, std::int32_t item, std::int32_t amount);
  // Both lists back to their top; the held arrows stay.
  void ResetScroll();
  // Empties both offers, as an offer update does before it lists them anew.
  void ClearOffers();
  void SetCooldown(std::int32_t ticks) { cooldown_ = ticks; }
  bool IsCoolingDown() const { return cooldown_ > 0; }

  bool IsOpen() const override { return frame_.open != 0; }
  // The tooltip hides, the ids are forgotten and the holder freed; the
  // lists and names stay until the next opening.
  void Close() override;
  // A warp or leaving the game: hidden without Close, so the holder stays
  // until the next opening reloads it.
  void Hide() { frame_.open = 0; }
  // Leaving the game puts the window back where it starts.
  void ResetPosition() { frame_.x = kHome.x, frame_.y = kHome.y; }
  // Counts the cool-down down, then repeats both held arrow pairs.
  void Tick() override;
  // Another button than the left on the own list asks to take that offer
  // back; otherwise the thumbs, the arrows and the window's drag, and after
  // them the agree and the cancel button.
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override;
  // The wheel only scrolls a shown tooltip, never the lists.
  bool ScrollTooltip(bool up) override { return up ? tooltip_.ScrollUp() : tooltip_.ScrollDown(); }
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  // Drawn by the trade's own drawing.
  void DrawWindow() override {}
  // The own list's zone, all four edges outside.
  std::optional<platform::Rect> DropArea() const override { return kOwnList; }
  // A held inventory item let go over the own list offers it: one piece at
  // once, a stack through the amount box.
  void DropItem(std::int32_t item, platform::Point at) override;

  // One row of either list.
  void ScrollUp() override;
  void ScrollDown() override;
  void OwnScrollUp();
  void OwnScrollDown();

  // The buttons, as the click chain presses them.
  void PressAgree();
  void PressCancel();
  // The agreement box confirmed: true when it closes, false when a notice
  // replaced it.
  bool ConfirmAgreement();
  // A move in the inventory stood: an own agreement that the inventory
  // could no longer take is withdrawn.
  void InventoryMoved();
  // The amount box's number for the dropped stack.
  void OfferAmount(std::int32_t item, std::int32_t amount);

  // The server's trade messages.
  void SetPartnerAgreeText(const std::string& text) { partnerAgreeText_ = text; }
  void SetOwnAgreeText(const std::string& text) { ownAgreeText_ = text; }
  void SetAgreementLock(bool locked) { agreementLock_ = locked ? 1 : 0; }
  void SetOwnAgreed(bool agreed) { ownAgreed_ = agreed ? 1 : 0; }
  // An offer update shortened the partner's list: true when the one-time
  // warning is due now (the second shortening or later, still armed).
  bool CountRemoval();
  void DisarmRemovalWarning() { removalWarning_ = 0; }

  // What the drawing, the messages and the confirms read.
  const std::vector<InventoryItem>& PartnerOffers() const { return partnerOffers_; }
  const std::vector<InventoryItem>& OwnOffers() const { return ownOffers_; }
  const std::string& OwnName() const { return ownName_; }
  const std::string& PartnerName() const { return partnerName_; }
  const std::string& OwnAgreeText() const { return ownAgreeText_; }
  const std::string& PartnerAgreeText() const { return partnerAgreeText_; }
  std::int32_t OwnId() const { return ownId_; }
  std::int32_t PartnerId() const { return partnerId_; }
  bool OwnAgreed() const { return ownAgreed_ != 0; }
  bool AgreementLock() const { return agreementLock_ != 0; }
  bool RemovalWarningArmed() const { return removalWarning_ != 0; }
  std::int32_t RemovalCount() const { return removalCount_; }
  std::int32_t Cooldown() const { return cooldown_; }
  std::int32_t GetScrollTop() const { return partner_.firstLine; }
  std::int32_t GetOwnScrollTop() const { return own_.firstLine; }
  std::int32_t GetThumbOffset() const { return partner_.thumbPos; }
  std::int32_t GetOwnThumbOffset() const { return own_.thumbPos; }
  std::int32_t OwnHoverRow() const { return ownHoverRow_; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }
  bool OwnUpHover() const { return ownUpHover_ != 0; }
  bool OwnDownHover() const { return ownDownHover_ != 0; }
  bool AgreeHover() const { return agreeHover_ != 0; }
  bool CancelHover() const { return cancelHover_ != 0; }
  bool Dragging() const { return frame_.dragging != 0; }
  const ui::Tooltip& GetTooltip() const { return tooltip_; }

 private:
  std::int32_t PartnerCount() const { return static_cast<std::int32_t>(partnerOffers_.size()); }
  std::int32_t OwnCount() const { return static_cast<std::int32_t>(ownOffers_.size()); }
  // Strictly inside a zone given relative to the corner.
  bool Inside(const platform::Rect& zone, std::int32_t x, std::int32_t y) const {
    return x > frame_.x + zone.left && x < frame_.x + zone.right && y > frame_.y + zone.top &&
           y < frame_.y + zone.bottom;
  }
  std::int32_t RowUnder(std::int32_t y) const {
    return (y - frame_.y - kFirstRowTop) / kRowHeight;
  }
  static platform::Rect Shifted(const platform::Rect& zone, std::int32_t dx) {
    return {zone.left + dx, zone.top, zone.right + dx, zone.bottom};
  }
  void PressRemoval(std::int32_t y);
  // The thumbs, the arrows and the window's drag, each tested on its own.
  void PressControls(std::int32_t x, std::int32_t y);
  void PressButtons(std::int32_t x, std::int32_t y);
  void HoverScroll(std::int32_t x, std::int32_t y);
  void HoverPartner(std::int32_t x, std::int32_t y);
  void HoverOwn(std::int32_t x, std::int32_t y);
  void Status(std::int32_t kind, std::int32_t text) const;
  void Play(std::int32_t effect) const;
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }
  std::string PairedText(std::int32_t n, bool second) const {
    return s_.pairedText ? s_.pairedText(n, second) : std::string();
  }
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  TradeServices s_;
  ServiceNotices notices_;
  WindowFrame frame_{kHome.x, kHome.y};
  ScrollBar partner_{kRows};
  ScrollBar own_{kRows};
  std::vector<InventoryItem> partnerOffers_;
  std::vector<InventoryItem> ownOffers_;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  std::uint8_t ownUpHover_ = 0;
  std::uint8_t ownDownHover_ = 0;
  std::uint8_t agreeHover_ = 0;
  std::uint8_t cancelHover_ = 0;
  ui::Tooltip tooltip_;
  std::int32_t ownHoverRow_ = -1;
  std::string ownName_;
  std::string partnerName_;
  std::string ownAgreeText_ = "ok";
  std::string partnerAgreeText_ = "ok";
  std::int32_t ownId_ = -1;
  std::int32_t partnerId_ = -1;
  std::int32_t removalCount_ = 0;
  std::uint8_t removalWarning_ = 0;
  std::uint8_t ownAgreed_ = 0;
  std::uint8_t agreementLock_ = 0;
  // Read and written by the clicks and the 120 ms tick, both under the
  // world lock.
  std::int32_t cooldown_ = 0;
};

}  // namespace windows
