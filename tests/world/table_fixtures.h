#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sampledata/data_table_writer.h"
#include "world/class_value.h"
#include "world/item_value.h"
#include "world/npc_value.h"
#include "world/skill_value.h"

namespace world::fixtures {

using sampledata::DataTableWriter;

// Sets the ids the table gives its records: their positions from 1.
template <class Record>
std::vector<Record> Numbered(std::vector<Record> records) {
  for (std::size_t i = 0; i < records.size(); ++i) records[i].id = static_cast<int>(i + 1);
  return records;
}

template <class Record>
std::string OnePiece(const std::vector<Record>& records, int tableCount) {
  std::string piece = DataTableWriter::Header(Record::kFormat.magic, {}, tableCount);
  for (const Record& r : records) DataTableWriter::AppendRecord(piece, r);
  return piece;
}

template <class Record>
Record Named(std::string name) {
  Record r;
  r.name = std::move(name);
  return r;
}

template <class Record>
std::vector<Record> NamedRecords(int count) {
  std::vector<Record> records;
  for (int i = 1; i <= count; ++i) records.push_back(Named<Record>("Record " + std::to_string(i)));
  return records;
}

// Numbers in the number code, each with its width, in the order given.
inline std::string Encoded(std::initializer_list<std::pair<int, std::uint32_t>> fields) {
  std::string bytes;
  for (const auto& [width, value] : fields) protocol::NumberCode::AppendNumber(bytes, value, width);
  return bytes;
}

}  // namespace world::fixtures

namespace world::fixtures {

// A table loaded from pieces held in memory (piece n is pieces[n - 1]).
template <class Table>
Table LoadedFrom(std::vector<std::string> pieces) {
  Table table("unused", false);
  table.LoadFrom([&pieces](int piece) -> std::optional<std::string> {
    if (piece < 1 || piece > static_cast<int>(pieces.size())) return std::nullopt;
    return pieces[static_cast<std::size_t>(piece - 1)];
  });
  return table;
}

}  // namespace world::fixtures
