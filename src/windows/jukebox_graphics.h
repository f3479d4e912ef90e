#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/hook.h"
#include "platform/geometry.h"
#include "windows/window_graphics_services.h"
#include "windows/window_picture.h"

namespace windows {

class JukeboxController;

// The jukebox's picture (graphics file 2, bitmap 160) and its drawing: the
// hovered row's highlight, the rows' two icons, the close button, whether
// it plays and for whom, the chosen song and the price.
class JukeboxGraphics {
 public:
  static constexpr int kFile = 2;
  static constexpr int kBitmap = 160;
  static constexpr platform::Rect kHighlightRect{0, 405, 232, 441};
  static constexpr int kHighlightLevel = 12;
  static constexpr int kSongIcon = 1;
  static constexpr int kPlayIcon = 8;
  static constexpr int kCloseLabel = 1;
  enum Text : int {
    kSongLabel = 164,
    kSongRow = 281,
    kPlayRow = 282,
    kPlaying = 285,
    kIdle = 286,
  };
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  // songName gives the name of song n (1 to 20) of the common texts.
  JukeboxGraphics(const JukeboxController& jukebox, WindowGraphicsServices services,
                  std::function<std::string(std::int32_t)> songName)
      : jukebox_(jukebox), s_(std::move(services)) {
    songName_ = std::move(songName);
  }

  // The picture's size, or -1, -1.
  platform::Size LoadBackground() { return background_.Load(s_.loader); }
  void FreeBackground() { background_.Free(); }

  void DrawJukeboxWindow();
  void DrawJukeboxButtons();
  // Inside a window text block.
  void DrawJukeboxTexts();

 private:
  const JukeboxController& jukebox_;
  WindowGraphicsServices s_;
  core::Hook<std::string(std::int32_t)> songName_{"windows::JukeboxGraphics::songName_"};
  WindowPicture background_{kFile, kBitmap};
};

}  // namespace windows
