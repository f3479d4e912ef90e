// Modules made by a real toolchain (binutils' windres and ld for 32-bit
// Windows targets) from bitmaps this test draws, read back by our reader.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "modulekit/dib_writer.h"
#include "platform/resource_module.h"
#include "support/test_pictures.h"

extern char** environ;

namespace platform {
namespace {

using modulekit::DibCoding;
using modulekit::DibFormat;
using testpictures::Colours;
using testpictures::Picture;
using testpictures::SamePixels;

// Runs a program found on PATH with these arguments (no shell); its exit code.
int RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ToolchainBitmap {
  std::uint32_t id;
  const char* file;
  Surface picture;
  DibFormat format;
};

TEST(ToolchainModuleTest, BitmapsOfALinkedModuleReadBackPixelForPixel) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quarvel_toolchain_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);

  const std::vector<ToolchainBitmap> bitmaps = {
      {101, "palette8.bmp", Picture(31, 17, Colours(200)), {8}},
      {1234, "odd24.bmp", Picture(7, 5, Colours(30)), {24}},  // rows padded by 3 bytes
      {1002, "rle4.bmp", Picture(27, 6, Colours(13)), {4, DibCoding::RunLength}},
      {1003,
       "masks16.bmp",
       Picture(5, 4, Colours(12, 5, 6, 5)),
       {16, DibCoding::Bitfields, true, {0xF800, 0x07E0, 0x001F}}},
      {65535, "mono.bmp", Picture(19, 3, Colours(2)), {1}},
      // windres keeps the whole 32-bit id; a lookup never reaches it.
      {70000, "beyond.bmp", Picture(3, 3, Colours(5)), {24}},
  };
  std::ofstream rc(folder / "module.rc");
  for (const ToolchainBitmap& b : bitmaps) {
    const std::vector<std::uint8_t> bmp = modulekit::EncodeBmpFile(b.picture, b.format);
    ASSERT_FALSE(bmp.empty()) << b.file;
    std::ofstream(folder / b.file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    rc << b.id << " BITMAP \"" << (folder / b.file).string() << "\"\n";
  }
  rc.close();

  const std::string object = (folder / "module.o").string();
  const std::string module = (folder / "module.qgf").string();
  ASSERT_EQ(RunProgram({"i686-w64-mingw32-windres", "--preprocessor=cat", "-O", "coff", "-o",
                        object, (folder / "module.rc").string()}),
            0)
      << "windres failed (scripts/setup installs binutils-mingw-w64-i686)";
  ASSERT_EQ(RunProgram({"i686-w64-mingw32-ld", "--dll", "-e", "0", "-s", "-o", module, object}), 0);

  const std::unique_ptr<ResourceModule> loaded = ResourceModule::Load(module);
  ASSERT_NE(loaded, nullptr);
  for (const ToolchainBitmap& b : bitmaps) {
    SCOPED_TRACE(b.file);
    const std::optional<Surface> bitmap = loaded->LoadBitmap(b.id);
    if (b.id > 0xFFFF) {
      EXPECT_FALSE(bitmap.has_value());
      EXPECT_FALSE(loaded->LoadBitmap(b.id & 0xFFFF).has_value());
      continue;
    }
    ASSERT_TRUE(bitmap.has_value());
    EXPECT_TRUE(SamePixels(b.picture, *bitmap));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
