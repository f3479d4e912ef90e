/*
 * Unmaps a MappedFile's pages when it is destroyed or is move-assigned over.
 */
#include "platform/mapped_file.h"

#include <sys/mman.h>

namespace platform {

MappedFile::~MappedFile() {
  if (bytes_ != nullptr) munmap(const_cast<void*>(bytes_), size_);
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    // The old mapping moves into this local, which unmaps it when the block ends.
    MappedFile gone(std::move(*this));
    bytes_ = std::exchange(other.bytes_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

}  // namespace platform
