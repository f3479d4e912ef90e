// The captcha data reader over arbitrary bytes as a stored file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "graphics/captcha_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto read = graphics::CaptchaData::Read(bytes)) {
    if (size != graphics::CaptchaData::kFileSize) __builtin_trap();
    if (read->Background().size() != 220u * 201u || read->Glyphs().size() != 883u * 37u)
      __builtin_trap();
  }
  return 0;
}
