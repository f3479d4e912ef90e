/*
 * Wraps a text at 200 px into a window's lines, using the chat measurer's widths.
 */
#include "windows/window_lines.h"

#include "ui/chat_text_measurer.h"
#include "windows/text_wrap.h"

namespace windows {

void WindowLines::AddLine(std::string_view text, ui::ChatTextMeasurer& measurer) {
  // Without a measuring session nothing is added, and EndText is not called.
  if (!measurer.BeginText()) return;
  const auto measure = [&measurer](std::string_view part) { return measurer.TextWidth(part); };
  for (std::string& line : TextWrap::Lines(text, kWrapWidth, measure))
    lines_.push_back(std::move(line));
  measurer.EndText();
}

}  // namespace windows
