#include "graphics/gfx_transfers.h"

#include <algorithm>
#include <utility>

#include "core/config.h"
#include "platform/colour.h"
#include "platform/keyed_row.h"

namespace graphics {

namespace {

using platform::Pixel;
using platform::Surface;

// Copies from onto to with from's top-left corner at x, y, clipped to the
// clip rectangle and to to (as GDI clips to its device context), leaving out
// the skipped colour.
void CopyClipped(Surface& to, const platform::Rect& clip, int x, int y, const Surface& from,
                 std::optional<Pixel> skip) {
  const int left = std::max({0, -x, clip.left - x});
  const int top = std::max({0, -y, clip.top - y});
  const int right = std::min({from.Width(), to.Width() - x, clip.right - x});
  const int bottom = std::min({from.Height(), to.Height() - y, clip.bottom - y});
  if (left >= right) return;
  for (int row = top; row < bottom; ++row) {
    const Pixel* source = from.Row(row) + left;
    Pixel* target = to.Row(y + row) + x + left;
    if (!skip) {
      std::copy(source, source + (right - left), target);
      continue;
    }
    platform::KeyedRow(source, target, right - left, [](auto s, auto) { return s; }, *skip);
  }
}

}  // namespace

GfxTransfers::GfxTransfers(const core::Config& config) : config_(config) {}

bool GfxTransfers::LoadBitmap(const platform::ResourceModule* module, std::int64_t id) {
  width_ = 0;
  height_ = 0;
  // One bitmap after another decodes into the same memory.
  if (!module || !module->LoadBitmapInto(id, bitmap_)) {
    width_ = -1;
    height_ = -1;
    loaded_ = false;
    return false;
  }
  transparent_.reset();
  width_ = bitmap_.Width();
  height_ = bitmap_.Height();
  loaded_ = true;
  return true;
}

void GfxTransfers::PickTransparentColour(int x, int y) {
  if (width_ < x || height_ < y) return;
  // A point just outside the bitmap reads as GDI's invalid colour, all bits
  // set, so it picks white.
  const std::uint32_t colour =
      bitmap_.Bounds().Contains({x, y}) ? bitmap_.GetPixel(x, y) : 0xFFFFFFFFu;
  pickedRed_ = static_cast<std::uint8_t>(colour >> 16);
  pickedGreen_ = static_cast<std::uint8_t>(colour >> 8);
  pickedBlue_ = static_cast<std::uint8_t>(colour);
  SetTransparentColour(platform::RgbColour(pickedRed_, pickedGreen_, pickedBlue_));
}

void GfxTransfers::SetTransparentColour(std::uint32_t colour) {
  transparent_ = platform::ColourToPixel(colour & 0xFFFFFF);
}

bool GfxTransfers::CreateSurface(Surface& surface, int width, int height) {
  surface = Surface(width, height);
  return !surface.IsEmpty();
}

bool GfxTransfers::BeginDraw(Surface& surface) {
  if (!loaded_) return false;
  if (surface.IsEmpty()) {
    drawing_ = false;
    target_ = nullptr;
    byBlockTransfer_ = false;
    return false;
  }
  target_ = &surface;
  byBlockTransfer_ = config_.GetBlockTransfer();
  drawing_ = true;
  return true;
}

bool GfxTransfers::Draw(Surface& surface) {
  return DrawAt(surface, 0, 0);
}

bool GfxTransfers::DrawAt(Surface& surface, int x, int y) {
  return drawing_ && DrawAt(surface, x, y, target_->Bounds());
}

bool GfxTransfers::DrawAt(Surface& /*surface*/, int x, int y, const platform::Rect& clip) {
  if (!loaded_ || width_ <= 0 || !drawing_) return false;
  // Both paths give these pixels: the block transfers' round trip through a
  // scratch copy of the area under the bitmap (the bitmap keyed onto it, the
  // scratch copied back, clipped) leaves every pixel as one keyed copy does.
  CopyClipped(*target_, clip, x, y, bitmap_, transparent_);
  return true;
}

void GfxTransfers::SetPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  if (!loaded_ || width_ <= 0 || !drawing_) return;
  target_->SetPixel(x, y, platform::ColourToPixel(platform::RgbColour(red, green, blue)));
}

bool GfxTransfers::LoadInto(Surface& surface, const platform::ResourceModule* module,
                           std::int64_t id) {
  if (!LoadBitmap(module, id) || !BeginDraw(surface)) return false;
  if (bitmap_.Width() == surface.Width() && bitmap_.Height() == surface.Height()) {
    // The bitmap covers the surface: its pixels become the surface's instead
    // of a copy. The surface's old memory is freed rather than kept for the
    // next bitmap: an idle menu that changes its background now and then
    // would otherwise hold a whole screen of it.
    surface = std::move(bitmap_);
  } else {
    Draw(surface);
  }
  EndDraw(surface);
  loaded_ = false;
  return true;
}

bool GfxTransfers::LoadAsSurface(Surface& surface, const platform::ResourceModule* module,
                                 std::int64_t id) {
  if (!LoadBitmap(module, id)) return false;
  surface = std::move(bitmap_);
  loaded_ = false;
  return true;
}

void GfxTransfers::FreeBitmap() {
  bitmap_ = Surface();
  loaded_ = false;
}

void GfxTransfers::EndDraw(Surface& /*surface*/) {
  if (!drawing_) return;
  target_ = nullptr;
  byBlockTransfer_ = false;
  drawing_ = false;
}

}  // namespace graphics
