#include "sampledata/text_box_picture.h"

#include "ui/edit_canvas.h"

namespace sampledata {

namespace {

using platform::Rect;
using ui::EditCanvas;

// The field's ground and edge, and the caret's colour: the boxes' light
// text colours read on the ground, and the caret stands out as they do.
constexpr platform::Pixel kFieldGround = 0x1C2430;
constexpr platform::Pixel kFieldEdge = 0x8CA0B4;
constexpr platform::Pixel kCaretColour = 0xF0F4F8;

// The strength bars' colours, the weakest band first.
constexpr platform::Pixel kBandColours[] = {0xC03030, 0xD06030, 0xD0A030,
                                            0xA0C030, 0x60C040, 0x30C060};
constexpr platform::Pixel kMeterTrackColour = 0x505860;

// An edge around the rectangle's ground; the edges named are drawn.
void Field(platform::Surface& picture, const Rect& field, bool leftEdge, bool rightEdge) {
  picture.Fill(field, kFieldEdge);
  picture.Fill({field.left + (leftEdge ? 1 : 0), field.top + 1, field.right - (rightEdge ? 1 : 0),
                field.bottom - 1},
               kFieldGround);
}

void Outline(platform::Surface& picture, const Rect& frame, platform::Pixel colour) {
  picture.Fill({frame.left, frame.top, frame.right, frame.top + 1}, colour);
  picture.Fill({frame.left, frame.bottom - 1, frame.right, frame.bottom}, colour);
  picture.Fill({frame.left, frame.top, frame.left + 1, frame.bottom}, colour);
  picture.Fill({frame.right - 1, frame.top, frame.right, frame.bottom}, colour);
}

}  // namespace

SampleBitmap TextBoxBitmap() {
  return {EditCanvas::kGraphicsFile, static_cast<std::uint32_t>(EditCanvas::kGraphic),
          EditCanvas::kGraphicSize.width, EditCanvas::kGraphicSize.height};
}

std::optional<platform::Surface> TextBoxPicture(int file, std::uint32_t resource) {
  const SampleBitmap b = TextBoxBitmap();
  if (file != b.file || resource != b.resource) return std::nullopt;
  platform::Surface picture(b.width, b.height);
  // A box takes the left part as wide as it is, less the end piece, which
  // closes it on the right.
  const Rect& end = EditCanvas::kEndPiece;
  Field(picture, {0, 0, end.left - 2, b.height}, true, false);
  Field(picture, end, false, true);
  picture.Fill(EditCanvas::kCaret, kCaretColour);
  Outline(picture, EditCanvas::kMeterFrame, kFieldEdge);
  picture.Fill(EditCanvas::kMeterTrack, kMeterTrackColour);
  const int barWidth = b.width - EditCanvas::kMeterBarX;
  int row = 0;
  for (const platform::Pixel colour : kBandColours) {
    picture.Fill(Rect::FromSize(EditCanvas::kMeterBarX, row, barWidth, 1), colour);
    row += 2;
  }
  return picture;
}

}  // namespace sampledata
