// The data-table load loop over arbitrary pieces. The first byte picks the
// table; then each piece is a 2-byte length (low byte first) and that many
// bytes, the last one cut where the input ends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/class_values.h"
#include "world/item_values.h"
#include "world/npc_values.h"
#include "world/skill_values.h"

namespace {

// Splits the input into pieces, each a two-byte length (low byte first) followed by that many
// bytes. For example, 03 00 61 62 gives one piece "ab", cut where the input ends. A single
// trailing byte is dropped, and a length of 0 gives an empty piece.
std::vector<std::string> SplitPieces(std::string_view input) {
  std::vector<std::string> pieces;
  while (input.size() >= 2) {
    const std::size_t length = static_cast<unsigned char>(input[0]) |
                               static_cast<std::size_t>(static_cast<unsigned char>(input[1])) << 8;
    input.remove_prefix(2);
    pieces.emplace_back(input.substr(0, length));
    // The remove is capped at the bytes left, so a length past the end consumes the rest instead
    // of overrunning.
    input.remove_prefix(std::min(length, input.size()));
  }
  return pieces;
}

// Whatever the pieces hold, ids are positions and no table promises more
// than piece 001 asked for.
template <class Table>
Table Load(const std::vector<std::string>& pieces) {
  Table table("unused", true);
  // Pieces are numbered from 1. Any number outside 1 to the piece count reads as absent, just as a
  // missing file would.
  table.LoadFrom([&pieces](int piece) -> std::optional<std::string> {
    if (piece < 1 || piece > static_cast<int>(pieces.size())) return std::nullopt;
    return pieces[static_cast<std::size_t>(piece - 1)];
  });
  const auto& headers = table.Pieces().Headers();
  // The table may hold fewer records than the first header promises, never more. Once every piece
  // is loaded, it must hold exactly that many.
  if (!headers.empty() && table.Count() > headers.front().recordCount) __builtin_trap();
  if (table.Pieces().Loaded() && !headers.empty() && table.Count() != headers.front().recordCount)
    __builtin_trap();
  return table;
}

template <class Table>
void CheckIds(const Table& table) {
  // Ids must equal position plus one, whatever ids the pieces themselves carry.
  for (int i = 0; i < table.Count(); ++i)
    if (table.GetAt(i).id != i + 1) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> pieces = SplitPieces(input.substr(1));
  // The first byte picks the table modulo 4. The same byte is reused as the start of the probed
  // name and as IsSameOrDerived's second argument.
  switch (data[0] % 4) {
    case 0: {
      // After the id check, lookups just outside the range are probed: position -1, the position
      // Count, key 1, and a four-byte name. Only a crash fails them.
      const auto table = Load<world::ItemValues>(pieces);
      CheckIds(table);
      (void)table.GetAt(-1);
      (void)table.GetName(table.Count());
      (void)table.GetKeyName(1);
      (void)table.FindByName(input.substr(0, 4));
      break;
    }
    case 1: {
      const auto table = Load<world::NpcValues>(pieces);
      for (int i = 0; i < table.Count(); ++i)
        if (table.GetAt(i)->id != i + 1) __builtin_trap();
      // This table hands out pointers, and the position one past the end must give null.
      if (table.GetAt(table.Count()) != nullptr) __builtin_trap();
      (void)table.FindByName(input.substr(0, 4));
      break;
    }
    case 2: {
      const auto table = Load<world::SkillValues>(pieces);
      CheckIds(table);
      (void)table.FindByName(input.substr(0, 4));
      break;
    }
    default: {
      const auto table = Load<world::ClassValues>(pieces);
      CheckIds(table);
      // Ids from 0 through Count + 1 include one below and one above the valid range.
      for (int id = 0; id <= table.Count() + 1; ++id) (void)table.IsSameOrDerived(id, data[0]);
      break;
    }
  }
  return 0;
}
