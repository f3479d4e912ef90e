#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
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
  core::ServicePtr<ui::GamePopups> popups{"input::GameClickServices::popups"};
  core::ServicePtr<ui::Edits> edits{"input::GameClickServices::edits"};
  core::ServicePtr<windows::GameWindowSet> windows{"input::GameClickServices::windows"};
  // Every press counts as the player's activity.
  core::Hook<void()> resetIdle{"input::GameClickServices::resetIdle"};
  core::Hook<void(std::int32_t)> playSound{"input::GameClickServices::playSound"};
  core::Hook<void()> raiseViewportRedraw{"input::GameClickServices::raiseViewportRedraw"};
  core::Hook<void()> leaveGame{"input::GameClickServices::leaveGame"};
  // An inventory item or a spell is carried at the pointer.
  core::Hook<bool()> itemHeld{"input::GameClickServices::itemHeld"};
  core::Hook<bool()> spellHeld{"input::GameClickServices::spellHeld"};
  // The amount box closed: the inventory's grid takes clicks again, forgets
  // its hovered cell and is drawn again.
  core::Hook<void()> amountBoxClosed{"input::GameClickServices::amountBoxClosed"};
  // What confirming each popup's purpose does.
  core::ServicePtr<const PopupConfirms> confirms{"input::GameClickServices::confirms"};
  // The press when no popup or window counts as open: the strips, drops and
  // the map view; and the bottom panel, offered every press afterwards.
  core::Hook<void(std::int32_t, std::int32_t, bool)> nothingOpen{
      "input::GameClickServices::nothingOpen"};
  core::Hook<void(std::int32_t, std::int32_t, bool)> bottomPanel{
      "input::GameClickServices::bottomPanel"};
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
