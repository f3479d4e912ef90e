// The settings reader over arbitrary bytes as config/setup.ini.
#include <cstddef>
#include <cstdint>

#include "core/config.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Folder().Write("config/setup.ini", {reinterpret_cast<const char*>(data), size});
  const core::Config config(core::Config::Mode::Client, fuzz::Folder().Path(),
                            fuzz::Folder().Path() / "quarvel");
  // Whatever the file holds, the corrections keep these in range.
  if (config.GetScale() < 1 || config.GetScale() > 4) __builtin_trap();
  if (config.GetSoundBuffers() < 2 || config.GetSoundBuffers() > 6) __builtin_trap();
  if (config.GetLanguage() < 0 || config.GetLanguage() > 3) __builtin_trap();
  return 0;
}
