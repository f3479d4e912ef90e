#include "platform/machine_identity.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace platform {

std::uint32_t SystemMachineIdentity::VolumeSerial() const {
  struct statvfs info {};
  if (statvfs("/", &info) != 0) return 0;
  // The file-system id may be 64 bits wide; both halves are folded into the
  // 32 bits a volume serial has, so that neither is lost.
  const auto id = static_cast<std::uint64_t>(info.f_fsid);
  return static_cast<std::uint32_t>(id ^ (id >> 32));
}

std::string SystemMachineIdentity::ComputerName() const {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) return {};
  return std::string(name.data(), strnlen(name.data(), name.size()));
}

}  // namespace platform
