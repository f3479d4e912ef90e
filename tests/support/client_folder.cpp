/*
 * Builds a FileController only to read its list of required files, and writes a one-byte file at
 * each listed path, creating any parent folders.
 */
#include "support/client_folder.h"

#include <fstream>

#include "core/file_controller.h"
#include "platform/random_source.h"

namespace test_support {

void WriteRequiredFiles(const std::filesystem::path& folder) {
  // The fixed seed only satisfies the FileController constructor; the random source is not
  // otherwise used here.
  platform::SeededRandom random(1);
  const core::FileController files(random);
  for (const auto& entry : files.RequiredFiles()) {
    for (const auto& path : entry.paths) {
      const std::filesystem::path full = folder / path;
      if (full.has_parent_path()) std::filesystem::create_directories(full.parent_path());
      // An existing file at that path is overwritten.
      std::ofstream(full) << "x";
    }
  }
}

}  // namespace test_support
