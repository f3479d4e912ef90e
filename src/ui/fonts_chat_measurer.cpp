/*
 * Measures chat text widths with the program's fonts, setting the chat face and size before each
 * measuring block opens.
 */
#include "ui/fonts_chat_measurer.h"

#include "graphics/fonts.h"

namespace ui {

bool FontsChatMeasurer::BeginText() {
  fonts_.SetFace(kChatFace);
  fonts_.SetSize(kChatSize);
  return fonts_.BeginText(false);
}

int FontsChatMeasurer::TextWidth(std::string_view text) { return fonts_.TextWidth(text); }

void FontsChatMeasurer::EndText() { fonts_.EndText(); }

}  // namespace ui
