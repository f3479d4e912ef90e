#include "sampledata/graphics_writer.h"

#include "graphics/game_graphics.h"
#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "platform/surface.h"

namespace sampledata {

namespace {

std::vector<SampleBitmap> ListSampleBitmaps() {
  std::vector<SampleBitmap> bitmaps;
  // The module store and the bitmap copier read any bitmap; every file holds
  // one placeholder for them.
  for (int file = 1; file <= kGraphicsFileCount; ++file)
    bitmaps.push_back({file, kPlaceholderBitmapId, 64, 32});
  // The game screen's dialog surfaces, each the size of its bitmap.
  for (const auto& dialog : graphics::GameGraphics::kDialogSurfaces)
    bitmaps.push_back({dialog.graphicsFile, static_cast<std::uint32_t>(dialog.resource),
                       dialog.width, dialog.height});
  return bitmaps;
}

platform::Surface PlaceholderPicture(int width, int height, int fileNumber, std::uint32_t colour) {
  using platform::Rect;
  platform::Surface picture(width, height);
  picture.Fill(Rect::FromSize(0, 0, width, height), 0xFFFFFF);
  if (width > 2 && height > 2) picture.Fill(Rect::FromSize(1, 1, width - 2, height - 2), 0);
  if (width > 4 && height > 4) picture.Fill(Rect::FromSize(2, 2, width - 4, height - 4), colour);
  for (int mark = 0; mark < fileNumber && 4 + 2 * mark < width - 2 && height > 8; ++mark)
    picture.Fill(Rect::FromSize(4 + 2 * mark, height - 8, 1, 4), 0xFFFFFF);
  return picture;
}

}  // namespace

const std::vector<SampleBitmap>& SampleBitmaps() {
  static const std::vector<SampleBitmap> bitmaps = ListSampleBitmaps();
  return bitmaps;
}

std::string PlaceholderModule(int fileNumber, std::uint32_t colour) {
  // Three colours at most: any of the stored forms holds them.
  const modulekit::DibFormat formats[] = {
      {8}, {8, modulekit::DibCoding::RunLength}, {24}, {4, modulekit::DibCoding::RunLength}};
  const modulekit::DibFormat& format = formats[fileNumber % 4];
  modulekit::ResourceModuleWriter module;
  for (const SampleBitmap& b : SampleBitmaps())
    if (b.file == fileNumber)
      module.AddBitmap(
          b.resource,
          modulekit::EncodeDib(PlaceholderPicture(b.width, b.height, fileNumber, colour), format));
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
