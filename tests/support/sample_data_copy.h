#pragma once

#include <filesystem>

namespace test_support {

// Copies the sample data set into folder (made if missing). The build writes
// the set once (target sample_data_set); writing it anew in every test took
// seconds each under the sanitizers.
inline void CopySampleDataSet(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::filesystem::copy(QUARVEL_SAMPLE_SET, folder,
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
}

}  // namespace test_support
