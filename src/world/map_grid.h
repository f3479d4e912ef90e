#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace world {

// Cells per side of every map grid; a map's coordinates run from 0 to 249.
inline constexpr std::int32_t kMapSide = 250;
inline constexpr std::int32_t kMapLargestCoordinate = kMapSide - 1;

// One 250 x 250 grid of the map, addressed by the cell index x * 250 + y.
// Coordinates reach it from map files, server messages and the pointer, so
// every access is checked: a read outside the grid gives 0 and a write there
// is dropped. A grid holds no cells while every cell is Cell{}: the client
// makes its grids at start-up, long before a map writes into them.
template <typename Cell>
class MapGrid {
 public:
  static constexpr std::int32_t kCellCount = kMapSide * kMapSide;

  static constexpr bool Contains(std::int32_t x, std::int32_t y) {
    return x >= 0 && y >= 0 && x < kMapSide && y < kMapSide;
  }
  static constexpr std::int32_t Index(std::int32_t x, std::int32_t y) { return x * kMapSide + y; }

  Cell At(std::int32_t x, std::int32_t y) const {
    return Contains(x, y) && !cells_.empty() ? cells_[Index(x, y)] : Cell{};
  }
  void Set(std::int32_t x, std::int32_t y, Cell value) {
    if (!Contains(x, y)) return;
    if (cells_.empty()) {
      if (value == Cell{}) return;
      cells_.resize(kCellCount);
    }
    cells_[Index(x, y)] = value;
  }
  void Fill(Cell value) {
    if (value == Cell{})
      cells_.clear();
    else
      cells_.assign(kCellCount, value);
  }

  // All cells in index order.
  std::span<const Cell> Cells() const {
    if (!cells_.empty()) return cells_;
    static const std::vector<Cell> blank(kCellCount);
    return blank;
  }

 private:
  // kCellCount cells, or none while every cell is Cell{}.
  std::vector<Cell> cells_;
};

}  // namespace world
