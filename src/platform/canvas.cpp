#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {

void Canvas::Plot(int x, int y, Pixel pixel) {
  surface_->SetPixel(x, y, pixel);
}

void Canvas::SetPixel(int x, int y, Colour colour) {
  if (surface_ != nullptr) Plot(x, y, ColourToPixel(colour));
}

void Canvas::FillRect(const Rect& rect) {
  if (surface_ == nullptr || rect.IsEmpty() || brush_.style == BrushStyle::Clear) return;
  const Pixel pixel = ColourToPixel(brush_.colour);
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) Plot(x, y, pixel);
}

void Canvas::LineTo(int x, int y) {
  const Point from = penPosition_;
  penPosition_ = {x, y};
  if (surface_ == nullptr || pen_.style == PenStyle::Clear) return;
  const Pixel pixel = ColourToPixel(pen_.colour);
  // Bresenham from the start point, stopping one step before the end point.
  const int dx = std::abs(x - from.x);
  const int dy = -std::abs(y - from.y);
  const int stepX = from.x < x ? 1 : -1;
  const int stepY = from.y < y ? 1 : -1;
  int error = dx + dy;
  int px = from.x;
  int py = from.y;
  while (px != x || py != y) {
    Plot(px, py, pixel);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      px += stepX;
    }
    if (twice <= dx) {
      error += dx;
      py += stepY;
    }
  }
}

void Canvas::Polyline(std::initializer_list<Point> points) {
  if (points.size() == 0) return;
  const Point keep = penPosition_;
  MoveTo(points.begin()->x, points.begin()->y);
  for (auto it = points.begin() + 1; it != points.end(); ++it) LineTo(it->x, it->y);
  penPosition_ = keep;
}

void Canvas::RoundRect(const Rect& rect, int cornerWidth, int cornerHeight) {
  if (surface_ == nullptr || rect.IsEmpty()) return;
  const int width = rect.Width();
  const int height = rect.Height();
  const double rx = std::clamp(cornerWidth, 0, width) / 2.0;
  const double ry = std::clamp(cornerHeight, 0, height) / 2.0;

  // How far each row's span starts inside the left (and ends inside the
  // right) edge. Each corner is a quarter of an ellipse centred rx, ry pixels
  // in from the edges; a pixel belongs to the shape when its centre lies
  // within half a pixel of that ellipse, which gives the same arcs as a
  // midpoint circle.
  std::vector<int> inset(static_cast<std::size_t>(height), 0);
  for (int row = 0; row < height; ++row) {
    const double dy = ry - std::min(row, height - 1 - row);
    if (dy <= 0 || rx <= 0) continue;
    const double across = dy / (ry + 0.5);
    const double dx = (rx + 0.5) * std::sqrt(std::max(0.0, 1.0 - across * across));
    inset[row] = std::max(0, static_cast<int>(std::ceil(rx - dx)));
  }

  const bool fill = brush_.style == BrushStyle::Solid;
  const bool outline = pen_.style == PenStyle::Solid;
  const Pixel brushPixel = ColourToPixel(brush_.colour);
  const Pixel penPixel = ColourToPixel(pen_.colour);
  for (int row = 0; row < height; ++row) {
    const int y = rect.top + row;
    const int first = rect.left + inset[row];
    const int last = rect.right - 1 - inset[row];
    // A pixel is on the outline when a neighbour left, right, above or below
    // lies outside the shape.
    const int above = row > 0 ? inset[row - 1] : width;
    const int below = row + 1 < height ? inset[row + 1] : width;
    const int open = std::max(above, below);  // columns from each side with a neighbour outside
    for (int x = first; x <= last; ++x) {
      const int fromSide = std::min(x - rect.left, rect.right - 1 - x);
      const bool edge = x == first || x == last || fromSide < open;
      if (edge && outline)
        Plot(x, y, penPixel);
      else if (fill)
        Plot(x, y, brushPixel);
    }
  }
}

}  // namespace platform
