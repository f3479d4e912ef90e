#include "graphics/gfx_vault.h"

#include <algorithm>

#include "core/config.h"
#include "core/file_controller.h"
#include "platform/file_lookup.h"

namespace graphics {

namespace {

// The sprite files (character parts of both genders), the object and wall
// files, and the tile and top files.
constexpr int kFirstSpriteFile = 9;
constexpr int kLastSpriteFile = 20;
constexpr int kObjectFiles[] = {4, 6};
constexpr int kTileFiles[] = {3, 7};

// An override must be longer than this to count; an empty theme entry is not one.
constexpr std::size_t kShortestOverride = 4;

}  // namespace

GfxVault::GfxVault(const core::Config& config, const core::FileController& files) : files_(files) {
  if (config.GetStaticSprites())
    for (int file = kFirstSpriteFile; file <= kLastSpriteFile; ++file) keep_[file] = 1;
  if (config.GetStaticObjects())
    for (int file : kObjectFiles) keep_[file] = 1;
  if (config.GetStaticTiles())
    for (int file : kTileFiles) keep_[file] = 1;
}

void GfxVault::SetPath(int file, const std::string& path) {
  if (IsSlot(file)) path_[file] = path;
}

std::string GfxVault::ModulePath(int file) const {
  if (IsSlot(file) && path_[file].size() > kShortestOverride) return path_[file];
  return files_.GraphicsFilePath(file);
}

// A file number outside the slots (from a caller's bad arithmetic) is a file
// that cannot be loaded, never an access outside the arrays.
ModuleHandle GfxVault::GetModule(int file) {
  if (!IsSlot(file)) return nullptr;
  if (loaded_[file]) {
    countdown_[file] = std::min<std::int16_t>(countdown_[file] + 2, kCountdown);
    return module_[file];
  }
  if (module_[file]) Unload(file);
  const std::string path = ModulePath(file);
  const std::optional<std::filesystem::path> found = platform::FindFileCaseInsensitive(path);
  module_[file] = found ? platform::ResourceModule::Load(*found) : nullptr;
  if (!module_[file]) return nullptr;
  countdown_[file] = kCountdown;
  loaded_[file] = 1;
  return module_[file];
}

ModuleHandle GfxVault::LoadedModule(int file) const {
  if (!IsSlot(file) || !loaded_[file]) return nullptr;
  return module_[file];
}

void GfxVault::Unload(int file) {
  if (!IsSlot(file)) return;
  module_[file].reset();
  loaded_[file] = 0;
}

void GfxVault::UnloadAll() {
  for (int file = 0; file < kSlotCount; ++file) Unload(file);
}

void GfxVault::Tick() {
  for (int file = 0; file < kSlotCount; ++file) {
    if (!loaded_[file] || keep_[file] || countdown_[file] <= 0) continue;
    if (--countdown_[file] <= 0) Unload(file);
  }
}

}  // namespace graphics
