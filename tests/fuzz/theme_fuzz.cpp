// The theme reader over arbitrary bytes as a theme's ini file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_folder.h"
#include "themes/file_themes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::Folder().Write("fuzz000.ini", bytes);
  themes::FileThemes reader(fuzz::Folder().Path().string() + "/", 0, 3);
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
