// The captcha data reader over arbitrary bytes: the first byte chooses
// whether the rest is the stored file itself (inputs reach its full length:
// see -max_len in CMakeLists.txt; seeds/captcha_data holds the sample data
// set's file after the flag byte), or the two grey pictures, which are
// stored as the sample data set stores them and must read back unchanged.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "graphics/captcha_data.h"

namespace {

using graphics::CaptchaData;

void CheckSizes(const CaptchaData& read) {
  if (read.Background().size() != 220u * 201u || read.Glyphs().size() != 883u * 37u)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    if (const auto read = CaptchaData::Read(rest)) {
      if (rest.size() != CaptchaData::kFileSize) __builtin_trap();
      CheckSizes(*read);
    }
    return 0;
  }
  std::vector<std::uint8_t> background(CaptchaData::kGlyphsAt - CaptchaData::kBackgroundAt);
  std::vector<std::uint8_t> glyphs(CaptchaData::kPaddingAt - CaptchaData::kGlyphsAt);
  const std::size_t first = std::min(rest.size(), background.size());
  std::copy_n(data + 1, first, background.begin());
  std::copy_n(data + 1 + first, std::min(rest.size() - first, glyphs.size()), glyphs.begin());
  const auto read = CaptchaData::Read(CaptchaData::Store(background, glyphs));
  if (!read) __builtin_trap();
  CheckSizes(*read);
  if (!std::equal(background.begin(), background.end(), read->Background().begin()) ||
      !std::equal(glyphs.begin(), glyphs.end(), read->Glyphs().begin()))
    __builtin_trap();
  return 0;
}
