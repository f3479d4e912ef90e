#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/resource_module.h"

namespace core {
class Config;
class FileController;
}  // namespace core

namespace graphics {

// A loaded graphics module. Shared, so that a holder keeps it readable even
// after the store has unloaded its slot.
using ModuleHandle = std::shared_ptr<const platform::ResourceModule>;

// The store of the graphics modules by graphics file number: a module is
// loaded the first time it is asked for and unloaded again when nobody has
// asked for it for a few render cycles, unless the settings keep it.
class GfxVault {
 public:
  // Slots 0 to 27; graphics files 1 to 26 are in use.
  static constexpr int kSlotCount = 28;
  // Render cycles a file stays loaded after a load; the most a request can
  // put the unload off to.
  static constexpr std::int16_t kCountdown = 6;

  // The keep flags are taken from the settings once, here.
  GfxVault(const core::Config& config, const core::FileController& files);

  // The theme's replacement module for a file (start-up sets files 1 and 2).
  void SetPath(int file, const std::string& path);
  // The replacement path when it is longer than 4 characters, else the
  // file's own path from the data-file locator.
  std::string ModulePath(int file) const;
  // The module of the file, loaded when it is not; null when it cannot be
  // loaded. Each request of a loaded file puts its unload off.
  ModuleHandle GetModule(int file);
  // The module when the file is loaded, else null; never loads.
  ModuleHandle LoadedModule(int file) const;
  void Unload(int file);
  void UnloadAll();
  // One render cycle: counts down the loaded, unkept files and unloads those
  // that reach 0.
  void Tick();

 private:
  static bool IsSlot(int file) { return file >= 0 && file < kSlotCount; }

  const core::FileController& files_;
  std::array<std::string, kSlotCount> path_{};
  std::array<ModuleHandle, kSlotCount> module_{};
  std::array<std::uint8_t, kSlotCount> keep_{};
  std::array<std::uint8_t, kSlotCount> loaded_{};
  std::array<std::int16_t, kSlotCount> countdown_{};
};

}  // namespace graphics
