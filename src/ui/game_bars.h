#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/hook.h"

namespace ui {

struct GameBarsServices {
  // A first-family sound at full volume.
  core::Hook<void(std::int32_t)> playSound{"ui::GameBarsServices::playSound"};
  // The quest list request (Quest 18, value 1).
  core::Hook<void()> sendQuestRequest{"ui::GameBarsServices::sendQuestRequest"};
  // The character stats window.
  core::Hook<void()> openStats{"ui::GameBarsServices::openStats"};
  core::Hook<void()> raiseViewportRedraw{"ui::GameBarsServices::raiseViewportRedraw"};
};

// The strip of four value bars at the top of the game view (HP, TP, SP and
// experience), each a fill of 0 to 20 levels, with their exact numbers shown
// for a while after a press or a drop-down, and the stats and quest buttons.
// It never draws: the strip's drawing reads it and takes its redraw flag.
class GameBars {
 public:
  static constexpr std::int32_t kClickSound = 13;
  static constexpr std::int32_t kToggleSteps = 40;
  static constexpr std::int32_t kRequestCoolDown = 20;
  static constexpr std::int32_t kLevels = 20;

  explicit GameBars(GameBarsServices services = {}) : s_(std::move(services)) {}
  void Connect(GameBarsServices services) { s_ = std::move(services); }

  // Shows bar i's numbers for a number of steps; a press on numbers shown
  // (force off) hides them.
  void Show(int bar, bool force, bool withSound, std::int32_t steps);
  void ShowFirst(bool force, bool withSound, std::int32_t steps) { Show(0, force, withSound, steps); }
  void ShowSecond(bool force, bool withSound, std::int32_t steps) { Show(1, force, withSound, steps); }
  void ShowThird(bool force, bool withSound, std::int32_t steps) { Show(2, force, withSound, steps); }
  void ShowFourth(bool force, bool withSound, std::int32_t steps) { Show(3, force, withSound, steps); }
  void Toggle(int bar, bool force, bool withSound) { Show(bar, force, withSound, kToggleSteps); }
  // The numbers of all four bars for 40 steps (the shortcut key).
  void ShowAll();
  // The quest list: at most once per 20 steps.
  void SendRequest(bool withSound);
  void OpenStats(bool withSound);

  // Levels from a value and its maximum, or from a percent.
  void SetFirstLevel(std::int32_t value, std::int32_t maximum) { SetLevel(0, value, maximum); }
  void SetSecondLevel(std::int32_t value, std::int32_t maximum) { SetLevel(1, value, maximum); }
  void SetThirdLevel(std::int32_t value, std::int32_t maximum) { SetLevel(2, value, maximum); }
  void SetFourthLevel(std::int32_t value, std::int32_t maximum) { SetLevel(3, value, maximum); }
  void SetFourthPercent(std::int32_t percent);
  // 0 below 5 %, 20 above 98 %, else percent / 5.
  static std::int32_t LevelOfPercent(std::int32_t percent);
  // The truncated percent; 0 for a value or maximum of 0 or less.
  static std::int32_t Percent(std::int64_t value, std::int64_t maximum);

  std::int32_t FirstBarLevel() const { return levels_[0]; }
  std::int32_t SecondBarLevel() const { return levels_[1]; }
  std::int32_t ThirdBarLevel() const { return levels_[2]; }
  std::int32_t FourthBarLevel() const { return levels_[3]; }
  const std::array<std::int32_t, 4>& Levels() const { return levels_; }
  bool Shown(int bar) const { return shown_.at(static_cast<std::size_t>(bar)) != 0; }
  bool AnyShown() const { return shown_[0] || shown_[1] || shown_[2] || shown_[3]; }
  std::int32_t Countdown(int bar) const { return countdown_.at(static_cast<std::size_t>(bar)); }

  // A press on the strip at the top of the screen (logical coordinates).
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton);
  // One 120 ms step.
  void Tick();
  void Invalidate() { redraw_ = 1; }
  bool TakeRedraw();

 private:
  void SetLevel(int bar, std::int32_t value, std::int32_t maximum);
  void Changed();
  void Play(std::int32_t sound) const {
    if (s_.playSound) s_.playSound(sound);
  }

  GameBarsServices s_;
  std::array<std::uint8_t, 4> shown_{};
  std::array<std::int32_t, 4> countdown_{};
  std::array<std::int32_t, 4> levels_{kLevels, kLevels, kLevels, kLevels};
  std::int32_t requestCoolDown_ = 0;
  std::uint8_t redraw_ = 1;
};

}  // namespace ui
