#pragma once

#include <cstdint>

#include "platform/colour.h"

namespace ui {

// The own character's status values as the server's messages write them and
// the item and spell rules weigh them. StatusController holds them; a fake
// stands in for it in the messages' tests.
class OwnValuesService {
 public:
  virtual ~OwnValuesService() = default;
  virtual std::int32_t HP() const = 0;
  virtual std::int32_t TP() const = 0;
  virtual std::int32_t SP() const = 0;
  virtual std::int32_t Experience() const = 0;
  virtual std::int32_t GetHPPercent() const = 0;
  virtual std::int32_t GetTPPercent() const = 0;
  // Kept at 0 or above; asked: a live change, whose game bar may drop down.
  virtual void SetHP(std::int32_t value, bool asked) = 0;
  virtual void SetTP(std::int32_t value, bool asked) = 0;
  virtual void SetSP(std::int32_t value, bool asked) = 0;
  virtual void SetMaxHP(std::int32_t value) = 0;
  virtual void SetMaxTP(std::int32_t value) = 0;
  // Also lowers the SP to the new maximum.
  virtual void SetMaxSP(std::int32_t value) = 0;
  // Records the gain and finds the level band.
  virtual void SetExperience(std::int32_t value) = 0;
  virtual void SetLevel(std::int32_t value) = 0;
  virtual void SetStatPoints(std::int32_t points) = 0;
  virtual void SetSkillPoints(std::int32_t points) = 0;
  virtual void SetClassId(std::int32_t id) = 0;
  // Rows 1 to 6 of the status tab, from the top; other rows change nothing.
  virtual void SetBaseStatOfRow(std::int32_t row, std::int32_t value) = 0;
  // Derived (combat) values 1 to 5; others change nothing.
  virtual void SetDerived(std::int32_t n, std::int32_t value) = 0;
  virtual void SetCarriedWeight(std::int32_t weight) = 0;
  virtual void SetMaxWeight(std::int32_t weight) = 0;
  virtual void SetGold(std::int32_t amount) = 0;
  virtual void SetAlignment(std::int32_t value) = 0;
  // The view's corners are tinted in the colour for a while.
  virtual void ShowNotice(platform::Colour colour) = 0;
  // The status tab is drawn again.
  virtual void Invalidate() = 0;
};

}  // namespace ui
