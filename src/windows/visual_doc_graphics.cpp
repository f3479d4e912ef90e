/*
 * Draws the document viewer from the controller's state: the frame at its corner, the picture
 * clipped or centred per axis, the edge arrows faded by their timers, and the close button lit by
 * its hover. Create and Free bracket the picture's holder, and LoadPicture copies into it only
 * between them.
 */
#include "windows/visual_doc_graphics.h"

#include "graphics/cache_loader.h"
#include "graphics/game_graphics.h"
#include "ui/frame_canvas.h"

namespace windows {

using graphics::GameGraphics;
using Hint = VisualDocController::Hint;

void VisualDocGraphics::Free() {
  picture_ = platform::Surface();
  created_ = false;
}

platform::Size VisualDocGraphics::LoadPicture(std::int32_t document) {
  // Starts at -1, -1, so a holder not yet created or a module that cannot be had reports a width
  // below 1.
  platform::Size size{-1, -1};
  if (created_) {
    if (const graphics::ModuleHandle module = s_.loader.GetModule(kPictureFile))
      size = s_.loader.Load(module.get(), document, picture_);
  }
  // The file is taken only for the copy: it goes right after, copied or not.
  s_.loader.Unload(kPictureFile);
  return size;
}

int VisualDocGraphics::ArrowAlpha(std::int16_t timer) {
  // A timer's place within its six-step pulse sets the alpha: 17 gives 5 × 30 = 150, 13 gives 30,
  // and 12 or 6 give 0, so each pulse has one blank step.
  if (timer < 1 || timer % kPulse == 0) return 0;
  return kAlphaStep * (timer % kPulse);
}

bool VisualDocGraphics::IsOpen() const { return doc_.IsOpen(); }

void VisualDocGraphics::DrawWindow() {
  const GameGraphics* game = s_.gamePictures();
  if (game == nullptr) return;
  const platform::Point at = doc_.Corner();
  s_.canvas.ScreenBlit(at.x, at.y, game->Dialog(GameGraphics::kVisualDocBackground),
                       GameGraphics::kVisualDocRect, false);
}

void VisualDocGraphics::DrawContent() {
  const platform::Point at = doc_.Corner();
  const platform::Point viewer{at.x + VisualDocController::kViewer.left,
                               at.y + VisualDocController::kViewer.top};
  const platform::Point offset = doc_.Offset();
  const platform::Size size = doc_.PictureSize();
  const platform::Size view = VisualDocController::kViewerSize;
  if (!picture_.IsEmpty()) {
    const bool across = doc_.PansAcross();
    const bool down = doc_.PansDown();
    // A panning axis takes one viewer's width from the pan offset; a fixed axis takes the whole
    // picture from 0 and is moved by the centring margin instead. For example, a 500 × 100 picture
    // at offset {40, 58} gives source {40, 0, 392, 100}, drawn 58 below the viewer's top.
    const int left = across ? offset.x : 0;
    const int top = down ? offset.y : 0;
    const platform::Rect source{left, top, left + (across ? view.width : size.width),
                                top + (down ? view.height : size.height)};
    s_.canvas.ScreenBlit(viewer.x + (across ? 0 : offset.x), viewer.y + (down ? 0 : offset.y),
                         picture_, source, true);
  }
  const GameGraphics* game = s_.gamePictures();
  if (game == nullptr) return;
  const platform::Surface& frame = game->Dialog(GameGraphics::kVisualDocBackground);
  for (int hint = 0; hint < Hint::kHintCount; ++hint) {
    const int alpha = ArrowAlpha(doc_.HintTimer(static_cast<Hint>(hint)));
    if (alpha == 0) continue;
    platform::Rect source = kArrowSources[hint];
    // An arrow whose way is at its end is taken 40 pixels lower on the frame sheet, which is its
    // dim look.
    if (doc_.HintAtEnd(static_cast<Hint>(hint))) {
      source.top += kDimDrop;
      source.bottom += kDimDrop;
    }
    s_.canvas.ScreenAlphaBlit(viewer.x + kArrowPlaces[hint].x, viewer.y + kArrowPlaces[hint].y,
                              frame, source, alpha);
  }
}

void VisualDocGraphics::DrawButtons() {
  const GameGraphics* game = s_.gamePictures();
  if (game == nullptr) return;
  const platform::Point at = doc_.Corner();
  s_.canvas.ScreenBlit(at.x + kCloseButtonAt.x, at.y + kCloseButtonAt.y,
                       game->Dialog(GameGraphics::kButtonSheet),
                       GameGraphics::ButtonCell(kCloseButtonRow, doc_.CloseHover() ? 1 : 0), true);
}

}  // namespace windows
