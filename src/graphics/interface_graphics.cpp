/*
 * Makes each interface surface at its fixed size, loads bitmaps into them through the transfers,
 * fills the shade surface and writes screenshots under numbered names.
 */
#include "graphics/interface_graphics.h"

#include <cstdio>
#include <vector>

#include "graphics/gfx_transfers.h"
#include "platform/atomic_file.h"

namespace graphics {

InterfaceGraphics::InterfaceGraphics(GfxTransfers& transfers) : transfers_(transfers) {
  for (std::size_t i = 0; i < surfaces_.size(); ++i)
    surfaces_[i] = platform::Surface(kSurfaceSizes[i].width, kSurfaceSizes[i].height);
}

bool InterfaceGraphics::Load(InterfaceSurface surface, const platform::ResourceModule* module,
                             std::int64_t n) {
  return transfers_.LoadInto(surfaces_[surface], module, n);
}

void InterfaceGraphics::FillShadeSurface() {
  surfaces_[kShade].Fill(kShadeFillRect, kShadeColour);
}

std::string InterfaceGraphics::ScreenshotName(int n) {
  char name[16];
  // %03d pads to three digits, so 7 gives QUAR007.BMP; the 16-byte buffer holds those 11
  // characters and the terminator.
  std::snprintf(name, sizeof name, "QUAR%03d.BMP", n);
  return name;
}

int InterfaceGraphics::SaveScreenshot(const platform::Surface& screen,
                                      const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> names;
  names.reserve(kScreenshotCount);
  for (int n = 1; n <= kScreenshotCount; ++n) names.push_back(folder / ScreenshotName(n));
  // The writer's 0-based index of the name used becomes the screenshot number; -1, nothing
  // written, becomes 0.
  return platform::WriteFirstFreeFile(screen.BmpBytes(), names) + 1;
}

}  // namespace graphics
