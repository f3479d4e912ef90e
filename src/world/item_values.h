#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "world/data_table.h"
#include "world/item_value.h"

namespace world {

// The item table: one record per item id, read from the item pieces.
class ItemValues : public DataTable<ItemValue> {
 public:
  ItemValues(std::filesystem::path folder, bool keepRaw) : DataTable(std::move(folder), keepRaw) {}

  // The record at a 0-based index (callers pass id - 1), clamped into the
  // table; a neutral empty record (id 0) when the table holds none.
  const ItemValue& GetAt(int index) const { return ClampedAt(index); }

  // Fields by item id; -1 for an id outside 1 to Count (the weight: 0).
  int GetGraphic(int id) const;
  int GetType(int id) const;
  int GetSubtype(int id) const;
  int GetSpecial(int id) const;
  int GetSpecValue(int id) const;
  int GetGenderValue(int id) const;
  int GetClassRequirement(int id) const;
  int GetSize(int id) const;
  int GetWeight(int id) const;

  // Empty when no record has the id.
  const std::string& GetName(int id) const;
  // The name of the first key (type 9) whose specValue is the key number.
  const std::string& GetKeyName(int keyNumber) const;
  // The first item whose name contains the text ignoring case; texts shorter
  // than 3 find nothing. There is no exact-match pass.
  const ItemValue* FindByName(std::string_view text) const;

 private:
  const ItemValue* ById(int id) const;
  template <class Field>
  int FieldById(int id, Field ItemValue::*field, int outside = -1) const {
    const ItemValue* item = ById(id);
    return item != nullptr ? static_cast<int>(item->*field) : outside;
  }
};

}  // namespace world
