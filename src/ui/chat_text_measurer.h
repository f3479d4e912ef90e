#pragma once

#include <string_view>

namespace ui {

// How the chat measures the texts it wraps: in the chat face (face 1,
// 8 points), inside one text pass.
class ChatTextMeasurer {
 public:
  virtual ~ChatTextMeasurer() = default;
  // False when no text can be measured now.
  virtual bool BeginText() = 0;
  virtual int TextWidth(std::string_view text) = 0;
  virtual void EndText() = 0;
};

}  // namespace ui
