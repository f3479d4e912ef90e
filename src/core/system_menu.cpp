/*
 * Holds the window menu's command table and turns each command id into a change of the settings.
 * kEntries lists the entries in menu order, and each radio entry carries the value it sets.
 * kToggles ties each check entry to a Config getter and setter pair. Apply uses id ranges to pick
 * which Config setter gets an entry's value, and IsChecked reads the same settings back for the
 * check mark. The ranges, the table values and the toggle list must therefore agree.
 */
#include "core/system_menu.h"

#include <array>

#include "core/config.h"

namespace core {

namespace {

using Kind = SystemMenu::Kind;
using Entry = SystemMenu::Entry;

// Ids 170 to 194 each appear once. Separators use id 0, which Find never matches. The 31 in the
// type is the row count and must change with the rows.
constexpr std::array<Entry, 31> kEntries = {{
    {"Game", 184, "Drop bars Damage", Kind::Check, 0},
    {"Game", 185, "Drop bars Recovery", Kind::Check, 0},
    {"Game", 186, "Drop bars Exp", Kind::Check, 0},
    {"Game", 0, "", Kind::Separator, 0},
    {"Game", 187, "Elemental Icons", Kind::Check, 0},
    {"Game", 188, "Extended Tooltips", Kind::Check, 0},
    {"Game", 0, "", Kind::Separator, 0},
    {"Game", 189, "Show Chat Balloons", Kind::Check, 0},
    {"Game", 190, "Show Balloon Names", Kind::Check, 0},
    {"Game", 0, "", Kind::Separator, 0},
    {"Game", 191, "Show Grid Cursor", Kind::Check, 0},
    {"Game", 192, "Refresh (F12)", Kind::Action, 0},
    {"Game", 0, "", Kind::Separator, 0},
    {"Game", 193, "Wasd movement", Kind::Check, 0},
    {"Game", 194, "Always ghost npc", Kind::Check, 0},
    {"Minimap", 179, "Minimap Toggled", Kind::Radio, 0},
    {"Minimap", 180, "Minimap Overlayer v2", Kind::Radio, 1},
    {"Minimap", 181, "Minimap Radar", Kind::Radio, 2},
    {"Minimap", 0, "", Kind::Separator, 0},
    {"Minimap", 182, "Minimap Icons", Kind::Check, 0},
    {"Minimap", 183, "Minimap Grid", Kind::Check, 0},
    {"Widget", 174, "Clock", Kind::Radio, 0},
    {"Widget", 175, "Counter", Kind::Radio, 1},
    {"Widget", 176, "Weight", Kind::Radio, 2},
    {"Widget", 177, "Coords", Kind::Radio, 3},
    {"Widget", 0, "", Kind::Separator, 0},
    {"Widget", 178, "Reset Counter", Kind::Action, 0},
    {"Size", 170, "Scale: 1x", Kind::Radio, 1},
    {"Size", 171, "Scale: 2x", Kind::Radio, 2},
    {"Size", 172, "Scale: 3x", Kind::Radio, 3},
    {"Size", 173, "Scale: 4x", Kind::Radio, 4},
}};

// The setting behind a check entry.
struct Toggle {
  std::int32_t id;
  bool (Config::*get)() const;
  void (Config::*set)(bool);
};

// Only check entries appear here. A check entry left out of this list toggles nothing and always
// shows unchecked.
constexpr Toggle kToggles[] = {
    {182, &Config::GetMiniMapIcons, &Config::SetMiniMapIcons},
    {183, &Config::GetMiniMapGrid, &Config::SetMiniMapGrid},
    {184, &Config::GetAutoDropGamebarsDamage, &Config::SetAutoDropGamebarsDamage},
    {185, &Config::GetAutoDropGamebarsRecover, &Config::SetAutoDropGamebarsRecover},
    {186, &Config::GetAutoDropGamebarsExp, &Config::SetAutoDropGamebarsExp},
    {187, &Config::GetElementalIcons, &Config::SetElementalIcons},
    {188, &Config::GetExtendedTooltip, &Config::SetExtendedTooltip},
    {189, &Config::GetShowBaloons, &Config::SetShowBaloons},
    {190, &Config::GetShowBaloonName, &Config::SetShowBaloonName},
    {191, &Config::GetShowGridCursor, &Config::SetShowGridCursor},
    {193, &Config::GetWasdKeys, &Config::SetWasdKeys},
    {194, &Config::GetAlwaysGhost, &Config::SetAlwaysGhost},
};

// A linear search over the toggle rows; it gives nullptr when the id has no toggle.
const Toggle* FindToggle(std::int32_t id) {
  for (const Toggle& toggle : kToggles)
    if (toggle.id == id) return &toggle;
  return nullptr;
}

}  // namespace

std::span<const Entry> SystemMenu::Entries() { return kEntries; }

const Entry* SystemMenu::Find(std::int32_t id) {
  // Id 0 is refused first, so a separator's 0 never matches.
  if (id == 0) return nullptr;
  for (const Entry& entry : kEntries)
    if (entry.id == id) return &entry;
  return nullptr;
}

SystemMenu::Effect SystemMenu::Apply(std::int32_t id, Config& config) {
  const Entry* entry = Find(id);
  if (entry == nullptr) return Effect::None;
  // A scale id passes its entry's value of 1 to 4 as the scale; 171 gives SetScale(2). Resize
  // tells the window to take the new size.
  if (id >= 170 && id <= 173) {
    config.SetScale(entry->value);
    return Effect::Resize;
  }
  // The widget ids pass values 0 to 3.
  if (id >= 174 && id <= 177) {
    config.SetStatusWidget(entry->value);
    return Effect::None;
  }
  // Reset Counter and Refresh change no setting and only report their effect to the caller.
  if (id == 178) return Effect::ResetCounter;
  if (id >= 179 && id <= 181) {
    config.SetMiniMapMode(entry->value);
    return Effect::None;
  }
  if (id == 192) return Effect::Refresh;
  // Every other id in the table is a check entry: the current value is read and its negation is
  // written back.
  if (const Toggle* toggle = FindToggle(id)) (config.*toggle->set)(!(config.*toggle->get)());
  return Effect::None;
}

bool SystemMenu::IsChecked(const Entry& entry, const Config& config) {
  switch (entry.kind) {
    case Kind::Radio:
      // The radio ids are grouped by range: up to 173 is scale, 174 to 177 is the widget, and the
      // rest are minimap modes. For example, 180 compares GetMiniMapMode() with 1.
      if (entry.id <= 173) return config.GetScale() == entry.value;
      if (entry.id <= 177) return config.GetStatusWidget() == entry.value;
      return config.GetMiniMapMode() == entry.value;
    case Kind::Check:
      if (const Toggle* toggle = FindToggle(entry.id)) return (config.*toggle->get)();
      return false;
    // Action and separator entries never carry a check mark.
    default:
      return false;
  }
}

}  // namespace core
