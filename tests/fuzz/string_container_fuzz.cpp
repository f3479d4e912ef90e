// Language text files are outside input: any bytes make some lines, and any
// text number gives a text or an empty one.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/file_controller.h"
#include "core/string_container.h"
#include "platform/random_source.h"

namespace {

// The fuzzer writes each input as data file 6 of a private working folder.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "quarvel-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    std::filesystem::create_directories(std::filesystem::path(pattern) / "data");
    std::filesystem::current_path(pattern);
    return std::filesystem::path(pattern);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Folder();
  platform::SeededRandom random(1);
  const core::FileController files(random);
  {
    std::ofstream out(files.DataFilePath(6), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  core::StringContainer texts(files, 0);
  const std::int32_t numbers[] = {-1, 0, 1, 2, 3, static_cast<std::int32_t>(size / 2), INT32_MAX};
  for (std::int32_t n : numbers)
    if (texts.GetText(n).size() > size) abort();
  return 0;
}
