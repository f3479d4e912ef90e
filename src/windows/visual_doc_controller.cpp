/*
 * Shows one picture in a fixed-size viewer that can be panned along each axis on which the picture
 * is larger. Open loads the picture, picks the starting offset per axis and starts edge hints
 * where panning is possible; Tick counts these hints down. A press inside the viewer starts a pan
 * that MouseMove follows until MouseUp, while other presses go to the window frame for dragging.
 */
#include "windows/visual_doc_controller.h"

#include <algorithm>

namespace windows {

namespace {

// One axis on opening: a picture no larger than the viewer is centred, a
// larger one starts at its middle.
std::int32_t StartOffset(std::int32_t picture, std::int32_t viewer) {
  // A 100 wide picture in a 300 wide viewer gets 100, centring it; an 800 wide one gets 250,
  // showing its middle.
  return picture <= viewer ? (viewer - picture) / 2 : (picture - viewer) / 2;
}

// One axis of a pan: the offset at the press plus twice the pointer's
// travel against its direction, held inside the picture.
std::int32_t PanOffset(std::int32_t origin, std::int32_t press, std::int32_t pointer,
                       std::int32_t picture, std::int32_t viewer) {
  const std::int32_t d = press - pointer;
  // Since origin is press plus the offset at the press, this yields that offset plus 2 * (press -
  // pointer): offset 10, press 100, pointer 90 gives 30. Only called on axes where the picture is
  // larger than the viewer, so the upper bound stays positive.
  return std::clamp((origin - pointer) + d, 0, picture - viewer);
}

}  // namespace

bool VisualDocController::Open(std::int32_t document) {
  if (s_.createGraphics) s_.createGraphics();
  hintTimers_.fill(0);
  const platform::Size size = s_.loadPicture ? s_.loadPicture(document) : platform::Size{-1, -1};
  // A width below 1 reports failure and leaves the open flag untouched.
  if (size.width < 1) return false;
  picture_ = size;
  panX_ = size.width > kViewerSize.width ? 1 : 0;
  panY_ = size.height > kViewerSize.height ? 1 : 0;
  offset_ = {StartOffset(size.width, kViewerSize.width),
             StartOffset(size.height, kViewerSize.height)};
  if (panX_) hintTimers_[kLeft] = hintTimers_[kRight] = kOpeningHint;
  if (panY_) hintTimers_[kTop] = hintTimers_[kBottom] = kOpeningHint;
  frame_.open = 1;
  Redraw();
  return true;
}

void VisualDocController::Close() {
  if (s_.freeGraphics) s_.freeGraphics();
  frame_.open = 0;
  Redraw();
}

void VisualDocController::Tick() {
  if (!frame_.open) return;
  for (std::int16_t& timer : hintTimers_) {
    if (timer <= 0) continue;
    --timer;
    // Redraws once for each running timer in this tick.
    Redraw();
  }
}

bool VisualDocController::HintAtEnd(Hint hint) const {
  switch (hint) {
    case kTop:
      // Each hint reports its end once the offset has reached the limit that panning toward it
      // would push against.
      return offset_.y >= picture_.height - kViewerSize.height;
    case kBottom:
      return offset_.y < 1;
    case kLeft:
      return offset_.x >= picture_.width - kViewerSize.width;
    case kRight:
      return offset_.x < 1;
    case kHintCount:
      break;
  }
  return false;
}

void VisualDocController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  // Without a pannable axis, or outside the viewer, the press goes to the frame.
  if ((panX_ || panY_) && frame_.Hit(kViewer, x, y)) {
    panning_ = 1;
    panOrigin_ = {x + offset_.x, y + offset_.y};
    press_ = {x, y};
    return;
  }
  frame_.Press(x, y, kWidth, kHeight, false, false);
}

void VisualDocController::MouseMove(std::int32_t x, std::int32_t y) {
  if (panning_) {
    if (panX_) {
      // The direction is judged against the press point, not the last position, so moving back
      // past it switches the lit hint.
      if (press_.x < x) hintTimers_[kRight] = kPanHint;
      if (press_.x > x) hintTimers_[kLeft] = kPanHint;
      offset_.x = PanOffset(panOrigin_.x, press_.x, x, picture_.width, kViewerSize.width);
    }
    if (panY_) {
      if (press_.y < y) hintTimers_[kBottom] = kPanHint;
      if (press_.y > y) hintTimers_[kTop] = kPanHint;
      offset_.y = PanOffset(panOrigin_.y, press_.y, y, picture_.height, kViewerSize.height);
    }
    Redraw();
  } else if (frame_.dragging) {
    frame_.Drag(x, y, kRightLimit, kBottomLimit);
    Redraw();
  } else if (WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kCloseHoverZone, x, y))) {
    Redraw();
  }
}

void VisualDocController::MouseUp() {
  frame_.Release();
  panning_ = 0;
}

}  // namespace windows
