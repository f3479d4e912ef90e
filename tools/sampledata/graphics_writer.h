#pragma once

#include <cstdint>
#include <string>

#include "core/file_controller.h"
#include "sampledata/sample_folder.h"

namespace sampledata {

inline constexpr int kGraphicsFileCount = 26;
// The bitmap every placeholder module holds.
inline constexpr std::uint32_t kPlaceholderBitmapId = 101;

// A module with one placeholder picture: a framed block in the given colour,
// with the file number shown as a row of marks.
std::string PlaceholderModule(int fileNumber, std::uint32_t colour);

// Graphics modules 1 to 26.
void WriteGraphics(const SampleFolder& folder, const core::FileController& files);

}  // namespace sampledata
