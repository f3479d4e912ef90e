#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/frame_canvas.h"

namespace ui {

// One window or popup of the game screen as the view frame draws it. Each
// drawer is called only where its row's layout places it; a window leaves
// alone the ones its row does not use.
class GameWindow {
 public:
  virtual ~GameWindow() = default;
  virtual bool IsOpen() const = 0;
  // The window's panel (a popup's background, the hotkey bar).
  virtual void DrawWindow() = 0;
  virtual void DrawButtons() {}
  // Called inside a text block.
  virtual void DrawTexts() {}
  // The captcha's picture, the visual document's page.
  virtual void DrawContent() {}
  virtual void DrawTooltipFrame() {}
  // Called inside a text block, after the texts.
  virtual void DrawTooltipText() {}
  // The window's text boxes.
  virtual void DrawEdits() {}
};

// The windows and popups of the game screen, drawn on top of the view in a
// fixed order, each while it is open. The running client puts a drawing in
// every row; a row left empty (a test of a few windows) is passed over.
class GameWindows {
 public:
  enum Row : std::uint8_t {
    kQuest,
    kStat,
    kBarber,
    kChest,
    kMemo,
    kDialog,
    kReport,
    kGuild,
    kInn,
    kLaw,
    kLocker,
    kShop,
    kCrafter,
    kLearn,
    kJukebox,
    kMusician,
    kBank,
    kBook,
    kPaperdoll,
    kCaptcha,
    kVisualDoc,
    kHotkeys,
    kTrade,
    kAmountBox,
    kMsgBoard,
    kSocial,
    kForm,
    kInputBox,
    kQuestion,
    kMessageBox,
    kRowCount
  };

  explicit GameWindows(FrameCanvas& canvas) : canvas_(canvas) {}

  // Puts a window in its row; null takes it out.
  void Attach(Row row, GameWindow* window) { windows_[row] = window; }
  const GameWindow* At(Row row) const { return windows_[row]; }
  // Every open window, in row order.
  void Draw();

 private:
  void DrawRow(Row row, GameWindow& window);

  FrameCanvas& canvas_;
  std::array<GameWindow*, kRowCount> windows_{};
};

}  // namespace ui
