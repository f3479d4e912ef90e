#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/surface.h"
#include "support/build_paths.h"

namespace test_support {

// Golden pictures kept as checksums of their pixels, one "name checksum"
// line each in a text file of the source tree. To look at the pictures or
// to renew the checksums after a deliberate change, run the test program
// with QUARVEL_UPDATE_GOLDENS=1: it rewrites the checksums and leaves the
// pictures as BMP files in the given folder of the build. A mismatch leaves
// the picture drawn there too.
class Goldens {
 public:
  static std::uint64_t Checksum(const platform::Surface& s) {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](std::uint32_t value) {
      for (int i = 0; i < 4; ++i) {
        hash ^= value >> (8 * i) & 0xFF;
        hash *= 1099511628211ull;
      }
    };
    mix(static_cast<std::uint32_t>(s.Width()));
    mix(static_cast<std::uint32_t>(s.Height()));
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) mix(s.GetPixel(x, y) & 0xFFFFFF);
    return hash;
  }

  // sums is relative to the source tree, pictures to the build tree.
  static ::testing::AssertionResult Matches(const std::string& sums, const std::string& pictures,
                                            const std::string& name, const platform::Surface& s) {
    namespace fs = std::filesystem;
    const fs::path file = fs::path(QUARVEL_SOURCE_DIR) / sums;
    const fs::path folder = fs::path(QUARVEL_BINARY_DIR) / pictures;
    std::map<std::string, std::string> known;
    {
      std::ifstream in(file);
      std::string key;
      std::string value;
      while (in >> key >> value) known[key] = value;
    }
    std::ostringstream actual;
    actual << std::hex << Checksum(s);
    fs::create_directories(folder);
    if (getenv("QUARVEL_UPDATE_GOLDENS") != nullptr) {
      known[name] = actual.str();
      std::ofstream out(file, std::ios::trunc);
      for (const auto& [key, value] : known) out << key << ' ' << value << '\n';
      s.SaveBmp(folder / (name + ".bmp"));
      return ::testing::AssertionSuccess();
    }
    if (known[name] == actual.str()) return ::testing::AssertionSuccess();
    s.SaveBmp(folder / (name + ".bmp"));
    return ::testing::AssertionFailure()
           << name << " drew checksum " << actual.str() << ", golden " << known[name]
           << "; the picture is in " << (folder / (name + ".bmp")).string();
  }
};

}  // namespace test_support
