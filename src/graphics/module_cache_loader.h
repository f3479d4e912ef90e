/*
 * Declares the client's cache loader. It forwards module lookups and unloads to the module store,
 * and it does all bitmap measuring and drawing through the one shared bitmap copier.
 */
#pragma once

#include "graphics/cache_loader.h"
#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"

namespace graphics {

// The caches' loader in the client: modules from the module store, bitmaps
// through the one bitmap copier.
class ModuleCacheLoader final : public CacheLoader {
 public:
  // Both are held by reference, so the store and the copier must outlive this loader.
  ModuleCacheLoader(GfxVault& modules, GfxTransfers& transfers)
      : modules_(modules), transfers_(transfers) {}

  ModuleHandle GetModule(int file) override { return modules_.GetModule(file); }
  void Unload(int file) override { modules_.Unload(file); }
  // Measure only loads the bitmap and reads its size; it makes no surface.
  platform::Size Measure(const platform::ResourceModule* module, std::int64_t bitmap) override;
  DrawResult DrawKeyed(const platform::ResourceModule* module, std::int64_t bitmap,
                       platform::Surface& surface, platform::Point at) override;
  platform::Size Load(const platform::ResourceModule* module, std::int64_t bitmap,
                      platform::Surface& surface) override;
  platform::Size LoadKeepingUndrawn(const platform::ResourceModule* module, std::int64_t bitmap,
                                    platform::Surface& surface, bool& drawn) override;

 private:
  GfxVault& modules_;
  GfxTransfers& transfers_;
};

}  // namespace graphics
