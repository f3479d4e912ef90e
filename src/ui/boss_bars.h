#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace platform {
class Clock;
}
namespace world {
class NpcValues;
class Npcs;
}  // namespace world

namespace ui {

// One boss NPC's health bar: the NPC it is bound to, its grade marks and
// name, its health and the blink of a dying boss.
struct BossBar {
  bool needsPaint = false;
  bool painted = false;
  bool active = false;
  std::int32_t blinkState = 0;
  std::int32_t gradeMarks = 0;
  std::int32_t npcIndex = -1;
  // The NPC record's place in the NPC table (id - 1).
  std::int32_t npcKind = -1;
  std::string name;
  std::int32_t health = 0;
  bool healthKnown = false;
  bool dying = false;
  std::int32_t blinkCounter = 0;
  std::int64_t lastUpdate = 0;

  // The colour row of the health fill: 2 below 14, 0 above 35, else 1.
  static std::int32_t ColourRow(std::int32_t health) {
    return health < 14 ? 2 : health > 35 ? 0 : 1;
  }
};

struct BossBarsServices {
  core::ServicePtr<const platform::Clock> clock{"ui::BossBarsServices::clock"};
  core::ServicePtr<const world::NpcValues> table{"ui::BossBarsServices::table"};
  core::ServicePtr<const world::Npcs> npcs{"ui::BossBarsServices::npcs"};
  core::Hook<void()> raiseViewportRedraw{"ui::BossBarsServices::raiseViewportRedraw"};
};

// The three boss bars at the top of the view: bound to the boss NPCs of the
// map by their own step, and to the NPCs the server reports. A bar hides
// 5000 ms after its last update; times come from the steady clock.
class BossBars {
 public:
  static constexpr int kCount = 3;
  static constexpr std::int64_t kHideAfterMs = 5000;
  static constexpr std::int32_t kBlinkCycle = 8;
  static constexpr std::int32_t kBlinkOffAt = 4;
  // The bars stand from this anchor, 25 pixels apart.
  static constexpr std::int32_t kAnchorX = 410;
  static constexpr std::int32_t kAnchorY = 30;
  static constexpr std::int32_t kRowStep = 25;

  explicit BossBars(BossBarsServices services = {}) : s_(std::move(services)) {}
  void Connect(BossBarsServices services) { s_ = std::move(services); }

  // A server report of a boss's health (percent held within 0 to 100).
  void SetHealth(std::int32_t index, std::int32_t recordId, std::int32_t percent, bool dying);
  // The map changed.
  void HideAll();
  // Every 120 ms: the binding to the map's bosses, the blink and the time-out.
  void Tick();
  // Every 120 ms after Tick: the names of newly bound bars.
  void TickNames();
  bool AnyVisible() const;
  std::int32_t FindByIndex(std::int32_t index) const;
  std::int32_t FreeBarIndex() const;
  const BossBar& Bar(int i) const { return bars_.at(static_cast<std::size_t>(i)); }

 private:
  void Bind(BossBar& bar, std::int32_t index, std::int32_t kind);
  void Hide(BossBar& bar);
  void SetBarHealth(BossBar& bar, std::int32_t percent, bool dying);
  void Rebind();
  void Paint(BossBar& bar);
  void TickBar(BossBar& bar);
  std::int64_t Now() const;
  void RaiseViewportRedraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  BossBarsServices s_;
  std::array<BossBar, kCount> bars_{};
};

// The weakness pop-up: for 1500 ms after a discover spell on an NPC, whether
// it has a weakness, which, and the NPC's name.
class PopupElement {
 public:
  static constexpr std::int64_t kShownMs = 1500;
  static constexpr std::int32_t kLargestResult = 6;

  PopupElement(const platform::Clock* clock = nullptr, std::function<void()> raiseRedraw = {})
      : clock_(clock) {
    raiseRedraw_ = std::move(raiseRedraw);
  }

  void Show(std::int32_t x, std::int32_t y, std::int32_t result, const std::string& text);
  void Tick();
  void Paint();
  bool IsShown() const { return active_ && painted_; }
  std::int32_t X() const { return x_; }
  std::int32_t Y() const { return y_; }
  // The weakness glyph: the result, 6 at most.
  std::int32_t Glyph() const { return result_ > kLargestResult ? kLargestResult : result_; }
  std::string Headline() const {
    return result_ > 0 ? "weakness discovered !" : "no weakness found";
  }
  const std::string& Text() const { return text_; }

 private:
  std::int64_t Now() const;

  const platform::Clock* clock_;
  core::Hook<void()> raiseRedraw_{"ui::PopupElement::raiseRedraw_"};
  bool needsPaint_ = false;
  bool painted_ = false;
  bool active_ = false;
  std::int32_t result_ = 0;
  std::string text_;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  std::int64_t shownTime_ = 0;
};

}  // namespace ui
