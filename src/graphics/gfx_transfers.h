#pragma once

#include <cstdint>
#include <optional>

#include "platform/resource_module.h"
#include "platform/surface.h"

namespace core {
class Config;
}

namespace graphics {

// The one bitmap copier: takes a bitmap out of a graphics module and draws
// it into a surface. Every loader follows the same order: LoadBitmap,
// CreateSurface when the surface is sized to the bitmap, BeginDraw, Draw,
// DrawAt or SetPixel any number of times, EndDraw.
//
// Drawing goes one of two ways, chosen by the setting BLOCKTRANSFER when a
// drawing begins (BeginDraw) (the main window switches it on after repeated failed
// blits): like a canvas draw of the bitmap, or by block transfers from a
// memory copy of the bitmap. Both leave the same pixels: the bitmap clipped
// to the surface, without its transparent colour when transparency is on.
class GfxTransfers {
 public:
  explicit GfxTransfers(const core::Config& config);

  // Loads bitmap id of the module (null: no module). False, and width and
  // height -1, when it cannot be had. A loaded bitmap has no transparency.
  bool LoadBitmap(const platform::ResourceModule* module, std::int64_t id);
  // Takes the bitmap's colour at x, y as its transparent colour, unless the
  // bitmap is narrower than x or lower than y.
  void PickTransparentColour(int x, int y);
  // colour is red | green << 8 | blue << 16; switches transparency on.
  void SetTransparentColour(std::uint32_t colour);
  // Makes the surface anew at width x height; false when it cannot be made
  // (a size of 0 or less leaves it empty).
  bool CreateSurface(platform::Surface& surface, int width, int height);
  // Opens the surface for drawing; false when nothing is loaded or the
  // surface cannot be drawn into (it has not been made).
  bool BeginDraw(platform::Surface& surface);
  bool Draw(platform::Surface& surface);
  // Draws the bitmap with its top-left corner at x, y into the surface that
  // BeginDraw opened (the argument is not used, as the old interface had it).
  // False when nothing is loaded or opened, or the bitmap's width is 0.
  bool DrawAt(platform::Surface& surface, int x, int y);
  // The same, drawing only inside clip, a rectangle of the open surface.
  bool DrawAt(platform::Surface& surface, int x, int y, const platform::Rect& clip);
  void SetPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  void EndDraw(platform::Surface& surface);
  // Draws bitmap id of the module at 0, 0 into a surface made beforehand at
  // its fixed size; false, and the surface as it was, when the bitmap cannot
  // be had or the surface drawn into. The bitmap goes into the surface and is
  // not kept loaded; Width and Height still give its size.
  bool LoadInto(platform::Surface& surface, const platform::ResourceModule* module,
                std::int64_t id);
  // Makes the surface bitmap id of the module, at the bitmap's size, without
  // a copy; false, and the surface as it was, when the bitmap cannot be had.
  // Like LoadInto, keeps nothing loaded.
  bool LoadAsSurface(platform::Surface& surface, const platform::ResourceModule* module,
                     std::int64_t id);

  // Frees the memory bitmaps decode into, kept from one load to the next so
  // that a burst of loads does not allocate it for each: once the burst is
  // over. Nothing stays loaded.
  void FreeBitmap();

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsLoaded() const { return loaded_; }
  bool IsDrawing() const { return drawing_; }
  // Whether the open drawing goes by block transfers.
  bool DrawsByBlockTransfer() const { return drawing_ && byBlockTransfer_; }
  std::uint8_t PickedRed() const { return pickedRed_; }
  std::uint8_t PickedGreen() const { return pickedGreen_; }
  std::uint8_t PickedBlue() const { return pickedBlue_; }

 private:
  const core::Config& config_;
  int width_ = -1;
  int height_ = -1;
  std::uint8_t pickedRed_ = 0;
  std::uint8_t pickedGreen_ = 0;
  std::uint8_t pickedBlue_ = 0;
  bool loaded_ = false;
  bool drawing_ = false;
  platform::Surface bitmap_;
  std::optional<platform::Pixel> transparent_;  // the bitmap's transparent colour, when on
  platform::Surface* target_ = nullptr;         // the surface opened by BeginDraw
  // The path of the open drawing, fixed when it begins: the memory copy of
  // the bitmap that block transfers read from exists only from BeginDraw on.
  bool byBlockTransfer_ = false;
};

}  // namespace graphics
