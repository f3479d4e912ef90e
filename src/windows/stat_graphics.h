#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "platform/geometry.h"
#include "windows/window_picture.h"

namespace graphics {
class CacheLoader;
class GameGraphics;
class InterfaceGraphics;
}  // namespace graphics
namespace themes {
class FileThemes;
}
namespace ui {
class FrameCanvas;
}

namespace windows {

class StatController;

// What the stats window draws with.
struct StatGraphicsServices {
  ui::FrameCanvas& canvas;
  const themes::FileThemes& theme;
  // Loads the window's picture from its module.
  graphics::CacheLoader& loader;
  // The game screen's pictures while they exist: the interface sheets and
  // the button sheet.
  core::Hook<const graphics::InterfaceGraphics*()> interfacePictures{
      "windows::StatGraphicsServices::interfacePictures"};
  core::Hook<const graphics::GameGraphics*()> gamePictures{
      "windows::StatGraphicsServices::gamePictures"};
  core::Hook<std::string(std::int32_t)> text{"windows::StatGraphicsServices::text"};
};

// The stats window's picture (graphics file 2, bitmap 161), held from the
// window's opening to its closing, and its drawing: the picture with the
// rows' icons, the close button, and the title with the eight rows' labels
// and values.
class StatGraphics {
 public:
  static constexpr int kFile = 2;
  static constexpr int kBitmap = 161;
  static constexpr int kCloseButtonRow = 4;
  static constexpr int kTitleText = 287;
  static constexpr int kFirstRowText = 288;
  static constexpr int kRowTop = 48;
  static constexpr int kRowHeight = 16;
  // Rows 0 to 2 have a second icon.
  static constexpr int kRowsWithSecondIcon = 3;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  StatGraphics(const StatController& stats, StatGraphicsServices services)
      : stats_(stats), s_(std::move(services)) {}

  // Opening again loads the picture again into the one holder.
  platform::Size LoadBackground() { return background_.Load(s_.loader); }
  void FreeBackground() { background_.Free(); }
  bool Loaded() const { return background_.Loaded(); }

  void DrawStatWindow();
  void DrawStatButtons();
  // Inside a window text block.
  void DrawStatTexts();

 private:
  const StatController& stats_;
  StatGraphicsServices s_;
  WindowPicture background_{kFile, kBitmap};
};

}  // namespace windows
