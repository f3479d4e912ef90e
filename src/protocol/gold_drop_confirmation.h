#pragma once

#include <cstdint>

namespace protocol {

// What the drop request reads of the interface and the status panel before a
// large gold drop: the interface's drop-confirmation flag and the status
// panel's number n, from which a drop of n × 1,000 + 1,000 gold or more is
// held back once and the player warned.
class GoldDropConfirmation {
 public:
  virtual ~GoldDropConfirmation() = default;
  virtual bool IsDropConfirmationOn() const = 0;
  virtual void ClearDropConfirmation() = 0;
  virtual std::int16_t GoldDropConfirmationStep() const = 0;
};

}  // namespace protocol
