#pragma once

#include <initializer_list>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace platform {

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

struct Pen {
  Colour colour = RgbColour(0, 0, 0);
  PenStyle style = PenStyle::Solid;
};

struct Brush {
  Colour colour = RgbColour(255, 255, 255);
  BrushStyle style = BrushStyle::Solid;
};

// Pen-and-brush drawing on a surface, standing in for a GDI canvas: lines,
// rounded and filled rectangles and single pixels, one pixel wide, never anti-aliased.
// Colours are given red-low (Colour) and written as pixels. Drawing is
// clipped to the surface; without an attached surface nothing is drawn.
class Canvas {
 public:
  void Attach(Surface& surface) { surface_ = &surface; }
  void Detach() { surface_ = nullptr; }
  bool HasSurface() const { return surface_ != nullptr; }

  const Pen& GetPen() const { return pen_; }
  void SetPen(const Pen& pen) { pen_ = pen; }
  const Brush& GetBrush() const { return brush_; }
  void SetBrush(const Brush& brush) { brush_ = brush; }

  Point PenPosition() const { return penPosition_; }
  void MoveTo(int x, int y) { penPosition_ = {x, y}; }
  // A line in the pen from the pen position to x, y; the end point itself is
  // not drawn, so joined lines draw every point once. The pen moves there.
  void LineTo(int x, int y);
  // Lines through the points in turn (the last point is not drawn).
  void Polyline(std::initializer_list<Point> points);
  // The rectangle from left, top to right - 1, bottom - 1 with corners
  // rounded as a cornerWidth x cornerHeight ellipse: filled with the brush,
  // outlined with the pen.
  void RoundRect(const Rect& rect, int cornerWidth, int cornerHeight);
  void SetPixel(int x, int y, Colour colour);
  // The rectangle from left, top to right - 1, bottom - 1 filled with the
  // brush, without an outline; nothing for a clear brush or an empty
  // rectangle.
  void FillRect(const Rect& rect);

 private:
  void Plot(int x, int y, Pixel pixel);

  Surface* surface_ = nullptr;
  Pen pen_;
  Brush brush_;
  Point penPosition_;
};

}  // namespace platform
