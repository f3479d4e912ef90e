#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What the client tells a server about the machine it runs on: a number of
// its system volume and its name. Injectable so that the requests carrying
// them are tested with known values.
class MachineIdentity {
 public:
  virtual ~MachineIdentity() = default;
  // The id of the root file system, 0 when it cannot be read.
  virtual std::uint32_t VolumeSerial() const = 0;
  // The host name, empty when it cannot be read.
  virtual std::string ComputerName() const = 0;
};

class SystemMachineIdentity final : public MachineIdentity {
 public:
  std::uint32_t VolumeSerial() const override;
  std::string ComputerName() const override;
};

}  // namespace platform
