#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "windows/window_controller.h"
#include "windows/window_drawing.h"
#include "windows/window_frame.h"
#include "windows/window_notices.h"

namespace protocol {
class PacketOperator;
}

namespace windows {

// What the jukebox reaches; any may be missing.
struct JukeboxServices {
  NoticeServices notices;
  core::ServicePtr<protocol::PacketOperator> requests{"windows::JukeboxServices::requests"};
  // The own gold.
  core::Hook<std::int32_t()> gold{"windows::JukeboxServices::gold"};
  // The window's picture: made and loaded on opening, freed on closing.
  core::Hook<void()> loadGraphics{"windows::JukeboxServices::loadGraphics"};
  core::Hook<void()> freeGraphics{"windows::JukeboxServices::freeGraphics"};
  core::Hook<void()> raiseViewportRedraw{"windows::JukeboxServices::raiseViewportRedraw"};
};

// The jukebox: one row steps through the 20 songs, the other pays 25 gold
// for the chosen one after a question. A started song keeps the jukebox
// busy for 800 ticks, whether the window is open or not.
class JukeboxController final : public WindowController {
 public:
  static constexpr platform::Point kHome{185, 53};
  static constexpr std::int32_t kWidth = 270;
  static constexpr std::int32_t kHeight = 202;
  // The window stops at x 358 and y 107.
  static constexpr std::int32_t kRightLimit = 357;
  static constexpr std::int32_t kBottomLimit = 106;
  static constexpr std::int32_t kSongs = 20;
  static constexpr std::int32_t kPrice = 25;
  // 96 seconds of 120 ms ticks.
  static constexpr std::int32_t kPlayTicks = 800;
  static constexpr std::int32_t kRowHeight = 37;
  static constexpr std::int32_t kFirstRowTop = 52;
  // Relative to the corner: the rows' zone (all four edges outside), the
  // close button's click zone and its hover zone (ends inside).
  static constexpr platform::Rect kRowZone{17, 50, 252, 170};
  static constexpr platform::Rect kCloseButton{93, 155, 181, 181};
  static constexpr platform::Rect kCloseHover{91, 159, 181, 185};
  static constexpr std::int32_t kPlayPurpose = 16;
  // A requester's name shorter than this is no name.
  static constexpr std::size_t kShortestName = 4;
  enum Text : std::int32_t { kPlayCaption = 283, kPlayQuestion = 284 };
  static constexpr std::int32_t kBusyNotice = 107;

  explicit JukeboxController(JukeboxServices services = {});

  // Busy with the requester's name while a song plays; song 0 is chosen.
  void Open(bool busy, const std::string& requester);
  // A song started near the jukebox, open or not.
  void StartSong();
  // The server refused a song: told only while the window is open.
  void NoticeBusy() const;
  // Purpose 16's confirm: the chosen song is paid for.
  void ConfirmPlay() const;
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
  void DrawTexts() override { WindowDrawing::Run(drawing_.texts); }
  void SetDrawing(WindowDrawing drawing) { drawing_ = std::move(drawing); }

  // What the drawing reads.
  bool Busy() const { return busy_ != 0; }
  std::int32_t PlayTimer() const { return playTimer_; }
  const std::string& Requester() const { return requester_; }
  std::int32_t Song() const { return song_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool CloseHover() const { return frame_.closeHover != 0; }
  // The lower-cased name of the gold.
  std::string GoldName() const { return notices_.GoldName(); }

 private:
  // The row under a point inside the rows' zone, or none.
  std::optional<std::int32_t> RowAt(std::int32_t px, std::int32_t py) const;
  void PressPlay() const;
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  JukeboxServices s_;
  WindowNotices notices_;
  WindowDrawing drawing_;
  WindowFrame frame_{kHome.x, kHome.y};
  std::int32_t hoverRow_ = -1;
  std::uint8_t busy_ = 0;
  std::int32_t playTimer_ = 0;
  std::string requester_;
  std::int32_t song_ = 0;
};

}  // namespace windows
