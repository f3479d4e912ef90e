#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace world {

// The tile kind of a map cell. A map file gives a special cell a
// kind D; many of them are also entered in the map's special-cell
// list as D - 1, the listed value, which is what the cell queries name.
struct TileKind {
  // Kinds D as the map file gives them.
  static constexpr std::int32_t kWall = 0;
  static constexpr std::int32_t kDoor = 8;
  // Void: a wall that also counts as the edge of the map.
  static constexpr std::int32_t kVoid = 18;

  // Listed values (D - 1).
  static constexpr std::int32_t kLastSeat = 6;  // 0 to 6: seats, by the side they are used from
  static constexpr std::int32_t kClosedDoor = 7;
  static constexpr std::int32_t kChest = 8;
  static constexpr std::int32_t kOpenDoor = 9;  // also a passable cell
  static constexpr std::int32_t kPassable = 11;
  static constexpr std::int32_t kLocker = 15;
  static constexpr std::int32_t kFirstBoard = 19;  // message boards 0 to 7
  static constexpr std::int32_t kLastBoard = 26;
  static constexpr std::int32_t kJukebox = 27;
  static constexpr std::int32_t kJump = 28;
  static constexpr std::int32_t kStepEffect = 29;
  static constexpr std::int32_t kTrap = 31;
  static constexpr std::int32_t kAmbientSource = 32;
  static constexpr std::int32_t kFlash = 33;
  static constexpr std::int32_t kShownWhileOccupied = 35;

  // What reading a kind D does to its cell: the values it puts in
  // the wall and block grids (nothing: the grid keeps its value) and whether
  // the cell is listed.
  struct Rule {
    std::int32_t first;
    std::int32_t last;
    std::optional<std::uint8_t> wall;
    std::optional<std::uint8_t> block;
    bool listed;
  };
  // D outside every row (37 and above) only goes into the kind grid.
  static constexpr std::array<Rule, 7> kRules = {{
      {0, 0, 1, 0, false},
      {1, 16, std::nullopt, 1, true},
      {17, 17, std::nullopt, std::nullopt, false},
      {18, 18, 1, 0, false},
      {19, 19, std::nullopt, std::nullopt, false},
      {20, 28, std::nullopt, 1, true},
      {29, 36, std::nullopt, std::nullopt, true},
  }};

  static constexpr const Rule* RuleOf(std::int32_t d) {
    for (const Rule& rule : kRules)
      if (d >= rule.first && d <= rule.last) return &rule;
    return nullptr;
  }

  // The cells, relative to a seat, that the own character may stand on to
  // use it, by the seat's listed value; unused slots are {0, 0}.
  struct Side {
    std::int32_t dx;
    std::int32_t dy;
  };
  struct SeatSides {
    std::int32_t count;
    std::array<Side, 4> sides;
  };
  static constexpr std::array<SeatSides, 7> kSeatSides = {{
      {1, {{{0, 1}}}},
      {1, {{{-1, 0}}}},
      {1, {{{1, 0}}}},
      {1, {{{0, -1}}}},
      {2, {{{0, 1}, {1, 0}}}},
      {2, {{{-1, 0}, {0, -1}}}},
      {4, {{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}}},
  }};
};

}  // namespace world
