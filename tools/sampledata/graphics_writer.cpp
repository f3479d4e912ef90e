#include "sampledata/graphics_writer.h"

#include "sampledata/bitmap.h"
#include "sampledata/module_builder.h"

namespace sampledata {

std::string PlaceholderModule(int fileNumber, std::uint32_t colour) {
  Bitmap picture(64, 32);
  picture.FillRect(2, 2, 60, 28, colour);
  picture.Frame(0, 0, 64, 32, 0xFFFFFF);
  for (int mark = 0; mark < fileNumber && mark < 28; ++mark)
    picture.FillRect(4 + 2 * mark, 24, 1, 4, 0xFFFFFF);
  ModuleBuilder module;
  module.AddBitmap(kPlaceholderBitmapId, picture.ToDib());
  return module.Build();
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
