#pragma once

#include <cstdint>
#include <string>

#include "platform/machine_identity.h"

namespace test_support {

// A machine whose volume serial and name the test chooses.
class FakeMachineIdentity final : public platform::MachineIdentity {
 public:
  std::uint32_t VolumeSerial() const override { return serial; }
  std::string ComputerName() const override { return name; }
  std::uint32_t serial = 123456789;
  std::string name = "gamebox";
};

}  // namespace test_support
