#pragma once

#include <filesystem>

#include "support/build_paths.h"

namespace test_support {

// Copies the sample data set into folder (made if missing), for a test that
// changes it. ctest writes the set once per build (fixture SampleDataSet);
// writing it anew in every test took minutes each under the sanitizers on a
// loaded machine.
inline void CopySampleDataSet(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::filesystem::copy(QUARVEL_SAMPLE_SET, folder,
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
}

}  // namespace test_support
