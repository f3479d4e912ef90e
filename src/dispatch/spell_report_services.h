#pragma once

// What the spells of characters and the spell events reach besides the
// character list, the effects and the map: the own values they change, the
// skill table and the view's shake. Each is implemented where its owner
// lives.

#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/own_values_service.h"

namespace world {
class SkillValues;
}

namespace dispatch {

struct SpellReportServices {
  core::ServicePtr<ui::OwnValuesService> status{"dispatch::SpellReportServices::status"};
  core::ServicePtr<const world::SkillValues> skills{"dispatch::SpellReportServices::skills"};
  // The view shakes sideways by a strength.
  core::Hook<void(std::int32_t strength)> startShake{"dispatch::SpellReportServices::startShake"};
};

}  // namespace dispatch
