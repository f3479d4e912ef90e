#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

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
namespace ui {
class FrameCanvas;
}
namespace world {
class SkillValues;
}

namespace windows {

class LearnController;

// What the skill master's drawing reads besides the window.
struct LearnGraphicsSources {
  core::ServicePtr<const world::SkillValues> skills{"windows::LearnGraphicsSources::skills"};
  core::Hook<std::string(std::int32_t)> text{"windows::LearnGraphicsSources::text"};
  // The skills and spells the character knows, counted together.
  core::Hook<std::int32_t()> knownCount{"windows::LearnGraphicsSources::knownCount"};
  core::Hook<void()> raiseViewportRedraw{"windows::LearnGraphicsSources::raiseViewportRedraw"};
};

// The skill master's window on the off-screen surface: the service
// windows' background, the hovered row or line, the offers' icons, the
// scroll arrows and thumb and the menu's icons; its buttons; its title and
// the page's texts, with the tooltip of a hovered offer's icon.
class LearnGraphics final : public ui::GameWindow {
 public:
  // The menu rows' icons: the second and third rows show the same one.
  static constexpr int kOffersIcon = 20;
  static constexpr int kOtherIcon = 21;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  LearnGraphics(const LearnController& learn, graphics::GfxController& gfx,
                ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                LearnGraphicsSources sources)
      : learn_(learn), gfx_(gfx), canvas_(canvas), theme_(theme), sources_(std::move(sources)) {}

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  // Inside a window text block.
  void DrawTexts() override;
  void DrawTooltipFrame() override;
  void DrawTooltipText() override;

 private:
  void DrawOfferIcons(int x, int y);
  void DrawMenuTexts(int x, int y);
  void DrawOfferTexts(int x, int y);
  std::string Text(std::int32_t n) const { return sources_.text ? sources_.text(n) : ""; }
  void RaiseViewportRedraw() const {
    if (sources_.raiseViewportRedraw) sources_.raiseViewportRedraw();
  }

  const LearnController& learn_;
  graphics::GfxController& gfx_;
  ui::FrameCanvas& canvas_;
  const themes::FileThemes& theme_;
  LearnGraphicsSources sources_;
};

}  // namespace windows
