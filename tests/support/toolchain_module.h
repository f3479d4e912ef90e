#pragma once

// Graphics modules made by a real toolchain: binutils' windres and ld for
// 32-bit Windows targets (Debian's binutils-mingw-w64-i686), linking bitmaps
// that the tests draw themselves.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "modulekit/dib_writer.h"
#include "platform/surface.h"

extern char** environ;

namespace test_support {

struct ToolchainBitmap {
  std::uint32_t id;
  platform::Surface picture;
  modulekit::DibFormat format;
};

// Runs a program found on PATH with these arguments (no shell); its exit code.
inline int RunProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes the bitmaps as .bmp files beside module, a resource script naming
// them, compiles it with windres and links it with ld into module. Returns
// an empty text, or what failed.
inline std::string BuildToolchainModule(const std::filesystem::path& module,
                                        const std::vector<ToolchainBitmap>& bitmaps) {
  const std::filesystem::path folder = module.parent_path();
  const std::string stem = module.stem().string();
  const std::filesystem::path script = folder / (stem + ".rc");
  const std::filesystem::path object = folder / (stem + ".o");
  std::ofstream rc(script);
  for (const ToolchainBitmap& b : bitmaps) {
    const std::vector<std::uint8_t> bmp = modulekit::EncodeBmpFile(b.picture, b.format);
    if (bmp.empty()) return "bitmap " + std::to_string(b.id) + " does not fit its format";
    const std::filesystem::path file = folder / (stem + "_" + std::to_string(b.id) + ".bmp");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    rc << b.id << " BITMAP \"" << file.string() << "\"\n";
  }
  rc.close();
  // The script names its files itself, so no C preprocessor is needed.
  if (RunProgram({"i686-w64-mingw32-windres", "--preprocessor=cat", "-O", "coff", "-o",
                  object.string(), script.string()}) != 0)
    return "i686-w64-mingw32-windres failed (scripts/setup installs binutils-mingw-w64-i686)";
  if (RunProgram({"i686-w64-mingw32-ld", "--dll", "-e", "0", "-s", "-o", module.string(),
                  object.string()}) != 0)
    return "i686-w64-mingw32-ld failed";
  return {};
}

}  // namespace test_support
