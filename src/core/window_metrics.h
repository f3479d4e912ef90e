#pragma once

#include "platform/geometry.h"

namespace core {

// The arithmetic of the main window's size and of its mouse positions.
//
// The window's outer size follows the old framed-window rules (a caption and
// borders around a client area that should hold the 640x480 picture); on
// Linux the window manager draws the frame, so the client area we ask for is
// always ClientAreaSize. The outer sizes are kept for what reads them.
class WindowMetrics {
 public:
  static constexpr int kScreenWidth = 640;
  static constexpr int kScreenHeight = 480;

  struct Sizing {
    platform::Size size;     // the outer window, or the client area when clientSized
    bool clientSized = false;  // FORCECLIENTSIZE sizes the client area instead
    int frameExtraHeight = 0;
  };

  // Start-up sizing: clientHeightAt500 is the client height of a window 500
  // high; below 473 the difference becomes the frame extra height.
  static Sizing StartupSizing(int scale, bool forceClientSize, int clientHeightAt500);
  // The resize of the system menu's scale commands, with the frame extra
  // height start-up found.
  static Sizing ScaleSizing(int scale, bool forceClientSize, int frameExtraHeight);
  // The client area the client asks for: SCALE times 640 by 480.
  static platform::Size ClientAreaSize(int scale);

  // A position in client pixels on the 640x480 logical screen, truncated
  // toward zero.
  static platform::Point ScaleMouse(platform::Point client, platform::Size clientSize);
};

}  // namespace core
