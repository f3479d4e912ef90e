/*
 * Tests ResourceModule, which opens a module image from a file or a byte vector and finds bitmaps
 * by numeric id. The fixture builds one image with ResourceModuleWriter from four DIBs and keeps
 * the writer's Layout of offsets. Tests then cut or patch the bytes at known places through Put
 * and Get. The checks cover lookup by full id, refusing things that are not modules, and that
 * truncated or corrupted resource trees lose single bitmaps without failing the whole load.
 */
#include "platform/resource_module.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "support/temp_folder.h"
#include "support/test_pictures.h"

namespace platform {
namespace {

using modulekit::DibCoding;
using modulekit::EncodeDib;
using modulekit::ResourceModuleWriter;
using testpictures::Colours;
using testpictures::Picture;
using testpictures::SamePixels;

class ResourceModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eight_ = Picture(9, 4, Colours(50));
    wide_ = Picture(7, 3, Colours(20));
    // Ids 101 and 7 hold the same picture in plain and run-length 8-bit coding. Ids 1001 and 65535
    // hold another in 24- and 32-bit coding. Each decoder must therefore give the same pixels for
    // its pair.
    writer_.AddBitmap(101, EncodeDib(eight_, {8}));
    writer_.AddBitmap(1001, EncodeDib(wide_, {24}));
    writer_.AddBitmap(65535, EncodeDib(wide_, {32}));
    writer_.AddBitmap(7, EncodeDib(eight_, {8, DibCoding::RunLength}));
    // Build fills layout_ with the end of the headers, the section header, the resource root and
    // each bitmap's entries and data. These are indexed in the order IndexOf uses.
    bytes_ = writer_.Build(&layout_);
  }

  void Put(std::size_t at, std::uint32_t value) {
    // Stores value little-endian: Put(at, 0x80000000) sets bytes at to at+2 to 0 and byte at+3 to
    // 0x80. at() throws rather than writing past the end.
    for (int i = 0; i < 4; ++i) bytes_.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
  }
  std::uint32_t Get(std::size_t at) const {
    std::uint32_t v = 0;
    // Shifts in from the highest byte down, reading little-endian: bytes 01 02 00 00 give 0x201.
    for (int i = 3; i >= 0; --i) v = v << 8 | bytes_.at(at + i);
    return v;
  }
  // The index of bitmap id in the layout (the writer sorts by id).
  static std::size_t IndexOf(std::uint32_t id) {
    const std::uint32_t ids[] = {7, 101, 1001, 65535};
    // An id missing from the list gives 4, one past the end.
    return std::find(std::begin(ids), std::end(ids), id) - std::begin(ids);
  }

  test_support::TempFolder temp_;
  const std::filesystem::path& folder_ = temp_.Path();
  Surface eight_;
  Surface wide_;
  ResourceModuleWriter writer_;
  ResourceModuleWriter::Layout layout_;
  std::vector<std::uint8_t> bytes_;
};

TEST_F(ResourceModuleTest, FindsEachBitmapByIdInFileAndMemory) {
  ASSERT_TRUE(writer_.Write(folder_ / "gfx001.qgf"));
  const std::unique_ptr<ResourceModule> fromFile = ResourceModule::Load(folder_ / "gfx001.qgf");
  const std::unique_ptr<ResourceModule> fromMemory = ResourceModule::FromBytes(bytes_);
  // Both loading paths run the same checks, so reading from a file and parsing in memory must
  // agree.
  for (const ResourceModule* module : {fromFile.get(), fromMemory.get()}) {
    ASSERT_NE(module, nullptr);
    const struct {
      std::int64_t id;
      const Surface& picture;
    } cases[] = {{7, eight_}, {101, eight_}, {1001, wide_}, {65535, wide_}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.id);
      const std::optional<Surface> bitmap = module->LoadBitmap(c.id);
      ASSERT_TRUE(bitmap.has_value());
      EXPECT_TRUE(SamePixels(c.picture, *bitmap));
    }
    // Ids are never cut to 16 bits: 65536 + 101 is not 101.
    for (std::int64_t id : {0LL, 102LL, 65536LL + 101, 65536LL + 65535, -1LL, 0x100000007LL})
      EXPECT_FALSE(module->LoadBitmap(id).has_value()) << id;
  }
}

