#pragma once

#include <cstdint>
#include <string>

#include "core/game_loops.h"
#include "platform/geometry.h"
#include "platform/stream_socket.h"
#include "platform/sdl/window.h"

namespace core {

class AnimationController;
class CoreRequestService;
class EditsService;
class SfxControllerService;
class TMainForm;

// The singletons of the client that the start-up sequence creates, in the
// order it creates them after the settings, the theme reader and the
// language texts.
enum class Singleton : std::uint8_t {
  // Before the theme is loaded.
  ChatLog,
  LayoutStore,
  Fonts,
  ModuleStore,
  BitmapCopier,
  // After the devices.
  SoundMapper,
  MagicMapper,
  WeaponMapper,
  KeyBoard,
  Mouser,
  SfxController,
  Hub,
  GfxController,
  MapController,
  Blender,
  Players,
  Npcs,
  Effects,
  MapItems,
  ItemValues,
  NpcValues,
  SkillValues,
  ClassValues,
  Edits,
  EditCanvas,
  // Menu graphics, menu background, character sheets and the text-box graphic.
  PrepareGraphics,
  Client,
};

// What the mouse handler takes from the main window (positions on the
// 640x480 logical screen).
class MouserService {
 public:
  virtual ~MouserService() = default;
  virtual void StoreMove(platform::Point position) = 0;
  virtual void MouseDown(platform::Point position, bool notLeft) = 0;
  virtual void MouseUp() = 0;
  // 1 up, 2 down.
  virtual void Wheel(std::int32_t direction) = 0;
  virtual void Play() = 0;
};

// The drag images of the inventory, spell and skill panels, which the
// presentation draws over the picture and takes away again.
class DragImageService {
 public:
  enum class Panel : std::uint8_t { Inventory, Spells, Skills };
  virtual ~DragImageService() = default;
  // True when the panel asks for its drag image to be drawn again (cleared).
  virtual bool TakeDragRedraw(Panel panel) = 0;
  virtual void DrawDrag(Panel panel) = 0;
  // Copies back what the drag image covered.
  virtual void UndoDrag(Panel panel) = 0;
};

// What the main window asks of the keyboard handler.
class KeyBoardService {
 public:
  virtual ~KeyBoardService() = default;
  // Whether Delete was down in the game since the last call; clears it.
  virtual bool TakeDeleteLatch() = 0;
  // The clipboard's text in Windows-1252. The logic tick types the pastes
  // but cannot read the clipboard, which lives on the main thread.
  virtual void SetClipboardText(std::string text) = 0;
};

// The socket's events, handed to the connection.
using SocketEventService = platform::SocketEvents;

// The client's composition root: it makes the objects of the subsystems
// above the core when the start-up sequence asks for them, owns them, and
// hands the main window the services it calls. The running client makes
// every object; one a test's assembly does not make leaves its service empty.
class ClientAssembly {
 public:
  virtual ~ClientAssembly() = default;
  virtual void Create(Singleton which, TMainForm& form) = 0;
  // The loaded theme's modules take the place of graphics files 1 and 2.
  virtual void UseThemeModules(const std::string& first, const std::string& second) = 0;
  virtual AnimationController* Hub() = 0;
  virtual SfxControllerService* Sfx() = 0;
  virtual MouserService* Mouser() = 0;
  virtual EditsService* Edits() = 0;
  virtual KeyBoardService* KeyBoard() { return nullptr; }
  virtual SocketEventService* SocketEvents() = 0;
  virtual CoreRequestService* Requests() = 0;
  virtual DragImageService* DragImages() = 0;
  // The work of the two loops, for the objects that exist; its render is
  // the renderer of the current program state.
  virtual LoopWork BuildLoopWork(TMainForm& form) = 0;
  // The first picture reached the screen: work nobody waits for may begin.
  virtual void FirstFrameShown() {}
  // Tears down what depends on the window before it goes.
  virtual void Release() = 0;
};

}  // namespace core
