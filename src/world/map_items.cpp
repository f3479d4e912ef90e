/*
 * Keeps the items lying on the current map in two lists: the visible one, used for drawing, cell
 * lookups and the hover tag, and the protected one, holding copies of dropped items whose owner
 * still counts while their protection runs. Items enter through Append, which refuses a uid
 * already visible; AddDropped copies into the protected list only when that add succeeded. Tick
 * counts protection down and drops items that stayed out of view for several steps. UpdateHover
 * keeps at most one name tag built, and each tag built or dropped asks for a viewport redraw.
 * Lookups by cell take the last matching item, the one drawn on top.
 */
#include "world/map_items.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "world/item_values.h"
#include "world/map_controller.h"

namespace world {

namespace {

// Items that differ only in their order on one cell keep it: the last one
// stays on top.
bool DrawnBefore(const MapItem& a, const MapItem& b) {
  // Sorts by y, then x: an item at (9,2) comes before one at (3,5). Used with stable_sort, items
  // on one cell keep their order.
  return a.y != b.y ? a.y < b.y : a.x < b.x;
}

template <typename List, typename Accept>
auto LastWhere(List& list, Accept accept) {
  // Searching from the back makes the first hit the latest element in the list; the pointer's
  // constness follows the list's.
  const auto found = std::find_if(list.rbegin(), list.rend(), accept);
  return found == list.rend() ? nullptr : &*found;
}

template <typename List, typename Accept>
auto FirstWhere(List& list, Accept accept) {
  const auto found = std::find_if(list.begin(), list.end(), accept);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

MapItems::MapItems(MapItemsServices services) : services_(std::move(services)) {}

void MapItems::AddFromPacket(std::int32_t uid, std::int32_t itemId, std::int32_t x, std::int32_t y,
                             std::int32_t amount) {
  Append({uid, itemId, x, y, amount});
}

void MapItems::AddDropped(std::int32_t uid, std::int32_t itemId, std::int32_t x, std::int32_t y,
                          std::int32_t amount, std::int32_t owner, std::int32_t countdown) {
  const MapItem item{uid, itemId, x, y, amount, owner, countdown};
  if (Append(item)) protected_.push_back(item);
}

bool MapItems::Append(const MapItem& item) {
  // A linear scan by uid; a duplicate adds nothing to either list.
  if (FirstWhere(visible_, [uid = item.uid](const MapItem& i) { return i.uid == uid; }))
    return false;
  visible_.push_back(item);
  return true;
}

void MapItems::Remove(std::int32_t uid) {
  const auto found = std::find_if(visible_.begin(), visible_.end(),
                                  [uid](const MapItem& item) { return item.uid == uid; });
  if (found == visible_.end()) return;
  visible_.erase(found);
  // Only the visible entry goes, so GetTimedValue* still report the owner of a taken item while
  // its copy is counting.
  RaiseViewportRedraw();
}

void MapItems::SortForDrawing() {
  std::stable_sort(visible_.begin(), visible_.end(), DrawnBefore);
}

MapItem MapItems::GetAt(std::int32_t position) const {
  // Any position outside the list gives a default record, uid 0 and itemId 0.
  if (position < 0 || position >= Count()) return {};
  return visible_[static_cast<std::size_t>(position)];
}

std::int32_t MapItems::GetUidAt(std::int32_t x, std::int32_t y) const {
  const MapItem* item =
      LastWhere(visible_, [x, y](const MapItem& i) { return i.x == x && i.y == y; });
  return item ? item->uid : -1;
}

bool MapItems::IsItemAt(std::int32_t x, std::int32_t y) const {
  return GetUidAt(x, y) != -1;
}

std::int32_t MapItems::GetItemIdOfUid(std::int32_t uid) const {
  const MapItem* item = FirstWhere(visible_, [uid](const MapItem& i) { return i.uid == uid; });
  return item ? item->itemId : -1;
}

std::int32_t MapItems::GetTimedValueAt(std::int32_t x, std::int32_t y) const {
  const auto protectedAt = [x, y](const MapItem& i) {
    return i.x == x && i.y == y && i.protectionCountdown > 0;
  };
  // The visible entry wins; the protected copy answers once the item has been taken.
  if (const MapItem* item = LastWhere(visible_, protectedAt)) return item->owner;
  if (const MapItem* item = LastWhere(protected_, protectedAt)) return item->owner;
  return -1;
}

std::int32_t MapItems::GetTimedValueByUid(std::int32_t uid) const {
  const MapItem* item = FirstWhere(visible_, [uid](const MapItem& i) { return i.uid == uid; });
  if (item && item->protectionCountdown > 0) return item->owner;
  // The last copy is asked for, so a uid dropped twice reports its newer copy.
  const MapItem* copy = LastWhere(
      protected_, [uid](const MapItem& i) { return i.uid == uid && i.protectionCountdown > 0; });
  return copy ? copy->owner : -1;
}

void MapItems::Clear() {
  visible_.clear();
  protected_.clear();
}

void MapItems::RaiseViewportRedraw() const {
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
}

void MapItems::DropLabel(MapItem& item) const {
  // Items without a built tag cause no redraw request.
  if (!item.labelBuilt) return;
  item.labelBuilt = false;
  RaiseViewportRedraw();
}

void MapItems::UpdateHover() {
  const bool otherHovered = (services_.characterHovered && services_.characterHovered()) ||
                            (services_.npcHovered && services_.npcHovered());
  if (otherHovered) {
    // The character or NPC under the pointer has the one name tag, so every item tag goes.
    for (MapItem& item : visible_) DropLabel(item);
    hover_ = false;
    return;
  }
  const std::int32_t x = services_.map.MouseTileX();
  const std::int32_t y = services_.map.MouseTileY();
  MapItem* hovered = nullptr;
  // Walking backwards gives the tag to the top item on the pointer cell; every other item,
  // including those below it on the same cell, loses its tag.
  for (auto item = visible_.rbegin(); item != visible_.rend(); ++item) {
    if (hovered == nullptr && item->x == x && item->y == y)
      hovered = &*item;
    else
      DropLabel(*item);
  }
  // A tag already built is kept, so a resting pointer does not remake it on each call.
  if (hovered && !hovered->labelBuilt) BuildLabel(*hovered);
  hover_ = hovered != nullptr;
}

void MapItems::BuildLabel(MapItem& item) const {
  // Item ids start at 1, while the table is 0-based.
  const ItemValue& record = services_.items.GetAt(item.itemId - 1);
  const std::string amount = std::to_string(item.amount);
  std::string text;
  // Gold reads "250 <name>" for 250 and "1 <name>" for 1 or less; other items read "<name> x3" for
  // 3 and the bare name below 2.
  if (item.itemId == kGoldItemId)
    text = (item.amount >= 2 ? amount : "1") + " " + record.name;
  else
    text = item.amount >= 2 ? record.name + " x" + amount : record.name;
  // Colour kinds 0 and 1 are the characters' own; items start at 2.
  if (services_.setNameLabel) services_.setNameLabel(text, record.special + 2, record.element);
  item.labelBuilt = true;
  RaiseViewportRedraw();
}

void MapItems::Tick(std::int32_t viewX, std::int32_t viewY) {
  bool counting = false;
  for (MapItem& item : protected_) {
    if (item.protectionCountdown <= 0) continue;
    --item.protectionCountdown;
    counting = true;
  }
  // Expired copies stay until no copy is counting any more; then the whole list is emptied at
  // once.
  if (!counting) protected_.clear();
  // Each pass stops right after an erase, because the erase invalidates its iterator; passes
  // repeat until one removes nothing.
  while (RangePass(viewX, viewY)) {
  }
}

bool MapItems::RangePass(std::int32_t viewX, std::int32_t viewY) {
  // A pass after a removal starts again from the first item and counts the
  // protection of the items before it once more.
  for (auto item = visible_.begin(); item != visible_.end(); ++item) {
    if (item->protectionCountdown > 0) --item->protectionCountdown;
    // Manhattan distance: an item at (10,10) with the view at (0,3) is 10 + 7 = 17 cells away,
    // more than 12, so it is out of range.
    if (std::abs(item->x - viewX) + std::abs(item->y - viewY) <= kRange) {
      item->outOfRange = false;
    } else if (item->outOfRange) {
      // Nothing leaves the list while the view is on its way to another place.
      if (services_.warpInProgress && services_.warpInProgress()) continue;
      // The first step out of range only sets the count to 4; the next four steps count it to 0,
      // so the item goes on its fifth step in a row out of view. Coming back in range starts this
      // over.
      if (--item->removalCountdown <= 0) {
        visible_.erase(item);
        return true;
      }
    } else {
      item->outOfRange = true;
      item->removalCountdown = kRemovalSteps;
    }
  }
  return false;
}

}  // namespace world
