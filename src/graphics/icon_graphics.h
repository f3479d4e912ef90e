#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/hook.h"
#include "graphics/cache_loader.h"
#include "graphics/icon_resource.h"

namespace graphics {

// One icon of the cache, in request order.
struct IconWrapper {
  // Given up after this many failed loads.
  static constexpr std::uint8_t kGivenUp = 250;
  std::unique_ptr<IconResource> icon;
  std::uint16_t number = 0;
  std::uint8_t loaded = 0;
  std::uint8_t created = 0;
  std::uint8_t failures = 0;
  std::uint8_t used = 0;
  std::int16_t idle = 0;
};

// The cache of spell and skill icons: asked for by number, loaded one per
// render cache tick from bitmap number + 100 of graphics file 25, kept until
// the program ends. An icon that fails to load twice is not tried again.
class IconGraphics {
 public:
  static constexpr int kFile = 25;
  static constexpr int kFirstBitmap = 100;

  // mayRequest tells whether a miss may be listed (not while the window is
  // inactive with FULLSCREEN on); empty means always.
  explicit IconGraphics(CacheLoader& loader, std::function<bool()> mayRequest = {})
      : loader_(loader) {
    mayRequest_ = std::move(mayRequest);
  }

  // True when the icon is loaded; an icon not asked for yet is listed.
  bool IsLoaded(int icon);
  // The loaded icon, marked used in this frame; null when it is not loaded.
  const IconResource* Use(int icon);
  // One render cache tick: the first pending icon is loaded.
  void LoadPending();
  // Once per drawn game frame: icons used in it, or not loaded, start their
  // idle count again; the others count up.
  void AgeEntries();

  const std::vector<IconWrapper>& Entries() const { return entries_; }
  std::int32_t Pending() const { return pending_; }

 private:
  IconWrapper* Find(int icon);

  CacheLoader& loader_;
  core::Hook<bool()> mayRequest_{"graphics::IconGraphics::mayRequest_"};
  std::vector<IconWrapper> entries_;
  std::int32_t pending_ = 0;
};

}  // namespace graphics
