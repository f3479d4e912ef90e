// The settings reader over arbitrary bytes as config/setup.ini.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "core/config.h"

namespace {

// One folder per process, removed when the fuzzer exits.
struct FuzzFolder {
  FuzzFolder() { std::filesystem::create_directories(path / "config"); }
  ~FuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("quarvel_config_fuzz_" + std::to_string(getpid()));
};

const std::filesystem::path& Folder() {
  static const FuzzFolder folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(Folder() / "config" / "setup.ini", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const core::Config config(core::Config::Mode::Client, Folder(), Folder() / "quarvel");
  // Whatever the file holds, the corrections keep these in range.
  if (config.GetScale() < 1 || config.GetScale() > 4) __builtin_trap();
  if (config.GetSoundBuffers() < 2 || config.GetSoundBuffers() > 6) __builtin_trap();
  if (config.GetLanguage() < 0 || config.GetLanguage() > 3) __builtin_trap();
  return 0;
}
