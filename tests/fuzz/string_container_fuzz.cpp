// Language text files are outside input: any bytes make some lines, and any
// text number gives a text or an empty one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/file_controller.h"
#include "core/string_container.h"
#include "fuzz/fuzz_folder.h"
#include "platform/random_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::SeededRandom random(1);
  // Data file 6 is the english texts.
  fuzz::Folder().Write(core::FileController(random).DataFilePath(6),
                 std::string_view(reinterpret_cast<const char*>(data), size));
  const core::FileController files(random, fuzz::Folder().Path());
  core::StringContainer texts(files, 0);
  const std::int32_t numbers[] = {-1, 0, 1, 2, 3, static_cast<std::int32_t>(size / 2), INT32_MAX};
  for (std::int32_t n : numbers)
    if (texts.GetText(n).size() > size) __builtin_trap();
  return 0;
}
