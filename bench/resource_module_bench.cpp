// Decoding a screen-sized bitmap out of a graphics module, against copying
// the same number of bytes into a new surface (the memory-bandwidth limit of
// any decoder that, like ours, hands out a new surface each time).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "platform/resource_module.h"

namespace {

std::unique_ptr<platform::ResourceModule> ScreenModule(const modulekit::DibFormat& format) {
  platform::Surface picture(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      picture.SetPixel(x, y, 0x010101u * static_cast<unsigned>((x / 8 + y / 8) % 200));
  modulekit::ResourceModuleWriter writer;
  writer.AddBitmap(101, modulekit::EncodeDib(picture, format));
  return platform::ResourceModule::FromBytes(writer.Build());
}

void DecodeFormat(benchmark::State& state, const modulekit::DibFormat& format) {
  const auto module = ScreenModule(format);
  for (auto _ : state) benchmark::DoNotOptimize(module->LoadBitmap(101));
  state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}

void BM_Decode8Bit(benchmark::State& state) {
  DecodeFormat(state, {8});
}
void BM_Decode24Bit(benchmark::State& state) {
  DecodeFormat(state, {24});
}
void BM_DecodeRunLength8(benchmark::State& state) {
  DecodeFormat(state, {8, modulekit::DibCoding::RunLength});
}

// The bound: a new 640x480 surface, as LoadBitmap makes, and its bytes
// written once.
void BM_CopyIntoNewSurface(benchmark::State& state) {
  const std::vector<std::uint32_t> from(640 * 480, 0x123456);
  for (auto _ : state) {
    platform::Surface to(640, 480);
    std::memcpy(to.Pixels(), from.data(), from.size() * 4);
    benchmark::DoNotOptimize(to.Pixels());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}

BENCHMARK(BM_Decode8Bit);
BENCHMARK(BM_Decode24Bit);
BENCHMARK(BM_DecodeRunLength8);
BENCHMARK(BM_CopyIntoNewSurface);

}  // namespace
