#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "ui/game_windows.h"

namespace graphics {
class GfxController;
}
namespace themes {
class FileThemes;
}
namespace world {
class ItemValues;
}
namespace ui {
class FrameCanvas;
}

namespace windows {

class ShopController;

// What the shop's and the crafter's drawings read besides their window.
struct ServiceDrawingSources {
  core::ServicePtr<const world::ItemValues> items{"windows::ServiceDrawingSources::items"};
  core::ServicePtr<const themes::FileThemes> theme{"windows::ServiceDrawingSources::theme"};
  core::Hook<std::string(std::int32_t)> text{"windows::ServiceDrawingSources::text"};
  core::Hook<void()> raiseViewportRedraw{"windows::ServiceDrawingSources::raiseViewportRedraw"};
};

// The shop window on the off-screen surface while it is open: the shared
// background, the hovered row's light, each shown row's slot frame and item
// picture, the scroll column and the menu page's icons; its buttons; its
// title, the menu page's counts or the rows' names and prices; then the
// hovered picture's tooltip.
class ShopWindowGraphics final : public ui::GameWindow {
 public:
  static constexpr platform::Rect kHighlightRect{0, 405, 232, 441};
  static constexpr int kHighlightAlpha = 12;
  static constexpr int kThumbCell = 7;
  static constexpr int kDownCell = 8;
  static constexpr int kDownLitCell = 9;
  static constexpr int kUpCell = 10;
  static constexpr int kUpLitCell = 11;
  static constexpr int kCloseRow = 1;
  static constexpr int kBackRow = 5;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  ShopWindowGraphics(const ShopController& shop, graphics::GfxController& gfx,
                     ui::FrameCanvas& canvas, ServiceDrawingSources sources)
      : shop_(shop), gfx_(gfx), canvas_(canvas), sources_(std::move(sources)) {}

  // An item's ground picture g centred on a point; a picture not loaded yet
  // asks for another frame instead.
  static void DrawGroundPicture(graphics::GfxController& gfx, ui::FrameCanvas& canvas, int g,
                                platform::Point centre, const std::function<void()>& redraw);

  // "  (male)" or "  (female)" after an armour's line; empty for any other
  // item.
  static std::string ArmourNote(const ServiceDrawingSources& sources, std::int32_t item);

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  void DrawTexts() override;
  void DrawTooltipFrame() override;
  void DrawTooltipText() override;

 private:
  void DrawRowPicture(std::int32_t item, platform::Point centre);
  std::string Text(std::int32_t n) const { return sources_.text ? sources_.text(n) : ""; }

  const ShopController& shop_;
  graphics::GfxController& gfx_;
  ui::FrameCanvas& canvas_;
  ServiceDrawingSources sources_;
};

}  // namespace windows
