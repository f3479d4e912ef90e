#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "windows/window_orders.h"

namespace ui {
class Edits;
class GamePopups;
}  // namespace ui
namespace windows {
class GameWindowSet;
}

namespace input {

class PopupConfirms;
struct PopupClose;

// What the game screen's press handling reaches. Any may be missing; what
// it serves is then left out.
struct GameClickServices {
  ui::GamePopups* popups = nullptr;
  ui::Edits* edits = nullptr;
  windows::GameWindowSet* windows = nullptr;
  // Every press counts as the player's activity.
  std::function<void()> resetIdle;
  std::function<void(std::int32_t)> playSound;
  std::function<void()> raiseViewportRedraw;
  std::function<void()> leaveGame;
  // An inventory item or a spell is carried at the pointer.
  std::function<bool()> itemHeld;
  std::function<bool()> spellHeld;
  // The amount box closed: the inventory's grid takes clicks again, forgets
  // its hovered cell and is drawn again.
  std::function<void()> amountBoxClosed;
  // What confirming each popup's purpose does.
  const PopupConfirms* confirms = nullptr;
  // The press when no popup or window counts as open: the strips, drops and
  // the map view; and the bottom panel, offered every press afterwards.
  std::function<void(std::int32_t, std::int32_t, bool)> nothingOpen;
  std::function<void(std::int32_t, std::int32_t, bool)> bottomPanel;
};

// The game block of a mouse press: the activity count, the gate, the chain
// of popups and windows in which the first open one takes the press (its
// zones tested at the stored pointer, its own press handling given the press
// itself), the popups' buttons with their purposes, and the bottom panel.
class GameClicks {
 public:
  static constexpr std::int32_t kCloseSound = 3;
  // The message box of the lost connection: its right button leaves the
  // game.
  static constexpr std::int32_t kConnectionLostPurpose = 1;

  explicit GameClicks(GameClickServices services) : services_(std::move(services)) {}

  // x, y: the press on the logical screen; pointer: the position the last
  // move stored; otherButton: any button but the left.
  void MouseDown(std::int32_t x, std::int32_t y, platform::Point pointer, bool otherButton);

 private:
  // The first open element of the chain takes the press.
  void Chain(std::int32_t x, std::int32_t y, platform::Point pointer, bool otherButton);
  void MessageBox(std::int32_t x, std::int32_t y, platform::Point pointer);
  void Question(std::int32_t x, std::int32_t y, platform::Point pointer);
  void InputBox(std::int32_t x, std::int32_t y, platform::Point pointer);
  void Form(std::int32_t x, std::int32_t y, platform::Point pointer);
  void AmountBox(std::int32_t x, std::int32_t y, platform::Point pointer);
  void Window(windows::Row row, std::int32_t x, std::int32_t y, platform::Point pointer,
              bool otherButton);
  // The message box or the question closes as its confirm says.
  void CloseConfirmed(std::uint8_t& open, const PopupClose& close);
  // The message box or the question closes, giving input back.
  void CloseWithInput(std::uint8_t& open, bool redraw);
  void CloseAmountBox();
  void ReshowEdits();
  void Sound(std::int32_t n) const;
  void Redraw() const;

  GameClickServices services_;
  // One press: the first open element took it; a closed box gives the
  // hidden text boxes back.
  bool used_ = false;
  bool reshow_ = false;
};

}  // namespace input
