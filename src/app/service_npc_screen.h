#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/barber_preview_link.h"
#include "core/hook.h"
#include "core/service_ptr.h"
#include "dispatch/dispatch_services.h"
#include "platform/colour.h"
#include "windows/barber_controller.h"
#include "windows/barber_graphics.h"
#include "windows/jukebox_controller.h"
#include "windows/jukebox_graphics.h"
#include "windows/msg_board_controller.h"
#include "windows/msg_board_window_graphics.h"
#include "windows/musician_controller.h"
#include "windows/musician_graphics.h"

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
}  // namespace windows

namespace app {

class LeavingWindowsLink;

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
    core::ServicePtr<const world::ItemValues> items{"app::ServiceNpcScreen::Parts::items"};
    core::ServicePtr<const ui::StatusController> status{"app::ServiceNpcScreen::Parts::status"};
    core::ServicePtr<ui::GamePopups> popups{"app::ServiceNpcScreen::Parts::popups"};
    core::ServicePtr<ui::GameController> game{"app::ServiceNpcScreen::Parts::game"};
    core::ServicePtr<ui::Edits> edits{"app::ServiceNpcScreen::Parts::edits"};
    core::ServicePtr<core::SfxController> sfx{"app::ServiceNpcScreen::Parts::sfx"};
    core::ServicePtr<windows::GameWindowSet> windows{"app::ServiceNpcScreen::Parts::windows"};
    core::Hook<std::string(std::int32_t)> text{"app::ServiceNpcScreen::Parts::text"};
    core::Hook<std::string(std::int32_t, bool)> pairedText{
        "app::ServiceNpcScreen::Parts::pairedText"};
    core::Hook<platform::Colour()> boxColour{"app::ServiceNpcScreen::Parts::boxColour"};
    // Hides the quest book, which shares the board's picture.
    core::Hook<void()> hideQuests{"app::ServiceNpcScreen::Parts::hideQuests"};
    core::Hook<void()> loadBoardGraphics{"app::ServiceNpcScreen::Parts::loadBoardGraphics"};
    core::Hook<void()> freeBoardGraphics{"app::ServiceNpcScreen::Parts::freeBoardGraphics"};
    core::Hook<void()> raiseViewportRedraw{"app::ServiceNpcScreen::Parts::raiseViewportRedraw"};
  };

  explicit ServiceNpcScreen(Parts parts);

  void ConnectMessages(dispatch::DispatchServices& services);
  void ConnectConfirms(input::PopupConfirms& confirms);
  // What the drawing needs besides the pictures: the character sheets, the
  // preview character standing at a point, the songs' names, the board's
  // picture and its text boxes.
  struct Drawing {
    core::Hook<const graphics::CharacterSheets*()> sheets{"app::ServiceNpcScreen::Drawing::sheets"};
    core::Hook<void(int x, int y)> drawPreview{"app::ServiceNpcScreen::Drawing::drawPreview"};
    core::Hook<std::string(std::int32_t)> songName{"app::ServiceNpcScreen::Drawing::songName"};
    core::ServicePtr<const windows::MsgBoardGraphics> boardPicture{
        "app::ServiceNpcScreen::Drawing::boardPicture"};
    core::Hook<void()> boardEdits{"app::ServiceNpcScreen::Drawing::boardEdits"};
  };
  // Gives the board's texts to the text-box drawing.
  ui::MsgBoardTextsService* ConnectDrawing(const windows::WindowGraphicsServices& pictures,
                                           Drawing drawing, ui::GameWindows& windows);
  // Leaving the game: all four hidden without Close, the barber and the
  // board back at their places.
  void ConnectLeaving(LeavingWindowsLink& leaving);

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
