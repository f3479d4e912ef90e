#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/geometry.h"
#include "platform/keyed_sprite.h"
#include "platform/resource_module.h"
#include "platform/surface.h"

namespace graphics {

// One character's drawing object: the composed sprite strips, the face strip
// and the head-label surface. Each listed character record owns one; the
// composition draws into it and the character drawing reads it.
//
// A strip holds eleven 68x84 frames: 0 standing, 1 to 4 walking, 5 and 6
// melee attack, 7 casting, 8 on a chair, 9 on the floor, 10 ranged attack.
// The composition places parts as on frames side by side (frame n from
// x = 68 n on), where a part that passes its frame's edge goes on in the next
// frame; the strip surfaces keep the frames one under another, so that each
// frame's pixels lie together in memory: drawing a frame then touches a few
// pages, however many characters are drawn, and the frames of poses never
// composed are never touched. The front strip serves directions 0 and 3, the
// back strip 1 and 2. The face strip holds eleven 13x14 faces side by side.
class PlayerResources {
 public:
  static constexpr int kFrameWidth = 68;
  static constexpr int kFrameHeight = 84;
  static constexpr int kFrameCount = 11;
  static constexpr int kFaceWidth = 13;
  static constexpr int kFaceHeight = 14;
  static constexpr int kLabelWidth = 240;
  static constexpr int kLabelHeight = 26;
  enum Strip { kFront, kBack };

  static constexpr platform::Size kStripSize{kFrameWidth, kFrameHeight * kFrameCount};

  static constexpr platform::Rect StripFrameRect(int n) {
    return {0, kFrameHeight * n, kFrameWidth, kFrameHeight * n + kFrameHeight};
  }
  static constexpr platform::Rect FaceFrameRect(int n) {
    return {kFaceWidth * n, 0, kFaceWidth * n + kFaceWidth, kFaceHeight};
  }

  virtual ~PlayerResources() = default;

  // Both strips black; the face strip and the label are kept.
  virtual void ClearStrips() = 0;
  // Draws a part bitmap into a strip frame at (x, y) of the frame, with black
  // as its transparent colour, clipped to the frames side by side; the
  // bitmap's size, or (-1, -1) when it cannot be had or drawn.
  virtual platform::Size CopyPart(Strip strip, int frame, int x, int y,
                                  const platform::ResourceModule* module, std::int64_t bitmap) = 0;
  // The same with the colour of the bitmap's pixel (1, 32) as transparent
  // colour, as hats are drawn.
  virtual platform::Size CopyHat(Strip strip, int frame, int x, int y,
                                 const platform::ResourceModule* module, std::int64_t bitmap) = 0;
  // A keyed copy of a sheet cell into a strip frame at (x, y) of the frame;
  // false, and nothing drawn, when the cell does not lie wholly inside the
  // sheet or the frames side by side.
  virtual bool BlitBody(Strip strip, int frame, int x, int y, const platform::Surface& sheet,
                        const platform::Rect& cell) = 0;
  // The face strip: the face row of the sheet copied as it is, then the
  // buffer keyed onto each of the eleven faces.
  virtual void ComposeFaces(const platform::Surface& sheet, const platform::Rect& row,
                            const platform::Surface& buffer) = 0;

  // Clears the head-label surface and draws the text on it in the colour of
  // the kind (0 white, 1 grey, 2 light grey, 3 and 4 tan, 5 pale yellow,
  // 6 cream).
  virtual void RenderHeadLabel(const std::string& text, std::int32_t colourKind) = 0;

  virtual const platform::Surface& StripSurface(Strip strip) const = 0;
  virtual const platform::Surface& FaceStrip() const = 0;
  virtual const platform::Surface& HeadLabel() const = 0;
  // (0, 0, label width, label height) of the last rendering.
  virtual platform::Rect HeadLabelRect() const = 0;

  // Frame n of a strip as a keyed sprite, which the map view draws: made
  // when first asked for, and again once the strip has been drawn on since.
  // A frame outside the strip is an empty sprite, which draws nothing.
  const platform::KeyedSprite& KeyedStripFrame(Strip strip, int n) const;

 private:
  struct KeyedFrame {
    platform::KeyedSprite sprite;
    // The strip it was made from, as it was then.
    const platform::Surface* strip = nullptr;
    std::uint64_t generation = 0;
  };
  // Made on first drawing, hence mutable.
  mutable std::array<std::array<KeyedFrame, kFrameCount>, 2> keyedFrames_;
};

}  // namespace graphics
