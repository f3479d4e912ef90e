#pragma once

#include <cstdint>
#include <functional>

#include "core/hook.h"

namespace graphics {
class InterfaceGraphics;
}
namespace platform {
class Surface;
}

namespace ui {

class FrameCanvas;
class Notification;

struct NotificationGraphicsServices {
  // An item's inventory picture at a screen point; queued while not loaded.
  core::Hook<void(int x, int y, std::int32_t image)> drawItemImage{
      "ui::NotificationGraphicsServices::drawItemImage"};
  // A spell icon from the icon cache; none while it is not loaded.
  core::Hook<const platform::Surface*(std::int32_t icon)> spellIcon{
      "ui::NotificationGraphicsServices::spellIcon"};
};

// The notification: its translucent background (taller with a second gain
// line), the item picture or spell icon, the mark of a failed use and the
// gain texts in their colours.
class NotificationGraphics {
 public:
  static constexpr int kBackgroundAlpha = 70;
  static constexpr int kMarkAlpha = 150;

  NotificationGraphics(FrameCanvas& canvas, const Notification& note,
                       NotificationGraphicsServices services)
      : canvas_(canvas), note_(note), s_(std::move(services)) {}

  void Draw(const graphics::InterfaceGraphics* sheets);

 private:
  void DrawItem(const platform::Surface& sheet);
  void DrawSpell(const platform::Surface& sheet);
  void DrawMark(const platform::Surface& sheet, int x, int y);
  void DrawTexts();

  FrameCanvas& canvas_;
  const Notification& note_;
  NotificationGraphicsServices s_;
};

}  // namespace ui
