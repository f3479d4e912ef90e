#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/surface.h"

namespace platform {

// A resource-only 32-bit PE module (a graphics file) opened as data: its
// bitmap resources (type RT_BITMAP) by integer id. Opening reads the headers
// and the bitmap entries of the resource directory only; a bitmap's bytes are
// read from the file when it is asked for. Every offset of the file is
// checked: a module whose headers are cut or broken does not open, and a
// bitmap whose entry or bytes are broken is not found.
class ResourceModule {
 public:
  // Null when the file cannot be read or is not a 32-bit PE module.
  static std::unique_ptr<ResourceModule> Load(const std::filesystem::path& path);
  // The same over a module held in memory.
  static std::unique_ptr<ResourceModule> FromBytes(std::vector<std::uint8_t> bytes);

  ~ResourceModule();
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  // The packed bitmap (header, colour table, bits) of resource id, or nullopt.
  // Ids are whole numbers 0 to 65535, as in the resource directory; a larger
  // or negative id is never found (and never cut down to 16 bits).
  std::optional<std::vector<std::uint8_t>> BitmapBytes(std::int64_t id) const;
  // The bitmap of resource id decoded (DecodeDib), or nullopt.
  std::optional<Surface> LoadBitmap(std::int64_t id) const;
  // The same into out (DecodeDibInto); false, and out empty, for nullopt.
  bool LoadBitmapInto(std::int64_t id, Surface& out) const;

  // Where the bytes come from, and one bitmap of the directory.
  class Source;
  struct Entry {
    std::uint16_t id;
    std::uint64_t offset;  // in the file
    std::uint32_t size;
  };

 private:
  explicit ResourceModule(std::unique_ptr<Source> source);
  static std::unique_ptr<ResourceModule> Open(std::unique_ptr<Source> source);

  std::unique_ptr<Source> source_;
  std::vector<Entry> bitmaps_;  // sorted by id
};

}  // namespace platform
