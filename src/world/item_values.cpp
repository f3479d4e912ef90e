/*
 * Answers lookups on the loaded item records: by 1-based id through ById, by key number, and by
 * part of a name, giving -1, 0, an empty name or null when nothing matches.
 */
#include "world/item_values.h"

#include "world/name_search.h"

namespace world {

namespace {

const std::string kNoName;

}  // namespace

const ItemValue* ItemValues::ById(int id) const {
  // Ids run from 1 to Count, so id 1 is records_[0]; 0, negative and larger ids give null.
  return id >= 1 && id <= Count() ? &records_[static_cast<std::size_t>(id - 1)] : nullptr;
}

int ItemValues::GetGraphic(int id) const {
  return FieldById(id, &ItemValue::graphic);
}
int ItemValues::GetType(int id) const {
  return FieldById(id, &ItemValue::type);
}
int ItemValues::GetSubtype(int id) const {
  return FieldById(id, &ItemValue::subtype);
}
int ItemValues::GetSpecial(int id) const {
  return FieldById(id, &ItemValue::special);
}
int ItemValues::GetSpecValue(int id) const {
  return FieldById(id, &ItemValue::specValue);
}
int ItemValues::GetGenderValue(int id) const {
  return FieldById(id, &ItemValue::gender);
}
int ItemValues::GetClassRequirement(int id) const {
  return FieldById(id, &ItemValue::classRequirement);
}
int ItemValues::GetSize(int id) const {
  return FieldById(id, &ItemValue::size);
}
// Callers sum weights, so a missing item weighs nothing rather than -1.
int ItemValues::GetWeight(int id) const {
  return FieldById(id, &ItemValue::weight, 0);
}

const std::string& ItemValues::GetName(int id) const {
  const ItemValue* item = ById(id);
  return item != nullptr ? item->name : kNoName;
}

const std::string& ItemValues::GetKeyName(int keyNumber) const {
  // A linear scan in table order, so when two keys share a number, the one with the lower id is
  // returned.
  for (const ItemValue& item : records_)
    if (item.type == static_cast<std::uint8_t>(ItemType::Key) && item.specValue == keyNumber)
      return item.name;
  return kNoName;
}

const ItemValue* ItemValues::FindByName(std::string_view text) const {
  if (text.size() < 3) return nullptr;
  // The text is lowered once, and each name is tested with ContainsLower, so the first match in id
  // order wins.
  const std::string lower = NameSearch::Lower(text);
  for (const ItemValue& item : records_)
    if (NameSearch::ContainsLower(item.name, lower)) return &item;
  return nullptr;
}

}  // namespace world
