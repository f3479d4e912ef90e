#pragma once

#include <functional>

#include "core/hook.h"
#include "platform/geometry.h"
#include "platform/surface.h"
#include "ui/panel_tab_view.h"

namespace graphics {
class ExtBlts;
class InterfaceGraphics;
class InventoryImages;
}  // namespace graphics
namespace world {
class ItemValues;
}

namespace windows {

class InventoryController;

struct InventoryGraphicsServices {
  // The interface pictures, once loaded.
  core::Hook<graphics::InterfaceGraphics*()> interfaceGraphics{
      "windows::InventoryGraphicsServices::interfaceGraphics"};
  // The tooltip's frame and its text (the text inside a text block).
  core::Hook<void()> drawTooltipFrame{"windows::InventoryGraphicsServices::drawTooltipFrame"};
  core::Hook<void()> drawTooltipText{"windows::InventoryGraphicsServices::drawTooltipText"};
  // Age the item pictures after a pass.
  core::Hook<void()> ageImages{"windows::InventoryGraphicsServices::ageImages"};
};

// The inventory tab's drawing: the hover cells, the items, the tooltip, the
// drop and junk buttons, and the half-transparent picture of a held item
// that follows the pointer, with the screen under it saved and put back.
class InventoryGraphics final : public ui::PanelTabView {
 public:
  static constexpr platform::Point kDropButtonAt{558, 391};
  static constexpr platform::Point kJunkButtonAt{558, 418};
  static constexpr std::int32_t kDropButtonRow = 2;
  static constexpr std::int32_t kJunkButtonRow = 3;
  // The drag picture's saved area: 50 × 102 around the pointer.
  static constexpr platform::Rect kDragSave{-25, -46, 25, 56};

  InventoryGraphics(InventoryController& inventory, const world::ItemValues& items,
                    graphics::InventoryImages& images, graphics::ExtBlts& blender,
                    platform::Surface& offscreen, InventoryGraphicsServices services)
      : inventory_(inventory),
        items_(items),
        images_(images),
        blender_(blender),
        offscreen_(offscreen),
        s_(std::move(services)) {}

  // PanelTabView.
  bool TakeRedraw() override;
  void DrawPanel() override;
  void DrawTexts() override;
  bool TakeButtonsRedraw() override;
  void DrawButtons() override;

  bool TakeDragRedraw();
  void DrawDrag();
  void UndoDrag();
  // The saved area after clipping to the screen.
  platform::Rect SavedRect() const { return saved_; }
  // Where the held item's picture is drawn for a pointer and a size code.
  static platform::Point DragImageAt(platform::Point pointer, std::int32_t sizeCode);

 private:
  InventoryController& inventory_;
  const world::ItemValues& items_;
  graphics::InventoryImages& images_;
  graphics::ExtBlts& blender_;
  platform::Surface& offscreen_;
  InventoryGraphicsServices s_;
  platform::Rect saved_{};
};

}  // namespace windows
