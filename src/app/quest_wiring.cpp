/*
 * Builds the NPC dialog and the quest book with the services they call back into, then hands them
 * to the message dispatch, the input window set, the leave-game hooks and the hub, which owns
 * them. AttachDrawing then adds their graphics and their drawing callbacks, and ReleaseDrawing
 * frees that drawing again. Create must run before AttachDrawing, because AttachDrawing reads
 * dialog_ and questBook_.
 */
#include "app/quest_wiring.h"

#include "app/core_parts.h"
#include "app/frame_wiring.h"
#include "app/panel_wiring.h"
#include "app/party_wiring.h"
#include "app/service_wiring.h"
#include "app/slices.h"
#include "core/main_form.h"

namespace app {

void QuestWiring::Create(dispatch::DispatchServices& services) {
  // The chat measurer comes from the panel slice, so that slice must already exist when Create
  // runs.
  ui::FontsChatMeasurer* measurer = &slices_.panels->ChatMeasurer();
  windows::DialogServices talk;
  talk.sfx = core_.sfx.get();
  talk.requests = &core_.Requests();
  talk.measurer = measurer;
  talk.raiseViewportRedraw = core_.RaiseViewportRedraw();
  // Their pictures are made with the game screen's canvas.
  talk.loadGraphics = [this] { dialogGraphics_->LoadBackground(); };
  talk.freeGraphics = [this] { dialogGraphics_->FreeBackground(); };
  auto dialog = std::make_unique<windows::DialogController>(std::move(talk));
  windows::QuestServices book;
  book.sfx = core_.sfx.get();
  book.requests = &core_.Requests();
  book.measurer = measurer;
  book.raiseViewportRedraw = core_.RaiseViewportRedraw();
  book.text = core_.TextSource();
  // The name is looked up at each call for whatever id is the own character's at that moment.
  book.ownName = [this] {
    return protocol::Client::Capitalize(core_.players->GetName(core_.OwnId()));
  };
  book.loadGraphics = [this] { msgBoardGraphics_->Load(); };
  book.freeGraphics = [this] { msgBoardGraphics_->Free(); };
  // The board and the book share the board's picture: each opening hides
  // the other. The board is made later, long before the book opens.
  book.excludeBoard = [this] { slices_.services->ServiceNpcs().Board().HideForQuests(); };
  auto quests = std::make_unique<windows::QuestController>(std::move(book));
  // The raw pointers are taken before the moves below leave the unique_ptrs empty; they stay valid
  // while the hub holds the controllers.
  dialog_ = dialog.get();
  questBook_ = quests.get();
  questWindows_ = std::make_unique<QuestWindows>(*dialog_, *questBook_);
  // Leaving the game hides both, and the dialog goes back where it starts.
  LeavingWindowsLink& leaving = slices_.party->Leaving();
  // The hooks capture the pointers by value rather than this.
  leaving.OnHide(windows::kDialog, [dialog = dialog_] { dialog->Hide(); });
  leaving.OnHide(windows::kQuest, [book = questBook_] { book->Hide(); });
  leaving.OnResetPosition(windows::kDialog, [dialog = dialog_] { dialog->ResetPosition(); });
  // One QuestWindows object fills both the dialog slot and the book slot.
  services.quests = {questWindows_.get(), questWindows_.get()};
  // Their rows tick them (the dialog's request cool-down) and take the mouse.
  windows::GameWindowSet& windowSet = slices_.frame->WindowSet();
  windowSet.Attach(windows::kDialog, dialog_);
  windowSet.Attach(windows::kQuest, questBook_);
  // The hub's window slots are indexed by the GameWindow value cast to size_t.
  core_.hub->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Dialog)] =
      std::move(dialog);
  core_.hub->Controllers().windows[static_cast<std::size_t>(core::GameWindow::Quest)] =
      std::move(quests);
}

void QuestWiring::AttachDrawing() {
  FrameWiring& frame = *slices_.frame;
  // This one loader serves the dialog's pictures and, through msgBoardGraphics_, the board picture
  // as well.
  questLoader_ =
      std::make_unique<graphics::ModuleCacheLoader>(*core_.moduleStore, *core_.bitmapCopier);
  const windows::WindowGraphicsServices pictures =
      core_.WindowPictures(frame.Canvas(), *questLoader_);
  dialogGraphics_ = std::make_unique<windows::DialogGraphics>(*dialog_, pictures);
  msgBoardGraphics_ = std::make_unique<windows::MsgBoardGraphics>(*questLoader_);
  // The book's graphics take the board picture, so the board picture must be made first.
  questGraphics_ =
      std::make_unique<windows::QuestGraphics>(*questBook_, *msgBoardGraphics_, pictures);
  // Each window gets three callbacks: its frame, its buttons and its texts.
  dialog_->SetDrawing({[g = dialogGraphics_.get()] { g->DrawDialogWindow(); },
                       [g = dialogGraphics_.get()] { g->DrawDialogButtons(); },
                       [g = dialogGraphics_.get()] { g->DrawDialogTexts(); }});
  questBook_->SetDrawing({[g = questGraphics_.get()] { g->DrawQuestWindow(); },
                          [g = questGraphics_.get()] { g->DrawQuestButtons(); },
                          [g = questGraphics_.get()] { g->DrawQuestTexts(); }});
  frame.Windows().Attach(ui::GameWindows::kDialog, dialog_);
  frame.Windows().Attach(ui::GameWindows::kQuest, questBook_);
}

// The book's graphics hold the board picture, so they are freed first, in reverse order of
// creation. The loader and the controllers stay.
void QuestWiring::ReleaseDrawing() {
  questGraphics_.reset();
  msgBoardGraphics_.reset();
  dialogGraphics_.reset();
}

}  // namespace app
