#pragma once

#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "windows/window_frame.h"

namespace platform {
class Clock;
}

namespace windows {

// The own character's experience figures as the stats window reads them.
class StatFiguresService {
 public:
  virtual ~StatFiguresService() = default;
  virtual std::int32_t Experience() const = 0;
  // The size of the current level's experience band.
  virtual std::int32_t BandSpan() const = 0;
  virtual std::int32_t ExperienceToNext() const = 0;
  virtual std::int32_t GainSinceEntering() const = 0;
  virtual std::int32_t LargestGain() const = 0;
  virtual std::int32_t LastGain() const = 0;
  // When the own values arrived on entering the game, on the steady clock.
  virtual std::int64_t EntryTime() const = 0;
  // The minutes played before this entry, as the server sent them.
  virtual std::int32_t MinutesBeforeEntry() const = 0;
};

// What the stats window reaches. Any may be missing; what it serves is then
// left out.
struct StatServices {
  core::ServicePtr<const StatFiguresService> figures{"windows::StatServices::figures"};
  core::ServicePtr<const platform::Clock> clock{"windows::StatServices::clock"};
  // The window's picture, made and loaded on opening, freed on closing.
  core::Hook<void()> loadGraphics{"windows::StatServices::loadGraphics"};
  core::Hook<void()> freeGraphics{"windows::StatServices::freeGraphics"};
  core::Hook<void()> raiseViewportRedraw{"windows::StatServices::raiseViewportRedraw"};
};

// The small movable window of experience figures since the game was
// entered: eight rows computed at every drawing from the own values, the
// two experience-per-hour rates among them. It keeps no figure of its own
// and sends nothing. It never draws: its drawing reads the rows.
class StatController {
 public:
  static constexpr platform::Point kHome{15, 53};
  static constexpr std::int32_t kWidth = 284;
  static constexpr std::int32_t kHeight = 250;
  // The window stops at x 346 and y 59.
  static constexpr std::int32_t kRightLimit = 345;
  static constexpr std::int32_t kBottomLimit = 58;
  static constexpr platform::Rect kCloseButton{92, 213, 182, 239};
  static constexpr std::int32_t kRows = 8;
  static constexpr std::int64_t kMillisecondsPerMinute = 60'000;

  explicit StatController(StatServices services = {}) : s_(std::move(services)) {}

  // Opening an open window loads its picture again.
  void Open();
  void Close();
  bool IsOpen() const { return frame_.open != 0; }
  // Leaving the game: hidden without closing; the picture stays until the
  // next closing.
  void Hide() { frame_.open = 0; }

  // Logical coordinates; the button is not looked at.
  void MouseDown(std::int32_t x, std::int32_t y);
  void MouseMove(std::int32_t x, std::int32_t y);
  void MouseUp() { frame_.Release(); }

  // Whole minutes since entering the game, 0 counted as 1; below 0 when
  // the clock was set back before the entry.
  std::int64_t MinutesInGame() const;
  // Experience per hour: since entering the game, and over all the time
  // played.
  std::int64_t InGameRate() const;
  std::int64_t OverallRate() const;
  // A per-hour rate of an amount over whole minutes; the divisions are
  // integer divisions, so the rate moves in steps.
  static std::int64_t HourlyRate(std::int64_t amount, std::int64_t minutes);
  // The value of row 0 to 7.
  std::int64_t RowValue(std::int32_t row) const;

  platform::Point Corner() const { return {frame_.x, frame_.y}; }
  bool CloseHover() const { return frame_.closeHover != 0; }

 private:
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  StatServices s_;
  WindowFrame frame_{kHome.x, kHome.y};
};

}  // namespace windows
