#pragma once

// What the spells of characters and the spell events reach besides the
// character list, the effects and the map: the own values they change, the
// skill table and the view's shake. Each is implemented where its owner
// lives.

#include <cstdint>
#include <functional>

#include "ui/own_values_service.h"

namespace world {
class SkillValues;
}

namespace dispatch {

struct SpellReportServices {
  ui::OwnValuesService* status = nullptr;
  const world::SkillValues* skills = nullptr;
  // The view shakes sideways by a strength.
  std::function<void(std::int32_t strength)> startShake;
};

}  // namespace dispatch
