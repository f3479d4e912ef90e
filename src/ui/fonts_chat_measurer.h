/*
 * Adapts the program's fonts to the chat's text measurer. Only a reference to the fonts is kept,
 * so the fonts object must outlive the measurer.
 */
#pragma once

#include "ui/chat_text_measurer.h"

namespace graphics {
class Fonts;
}

namespace ui {

// The chat's measurer on the program's fonts.
class FontsChatMeasurer final : public ChatTextMeasurer {
 public:
  static constexpr int kChatFace = 1;
  static constexpr int kChatSize = 8;

  explicit FontsChatMeasurer(graphics::Fonts& fonts) : fonts_(fonts) {}

  bool BeginText() override;
  int TextWidth(std::string_view text) override;
  void EndText() override;

 private:
  graphics::Fonts& fonts_;
};

}  // namespace ui
