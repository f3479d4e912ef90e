#pragma once

#include <functional>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "ui/game_windows.h"

namespace graphics {
class GfxController;
}
namespace world {
class ItemValues;
class SkillValues;
}  // namespace world

namespace ui {
class FrameCanvas;
}

namespace windows {

class HotkeysController;

// What the hotkey bar's drawing reads besides the bar.
struct HotkeyBarSources {
  core::ServicePtr<const world::ItemValues> items{"windows::HotkeyBarSources::items"};
  core::ServicePtr<const world::SkillValues> skills{"windows::HotkeyBarSources::skills"};
  // An inventory item or a spell is carried at the pointer.
  core::Hook<bool()> itemDragged{"windows::HotkeyBarSources::itemDragged"};
  core::Hook<bool()> spellDragged{"windows::HotkeyBarSources::spellDragged"};
  core::Hook<void()> raiseViewportRedraw{"windows::HotkeyBarSources::raiseViewportRedraw"};
};

// The hotkey bar on the off-screen surface while it is shown: its
// background, the hovered slot's light, each slot's item or spell icon,
// the sixteen key labels and the close button; then its tooltip.
class HotkeyBarGraphics final : public ui::GameWindow {
 public:
  static constexpr int kHighlightAlpha = 25;
  static constexpr platform::Rect kHighlightRect{105, 410, 153, 452};
  static constexpr int kCloseRow = 4;

  HotkeyBarGraphics(const HotkeysController& bar, graphics::GfxController& gfx,
                    ui::FrameCanvas& canvas, HotkeyBarSources sources)
      : bar_(bar), gfx_(gfx), canvas_(canvas), sources_(std::move(sources)) {}

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawTooltipFrame() override;
  void DrawTooltipText() override;

 private:
  void DrawItem(int slotX, int slotY, int item);
  void DrawSpell(int slotX, int slotY, int spell, bool lit);
  void RaiseViewportRedraw() const;

  const HotkeysController& bar_;
  graphics::GfxController& gfx_;
  ui::FrameCanvas& canvas_;
  HotkeyBarSources sources_;
};

}  // namespace windows
