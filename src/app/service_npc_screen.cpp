/*
 * Builds the barber, jukebox, musician and message board controllers in the constructor, each from
 * a bundle of callbacks into the client, the player list, sound and the status. It hands them to
 * the input window set and to the hub, which owns them. The Connect methods then link the same
 * four to the dispatcher, the popup confirms, their drawing and the leave-game hooks. The graphics
 * hooks of the barber, jukebox and musician check for null, so they do nothing until
 * ConnectDrawing has made the graphics.
 */
#include "app/service_npc_screen.h"

#include "app/leaving_windows_link.h"
#include "core/animation_controller.h"
#include "core/sfx_controller.h"
#include "input/service_npc_confirms.h"
#include "protocol/client.h"
#include "ui/edits.h"
#include "ui/game_controller.h"
#include "ui/game_windows.h"
#include "ui/status_controller.h"
#include "windows/game_window_set.h"

namespace app {

namespace {

template <typename Window>
void Hold(core::AnimationController& hub, core::GameWindow slot, std::unique_ptr<Window> window) {
  hub.Controllers().windows[static_cast<std::size_t>(slot)] = std::move(window);
}

}  // namespace

// A fresh bundle is built on each call; disableTyping stays empty when there is no edits service.
windows::NoticeServices ServiceNpcScreen::Notices() const {
  windows::NoticeServices n;
  n.popups = p_.popups;
  n.items = p_.items;
  n.text = p_.text;
  n.pairedText = p_.pairedText;
  if (ui::Edits* edits = p_.edits) n.disableTyping = [edits] { edits->SetInputEnabled(false); };
  return n;
}

ServiceNpcScreen::ServiceNpcScreen(Parts parts)
    : p_(std::move(parts)),
      preview_(p_.players, [client = &p_.client] { return client->GetOwnId(); }) {
  protocol::PacketOperator* requests = &p_.client.GetPacketOperator();
  const ui::StatusController* status = p_.status;
  // Without a status service, the barber and the jukebox both read a gold of 0.
  const auto gold = [status] { return status ? status->Gold() : 0; };

  windows::BarberServices b;
  b.notices = Notices();
  b.requests = requests;
  b.sfx = p_.sfx;
  b.preview = &preview_;
  b.gold = gold;
  b.level = [status] { return status ? status->Level() : 0; };
  if (ui::GameController* game = p_.game) b.emote = [game](std::int32_t n) { game->Emote(n); };
  // This returns 0 styles until ConnectDrawing has made the barber's graphics.
  b.drawStyles = [this](const windows::BarberStyleKey& key, std::int32_t count) -> std::uint16_t {
    return barberDrawing_ ? barberDrawing_->DrawStyles(key, count) : 0;
  };
  b.loadGraphics = [this] {
    if (barberDrawing_) barberDrawing_->LoadBackground();
  };
  b.freeGraphics = [this] {
    if (barberDrawing_) barberDrawing_->FreeBackground();
  };
  b.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto barber = std::make_unique<windows::BarberController>(std::move(b));
  // The pointer is kept before Hold moves ownership into the hub.
  barber_ = barber.get();

  windows::JukeboxServices j;
  j.notices = Notices();
  j.requests = requests;
  j.gold = gold;
  j.loadGraphics = [this] {
    if (jukeboxDrawing_) jukeboxDrawing_->LoadBackground();
  };
  j.freeGraphics = [this] {
    if (jukeboxDrawing_) jukeboxDrawing_->FreeBackground();
  };
  j.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto jukebox = std::make_unique<windows::JukeboxController>(std::move(j));
  jukebox_ = jukebox.get();

  windows::MusicianServices m;
  m.requests = requests;
  // With no sfx controller, playNote stays empty.
  if (core::SfxController* sfx = p_.sfx)
    m.playNote = [sfx](std::int32_t instrument, std::int32_t note) {
      sfx->PlayNote(instrument, note);
    };
  m.canAct = [client = &p_.client] { return client->CanAct(); };
  m.weaponGraphic = [players = &p_.players, client = &p_.client] {
    // The own id is read at each call, so the weapon graphic follows the current own character.
    return players->GetWeaponGraphic(client->GetOwnId());
  };
  if (ui::GameController* game = p_.game) m.attack = [game] { game->Attack(true); };
  m.loadGraphics = [this] {
    if (musicianDrawing_) musicianDrawing_->Load();
  };
  m.freeGraphics = [this] {
    if (musicianDrawing_) musicianDrawing_->Free();
  };
  m.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto musician = std::make_unique<windows::MusicianController>(std::move(m));
  musician_ = musician.get();

  windows::MsgBoardServices s;
  s.notices = Notices();
  s.requests = requests;
  s.edits = p_.edits;
  s.sfx = p_.sfx;
  s.filterWords = [client = &p_.client](std::string_view text) {
    return client->FilterWords(text);
  };
  s.ownName = [players = &p_.players, client = &p_.client] {
    return players->GetName(client->GetOwnId());
  };
  s.privilege = [client = &p_.client] { return client->GetPrivilegeLevel(); };
  // The board loads and frees its picture through the parts' hooks, not through drawing of its
  // own, because the quest book shares that picture; hideQuests hides the book whenever the board
  // opens.
  s.boxColour = p_.boxColour;
  s.excludeQuests = p_.hideQuests;
  s.loadGraphics = p_.loadBoardGraphics;
  s.freeGraphics = p_.freeBoardGraphics;
  s.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto board = std::make_unique<windows::MsgBoardController>(std::move(s));
  board_ = board.get();

  // Without a window set, the four windows still go to the hub but get no input rows.
  if (windows::GameWindowSet* rows = p_.windows) {
    rows->Attach(windows::kBarber, barber_);
    rows->Attach(windows::kJukebox, jukebox_);
    rows->Attach(windows::kMusician, musician_);
    rows->Attach(windows::kMsgBoard, board_);
  }
  Hold(p_.hub, core::GameWindow::Barber, std::move(barber));
  Hold(p_.hub, core::GameWindow::Jukebox, std::move(jukebox));
  Hold(p_.hub, core::GameWindow::Musician, std::move(musician));
  Hold(p_.hub, core::GameWindow::MsgBoard, std::move(board));
}

void ServiceNpcScreen::ConnectMessages(dispatch::DispatchServices& services) {
  dispatch::ServiceNpcServices& s = services.serviceNpcs;
  s.barber = barber_;
  s.jukebox = jukebox_;
  s.board = board_;
  // With no sfx controller, none of the four music hooks is set.
  if (core::SfxController* sfx = p_.sfx) {
    s.stopMusic = [sfx] { sfx->StopMusic(); };
    s.requestMusic = [sfx](std::int32_t track) { sfx->RequestMusic(track); };
    // A song request goes to RequestMusic2, not to RequestMusic.
    s.requestSong = [sfx](std::int32_t track) { sfx->RequestMusic2(track); };
    s.playNote = [sfx](std::int32_t instrument, std::int32_t note) {
      sfx->PlayNote(instrument, note);
    };
  }
}

void ServiceNpcScreen::ConnectConfirms(input::PopupConfirms& confirms) {
  // Only the barber and the jukebox register popup confirms.
  input::ServiceNpcConfirms::Register(confirms, *barber_, *jukebox_);
}

ui::MsgBoardTextsService* ServiceNpcScreen::ConnectDrawing(
    const windows::WindowGraphicsServices& pictures, Drawing drawing, ui::GameWindows& windows) {
  barberDrawing_ = std::make_unique<windows::BarberGraphics>(*barber_, pictures, drawing.sheets,
                                                             drawing.drawPreview);
  jukeboxDrawing_ =
      std::make_unique<windows::JukeboxGraphics>(*jukebox_, pictures, drawing.songName);
  musicianDrawing_ = std::make_unique<windows::MusicianGraphics>(*musician_, pictures);
  barber_->SetDrawing({[g = barberDrawing_.get()] { g->DrawBarberWindow(); },
                       [g = barberDrawing_.get()] { g->DrawBarberButtons(); },
                       [g = barberDrawing_.get()] { g->DrawBarberTexts(); }});
  jukebox_->SetDrawing({[g = jukeboxDrawing_.get()] { g->DrawJukeboxWindow(); },
                        [g = jukeboxDrawing_.get()] { g->DrawJukeboxButtons(); },
                        [g = jukeboxDrawing_.get()] { g->DrawJukeboxTexts(); }});
  // The musician and the board pass an empty third callback, so they have no texts step.
  musician_->SetDrawing({[g = musicianDrawing_.get()] { g->DrawMusicianWindow(); },
                         [g = musicianDrawing_.get()] { g->DrawMusicianButtons(); },
                         {}});
  windows.Attach(ui::GameWindows::kBarber, barber_);
  windows.Attach(ui::GameWindows::kJukebox, jukebox_);
  windows.Attach(ui::GameWindows::kMusician, musician_);
  // Without the board picture, the barber, jukebox and musician are still drawn, but the board
  // gets no drawing, stays off the drawing list, and the caller receives null.
  if (drawing.boardPicture == nullptr) return nullptr;
  boardDrawing_ =
      std::make_unique<windows::MsgBoardWindowGraphics>(*board_, *drawing.boardPicture, pictures);
  board_->SetDrawing({[g = boardDrawing_.get()] { g->DrawMsgBoardWindow(); },
                      [g = boardDrawing_.get()] { g->DrawMsgBoardButtons(); },
                      {}},
                     drawing.boardEdits);
  windows.Attach(ui::GameWindows::kMsgBoard, board_);
  // The board's window graphics double as the texts service for the text-box drawing.
  return boardDrawing_.get();
}

void ServiceNpcScreen::ConnectLeaving(LeavingWindowsLink& leaving) {
  // Each hook captures its window pointer by value, so it stays valid while the hub holds the
  // window.
  leaving.OnHide(windows::kBarber, [barber = barber_] { barber->Hide(); });
  leaving.OnHide(windows::kJukebox, [jukebox = jukebox_] { jukebox->Hide(); });
  // The musician's keyboard closes with every window when the game is left.
  leaving.OnHide(windows::kMusician, [musician = musician_] { musician->Hide(); });
  leaving.OnHide(windows::kMsgBoard, [board = board_] { board->Hide(); });
  // Only the barber and the board go back to their starting places; the jukebox and the musician
  // keep their positions.
  leaving.OnResetPosition(windows::kBarber, [barber = barber_] { barber->ResetPosition(); });
  leaving.OnResetPosition(windows::kMsgBoard, [board = board_] { board->ResetPosition(); });
}

}  // namespace app
