#pragma once

#include <functional>

#include "graphics/cache_loader.h"
#include "graphics/inventory_images.h"
#include "graphics/surface_cache.h"
#include "platform/geometry.h"

namespace graphics {

// The two pictures of every item in graphics file 23, keyed by the item
// image number k (the item's graphic number minus one): the ground image
// (bitmap 2k + 101), drawn on the map and in the item lists of windows, and
// the inventory image (2k + 102). Two lists that load, age and clear apart,
// so a full inventory arriving at once does not hold back the map's items.
//
// The logic tick reaches the inventory list too (the information panel, use
// notifications); it holds the world lock as the render loop does, so the
// two never run at once.
class ItemGraphics final : public InventoryImages {
 public:
  static constexpr CacheKind kGroundKind{23, 2, 101, 2000, 0};
  static constexpr CacheKind kInventoryKind{23, 2, 102, 3000, 0};

  ItemGraphics(CacheLoader& loader, const std::function<bool()>& mayList);

  // k outside 0 to 65535 is never listed: requests answer false and gets
  // give nothing.
  bool RequestGroundImage(int k);
  SurfaceImage GetGroundImage(int k);
  platform::Size GetGroundImageSize(int k) const;
  bool RequestInventoryImage(int k) override;
  SurfaceImage GetInventoryImage(int k) override;
  // The inventory image at once, for a picture that must show in this very
  // frame: true when it is loaded afterwards.
  bool LoadInventoryImageNow(int k);
  void AgeGroundImages() { ground_.AgeEntries(); }
  // Only while the inventory panel is drawn: closed, its images stand still.
  void AgeInventoryImages() { inventory_.AgeEntries(); }
  // One load attempt at most on each list.
  void LoadNext();
  void Trim();
  void ClearGroundImages() { ground_.Clear(); }
  void ClearInventoryImages() { inventory_.Clear(); }

  const SurfaceCache& Ground() const { return ground_; }
  const SurfaceCache& Inventory() const { return inventory_; }

 private:
  SurfaceCache ground_;
  SurfaceCache inventory_;
};

}  // namespace graphics
