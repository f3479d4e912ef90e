#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"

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
  core::Hook<const graphics::InterfaceGraphics*()> interfacePictures{
      "windows::WindowGraphicsServices::interfacePictures"};
  core::Hook<const graphics::GameGraphics*()> gamePictures{
      "windows::WindowGraphicsServices::gamePictures"};
  // A language text, for the windows that show one; the book, the document
  // and the captcha show none.
  core::OptionalHook<std::string(std::int32_t)> text;
};

}  // namespace windows
