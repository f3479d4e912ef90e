/*
 * Keeps the icon entries in a vector that Find searches in order. IsLoaded lists a missing icon
 * and counts it as pending. LoadPending hands the list and the count to LoadFirstPending, with a
 * load step that creates an entry's resource once and loads bitmap number plus 100 of file 25. Use
 * marks a loaded icon for the frame, and AgeEntries turns those marks into idle counts.
 */
#include "graphics/icon_graphics.h"

#include <limits>

#include "graphics/pending_loads.h"

namespace graphics {

IconWrapper* IconGraphics::Find(int icon) {
  for (IconWrapper& entry : entries_)
    if (entry.number == icon) return &entry;
  return nullptr;
}

bool IconGraphics::IsLoaded(int icon) {
  // Icon numbers are 16-bit record fields; others name no icon.
  if (icon < 0 || icon > std::numeric_limits<std::uint16_t>::max()) return false;
  if (const IconWrapper* entry = Find(icon)) return entry->loaded != 0;
  // A refused request lists nothing, so the same icon is asked for again on a later call.
  if (mayRequest_ && !mayRequest_()) return false;
  IconWrapper entry;
  entry.number = static_cast<std::uint16_t>(icon);
  entries_.push_back(std::move(entry));
  ++pending_;
  return false;
}

const IconResource* IconGraphics::Use(int icon) {
  IconWrapper* entry = Find(icon);
  if (!entry || !entry->loaded) return nullptr;
  entry->used = 1;
  entry->idle = 0;
  return entry->icon.get();
}

void IconGraphics::LoadPending() {
  if (pending_ <= 0) return;
  const ModuleHandle module = loader_.GetModule(kFile);
  LoadFirstPending(
      entries_, pending_, [](IconWrapper&) {},
      [this, &module](IconWrapper& entry) {
        if (!entry.created) {
          entry.icon = std::make_unique<IconResource>();
          entry.created = 1;
        }
        return entry.icon->Load(loader_, module.get(), kFirstBitmap + entry.number).width >= 0;
      });
}

void IconGraphics::AgeEntries() {
  for (IconWrapper& entry : entries_) {
    if (entry.used || !entry.loaded)
      entry.idle = 0;
    else if (entry.idle < std::numeric_limits<std::int16_t>::max())
      ++entry.idle;
    entry.used = 0;
  }
}

}  // namespace graphics
