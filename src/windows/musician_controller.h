#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "windows/window_controller.h"
#include "windows/window_drawing.h"
#include "windows/window_frame.h"

namespace protocol {
class PacketOperator;
}

namespace windows {

// What the musician's keyboard reaches; any may be missing.
struct MusicianServices {
  core::ServicePtr<protocol::PacketOperator> requests{"windows::MusicianServices::requests"};
  // Plays an instrument's note here.
  core::Hook<void(std::int32_t instrument, std::int32_t note)> playNote{
      "windows::MusicianServices::playNote"};
  // Whether the action throttle allows an action now.
  core::Hook<bool()> canAct{"windows::MusicianServices::canAct"};
  // The own character's weapon graphic.
  core::Hook<std::int32_t()> weaponGraphic{"windows::MusicianServices::weaponGraphic"};
  // The own character's attack animation.
  core::Hook<void()> attack{"windows::MusicianServices::attack"};
  core::Hook<void()> loadGraphics{"windows::MusicianServices::loadGraphics"};
  core::Hook<void()> freeGraphics{"windows::MusicianServices::freeGraphics"};
  core::Hook<void()> raiseViewportRedraw{"windows::MusicianServices::raiseViewportRedraw"};
};

// The musician's keyboard: 36 notes in 12 columns and 3 rows. While the own
// character holds an instrument, a press on a key plays the note, tells the
// server and swings the instrument; one note every two ticks at most.
class MusicianController final : public WindowController {
 public:
  static constexpr platform::Point kHome{185, 176};
  static constexpr std::int32_t kWidth = 270;
  static constexpr std::int32_t kHeight = 125;
  // The window stops at x 358 and y 184.
  static constexpr std::int32_t kRightLimit = 357;
  static constexpr std::int32_t kBottomLimit = 183;
  static constexpr std::int32_t kColumns = 12;
  static constexpr std::int32_t kNotes = 36;
  static constexpr std::int32_t kKeySize = 20;
  static constexpr std::int32_t kKeysLeft = 14;
  static constexpr std::int32_t kKeysTop = 15;
  static constexpr std::int32_t kPauseTicks = 2;
  // The two instruments' weapon graphics.
  static constexpr std::int32_t kHarp = 49;
  static constexpr std::int32_t kGuitar = 50;
  // Relative to the corner, ends inside.
  static constexpr platform::Rect kKeys{16, 15, 253, 73};
  static constexpr platform::Rect kCloseButton{93, 82, 181, 108};
  static constexpr platform::Rect kCloseHover{91, 82, 181, 108};

  explicit MusicianController(MusicianServices services = {});

  // Every opening puts the window back at its home.
  void Open();
  // Leaving the game: hidden without closing.
  void Hide() { frame_.open = 0; }

  // WindowController.
  bool IsOpen() const override { return frame_.open != 0; }
  void Close() override;
  void Tick() override;
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override { frame_.Release(); }
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  std::optional<platform::Rect> CloseZone() const override { return kCloseButton; }
  void DrawWindow() override { WindowDrawing::Run(drawing_.window); }
  void DrawButtons() override { WindowDrawing::Run(drawing_.buttons); }
  void SetDrawing(WindowDrawing drawing) { drawing_ = std::move(drawing); }

  // What the drawing reads.
  std::int32_t HoverColumn() const { return hoverColumn_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool CloseHover() const { return frame_.closeHover != 0; }

 private:
  // True when a note was played.
  bool PlayKey(std::int32_t x, std::int32_t y);
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  MusicianServices s_;
  WindowDrawing drawing_;
  WindowFrame frame_{kHome.x, kHome.y};
  std::int32_t hoverColumn_ = -1;
  std::int32_t hoverRow_ = -1;
  std::int32_t pause_ = 0;
};

}  // namespace windows
