#pragma once

#include <memory>

#include "app/quest_windows.h"
#include "dispatch/dispatch_services.h"
#include "graphics/module_cache_loader.h"
#include "windows/dialog_graphics.h"
#include "windows/msg_board_graphics.h"
#include "windows/quest_graphics.h"

namespace app {

class CoreParts;
struct Slices;

// The NPC dialog and the quest book, which draws on the message board's
// picture, with what the quest messages, the map view and leaving the game
// reach of them; then their drawing.
class QuestWiring {
 public:
  QuestWiring(CoreParts& core, const Slices& slices) : core_(core), slices_(slices) {}

  void Create(dispatch::DispatchServices& services);
  void AttachDrawing();
  void ReleaseDrawing();

  QuestWindows& Windows() { return *questWindows_; }
  windows::QuestController& QuestBook() { return *questBook_; }
  // The message board's picture, which the board shares with the book.
  windows::MsgBoardGraphics& BoardPicture() { return *msgBoardGraphics_; }
  graphics::ModuleCacheLoader& Loader() { return *questLoader_; }

 private:
  CoreParts& core_;
  const Slices& slices_;
  windows::DialogController* dialog_ = nullptr;    // owned by the hub
  windows::QuestController* questBook_ = nullptr;  // owned by the hub
  std::unique_ptr<QuestWindows> questWindows_;
  std::unique_ptr<graphics::ModuleCacheLoader> questLoader_;
  std::unique_ptr<windows::DialogGraphics> dialogGraphics_;
  std::unique_ptr<windows::MsgBoardGraphics> msgBoardGraphics_;
  std::unique_ptr<windows::QuestGraphics> questGraphics_;
};

}  // namespace app
