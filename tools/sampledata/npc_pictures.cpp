#include "sampledata/npc_pictures.h"

#include <algorithm>
#include <string>

#include "graphics/npc_graphics.h"
#include "sampledata/pixel_font.h"
#include "sampledata/table_writer.h"

namespace sampledata {

namespace {

using platform::Rect;

constexpr int kBitmapsPerGraphic = 18;

// Each frame's strip and place: bitmap b + i is frame kPlace[i] of the front
// (F) or back (B) strip.
struct Frame {
  char side;
  int place;
};
constexpr Frame kFrames[kBitmapsPerGraphic] = {
    {'F', 0}, {'F', 1}, {'B', 0}, {'B', 1}, {'F', 2}, {'F', 3}, {'F', 4}, {'F', 5}, {'B', 2},
    {'B', 3}, {'B', 4}, {'B', 5}, {'F', 6}, {'F', 7}, {'B', 6}, {'B', 7}, {'F', 8}, {'B', 8}};

// Sizes that put each head where the metrics table hangs the balloon, and
// colours dark enough for the white name that the client writes over an
// NPC's picture.
struct Figure {
  int graphic;
  platform::Size frame;
  platform::Pixel colour;
};
constexpr Figure kFigures[] = {
    {1, {40, 50}, 0x3D7F30},  {2, {44, 44}, 0xC05030},  {3, {40, 64}, 0x7F703D},
    {4, {80, 94}, 0x3060C0},  {5, {48, 80}, 0x8A6A3A},  {6, {48, 80}, 0xA04070},
    {7, {48, 80}, 0x607080},  {8, {64, 137}, 0x935EA1}, {9, {56, 88}, 0x506A30},
    {10, {48, 80}, 0x707078}, {11, {60, 93}, 0x404040}, {12, {48, 80}, 0x347C7C},
    {13, {44, 78}, 0x7A5A2A}, {85, {48, 80}, 0x9060A0},
};

const Figure* FigureOf(int graphic) {
  for (const Figure& figure : kFigures)
    if (figure.graphic == graphic) return &figure;
  return nullptr;
}

// The back strips' colour: seven tenths of the front's, darker still.
platform::Pixel Darker(platform::Pixel colour) {
  platform::Pixel darker = 0;
  for (int shift = 0; shift < 24; shift += 8) darker |= (colour >> shift & 0xFF) * 7 / 10 << shift;
  return darker;
}

void Write(platform::Surface& picture, int x, int y, const std::string& text, const Rect& clip,
           platform::Pixel under) {
  PixelFont::DrawText(picture, x, y, text, 1, SampleInk(under), clip);
}

}  // namespace

platform::Size NpcFrameSize(int graphic) {
  const Figure* figure = FigureOf(graphic);
  return figure ? figure->frame : platform::Size{};
}

std::vector<SampleBitmap> NpcBitmaps() {
  std::vector<SampleBitmap> bitmaps;
  std::vector<int> listed;
  for (const world::NpcValue& npc : SampleNpcs()) {
    const Figure* figure = FigureOf(npc.graphic);
    // NPCs of one graphic share its pictures.
    if (!figure || std::find(listed.begin(), listed.end(), npc.graphic) != listed.end()) continue;
    listed.push_back(npc.graphic);
    const std::int64_t b = graphics::NpcGraphics::FirstBitmap(npc.graphic);
    for (int i = 0; i < kBitmapsPerGraphic; ++i)
      bitmaps.push_back({graphics::NpcGraphics::kKind.file, static_cast<std::uint32_t>(b + i),
                         figure->frame.width, figure->frame.height});
  }
  return bitmaps;
}

std::optional<platform::Surface> NpcPicture(int file, std::uint32_t resource) {
  if (file != graphics::NpcGraphics::kKind.file || resource < 61) return std::nullopt;
  const auto factor = static_cast<std::uint32_t>(graphics::NpcGraphics::kKind.bitmapFactor);
  const int graphic = static_cast<int>((resource - 61) / factor);
  const int i = static_cast<int>((resource - 61) % factor);
  const Figure* figure = FigureOf(graphic);
  if (!figure || i >= kBitmapsPerGraphic) return std::nullopt;
  const Frame& frame = kFrames[i];
  const int w = figure->frame.width;
  const int h = figure->frame.height;
  platform::Surface picture(w, h);
  const platform::Pixel colour = frame.side == 'F' ? figure->colour : Darker(figure->colour);
  // The body: a framed block narrower than the frame, leaning the way the
  // figure looks (to the left on the front strips), so that a mirrored
  // frame shows.
  const Rect body{w / 6, 2, w - w / 6, h - 2};
  picture.Fill(body, 0xFFFFFF);
  picture.Fill({body.left + 1, body.top + 1, body.right - 1, body.bottom - 1}, colour);
  const Rect nose = Rect::FromSize(frame.side == 'F' ? 0 : w - w / 6, h / 4, w / 6, 4);
  picture.Fill(nose, 0xFFFFFF);
  // The graphic's number and the frame's, on one line at the body's foot:
  // the name tag that the pointer brings up hangs over its upper part.
  const Rect text{body.left + 2, body.top + 2, body.right - 2, body.bottom - 2};
  Write(picture, text.left, text.bottom - PixelFont::TextHeight(1),
        std::to_string(graphic) + frame.side + std::to_string(frame.place), text, colour);
  return picture;
}

}  // namespace sampledata
