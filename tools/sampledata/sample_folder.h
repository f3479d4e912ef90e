#pragma once

#include <filesystem>
#include <string_view>

namespace sampledata {

// The folder the sample data set is written into.
class SampleFolder {
 public:
  explicit SampleFolder(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }

  // Writes a file below the folder, making the folders on the way; throws
  // std::runtime_error naming the file when that fails.
  void Write(const std::filesystem::path& relative, std::string_view bytes) const;

 private:
  std::filesystem::path root_;
};

}  // namespace sampledata
