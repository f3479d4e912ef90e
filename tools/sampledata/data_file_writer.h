#pragma once

#include "core/file_controller.h"
#include "sampledata/sample_folder.h"

namespace sampledata {

// The data files that are not texts: 1 and 2 (checked at start-up, never
// read), 3 (the word-filter list) and 13 (the captcha data). Each is a
// placeholder until a writer of its own format replaces it here.
void WriteDataFiles(const SampleFolder& folder, const core::FileController& files);

}  // namespace sampledata
