#pragma once

#include "ui/chat_controller.h"
#include "ui/chat_graphics.h"
#include "ui/panel_tab_view.h"

namespace ui {

// The chat page as the bottom panel draws it: the chat controller tells
// what changed, the chat drawing draws it.
class ChatTabView final : public PanelTabView {
 public:
  ChatTabView(ChatController& chat, ChatGraphics& graphics) : chat_(chat), graphics_(graphics) {}

  bool TakeRedraw() override { return chat_.TakeRedraw(); }
  // The chat texts keep a text block of their own, so they are drawn with
  // the panel rather than inside the bottom panel's block.
  void DrawPanel() override {
    graphics_.DrawChatPanel();
    graphics_.DrawChatTexts();
  }
  bool TakeButtonsRedraw() override { return chat_.TakeButtonsRedraw(); }
  void DrawButtons() override { graphics_.DrawChatButtons(); }

 private:
  ChatController& chat_;
  ChatGraphics& graphics_;
};

}  // namespace ui
