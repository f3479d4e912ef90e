#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/hook.h"

namespace world {

class ItemValues;
class MapController;

// One item lying on the map.
struct MapItem {
  std::int32_t uid = 0;  // the server's number of the item on this map
  std::int32_t itemId = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t amount = 0;
  // Only this character may take the item while the protection runs; 0 when
  // not protected.
  std::int32_t owner = 0;
  std::int32_t protectionCountdown = 0;  // steps of MapItems::Tick
  bool outOfRange = false;               // outside the view at the last step
  std::int32_t removalCountdown = 0;     // steps before an item out of view goes
  bool labelBuilt = false;               // its name tag is the one shown
};

// What the map items reach.
struct MapItemsServices {
  // Names, special values and elements of the name tags.
  const ItemValues& items;
  // The pointer cell.
  const MapController& map;
  // A character or an NPC is under the pointer: it has the name tag.
  core::Hook<bool()> characterHovered{"world::MapItemsServices::characterHovered"};
  core::Hook<bool()> npcHovered{"world::MapItemsServices::npcHovered"};
  // A warp is in progress: no item leaves the list.
  core::Hook<bool()> warpInProgress{"world::MapItemsServices::warpInProgress"};
  // Makes the one name tag: text, colour kind, element icon.
  core::Hook<void(const std::string&, std::int32_t, std::int32_t)> setNameLabel{
      "world::MapItemsServices::setNameLabel"};
  core::Hook<void()> raiseViewportRedraw{"world::MapItemsServices::raiseViewportRedraw"};
};

// The items lying on the current map: the visible list, sorted for drawing
// (y, then x; the last item on a cell lies on top), and the protected list,
// copies of dropped items that keep their owner while the protection runs,
// also after the item was taken.
class MapItems {
 public:
  // Cells from the view (Manhattan) within which items stay, and the steps
  // an item outside is kept.
  static constexpr std::int32_t kRange = 12;
  static constexpr std::int32_t kRemovalSteps = 4;
  static constexpr std::int32_t kGoldItemId = 1;

  explicit MapItems(MapItemsServices services);
  MapItems(const MapItems&) = delete;
  MapItems& operator=(const MapItems&) = delete;

  // A uid already in the visible list adds nothing.
  void AddFromPacket(std::int32_t uid, std::int32_t itemId, std::int32_t x, std::int32_t y,
                     std::int32_t amount);
  void AddDropped(std::int32_t uid, std::int32_t itemId, std::int32_t x, std::int32_t y,
                  std::int32_t amount, std::int32_t owner, std::int32_t countdown);
  // The protected copy stays.
  void Remove(std::int32_t uid);
  void SortForDrawing();

  std::int32_t Count() const { return static_cast<std::int32_t>(visible_.size()); }
  // A copy; an empty record outside the list.
  MapItem GetAt(std::int32_t position) const;
  // -1 when none.
  std::int32_t GetUidAt(std::int32_t x, std::int32_t y) const;
  bool IsItemAt(std::int32_t x, std::int32_t y) const;
  std::int32_t GetItemIdOfUid(std::int32_t uid) const;
  // The owner of a protected item, -1 when none is protected.
  std::int32_t GetTimedValueAt(std::int32_t x, std::int32_t y) const;
  std::int32_t GetTimedValueByUid(std::int32_t uid) const;

  // Both lists, always: owners from an earlier map must not refuse a take.
  void Clear();
  // The visible list only.
  void ClearItems() { visible_.clear(); }

  // The name tag of the item under the pointer (every 120 ms).
  void UpdateHover();
  // An item is under the pointer.
  bool HoverActive() const { return hover_; }
  // Protection count-downs, and the removal of items out of view (render
  // ticks 20 and 40 of the cycle), with the view's centre cell.
  void Tick(std::int32_t viewX, std::int32_t viewY);

 private:
  // Adds the item unless its uid is listed; true when added.
  bool Append(const MapItem& item);
  void RaiseViewportRedraw() const;
  void DropLabel(MapItem& item) const;
  void BuildLabel(MapItem& item) const;
  // One pass of Tick over the visible list; true when it removed an item.
  bool RangePass(std::int32_t viewX, std::int32_t viewY);

  MapItemsServices services_;
  bool hover_ = false;
  std::vector<MapItem> visible_;
  std::vector<MapItem> protected_;
};

}  // namespace world
