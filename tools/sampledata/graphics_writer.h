#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/file_controller.h"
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
};

// Every (file, resource) pair the client's loaders ask for.
const std::vector<SampleBitmap>& SampleBitmaps();

// A module with the placeholder pictures of a graphics file (SampleBitmaps):
// framed blocks in the given colour, with the file number shown as a row of
// marks (and a sheet's cells, each with its row's number of marks). The files differ in how their
// bitmaps are stored (colour table, run-length coding, 24 bits), as the modules of a real game do.
std::string PlaceholderModule(int fileNumber, std::uint32_t colour);

// Graphics modules 1 to 26.
void WriteGraphics(const SampleFolder& folder, const core::FileController& files);

}  // namespace sampledata
