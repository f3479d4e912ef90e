/*
 * Keeps the bank window's background in one holder surface loaded through the shared transfers;
 * Background and BackgroundRect read what the last LoadBackground put there.
 */
#pragma once

#include <cstdint>

#include "graphics/holder_surface.h"

namespace graphics {

class GfxTransfers;

// The bank window's background, blitted without colour key.
class BankGraphics {
 public:
  // Only a reference is kept, so the transfers must outlive this object.
  explicit BankGraphics(GfxTransfers& transfers) : transfers_(transfers) {}

  platform::Size LoadBackground(const platform::ResourceModule* module, std::int64_t resource) {
    return background_.Load(transfers_, module, resource);
  }
  const platform::Surface& Background() const { return background_.Surface(); }
  const platform::Rect& BackgroundRect() const { return background_.Rect(); }

 private:
  GfxTransfers& transfers_;
  HolderSurface background_;
};

}  // namespace graphics
