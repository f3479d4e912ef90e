#pragma once

#include "graphics/fonts.h"
#include "graphics/gfx_transfers.h"
#include "graphics/player_resources.h"

namespace graphics {

// The character's strips, face strip and head label as surfaces. Part
// bitmaps go through the bitmap copier (clipped to the strip like a canvas
// draw); sheet cells are keyed block copies, all-or-nothing.
class SurfacePlayerResources final : public PlayerResources {
 public:
  SurfacePlayerResources(GfxTransfers& transfers, Fonts& fonts);

  void ClearStrips() override;
  platform::Size CopyPart(Strip strip, int frame, int x, int y,
                          const platform::ResourceModule* module, std::int64_t bitmap) override;
  platform::Size CopyHat(Strip strip, int frame, int x, int y,
                         const platform::ResourceModule* module, std::int64_t bitmap) override;
  bool BlitBody(Strip strip, int frame, int x, int y, const platform::Surface& sheet,
                const platform::Rect& cell) override;
  void ComposeFaces(const platform::Surface& sheet, const platform::Rect& row,
                    const platform::Surface& buffer) override;
  void RenderHeadLabel(const std::string& text, std::int32_t colourKind) override;

  const platform::Surface& StripSurface(Strip strip) const override { return strips_[strip]; }
  const platform::Surface& FaceStrip() const override { return faces_; }
  const platform::Surface& HeadLabel() const override { return label_; }
  platform::Rect HeadLabelRect() const override { return labelRect_; }

 private:
  platform::Size Copy(Strip strip, int frame, int x, int y, const platform::ResourceModule* module,
                      std::int64_t bitmap, bool pickedKey);

  GfxTransfers& transfers_;
  Fonts& fonts_;
  platform::Surface strips_[2];
  platform::Surface faces_;
  platform::Surface label_;
  platform::Rect labelRect_;
  // Nothing drawn on the strips since they were made or cleared: a clear
  // then has nothing to do. New strips cost no memory until drawn on, so a
  // character's first composing does not write half a megabyte of black.
  bool stripsBlank_ = true;
};

}  // namespace graphics
