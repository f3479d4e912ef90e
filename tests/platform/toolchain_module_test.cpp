/*
 * Builds a resource module from bitmaps of several bit depths and codings, then checks that each
 * one loads back with the same pixels. The helper returns an error text, and empty means the build
 * succeeded. Lookups take 16-bit ids, so a bitmap stored under a larger id cannot be reached.
 */
#include "support/toolchain_module.h"

#include <gtest/gtest.h>

#include "platform/resource_module.h"
#include "support/temp_folder.h"
#include "support/test_pictures.h"

namespace platform {
namespace {

using modulekit::DibCoding;
using test_support::ToolchainBitmap;
using testpictures::Colours;
using testpictures::Picture;
using testpictures::SamePixels;

TEST(ToolchainModuleTest, BitmapsOfALinkedModuleReadBackPixelForPixel) {
  test_support::TempFolder folder;
  const std::vector<ToolchainBitmap> bitmaps = {
      {101, Picture(31, 17, Colours(200)), {8}},
      {1234, Picture(7, 5, Colours(30)), {24}},  // rows padded by 3 bytes
      {1002, Picture(27, 6, Colours(13)), {4, DibCoding::RunLength}},
      {1003,
       Picture(5, 4, Colours(12, 5, 6, 5)),
       {16, DibCoding::Bitfields, true, {0xF800, 0x07E0, 0x001F}}},
      {65535, Picture(19, 3, Colours(2)), {1}},
      // windres keeps the whole 32-bit id; a lookup never reaches it.
      {70000, Picture(3, 3, Colours(5)), {24}},
  };
  const std::filesystem::path module = folder.Path() / "module.qgf";
  // An empty string means the module was built; any other text is the build's error.
  ASSERT_EQ(test_support::BuildToolchainModule(module, bitmaps), "");

  const std::unique_ptr<ResourceModule> loaded = ResourceModule::Load(module);
  ASSERT_NE(loaded, nullptr);
  for (const ToolchainBitmap& b : bitmaps) {
    SCOPED_TRACE(b.id);
    const std::optional<Surface> bitmap = loaded->LoadBitmap(b.id);
    // 70000 & 0xFFFF is 4464. Neither the full id nor that truncated id finds the bitmap.
    if (b.id > 0xFFFF) {
      EXPECT_FALSE(bitmap.has_value());
      EXPECT_FALSE(loaded->LoadBitmap(b.id & 0xFFFF).has_value());
      continue;
    }
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_TRUE(SamePixels(b.picture, *bitmap));
  }
}

}  // namespace
}  // namespace platform
