// The graphics-module reader and the bitmap decoder on outside bytes. The
// first byte picks the way in: the bytes as a whole module, as one bitmap, or
// patched over a well-formed module (so that the fuzzer starts deep inside
// the headers and the resource tree instead of having to find "MZ" and "PE").
#include <cstdint>
#include <vector>

#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "platform/dib.h"
#include "platform/resource_module.h"

namespace {

const std::vector<std::uint8_t>& Template() {
  static const std::vector<std::uint8_t> bytes = [] {
    platform::Surface picture(5, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) picture.SetPixel(x, y, 0x102030u * static_cast<unsigned>(x + y));
    modulekit::ResourceModuleWriter writer;
    writer.AddBitmap(1, modulekit::EncodeDib(picture, {8}));
    writer.AddBitmap(101, modulekit::EncodeDib(picture, {4, modulekit::DibCoding::RunLength}));
    writer.AddBitmap(
        1001, modulekit::EncodeDib(
                  picture, {16, modulekit::DibCoding::Bitfields, true, {0xF800, 0x07E0, 0x001F}}));
    writer.AddBitmap(65535, modulekit::EncodeDib(picture, {24}));
    return writer.Build();
  }();
  return bytes;
}

void Probe(const platform::ResourceModule& module, std::int64_t extraId) {
  for (std::int64_t id :
       {std::int64_t{1}, std::int64_t{101}, std::int64_t{1001}, std::int64_t{65535}, extraId})
    (void)module.LoadBitmap(id);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::uint8_t way = data[0] % 3;
  const std::size_t at = data[1] | (data[2] << 8);
  const std::vector<std::uint8_t> rest(data + 3, data + size);
  if (way == 0) {
    if (const auto module = platform::ResourceModule::FromBytes(rest))
      Probe(*module, static_cast<std::int64_t>(at));
  } else if (way == 1) {
    (void)platform::DecodeDib(rest);
  } else {
    std::vector<std::uint8_t> bytes = Template();
    for (std::size_t i = 0; i < rest.size() && at + i < bytes.size(); ++i) bytes[at + i] = rest[i];
    if (const auto module = platform::ResourceModule::FromBytes(std::move(bytes)))
      Probe(*module, static_cast<std::int64_t>(at));
  }
  return 0;
}
