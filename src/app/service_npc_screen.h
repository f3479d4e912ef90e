#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/barber_preview_link.h"
#include "dispatch/dispatch_services.h"
#include "platform/colour.h"
#include "windows/barber_controller.h"
#include "windows/barber_graphics.h"
#include "windows/jukebox_graphics.h"
#include "windows/msg_board_window_graphics.h"
#include "windows/musician_graphics.h"
#include "windows/jukebox_controller.h"
#include "windows/msg_board_controller.h"
#include "windows/musician_controller.h"

namespace core {
class AnimationController;
class SfxController;
}  // namespace core
namespace input {
class PopupConfirms;
}
namespace protocol {
class Client;
}
namespace graphics {
class CharacterSheets;
}
namespace ui {
class Edits;
class GameWindows;
class GameController;
class GamePopups;
class StatusController;
}  // namespace ui
namespace windows {
class GameWindowSet;
class MsgBoardGraphics;
}

namespace app {

// The barber, the jukebox, the musician's keyboard and the message board
// put together: the four windows (owned by the hub, in their rows of the
// game windows), what they read of the own character, the messages' reach
// and the popups' confirms.
class ServiceNpcScreen {
 public:
  struct Parts {
    // Holds the four windows.
    core::AnimationController& hub;
    world::Players& players;
    protocol::Client& client;
    const world::ItemValues* items = nullptr;
    const ui::StatusController* status = nullptr;
    ui::GamePopups* popups = nullptr;
    ui::GameController* game = nullptr;
    ui::Edits* edits = nullptr;
    core::SfxController* sfx = nullptr;
    windows::GameWindowSet* windows = nullptr;
    std::function<std::string(std::int32_t)> text{};
    std::function<std::string(std::int32_t, bool)> pairedText{};
    std::function<platform::Colour()> boxColour{};
    // Hides the quest book, which shares the board's picture.
    std::function<void()> hideQuests{};
    std::function<void()> loadBoardGraphics{};
    std::function<void()> freeBoardGraphics{};
    std::function<void()> raiseViewportRedraw{};
  };

  explicit ServiceNpcScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms);
  // What the drawing needs besides the pictures: the character sheets, the
  // preview character standing at a point, the songs' names, the board's
  // picture and its text boxes.
  struct Drawing {
    std::function<const graphics::CharacterSheets*()> sheets;
    std::function<void(int x, int y)> drawPreview;
    std::function<std::string(std::int32_t)> songName;
    const windows::MsgBoardGraphics* boardPicture = nullptr;
    std::function<void()> boardEdits;
  };
  // Gives the board's texts to the text-box drawing.
  ui::MsgBoardTextsService* ConnectDrawing(const windows::WindowGraphicsServices& pictures,
                                           Drawing drawing, ui::GameWindows& windows);
  // Leaving the game: all four hidden without Close, the barber and the
  // board back at their places.
  void Leave();
  void ResetPositions();

  windows::BarberController& Barber() { return *barber_; }
  windows::JukeboxController& Jukebox() { return *jukebox_; }
  windows::MusicianController& Musician() { return *musician_; }
  windows::MsgBoardController& Board() { return *board_; }

 private:
  windows::NoticeServices Notices() const;

  Parts p_;
  BarberPreviewLink preview_;
  windows::BarberController* barber_ = nullptr;      // owned by the hub
  windows::JukeboxController* jukebox_ = nullptr;    // owned by the hub
  windows::MusicianController* musician_ = nullptr;  // owned by the hub
  windows::MsgBoardController* board_ = nullptr;     // owned by the hub
  std::unique_ptr<windows::BarberGraphics> barberDrawing_;
  std::unique_ptr<windows::JukeboxGraphics> jukeboxDrawing_;
  std::unique_ptr<windows::MusicianGraphics> musicianDrawing_;
  std::unique_ptr<windows::MsgBoardWindowGraphics> boardDrawing_;
};

}  // namespace app
