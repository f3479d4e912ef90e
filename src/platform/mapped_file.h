#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace platform {

// A regular file's bytes mapped read-only (MapWholeFile makes one): only the
// pages read take memory, and those are the system's cached pages of the
// file, given back whenever it needs them; no descriptor stays open.
class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const void* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
  ~MappedFile();
  MappedFile(MappedFile&& other) noexcept
      : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  MappedFile& operator=(MappedFile&& other) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // Empty for an empty file.
  std::string_view Bytes() const { return {static_cast<const char*>(bytes_), size_}; }

 private:
  const void* bytes_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace platform
