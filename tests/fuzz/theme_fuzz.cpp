// The theme reader over arbitrary bytes as a theme's ini file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "themes/file_themes.h"

namespace {

// One folder per process, removed when the fuzzer exits.
struct FuzzFolder {
  FuzzFolder() { std::filesystem::create_directories(path); }
  ~FuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("quarvel_theme_fuzz_" + std::to_string(getpid()));
};

const std::filesystem::path& Folder() {
  static const FuzzFolder folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(Folder() / "fuzz000.ini", std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  themes::FileThemes reader(Folder().string() + "/", 0, 3);
  if (reader.ReadIni("fuzz000.ini")) {
    if (reader.GetName().size() > 24 || reader.GetDescription().size() > 64) __builtin_trap();
    if (reader.GetVersionText().size() != 4) __builtin_trap();
  }
  // Cleaned text keeps at most three capitals.
  const std::string cleaned = themes::FileThemes::CleanText(bytes);
  int capitals = 0;
  for (const char c : cleaned) capitals += (c >= 'A' && c <= 'Z') ? 1 : 0;
  if (capitals > 3) __builtin_trap();
  return 0;
}