TEST_F(ResourceModuleTest, FilesThatAreNoModuleDoNotOpen) {
  EXPECT_EQ(ResourceModule::Load(folder_ / "missing.qgf"), nullptr);
  EXPECT_EQ(ResourceModule::Load(""), nullptr);
  EXPECT_EQ(ResourceModule::Load(folder_), nullptr);
  ASSERT_EQ(::mkfifo((folder_ / "pipe.qgf").c_str(), 0600), 0);
  // Opening a named pipe that has no writer would wait for one, and Load must return without
  // waiting.
  EXPECT_EQ(ResourceModule::Load(folder_ / "pipe.qgf"), nullptr);  // and does not block
  std::ofstream(folder_ / "text.qgf") << "MZ but nothing else";
  EXPECT_EQ(ResourceModule::Load(folder_ / "text.qgf"), nullptr);

  std::vector<std::uint8_t> pe64 = bytes_;
  // Patches the optional header's magic, 24 bytes after the PE header at 0x40, so that it names
  // the 64-bit form, which FromBytes must refuse.
  pe64[0x40 + 24] = 0x0B;
  pe64[0x40 + 25] = 0x02;  // the 64-bit optional header
  EXPECT_EQ(ResourceModule::FromBytes(pe64), nullptr);
}

TEST_F(ResourceModuleTest, EveryCutOfTheFileIsSafe) {
  // Cut inside the headers: no module. Cut later: the bitmaps whose bytes
  // are gone are not found, the others still are.
  for (std::size_t length = 0; length < bytes_.size(); ++length) {
    const std::unique_ptr<ResourceModule> module = ResourceModule::FromBytes(
        std::vector<std::uint8_t>(bytes_.begin(), bytes_.begin() + length));
    // Every length below headersEnd must fail to load. From there on, the module opens however
    // much data is missing.
    if (length < layout_.headersEnd) {
      EXPECT_EQ(module, nullptr) << length;
      continue;
    }
    ASSERT_NE(module, nullptr) << length;
    const std::size_t i = IndexOf(1001);
    // Bitmap 1001 is whole once length reaches its data offset plus the size held in the second
    // word of its data entry.
    const bool whole = length >= layout_.bitmaps[i] + Get(layout_.dataEntries[i] + 4);
    EXPECT_EQ(module->LoadBitmap(1001).has_value(), whole) << length;
  }
}

TEST_F(ResourceModuleTest, BrokenResourceEntriesAreNotFound) {
  const std::vector<std::uint8_t> good = bytes_;
  const std::size_t i = IndexOf(101);
  const std::size_t data = layout_.dataEntries[i];
  const std::size_t name = layout_.nameEntries[i];
  // root + 20 is the offset word of the root directory's first entry, after its 16-byte header and
  // 4-byte id.
  const std::size_t root = layout_.resourceSection;
  // The id entry's second word is an offset from the root with its subdirectory bit masked off,
  // giving bitmap 101's language directory.
  const std::size_t languageDir = root + (Get(name + 4) & 0x7FFFFFFF);
  // sectionHeader + 20 holds where the section's raw data starts in the file.
  const std::size_t sectionHeader = layout_.sectionHeader;
  // Offsets inside the tree count from the root directory; the high bit marks
  // a subdirectory.
  const struct {
    const char* name;
    std::function<void()> breakIt;
  } cases[] = {
      {"bitmap address past the end", [&] { Put(data, 0x7FFFF000); }},
      {"bitmap reaching past the section", [&] { Put(data + 4, Get(data + 4) + 0x10000); }},
      {"huge bitmap size", [&] { Put(data + 4, 0xFFFFFFF0); }},
      {"address wrapping around", [&] { Put(data, 0xFFFFFFF0); }},
      {"id entry pointing back to the root", [&] { Put(name + 4, 0x80000000u); }},
      {"language entry pointing back to the root", [&] { Put(languageDir + 20, 0x80000000u); }},
      {"type entry pointing back to the root", [&] { Put(root + 20, 0x80000000u); }},
      {"directory past the end", [&] { Put(name + 4, 0xFFFFFFFF); }},
      {"entry count past the end", [&] { Put(root + 24 + 12, 0xFFFFFFFF); }},
      {"section beyond the file", [&] { Put(sectionHeader + 20, 0x7FFFFFFF); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bytes_ = good;
    // Every case breaks a fresh copy of the good bytes, so the breakages never combine.
    c.breakIt();
    const std::unique_ptr<ResourceModule> module = ResourceModule::FromBytes(bytes_);
    ASSERT_NE(module, nullptr);  // the headers are whole: the module opens, the bitmap is gone
    EXPECT_FALSE(module->LoadBitmap(101).has_value());
  }
}

TEST_F(ResourceModuleTest, ABitmapThatIsNotADibIsNotFound) {
  ResourceModuleWriter writer;
  // Raw bytes are stored under ids 5 and 6: three bytes and none at all. BitmapBytes still finds
  // id 5, but neither is long enough for a DIB header, so LoadBitmap refuses both.
  writer.AddBitmap(5, {1, 2, 3});
  writer.AddBitmap(6, {});
  const std::unique_ptr<ResourceModule> module = ResourceModule::FromBytes(writer.Build());
  ASSERT_NE(module, nullptr);
  EXPECT_TRUE(module->BitmapBytes(5).has_value());
  EXPECT_FALSE(module->LoadBitmap(5).has_value());
  EXPECT_FALSE(module->LoadBitmap(6).has_value());
}

}  // namespace
}  // namespace platform
