#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/data_table_pieces.h"

namespace world {

// One record of the class table. Classes form a tree through their parents.
struct ClassValue {
  static constexpr PieceFormat kFormat{"dat", "qcf", "QCF", 250};

  std::int32_t id = 0;
  std::string name;
  std::uint8_t type = 0;
  std::uint8_t parent = 0;  // 0: no parent
  std::array<std::uint16_t, 6> values{};

  bool operator==(const ClassValue&) const = default;

  // The fields in piece order with their widths in bytes; the piece keeps the
  // parent before the type.
  template <class Io, class Self>
  static void Visit(Io& io, Self& r) {
    io.Names(r.name);
    io.Number(r.parent, 1);
    io.Number(r.type, 1);
    for (auto& value : r.values) io.Number(value, 2);
  }
};

}  // namespace world
