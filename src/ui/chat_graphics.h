#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/hook.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "themes/file_themes.h"

namespace graphics {
class InterfaceGraphics;
}

namespace ui {

class ChatController;
class PanelCanvas;

// The chat page of the bottom panel and the label left of the chat line:
// the tab's panel (thumb, icons, tab buttons, follow toggle), its texts, its
// scroll arrows, and the chat-line indicator. It reads the chat controller
// and draws the interface pictures; which indicator the line shows is the
// chat-line indicator's choice (ChatLineIndicator::Choose), made first.
//
// The bottom panel calls, on the chat page: after the panel picture,
// DrawChatPanel then DrawChatTexts when ChatController::TakeRedraw; and
// DrawChatButtons when ChatController::TakeButtonsRedraw; on any page,
// DrawEditLine when the chat line changed, before the chat-line box is
// copied to 98, 309. Nothing is drawn while the interface pictures do not
// exist.
class ChatGraphics {
 public:
  using Rect = platform::Rect;

  static constexpr int kShownLines = 7;
  static constexpr int kLineStep = 14;
  static constexpr int kFirstLineY = 332;
  static constexpr int kTextX = 124;
  static constexpr int kIconX = 108;
  static constexpr int kScrollX = 569;
  static constexpr int kThumbTop = 348;
  static constexpr int kUpArrowY = 332;
  static constexpr int kDownArrowY = 414;
  static constexpr platform::Point kTabStripAt{122, 433};
  static constexpr int kTabButtonY = 433;
  static constexpr int kTabLabelY = 434;
  static constexpr platform::Point kFollowAt{568, 433};
  static constexpr platform::Point kEditLineAt{16, 309};
  // The face and size of the chat page's texts.
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;
  // The small icons sheet holds this many icons.
  static constexpr int kSmallIconCount = 24;
  // The indicator remembered while the chat line is locked, so that the
  // line's own label is drawn again when the lock ends.
  static constexpr std::int32_t kLockedIndicator = 6;
  static constexpr std::int32_t kAfterLock = 10;
  static constexpr std::int32_t kNoIndicator = -1;

  // The pieces of the chat tab strip: 0 the whole strip, 1 and 2 a private
  // tab and the current one, 3 and 4 a channel tab and the current one, 5 and
  // 6 the follow toggle on and off.
  static constexpr Rect ChatTabRect(int n) {
    switch (n) {
      case 1:
        return {0, 16, 132, 31};
      case 2:
        return {132, 16, 264, 31};
      case 3:
        return {264, 16, 307, 31};
      case 4:
        return {307, 16, 350, 31};
      case 5:
        return {440, 16, 458, 31};
      case 6:
        return {459, 16, 477, 31};
      default:
        return {0, 0, 441, 15};
    }
  }
  // Chat-line label n of the indicators sheet.
  static constexpr Rect EditIndicatorRect(int n) { return {0, 21 * n, 83, 21 * n + 21}; }
  // Small icon n of the small icons sheet.
  static constexpr Rect SmallIconRect(int n) { return {0, 13 * n, 13, 13 * n + 13}; }
  // The theme colour slot of a chat line's colour code.
  static constexpr themes::ThemeColorSlot ChatLineColourSlot(std::int32_t code) {
    switch (code) {
      case 1:
        return themes::ThemeColorSlot::ChatPrivate;
      case 2:
        return themes::ThemeColorSlot::ChatSystem;
      case 3:
        return themes::ThemeColorSlot::ChatWarning;
      case 4:
        return themes::ThemeColorSlot::ChatGlobal;
      case 5:
        return themes::ThemeColorSlot::ChatAdmin;
      default:
        return themes::ThemeColorSlot::ChatDefault;
    }
  }

  // surfaces gives the interface pictures while they exist.
  ChatGraphics(const ChatController& chat, const themes::FileThemes& theme, PanelCanvas& canvas,
               std::function<const graphics::InterfaceGraphics*()> surfaces)
      : chat_(chat), theme_(theme), canvas_(canvas) {
    surfaces_ = std::move(surfaces);
  }

  platform::Colour ChatLineColour(std::int32_t code) const {
    return theme_.GetColor(ChatLineColourSlot(code));
  }

  // The thumb, the tab strip, the current tab's icons, the tab buttons and
  // the follow toggle.
  void DrawChatPanel();
  // The tab labels and the current tab's lines, in their own text block;
  // nothing when text cannot be drawn.
  void DrawChatTexts();
  // The two scroll arrows, lit while the pointer is over them.
  void DrawChatButtons();
  // Label n at 16, 309 when it is not the one last drawn; label 6 on every
  // call while the chat line is locked.
  void DrawEditLine(std::int32_t indicator, bool locked);
  // Leaving the game frees the interface pictures and, with them, the label
  // last drawn: the first chat-line draw of the next game draws again.
  void ForgetIndicator() { lastIndicator_ = kNoIndicator; }

 private:
  // The rows of the current tab that the page shows: first and one past the last.
  struct Rows {
    std::size_t first;
    std::size_t end;
  };
  Rows ShownRows() const;
  platform::Colour TabLabelColour(std::int32_t tab) const;

  const ChatController& chat_;
  const themes::FileThemes& theme_;
  PanelCanvas& canvas_;
  core::Hook<const graphics::InterfaceGraphics*()> surfaces_{"ui::ChatGraphics::surfaces_"};
  std::int32_t lastIndicator_ = kNoIndicator;
};

}  // namespace ui
