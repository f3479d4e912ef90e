#pragma once

#include <cstdint>
#include <functional>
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

class SocialController;

// What the friends and ignore window draws with.
struct SocialGraphicsServices {
  ui::FrameCanvas& canvas;
  const themes::FileThemes& theme;
  // Loads the window's picture from its module.
  graphics::CacheLoader& loader;
  // The game screen's pictures while they exist: the interface sheets and
  // the button sheet.
  core::Hook<const graphics::InterfaceGraphics*()> interfacePictures{
      "windows::SocialGraphicsServices::interfacePictures"};
  core::Hook<const graphics::GameGraphics*()> gamePictures{
      "windows::SocialGraphicsServices::gamePictures"};
};

// The friends and ignore window's picture (graphics file 2, bitmap 152),
// held while the window is open, and its drawing: the picture, the hovered
// row's highlight, the scroll arrows and thumb; the close and add buttons;
// the title with the number of names and the shown rows' names, online
// friends in the theme's link-over colour.
class SocialGraphics {
 public:
  static constexpr int kFile = 2;
  static constexpr int kBitmap = 152;
  // The interface parts sheet's row highlight and its blend level.
  static constexpr platform::Rect kHighlightRect{0, 405, 232, 421};
  static constexpr int kHighlightLevel = 12;
  // Cells of the scroll strip.
  static constexpr int kThumbCell = 7;
  static constexpr int kDownCell = 8;
  static constexpr int kDownLitCell = 9;
  static constexpr int kUpCell = 10;
  static constexpr int kUpLitCell = 11;
  // Rows of the button sheet.
  static constexpr int kCloseButtonRow = 1;
  static constexpr int kAddButtonRow = 6;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  SocialGraphics(const SocialController& social, SocialGraphicsServices services)
      : social_(social), s_(std::move(services)) {}

  // The picture's size; -1, -1 when it cannot be had (the window is then
  // drawn without it).
  platform::Size LoadBackground() { return background_.Load(s_.loader); }
  void FreeBackground() { background_.Free(); }

  void DrawSocialWindow();
  void DrawSocialButtons();
  // Inside a window text block.
  void DrawSocialTexts();

 private:
  const SocialController& social_;
  SocialGraphicsServices s_;
  WindowPicture background_{kFile, kBitmap};
};

}  // namespace windows
