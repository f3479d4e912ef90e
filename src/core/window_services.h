#pragma once

// What the client core asks of the in-game windows: each is open or not, is
// closed by Escape, and ticks every 120 ms.

#include <cstdint>

namespace core {

class GameWindowService {
 public:
  virtual ~GameWindowService() = default;
  virtual bool IsOpen() const = 0;
  // Hides the window and frees its graphics.
  virtual void Close() = 0;
  virtual void Tick() = 0;
};

// The windows the program-state hub owns, in the order Escape closes them.
enum class GameWindow : std::uint8_t {
  VisualDoc,
  Hotkeys,
  Paperdoll,
  Book,
  Bank,
  Musician,
  Jukebox,
  Learn,
  Crafter,
  Shop,
  Locker,
  Law,
  Inn,
  Guild,
  Report,
  Dialog,
  Memo,
  Chest,
  Barber,
  Stat,
  Quest,
  // Escape closes these two before the others, whatever the amount box does.
  Social,
  MsgBoard,
  // Never closed by Escape.
  Captcha,
  Trade,
  Priest,
  Count
};

}  // namespace core
