/*
 * Checks the canvas's drawing on a small surface by turning the surface into rows of text and
 * comparing them with an expected picture. The fixture makes a surface of the asked size, attaches
 * the canvas to it, and sets a solid pen and brush. The tests cover lines, polylines, pixels,
 * rounded rectangles and filled rectangles: where each ends, how it is clipped to the surface, and
 * what a clear pen or brush does. Pixels no drawing has touched read 0 and show as dots.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

constexpr Colour kPenColour = RgbColour(0x10, 0x20, 0x30);
constexpr Colour kBrushColour = RgbColour(0xFF, 0xFF, 0xFF);

// The surface as rows of text: 'o' pen, '#' brush, '.' untouched, '?' other.
std::string Picture(const Surface& s) {
  std::string out;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      const Pixel p = s.GetPixel(x, y);
      out += p == ColourToPixel(kPenColour)     ? 'o'
             : p == ColourToPixel(kBrushColour) ? '#'
             : p == 0                           ? '.'
                                                : '?';
    }
    out += '\n';
  }
  return out;
}

class CanvasTest : public ::testing::Test {
 protected:
  void Use(int w, int h) {
    // The surface is replaced before the canvas attaches, so the canvas draws on the new one.
    surface_ = Surface(w, h);
    canvas_.Attach(surface_);
    canvas_.SetPen({kPenColour, PenStyle::Solid});
    canvas_.SetBrush({kBrushColour, BrushStyle::Solid});
  }
  Surface surface_;
  Canvas canvas_;
};

TEST_F(CanvasTest, LinesLeaveOutTheirEndPoint) {
  Use(6, 5);
  // Each line stops one step short: (0,0) to (4,0) colours x 0 to 3; the next starts at (4,0) and
  // stops above (4,4); (0,1) to (3,4) gives (0,1), (1,2), (2,3).
  canvas_.MoveTo(0, 0);
  canvas_.LineTo(4, 0);
  canvas_.LineTo(4, 4);
  canvas_.MoveTo(0, 1);
  canvas_.LineTo(3, 4);
  EXPECT_EQ(Picture(surface_),
            "ooooo.\n"
            "o...o.\n"
            ".o..o.\n"
            "..o.o.\n"
            "......\n");
  // The pen still ends at the last point given, although that point is not drawn.
  EXPECT_EQ(canvas_.PenPosition(), (Point{3, 4}));
}

TEST_F(CanvasTest, PolylineJoinsItsPointsAndClearPenDrawsNothing) {
  Use(7, 6);
  // The tail of a speech balloon.
  canvas_.Polyline({{1, 0}, {2, 3}, {3, 4}, {4, 3}, {5, 0}});
  EXPECT_EQ(Picture(surface_),
            ".o.....\n"
            ".o...o.\n"
            "..o.o..\n"
            "..o.o..\n"
            "...o...\n"
            ".......\n");
  canvas_.SetPen({RgbColour(1, 2, 3), PenStyle::Clear});
  canvas_.MoveTo(0, 5);
  canvas_.LineTo(6, 5);
  EXPECT_EQ(surface_.GetPixel(3, 5), 0u);
}

TEST_F(CanvasTest, LinesAndPixelsAreClippedToTheSurface) {
  Use(4, 4);
  canvas_.MoveTo(-10, -10);
  // Only the part of the diagonal from (0,0) to (3,3) lands on the surface.
  canvas_.LineTo(10, 10);
  // Outside the 4-wide surface, so nothing is written.
  canvas_.SetPixel(4, 0, kPenColour);
  canvas_.SetPixel(3, 0, RgbColour(0xAA, 0xBB, 0xCC));
  // The colour reads back with red in the top byte of the three, and it shows as '?' below.
  EXPECT_EQ(surface_.GetPixel(3, 0), 0xAABBCCu);
  EXPECT_EQ(Picture(surface_),
            "o..?\n"
            ".o..\n"
            "..o.\n"
            "...o\n");
}

TEST_F(CanvasTest, RoundRectFillsWithTheBrushAndOutlinesWithThePen) {
  Use(14, 9);
  // The outline takes columns 0 to 12 and rows 0 to 7: the right edge of 13 and the bottom edge of
  // 8 are left out.
  canvas_.RoundRect({0, 0, 13, 8}, 6, 6);
  EXPECT_EQ(Picture(surface_),
            "..ooooooooo...\n"
            ".o#########o..\n"
            "o###########o.\n"
            "o###########o.\n"
            "o###########o.\n"
            "o###########o.\n"
            ".o#########o..\n"
            "..ooooooooo...\n"
            "..............\n");
}

TEST_F(CanvasTest, HollowRoundRectIsOnlyItsOutline) {
  Use(12, 12);
  canvas_.SetBrush({kBrushColour, BrushStyle::Clear});
  canvas_.RoundRect({0, 0, 12, 12}, 10, 10);
  EXPECT_EQ(Picture(surface_),
            "...oooooo...\n"
            "..o......o..\n"
            ".o........o.\n"
            "o..........o\n"
            "o..........o\n"
            "o..........o\n"
            "o..........o\n"
            "o..........o\n"
            "o..........o\n"
            ".o........o.\n"
            "..o......o..\n"
            "...oooooo...\n");
}

TEST_F(CanvasTest, FillRectLeavesOutItsRightAndBottomAndIsClipped) {
  Use(6, 4);
  canvas_.FillRect({1, 1, 4, 3});
  // Clipped to the surface: it fills only columns 4 and 5 of rows 2 and 3.
  canvas_.FillRect({4, 2, 9, 9});
  // Zero width, since left equals right.
  canvas_.FillRect({2, 0, 2, 4});  // empty
  EXPECT_EQ(Picture(surface_),
            "......\n"
            ".###..\n"
            ".#####\n"
            "....##\n");
  canvas_.SetBrush({kPenColour, BrushStyle::Clear});
  canvas_.FillRect({0, 0, 6, 4});
  EXPECT_EQ(Picture(surface_).substr(0, 7), "......\n") << "a clear brush fills nothing";
}

TEST_F(CanvasTest, NothingIsDrawnWithoutASurface) {
  Use(3, 3);
  canvas_.Detach();
  canvas_.MoveTo(0, 0);
  canvas_.LineTo(3, 3);
  canvas_.RoundRect({0, 0, 3, 3}, 2, 2);
  canvas_.SetPixel(1, 1, kPenColour);
  canvas_.FillRect({0, 0, 3, 3});
  EXPECT_EQ(Picture(surface_), "...\n...\n...\n");
  // The drawing calls are ignored without a surface, but the pen still moves to where LineTo
  // ended.
  EXPECT_EQ(canvas_.PenPosition(), (Point{3, 3}));
}

}  // namespace
}  // namespace platform
