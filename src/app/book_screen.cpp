/*
 * Builds the book, document viewer and captcha controllers, hands their ownership to the hub's
 * window rows while keeping raw pointers, and later wires those pointers to the messages, the
 * drawings and the leaving-game hooks. The constructor must run before the Connect methods, since
 * they dereference the pointers it sets. The controllers' graphics callbacks act only once
 * ConnectDrawing has made the drawings. Until then create and free do nothing, glyphs report not
 * ready, and a document picture loads as size -1 by -1.
 */
#include "app/book_screen.h"

#include "app/captcha_commands.h"
#include "app/leaving_windows_link.h"
#include "core/animation_controller.h"
#include "ui/game_windows.h"
#include "windows/game_window_set.h"

namespace app {

BookScreen::BookScreen(Parts parts) : p_(std::move(parts)) {
  auto book = std::make_unique<windows::BookController>(p_.raiseViewportRedraw);
  // The raw pointer is taken before the unique_ptr is moved into the hub below, so it stays valid
  // for as long as the hub holds the controller.
  book_ = book.get();

  windows::VisualDocServices d;
  // These callbacks capture this and test the drawing when called, because the drawings are only
  // made later in ConnectDrawing.
  d.createGraphics = [this] {
    if (docDrawing_) docDrawing_->Create();
  };
  d.freeGraphics = [this] {
    if (docDrawing_) docDrawing_->Free();
  };
  d.loadPicture = [this](std::int32_t document) {
    return docDrawing_ ? docDrawing_->LoadPicture(document) : platform::Size{-1, -1};
  };
  d.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto doc = std::make_unique<windows::VisualDocController>(std::move(d));
  doc_ = doc.get();

  windows::CaptchaServices c;
  c.random = p_.random;
  c.edits = p_.edits;
  c.popupEditsColour = p_.popupEditsColour;
  c.sfx = p_.sfx;
  c.requests = p_.requests;
  c.statusMessage = p_.statusMessage;
  c.createGraphics = [this] {
    if (captchaDrawing_) captchaDrawing_->Create();
  };
  c.freeGraphics = [this] {
    if (captchaDrawing_) captchaDrawing_->Free();
  };
  // False both while no drawing exists and when loading the captcha file fails.
  c.glyphsReady = [this] { return captchaDrawing_ && captchaDrawing_->Load(p_.captchaFile); };
  c.raiseViewportRedraw = p_.raiseViewportRedraw;
  auto captcha = std::make_unique<windows::CaptchaController>(std::move(c));
  captcha_ = captcha.get();
  // From here on the chat line's captcha commands reach this window; before it they are dropped by
  // CaptchaCommands' null check.
  if (p_.captchaCommands) p_.captchaCommands->Connect(captcha_);

  if (p_.windows) {
    p_.windows->Attach(windows::kBook, book_);
    p_.windows->Attach(windows::kVisualDoc, doc_);
    p_.windows->Attach(windows::kCaptcha, captcha_);
  }
  // The hub's windows array is indexed by the GameWindow value; after these moves the local
  // unique_ptrs are empty and only book_, doc_ and captcha_ reach the controllers.
  auto& held = p_.hub.Controllers().windows;
  held[static_cast<std::size_t>(core::GameWindow::Book)] = std::move(book);
  held[static_cast<std::size_t>(core::GameWindow::VisualDoc)] = std::move(doc);
  held[static_cast<std::size_t>(core::GameWindow::Captcha)] = std::move(captcha);
}

void BookScreen::ConnectMessages(dispatch::DispatchServices& services) {
  services.bookCaptcha.book = book_;
  services.bookCaptcha.captcha = captcha_;
}

void BookScreen::ConnectDrawing(const Drawing& drawing, graphics::GfxVault& modules,
                                graphics::GfxTransfers& transfers, ui::GameWindows& windows) {
  // The drawings are built from sources that name *loader_. loader_ is declared before them, so it
  // is destroyed after them.
  loader_ = std::make_unique<graphics::ModuleCacheLoader>(modules, transfers);
  windows::WindowGraphicsServices sources{
      .canvas = drawing.canvas, .theme = drawing.theme, .loader = *loader_, .text = nullptr};
  sources.interfacePictures = drawing.interfacePictures;
  sources.gamePictures = drawing.gamePictures;
  bookDrawing_ = std::make_unique<windows::BookGraphics>(*book_, sources);
  docDrawing_ = std::make_unique<windows::VisualDocGraphics>(*doc_, sources);
  captchaDrawing_ =
      std::make_unique<windows::CaptchaGraphics>(*captcha_, sources, drawing.drawAnswerBox);
  windows.Attach(ui::GameWindows::kBook, bookDrawing_.get());
  windows.Attach(ui::GameWindows::kVisualDoc, docDrawing_.get());
  windows.Attach(ui::GameWindows::kCaptcha, captchaDrawing_.get());
}

void BookScreen::ConnectLeaving(LeavingWindowsLink& leaving) {
  // The lambdas copy the controller pointers rather than this, so they do not depend on the
  // BookScreen itself.
  leaving.OnHide(windows::kBook, [book = book_] { book->Hide(); });
  leaving.OnHide(windows::kVisualDoc, [doc = doc_] { doc->Hide(); });
  leaving.OnHide(windows::kCaptcha, [captcha = captcha_] { captcha->Hide(); });
  // Only the book gets a position reset; the other two are just hidden.
  leaving.OnResetPosition(windows::kBook, [book = book_] { book->ResetPosition(); });
}

}  // namespace app
