#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/file_controller.h"
#include "platform/geometry.h"
#include "platform/surface.h"
#include "sampledata/sample_folder.h"

namespace sampledata {

inline constexpr int kGraphicsFileCount = 26;
// The bitmap every placeholder module holds.
inline constexpr std::uint32_t kPlaceholderBitmapId = 101;

// A bitmap that a loader of the client reads: graphics file, resource number
// and the size its reader expects. Each loader adds the bitmaps it asks for to
// SampleBitmaps(); the sample set draws a placeholder for every one, and a
// test runs the loaders over the set.
struct SampleBitmap {
  int file;
  std::uint32_t resource;
  int width;
  int height;
  // A sheet of cells gets a framed block per cell, its second column (the
  // hovered looks) lighter; 0 for one block.
  int cellWidth = 0;
  int cellHeight = 0;
  // False for the frames of an animation, which are all alike: the client
  // writes on every one.
  bool hoverColumn = true;
};

// Every (file, resource) pair the client's loaders ask for.
const std::vector<SampleBitmap>& SampleBitmaps();

// A word that a placeholder picture shows, so that a person who starts the
// client on the sample set can read what each button, screen and piece is.
struct SampleWord {
  enum Look {
    kOnPicture,  // the word alone, on what is drawn there
    kBlock,      // a framed block of its own, in the picture's colour
    kLitBlock,   // the same, lighter: a hovered look
  };
  // Where the word stands in the bitmap, centred; an empty place is the
  // picture's top line, for the word that names the whole picture.
  platform::Rect place;
  std::string text;
  Look look = kOnPicture;
  // The largest scale of the font; a word that does not fit is drawn smaller.
  int largestScale = 2;
  // A block's colour of its own (a swatch, a backdrop); 0 for the picture's.
  platform::Pixel fill = 0;
};

struct SampleBitmapWords {
  int file;
  std::uint32_t resource;
  std::vector<SampleWord> words;
};

// The words of the pictures (a bitmap listed in SampleBitmaps but not here
// shows its cell numbers, or its file and resource numbers).
const std::vector<SampleBitmapWords>& SampleWords();

// A line of a word as a placeholder picture shows it: the rectangle of its
// letters, at their scale, and the place inside which the word has to stay
// whole.
struct WrittenLine {
  std::string text;
  platform::Rect letters;
  platform::Rect place;
  int scale = 1;
};

// The lines of words a bitmap's placeholder shows; none where the sample set
// draws the bitmap as what it shows (characters, NPCs, ground tiles, effects).
std::vector<WrittenLine> WrittenLines(const SampleBitmap& b);

// The pictures drawn on black, the colour key, instead of as framed blocks:
// the tile cursors, which lie over the ground.
bool DrawnOnKey(int file, std::uint32_t resource);

// The ink a word is written in on a colour: white or, where that stands out
// more, the darkest grey there is (never black, the colour key of keyed
// bitmaps). One of the two reaches a contrast of 4.5:1 on any colour.
inline constexpr platform::Pixel kLightInk = 0xFFFFFF;
inline constexpr platform::Pixel kDarkInk = 0x010101;
platform::Pixel SampleInk(platform::Pixel under);

// The relative luminance of a colour (0 black to 1 white) and the contrast
// ratio of two colours (1 to 21), as readability is measured.
double RelativeLuminance(platform::Pixel pixel);
double ContrastRatio(platform::Pixel a, platform::Pixel b);

// A module with the placeholder pictures of a graphics file (SampleBitmaps):
// framed blocks in the given colour (a sheet's cells each a block) with their
// words (SampleWords). The files differ in how their bitmaps are stored
// (colour table, run-length coding, 24 bits), as the modules of a real game do.
std::string PlaceholderModule(int fileNumber, std::uint32_t colour);

// Graphics modules 1 to 26.
void WriteGraphics(const SampleFolder& folder, const core::FileController& files);

}  // namespace sampledata
