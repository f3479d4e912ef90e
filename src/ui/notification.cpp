/*
 * Keeps the state of a short use notice that the graphics side reads. Show checks the item or
 * spell id against its table, records the picture and gain texts, and starts the display steps, or
 * a short start delay when a notice is already shown. Tick must run once per step: it counts the
 * delay and then the display steps down, and hides the notice at zero.
 */
#include "ui/notification.h"

#include "world/item_values.h"
#include "world/skill_values.h"

namespace ui {

// Values above 9999 show in whole thousands, truncated: 12345 with "+" gives "+12K", while 9999
// stays "+9999".
std::string Notification::FormatGain(std::int32_t number, const std::string& prefix) {
  if (number < 0) return "";
  if (number > 9999) return prefix + std::to_string(number / 1000) + "K";
  return prefix + std::to_string(number);
}

bool Notification::PrepareItem(std::int32_t id, std::int32_t outcome) {
  if (!s_.items || id < 1 || id > s_.items->Count()) return false;
  const world::ItemValue& item = s_.items->GetAt(id - 1);
  size_ = item.size;
  image_ = item.graphic - 1;
  if (s_.requestItemImage) s_.requestItemImage(image_);
  // A marked use shows only the picture and its mark, so no gain text is built.
  if (outcome != 0) return true;
  if (item.type == static_cast<std::uint8_t>(world::ItemType::Potion)) {
    // With both gains, the hit points take the first line and its colour, and the tech points take
    // the second line.
    if (item.hp != 0 && item.tp != 0) {
      firstGain_ = FormatGain(item.hp, "+");
      secondGain_ = FormatGain(item.tp, "+");
      gainKind_ = kHitPoints;
    } else if (item.tp != 0) {
      firstGain_ = FormatGain(item.tp, "+");
      gainKind_ = kTechPoints;
    } else if (item.hp != 0) {
      firstGain_ = FormatGain(item.hp, "+");
      gainKind_ = kHitPoints;
    }
  } else if (item.type == static_cast<std::uint8_t>(world::ItemType::ExpReward)) {
    // The gain kind stays neutral here, as Show reset it before this call.
    firstGain_ = FormatGain(item.specValue, "+");
  }
  return true;
}

bool Notification::PrepareSpell(std::int32_t id) {
  if (!s_.skills || id < 0 || id > s_.skills->Count()) return false;
  image_ = s_.skills->GetAt(id - 1).icon;
  if (s_.requestIcon) s_.requestIcon(image_);
  return true;
}

void Notification::Show(std::int32_t kind, std::int32_t id, std::int32_t outcome) {
  if (!s_.enabled || !s_.enabled()) return;
  gainKind_ = kNeutral;
  firstGain_.clear();
  secondGain_.clear();
  // A kind of -1 makes the drawing skip the notice when the id below is rejected.
  kind_ = -1;
  outcome_ = outcome;
  if (kind == kItem && !PrepareItem(id, outcome)) return;
  if (kind == kSpell && !PrepareSpell(id)) return;
  kind_ = kind;
  id_ = id;
  // Hide clears the shown notice at once, and Tick brings the new one up after the two delay steps
  // run out.
  if (showing_) {
    Hide();
    startDelay_ = kReplaceDelay;
  } else {
    RaiseViewportRedraw();
    displaySteps_ = kDisplaySteps;
    showing_ = true;
  }
}

void Notification::Hide() {
  displaySteps_ = 0;
  startDelay_ = 0;
  showing_ = false;
  RaiseViewportRedraw();
}

void Notification::Tick() {
  if (startDelay_ > 0 && --startDelay_ == 0) {
    RaiseViewportRedraw();
    displaySteps_ = kDisplaySteps;
    showing_ = true;
  }
  if (displaySteps_ > 0 && --displaySteps_ == 0) Hide();
}

}  // namespace ui
