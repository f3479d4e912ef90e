#pragma once

#include <string>
#include <vector>

#include "core/file_controller.h"
#include "sampledata/sample_folder.h"

namespace sampledata {

// Made-up words of the sample word-filter list, so that the filter has
// something to find.
inline const std::vector<std::string> kSampleFilterWords = {"blorf", "snarkle", "zibbit"};

// The data files that are not texts: 1 and 2 (checked at start-up, never
// read), 3 (the word-filter list, stored as the client reads it) and 13 (the
// captcha data). 1 and 2 are placeholders until a writer of their own
// format replaces them here.
void WriteDataFiles(const SampleFolder& folder, const core::FileController& files);

}  // namespace sampledata
