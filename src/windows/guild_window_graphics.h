#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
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

namespace windows {

class GuildController;

// The guild window on the off-screen surface while it is open: the shared
// background, the hovered row's or line's light, the scroll column and a
// menu page's icons; its buttons; its title and the menu entries' headings
// and descriptions, or the text page's lines with the marked one as a link
// and, on the member list, the rank names beside the members.
class GuildWindowGraphics final : public ui::GameWindow {
 public:
  static constexpr int kSecondColumn = 142;

  GuildWindowGraphics(const GuildController& guild, graphics::GfxController& gfx,
                      ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                      std::function<std::string(std::int32_t)> text)
      : guild_(guild), gfx_(gfx), canvas_(canvas), theme_(theme) {
    text_ = std::move(text);
  }

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  // Inside a window text block.
  void DrawTexts() override;

 private:
  std::string Text(std::int32_t n) const { return text_ ? text_(n) : ""; }

  const GuildController& guild_;
  graphics::GfxController& gfx_;
  ui::FrameCanvas& canvas_;
  const themes::FileThemes& theme_;
  core::Hook<std::string(std::int32_t)> text_{"windows::GuildWindowGraphics::text_"};
};

}  // namespace windows
