/*
 * Narrows each int image number to a 16-bit key and passes it to the ground or the inventory
 * surface cache. A number outside the key range gets false or an image with no surface, and
 * neither cache is touched. LoadNext and Trim run both caches in turn, ground first.
 */
#include "graphics/item_graphics.h"

#include <cstdint>
#include <limits>

namespace graphics {

namespace {

bool IsKey(int k) {
  return k >= 0 && k <= std::numeric_limits<std::uint16_t>::max();
}

// A missing entry gives an image with no surface, which callers read as not loaded.
SurfaceImage ImageOf(const CacheEntry* entry) {
  if (!entry) return {};
  return {&entry->resource->Surface(), entry->resource->Source()};
}

}  // namespace

ItemGraphics::ItemGraphics(CacheLoader& loader, const std::function<bool()>& mayList)
    : ground_(kGroundKind, loader, mayList), inventory_(kInventoryKind, loader, mayList) {}

bool ItemGraphics::RequestGroundImage(int k) {
  return IsKey(k) && ground_.Request(static_cast<std::uint16_t>(k));
}

SurfaceImage ItemGraphics::GetGroundImage(int k) {
  return IsKey(k) ? ImageOf(ground_.Get(static_cast<std::uint16_t>(k))) : SurfaceImage{};
}

platform::Size ItemGraphics::GetGroundImageSize(int k) const {
  return IsKey(k) ? ground_.GetSize(static_cast<std::uint16_t>(k)) : platform::Size{};
}

bool ItemGraphics::RequestInventoryImage(int k) {
  return IsKey(k) && inventory_.Request(static_cast<std::uint16_t>(k));
}

SurfaceImage ItemGraphics::GetInventoryImage(int k) {
  return IsKey(k) ? ImageOf(inventory_.Get(static_cast<std::uint16_t>(k))) : SurfaceImage{};
}

bool ItemGraphics::LoadInventoryImageNow(int k) {
  if (!IsKey(k)) return false;
  // An image that is already loaded returns at once; any other is tried by LoadNow in this very
  // call.
  if (RequestInventoryImage(k)) return true;
  return inventory_.LoadNow(static_cast<std::uint16_t>(k));
}

void ItemGraphics::LoadNext() {
  ground_.LoadNext();
  inventory_.LoadNext();
}

void ItemGraphics::Trim() {
  ground_.Trim();
  inventory_.Trim();
}

}  // namespace graphics
