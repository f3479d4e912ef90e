#include "graphics/npc_metrics.h"

namespace graphics {

namespace {

using Row = NpcMetrics::Row;

// Graphics 1, 2, 4, 8 and 11 are the sample set's NPCs as well as rows of the
// game's own table; the sample set's other graphics (3, 5 to 7, 9, 10, 12,
// 13) have rows made for their pictures: a foot 16 pixels above the
// placement point and the head at the picture's top.
constexpr std::array<NpcMetrics::Listed, 20> kListed = {{
    {1, {0, 16, 0, 0, false, 4}},        {2, {0, 18, -6, -3, false, 0}},
    {3, {0, 16, -4, -2, false, 18}},     {4, {0, 18, -8, -4, false, 50}},
    {5, {0, 16, -6, -3, true, 34}},      {6, {0, 16, -6, -3, false, 34}},
    {7, {0, 16, -6, -3, false, 34}},     {8, {0, 0, -2, -1, false, 75}},
    {9, {2, 16, -8, -4, false, 42}},     {10, {0, 16, -6, -3, false, 34}},
    {11, {-15, 9, -4, -2, false, 40}},   {12, {0, 16, -6, -3, false, 34}},
    {13, {-2, 14, -4, -2, false, 30}},   {22, {0, 11, 0, 0, true, 45}},
    {50, {4, 10, -6, -3, true, 82}},     {89, {0, -4, 0, 0, true, 43}},
    {107, {-31, 4, -4, -2, false, 138}}, {135, {0, 18, 0, 5, false, 41}},
    {166, {0, 18, 0, 0, true, 32}},      {170, {0, 19, -8, -4, false, 17}},
}};

constexpr std::array<Row, NpcMetrics::kGraphicCount + 1> kTable = [] {
  // Index 0 is the zero row that every graphic outside the table reads.
  std::array<Row, NpcMetrics::kGraphicCount + 1> table{};
  for (const NpcMetrics::Listed& listed : kListed) table[listed.graphic] = listed.row;
  return table;
}();

}  // namespace

const Row& NpcMetrics::For(std::int32_t graphic) {
  const bool inTable = graphic >= 1 && graphic <= kGraphicCount;
  return kTable[inTable ? static_cast<std::size_t>(graphic) : 0];
}

const std::array<NpcMetrics::Listed, 20>& NpcMetrics::ListedRows() {
  return kListed;
}

}  // namespace graphics
