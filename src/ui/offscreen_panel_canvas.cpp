/*
 * Carries out the panel canvas's calls on the off-screen surface and the fonts, passing each one
 * straight through.
 */
#include "ui/offscreen_panel_canvas.h"

#include "graphics/fonts.h"

namespace ui {

void OffscreenPanelCanvas::Blit(int x, int y, const platform::Surface& source,
                                const platform::Rect& rect, bool keyed) {
  // A keyed blit uses the source colour key; otherwise the whole rectangle is copied.
  offscreen_.BltFast(x, y, source, rect,
                     keyed ? platform::BltKey::SourceColourKey : platform::BltKey::None);
}

bool OffscreenPanelCanvas::BeginText() {
  return fonts_.BeginTextOnScreen();
}

void OffscreenPanelCanvas::SetFont(std::uint8_t face, int size) {
  fonts_.SetFace(face);
  // The size is narrowed to 16 bits for the fonts.
  fonts_.SetSize(static_cast<std::int16_t>(size));
}

void OffscreenPanelCanvas::SetColour(platform::Colour colour) {
  fonts_.SetColour(colour);
}

void OffscreenPanelCanvas::Text(int x, int y, const std::string& text) {
  fonts_.DrawText(x, y, text);
}

void OffscreenPanelCanvas::SetUnderline(bool underline) {
  fonts_.SetUnderline(underline);
}

int OffscreenPanelCanvas::TextWidth(const std::string& text) {
  return fonts_.TextWidth(text);
}

void OffscreenPanelCanvas::EndText() {
  fonts_.EndText();
}

}  // namespace ui
