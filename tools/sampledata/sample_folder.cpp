/*
 * Writes one sample file below the root, creating missing parent folders first; a folder or write
 * failure becomes a std::runtime_error naming the full target path.
 */
#include "sampledata/sample_folder.h"

#include <stdexcept>
#include <system_error>

#include "platform/atomic_file.h"

namespace sampledata {

void SampleFolder::Write(const std::filesystem::path& relative, std::string_view bytes) const {
  const std::filesystem::path target = root_ / relative;
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  if (error || !platform::WriteFileAtomically(target, bytes))
    throw std::runtime_error("cannot write " + target.string());
}

}  // namespace sampledata
