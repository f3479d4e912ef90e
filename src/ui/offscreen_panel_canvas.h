/*
 * Binds the panel canvas interface to one off-screen surface and one set of fonts, both held by
 * reference.
 */
#pragma once

#include "ui/panel_canvas.h"

namespace graphics {
class Fonts;
}

namespace ui {

// The client's panel canvas: the off-screen surface and the fonts.
class OffscreenPanelCanvas final : public PanelCanvas {
 public:
  OffscreenPanelCanvas(platform::Surface& offscreen, graphics::Fonts& fonts)
      : offscreen_(offscreen), fonts_(fonts) {}

  void Blit(int x, int y, const platform::Surface& source, const platform::Rect& rect,
            bool keyed) override;
  bool BeginText() override;
  void SetFont(std::uint8_t face, int size) override;
  void SetColour(platform::Colour colour) override;
  void Text(int x, int y, const std::string& text) override;
  void SetUnderline(bool underline) override;
  int TextWidth(const std::string& text) override;
  void EndText() override;

 private:
  // Neither is owned, so the surface and the fonts must outlive this canvas.
  platform::Surface& offscreen_;
  graphics::Fonts& fonts_;
};

}  // namespace ui
