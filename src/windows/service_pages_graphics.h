#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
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

namespace windows {

class ServicePages;

// What the two option pages show: per row an icon (0: none) and the two
// lines of its caption (language texts).
struct ServicePagesCaptions {
  struct Row {
    int icon = 0;
    std::int32_t upper = 0;
    std::int32_t lower = 0;
  };
  std::array<Row, 2> first;
  std::array<Row, 2> choices;
};

// The inn's or the law office's window on the off-screen surface: the
// service windows' background, the hovered row or line, the option pages'
// icons, the scroll arrows and thumb; its buttons; its title and the page's
// texts, the link line underlined.
class ServicePagesGraphics final : public ui::GameWindow {
 public:
  // Option rows that light when hovered.
  static constexpr int kHighlightedRows = 5;
  static constexpr ServicePagesCaptions kInnCaptions{{{{9, 385, 386}, {22, 400, 401}}},
                                                     {{{23, 387, 388}, {24, 389, 390}}}};
  static constexpr ServicePagesCaptions kLawCaptions{{{{9, 321, 322}, {0, 0, 0}}},
                                                     {{{23, 323, 324}, {24, 325, 326}}}};

  ServicePagesGraphics(const ServicePages& pages, const ServicePagesCaptions& captions,
                       graphics::GfxController& gfx, ui::FrameCanvas& canvas,
                       const themes::FileThemes& theme,
                       std::function<std::string(std::int32_t)> text)
      : pages_(pages), captions_(captions), gfx_(gfx), canvas_(canvas), theme_(theme) {
    text_ = std::move(text);
  }

  bool IsOpen() const override;
  void DrawWindow() override;
  void DrawButtons() override;
  // Inside a window text block.
  void DrawTexts() override;

 private:
  std::string Text(std::int32_t n) const { return text_ && n > 0 ? text_(n) : ""; }

  const ServicePages& pages_;
  const ServicePagesCaptions& captions_;
  graphics::GfxController& gfx_;
  ui::FrameCanvas& canvas_;
  const themes::FileThemes& theme_;
  core::Hook<std::string(std::int32_t)> text_{"windows::ServicePagesGraphics::text_"};
};

}  // namespace windows
