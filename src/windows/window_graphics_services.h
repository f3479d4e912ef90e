#pragma once

#include <cstdint>
#include <functional>
#include <string>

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

// What a game window's drawing draws with.
struct WindowGraphicsServices {
  ui::FrameCanvas& canvas;
  const themes::FileThemes& theme;
  // Loads the window's picture from its module.
  graphics::CacheLoader& loader;
  // The game screen's pictures while they exist: the interface sheets and
  // the button sheet.
  std::function<const graphics::InterfaceGraphics*()> interfacePictures;
  std::function<const graphics::GameGraphics*()> gamePictures;
  // A language text.
  std::function<std::string(std::int32_t)> text;
};

}  // namespace windows
