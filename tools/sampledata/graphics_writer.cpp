#include "sampledata/graphics_writer.h"

#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "platform/surface.h"

namespace sampledata {

std::string PlaceholderModule(int fileNumber, std::uint32_t colour) {
  using platform::Rect;
  platform::Surface picture(64, 32);
  picture.Fill(Rect::FromSize(0, 0, 64, 32), 0xFFFFFF);
  picture.Fill(Rect::FromSize(1, 1, 62, 30), 0x000000);
  picture.Fill(Rect::FromSize(2, 2, 60, 28), colour);
  for (int mark = 0; mark < fileNumber && mark < 28; ++mark)
    picture.Fill(Rect::FromSize(4 + 2 * mark, 24, 1, 4), 0xFFFFFF);
  modulekit::ResourceModuleWriter module;
  module.AddBitmap(kPlaceholderBitmapId, modulekit::EncodeDib(picture, {}));
  const std::vector<std::uint8_t> bytes = module.Build();
  return {bytes.begin(), bytes.end()};
}

void WriteGraphics(const SampleFolder& folder, const core::FileController& files) {
  for (int n = 1; n <= kGraphicsFileCount; ++n) {
    // A hue per file, so that a picture from the wrong file stands out.
    const auto step = static_cast<std::uint32_t>(n * 37);
    const std::uint32_t colour =
        ((40 + step % 180) << 16) | ((60 + step * 3 % 150) << 8) | (80 + step * 7 % 140);
    folder.Write(files.GraphicsFilePath(n), PlaceholderModule(n, colour));
  }
}

}  // namespace sampledata
