#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace test_support {

// Every bitmap of a test module is filled with a colour of its own number.
inline platform::Pixel ColourOf(std::int64_t resource) {
  return static_cast<platform::Pixel>(0x101010 + resource * 0x010203);
}

// A graphics module of plain bitmaps: (resource, size) pairs.
inline std::string ColourModule(
    const std::vector<std::pair<std::int64_t, platform::Size>>& bitmaps) {
  modulekit::ResourceModuleWriter writer;
  for (const auto& [resource, size] : bitmaps) {
    platform::Surface picture(size.width, size.height);
    picture.Clear(ColourOf(resource));
    writer.AddBitmap(static_cast<std::uint32_t>(resource), modulekit::EncodeDib(picture, {24}));
  }
  const std::vector<std::uint8_t> bytes = writer.Build();
  return {bytes.begin(), bytes.end()};
}

}  // namespace test_support
