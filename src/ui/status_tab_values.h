#pragma once

#include <cstdint>
#include <string>

namespace ui {

// What the status page shows of the own character, as the status controller
// holds it (zeros and empty texts before the first values arrive).
class StatusTabValues {
 public:
  virtual ~StatusTabValues() = default;
  virtual bool TakeRedraw() = 0;
  // Base stat of a page row 1 to 6.
  virtual std::int32_t BaseStatOfRow(std::int32_t row) const = 0;
  virtual std::int32_t HP() const = 0;
  virtual std::int32_t MaxHP() const = 0;
  virtual std::int32_t TP() const = 0;
  virtual std::int32_t MaxTP() const = 0;
  // Combat value 1 to 5: the damage's minimum and maximum, then three more.
  virtual std::int32_t Derived(std::int32_t n) const = 0;
  virtual std::string Name() const = 0;
  virtual std::string GuildName() const = 0;
  virtual std::int32_t Weight() const = 0;
  virtual std::int32_t MaxWeight() const = 0;
  virtual std::int32_t StatPoints() const = 0;
  virtual std::int32_t SkillPoints() const = 0;
  virtual std::int32_t Gold() const = 0;
  virtual std::int32_t Experience() const = 0;
  virtual std::int32_t ExperienceToNext() const = 0;
  virtual std::int32_t Alignment() const = 0;
  virtual std::int32_t Level() const = 0;
  // The training buttons' blink, 0 to 10.
  virtual std::int32_t TrainBlink() const = 0;
};

}  // namespace ui
