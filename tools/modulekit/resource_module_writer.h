#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace modulekit {

// Writes a resource-only 32-bit PE module (a graphics file) holding bitmap
// resources by integer id, laid out as a linker lays out a resource-only
// library: headers, then one ".rsrc" section with the resource tree (type
// RT_BITMAP, the ids in ascending order, one language each) and the bitmaps.
class ResourceModuleWriter {
 public:
  // File offsets of the parts of a built module, for tests that break one.
  struct Layout {
    std::uint64_t headersEnd = 0;            // the end of the section table
    std::uint64_t sectionHeader = 0;         // the ".rsrc" section's header
    std::uint64_t resourceSection = 0;       // the root directory
    std::vector<std::uint64_t> nameEntries;  // per bitmap in id order: the id entry
    std::vector<std::uint64_t> dataEntries;  // per bitmap: its data entry (address, size)
    std::vector<std::uint64_t> bitmaps;      // per bitmap: its bytes
  };

  // A later bitmap of the same id replaces the earlier one.
  void AddBitmap(std::uint32_t id, std::vector<std::uint8_t> dib);
  std::vector<std::uint8_t> Build(Layout* layout = nullptr) const;
  bool Write(const std::filesystem::path& path) const;

 private:
  std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> bitmaps_;
};

}  // namespace modulekit
