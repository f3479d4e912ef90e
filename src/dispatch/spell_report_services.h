#pragma once

// What the spells of characters and the spell events reach besides the
// character list, the effects and the map: the own values they change, the
// skill table and the view's shake. Each is implemented where its owner
// lives.

#include <cstdint>
#include <functional>

namespace world {
class SkillValues;
}

namespace dispatch {

// The own HP, TP and SP as the status tab and the game bars keep them, and
// the view's notice tint.
class SpellValuesService {
 public:
  virtual ~SpellValuesService() = default;
  virtual std::int32_t SP() const = 0;
  // showBars: the game bars show the change.
  virtual void SetHP(std::int32_t hp, bool showBars) = 0;
  virtual void SetTP(std::int32_t tp, bool showBars) = 0;
  virtual void SetSP(std::int32_t sp, bool showBars) = 0;
  virtual void SetMaxHP(std::int32_t maximum) = 0;
  virtual void SetMaxTP(std::int32_t maximum) = 0;
  virtual std::int32_t HPPercent() const = 0;
  virtual std::int32_t TPPercent() const = 0;
  // The view tinted in a colour (R | G << 8 | B << 16) for a while.
  virtual void ShowNotice(std::uint32_t colour) = 0;
};

struct SpellReportServices {
  SpellValuesService* status = nullptr;
  const world::SkillValues* skills = nullptr;
  // The view shakes sideways by a strength.
  std::function<void(std::int32_t strength)> startShake;
};

}  // namespace dispatch
