#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace world {
class ItemValues;
class SkillValues;
}  // namespace world

namespace ui {

struct NotificationServices {
  // HOTKEYNOTIFICATIONS.
  core::Hook<bool()> enabled{"ui::NotificationServices::enabled"};
  core::ServicePtr<const world::ItemValues> items{"ui::NotificationServices::items"};
  core::ServicePtr<const world::SkillValues> skills{"ui::NotificationServices::skills"};
  // Queue an item's inventory picture (graphic - 1) or a spell icon.
  core::Hook<void(std::int32_t image)> requestItemImage{
      "ui::NotificationServices::requestItemImage"};
  core::Hook<void(std::int32_t icon)> requestIcon{"ui::NotificationServices::requestIcon"};
  core::Hook<void()> raiseViewportRedraw{"ui::NotificationServices::raiseViewportRedraw"};
};

// The small notice in the top-left corner of the view that confirms the use
// of an item or a spell for six 120 ms steps: its picture, the gain of a
// potion or an experience reward, and a mark when the use failed. A notice
// that replaces a shown one appears two steps later.
class Notification {
 public:
  static constexpr std::int32_t kItem = 1;
  static constexpr std::int32_t kSpell = 2;
  static constexpr std::int32_t kDisplaySteps = 6;
  static constexpr std::int32_t kReplaceDelay = 2;
  // Gain kinds: the colour of the first gain text.
  static constexpr std::int32_t kNeutral = 0;
  static constexpr std::int32_t kHitPoints = 1;
  static constexpr std::int32_t kTechPoints = 2;
  static constexpr std::int32_t kX = 20;
  static constexpr std::int32_t kY = 20;

  explicit Notification(NotificationServices services = {}) : s_(std::move(services)) {}
  void Connect(NotificationServices services) { s_ = std::move(services); }

  // Outcome 0 a plain use, 1 to 3 the mark drawn over the picture.
  void Show(std::int32_t kind, std::int32_t id, std::int32_t outcome);
  void ShowPlain(std::int32_t kind, std::int32_t id) { Show(kind, id, 0); }
  void Hide();
  void Tick();
  bool IsShowing() const { return showing_; }

  // Empty below 0; "K" thousands above 9999.
  static std::string FormatGain(std::int32_t number, const std::string& prefix);

  std::int32_t Kind() const { return kind_; }
  std::int32_t Outcome() const { return outcome_; }
  std::int32_t Id() const { return id_; }
  std::int32_t Size() const { return size_; }
  std::int32_t Image() const { return image_; }
  const std::string& FirstGain() const { return firstGain_; }
  const std::string& SecondGain() const { return secondGain_; }
  std::int32_t GainKind() const { return gainKind_; }
  std::int32_t DisplaySteps() const { return displaySteps_; }

 private:
  void RaiseViewportRedraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }
  // False when the id lies outside its table.
  bool PrepareItem(std::int32_t id, std::int32_t outcome);
  bool PrepareSpell(std::int32_t id);

  NotificationServices s_;
  bool showing_ = false;
  std::int32_t kind_ = -1;
  std::int32_t outcome_ = 0;
  std::int32_t id_ = 0;
  std::int32_t size_ = 0;
  std::int32_t image_ = 0;
  std::string firstGain_;
  std::int32_t gainKind_ = kNeutral;
  std::string secondGain_;
  std::int32_t displaySteps_ = 0;
  std::int32_t startDelay_ = 0;
};

}  // namespace ui
