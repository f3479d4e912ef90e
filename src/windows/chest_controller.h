#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "windows/shared_graphics.h"
#include "windows/stored_item.h"
#include "windows/take_check.h"
#include "windows/window_controller.h"
#include "windows/window_frame.h"

namespace protocol {
class PacketOperator;
}

namespace windows {

// What the chest window reaches. Any may be missing; what it serves is then
// left out.
struct ChestServices {
  // The items, the inventory, the own weights, the popups, the status line
  // and the language texts, for the take's checks and the drop's notice.
  TakeCheck::Services take;
  core::ServicePtr<protocol::PacketOperator> requests{"windows::ChestServices::requests"};
  // The chest's own graphics holder.
  SharedGraphics::Operations graphics;
  // A paired text's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"windows::ChestServices::pairedText"};
  // A refused drop's notice turns typing off.
  core::Hook<void()> disableTyping{"windows::ChestServices::disableTyping"};
  // A drop that sent its request or opened the amount box sets the
  // inventory's list ready.
  core::Hook<void()> markListReady{"windows::ChestServices::markListReady"};
  core::Hook<void()> raiseViewportRedraw{"windows::ChestServices::raiseViewportRedraw"};
};

// The window of a chest on a map cell: five rows of what the chest holds.
// The other button takes one piece of a row's item; an item dropped from
// the inventory is put in. It never draws: the chest's drawing reads the
// fields below.
class ChestController final : public WindowController {
 public:
  static constexpr platform::Point kHome{35, 23};
  static constexpr std::int32_t kWidth = 270;
  static constexpr std::int32_t kHeight = 270;
  // The window stops at x 358 and y 39.
  static constexpr std::int32_t kRightLimit = 357;
  static constexpr std::int32_t kBottomLimit = 38;
  static constexpr std::int32_t kRows = 5;
  static constexpr std::int32_t kRowHeight = 37;
  static constexpr std::int32_t kFirstRowTop = 18;
  // Relative to the corner: the list (ends excluded), the drop area (all
  // edges outside) and the close button (both ends inside).
  static constexpr platform::Rect kListZone{17, 24, 252, 243};
  static constexpr platform::Rect kDropZone{17, 17, 252, 217};
  static constexpr platform::Rect kClose{92, 231, 182, 254};
  // The popups' purposes.
  static constexpr std::int32_t kPutAmountPurpose = 5;
  static constexpr std::int32_t kUndroppableSpecial = 4;
  static constexpr std::int32_t kUndroppablePair = 99;

  explicit ChestController(ChestServices services = {});

  // The opening message: the list is emptied and the cell kept; the place
  // and the hovered row stay.
  void Open(std::int32_t chestX, std::int32_t chestY);
  void AddItem(std::int32_t item, std::int32_t amount);
  void ClearItems() { items_.clear(); }

  bool IsOpen() const override { return frame_.open != 0; }
  void Close() override;
  // A warp: hidden without Close; the cell and the holder stay.
  void Hide() { frame_.open = 0; }
  // Leaving the game puts the window back where it starts.
  void ResetPosition() { frame_.x = kHome.x, frame_.y = kHome.y; }
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override { frame_.Release(); }
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  std::optional<platform::Rect> CloseZone() const override { return kClose; }
  std::optional<platform::Rect> DropArea() const override { return kDropZone; }
  void DropItem(std::int32_t item, platform::Point at) override;
  // Drawn by the chest's own drawing.
  void DrawWindow() override {}

  // The amount box's number: that many pieces are put in.
  void PutIn(std::int32_t item, std::int32_t amount);

  // What the drawing, the drops and the messages read.
  const std::vector<StoredItem>& Items() const { return items_; }
  std::int32_t ChestX() const { return chestX_; }
  std::int32_t ChestY() const { return chestY_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool CloseHover() const { return frame_.closeHover != 0; }

 private:
  bool InList(std::int32_t x, std::int32_t y) const;
  // The shown row under the pointer that holds an item; -1 for none. Only
  // the five drawn rows count, so nothing unseen is lit or taken.
  std::int32_t ItemRowUnder(std::int32_t y) const;
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  ChestServices s_;
  TakeCheck take_;
  WindowFrame frame_{kHome.x, kHome.y};
  std::vector<StoredItem> items_;
  std::int32_t hoverRow_ = -1;
  std::int32_t chestX_ = -1;
  std::int32_t chestY_ = -1;
};

}  // namespace windows
