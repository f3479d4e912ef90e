#include "sampledata/graphics_writer.h"

#include "graphics/game_graphics.h"
#include "graphics/gfx_controller.h"
#include "graphics/intro_graphics.h"
#include "graphics/menu_graphics.h"
#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "sampledata/character_pictures.h"
#include "platform/surface.h"

namespace sampledata {

namespace {

// The cells of the menu's button sheets, for their placeholders.
platform::Size MenuSheetCell(graphics::MenuGraphics::MenuSurface surface) {
  using M = graphics::MenuGraphics;
  switch (surface) {
    case M::kMainButtons:
      return {180, 40};
    case M::kScreenButtons:
      return {120, 40};
    case M::kBoxButtons:
      return {91, 29};
    case M::kBackButton:
      return {51, 53};
    case M::kKeypadToggle:
      return {199, 15};
    case M::kListSheet:
      return {16, 15};
    case M::kKeypadSheet:
      return {22, 20};
    case M::kBusySheet:
      return {220, 127};
    default:
      return {};
  }
}

std::vector<SampleBitmap> ListSampleBitmaps() {
  using graphics::GfxController;
  using graphics::MenuGraphics;
  std::vector<SampleBitmap> bitmaps;
  // A pair that two loaders ask for is listed once, at the size of the first.
  const auto add = [&bitmaps](const SampleBitmap& bitmap) {
    for (const SampleBitmap& listed : bitmaps)
      if (listed.file == bitmap.file && listed.resource == bitmap.resource) return;
    bitmaps.push_back(bitmap);
  };
  // The intro logo and the menu's bitmaps.
  add({GfxController::kIntroLogoFile, GfxController::kIntroLogo,
       graphics::IntroGraphics::kLogoRect.Width(), graphics::IntroGraphics::kLogoRect.Height()});
  const auto addLoads = [&add](const auto& loads) {
    for (const GfxController::MenuBitmap& load : loads) {
      const platform::Size size = MenuGraphics::kSurfaceSizes[load.surface];
      const platform::Size cell = MenuSheetCell(load.surface);
      add({load.file, static_cast<std::uint32_t>(load.resource), size.width, size.height,
           cell.width, cell.height});
    }
  };
  addLoads(GfxController::kSoftpadSkippedBitmaps);
  addLoads(GfxController::kSoftpadBitmaps);
  addLoads(GfxController::kMenuBitmaps);
  addLoads(GfxController::kPromptBitmaps);
  for (int n = MenuGraphics::kFirstBackground; n <= MenuGraphics::kLastBackground; ++n)
    add({1, static_cast<std::uint32_t>(n), 640, 480});
  // Frames drawn at (229, 70) and screen pictures at (42, 140): sizes that
  // stay on the screen.
  for (int n = 0; n < MenuGraphics::kFrameCount; ++n)
    add({1, static_cast<std::uint32_t>(MenuGraphics::kFirstFrame + n), 380, 380});
  for (int n = 0; n < MenuGraphics::kScreenPictureCount; ++n)
    add({1, static_cast<std::uint32_t>(MenuGraphics::kFirstScreenPicture + n), 280, 300});
  // The character sheets and parts, ahead of the placeholders of their files.
  for (const SampleBitmap& b : CharacterBitmaps()) add(b);
  // The module store and the bitmap copier read any bitmap; every file holds
  // one placeholder for them (file 1's is the intro logo).
  for (int file = 1; file <= kGraphicsFileCount; ++file) add({file, kPlaceholderBitmapId, 64, 32});
  // The game screen's dialog surfaces, each the size of its bitmap.
  for (const auto& dialog : graphics::GameGraphics::kDialogSurfaces)
    add({dialog.graphicsFile, static_cast<std::uint32_t>(dialog.resource), dialog.width,
         dialog.height});
  return bitmaps;
}

// A framed block at left, top with a row of marks near its bottom.
void DrawBlock(platform::Surface& picture, int left, int top, int width, int height, int marks,
               std::uint32_t colour) {
  using platform::Rect;
  picture.Fill(Rect::FromSize(left, top, width, height), 0xFFFFFF);
  if (width > 2 && height > 2)
    picture.Fill(Rect::FromSize(left + 1, top + 1, width - 2, height - 2), 0);
  if (width > 4 && height > 4)
    picture.Fill(Rect::FromSize(left + 2, top + 2, width - 4, height - 4), colour);
  for (int mark = 0; mark < marks && 4 + 2 * mark < width - 2 && height > 8; ++mark)
    picture.Fill(Rect::FromSize(left + 4 + 2 * mark, top + height - 8, 1, 4), 0xFFFFFF);
}

// The file's colour for its placeholder bitmap; another hue of it for every
// other bitmap, so that pictures drawn over each other stay apart.
std::uint32_t BitmapColour(std::uint32_t colour, std::uint32_t resource) {
  if (resource == kPlaceholderBitmapId) return colour;
  const std::uint32_t step = resource * 53;
  const std::uint32_t red = ((colour >> 16 & 0xFF) + step % 97) % 200 + 40;
  const std::uint32_t green = ((colour >> 8 & 0xFF) + step * 3 % 89) % 200 + 40;
  const std::uint32_t blue = ((colour & 0xFF) + step * 7 % 83) % 200 + 40;
  return red << 16 | green << 8 | blue;
}

platform::Surface PlaceholderPicture(const SampleBitmap& b, int fileNumber,
                                     std::uint32_t fileColour) {
  const std::uint32_t colour = BitmapColour(fileColour, b.resource);
  platform::Surface picture(b.width, b.height);
  if (b.cellWidth <= 0 || b.cellHeight <= 0) {
    DrawBlock(picture, 0, 0, b.width, b.height, fileNumber, colour);
    return picture;
  }
  // The hovered looks, one lighter.
  const std::uint32_t lighter = (colour >> 1 & 0x7F7F7F) + 0x808080;
  for (int top = 0, row = 0; top + b.cellHeight <= b.height; top += b.cellHeight, ++row)
    for (int left = 0, column = 0; left + b.cellWidth <= b.width; left += b.cellWidth, ++column)
      DrawBlock(picture, left, top, b.cellWidth, b.cellHeight, row + 1,
                column % 2 == 1 ? lighter : colour);
  return picture;
}

}  // namespace

const std::vector<SampleBitmap>& SampleBitmaps() {
  static const std::vector<SampleBitmap> bitmaps = ListSampleBitmaps();
  return bitmaps;
}

std::string PlaceholderModule(int fileNumber, std::uint32_t colour) {
  // Four colours at most: any of the stored forms holds them.
  const modulekit::DibFormat formats[] = {
      {8}, {8, modulekit::DibCoding::RunLength}, {24}, {4, modulekit::DibCoding::RunLength}};
  const modulekit::DibFormat& format = formats[fileNumber % 4];
  modulekit::ResourceModuleWriter module;
  for (const SampleBitmap& b : SampleBitmaps()) {
    if (b.file != fileNumber) continue;
    const std::optional<platform::Surface> character = CharacterPicture(b.file, b.resource);
    module.AddBitmap(b.resource, modulekit::EncodeDib(
                                     character ? *character : PlaceholderPicture(b, fileNumber, colour),
                                     format));
  }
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
