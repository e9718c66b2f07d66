/*
 * Finds a cell's neighbours by sorting the cell into one of nine classes by its place on the board
 * and adding that class's fixed offsets to its index. Corners have three offsets, edges five and
 * interior cells eight, so no neighbour falls off the board or wraps into another row.
 */
#include "game/cell.h"

namespace game {
namespace {

// clang-format off
enum class CellClass {
  // The order matters: ClassOf computes the value as three times the row's third plus the column's
  // third.
  TopLeftCorner,    TopEdge,    TopRightCorner,
  LeftEdge,         Interior,   RightEdge,
  BottomLeftCorner, BottomEdge, BottomRightCorner,
};
// clang-format on

// 0 at the start of a row or column, 2 at its end and 1 in between.
constexpr int Third(int position, int length) {
  if (position == 0) return 0;
  return position == length - 1 ? 2 : 1;
}

constexpr CellClass ClassOf(CellIndex cell) {
  // Cell 102 lies in row 12 and column 6, both in between, so 3 * 1 + 1 = 4, which is Interior.
  return CellClass{3 * Third(cell / kColumns, kRows) + Third(cell % kColumns, kColumns)};
}

static_assert(ClassOf(7) == CellClass::TopRightCorner && ClassOf(8) == CellClass::LeftEdge &&
              ClassOf(102) == CellClass::Interior && ClassOf(110) == CellClass::BottomEdge);

std::vector<int> NeighbourOffsets(CellClass cell_class) {
  static_assert(kColumns == 8, "the cell above is -8 and the cell below +8");
  // clang-format off
  switch (cell_class) {
    case CellClass::TopLeftCorner:     return {                +1,     +8, +9};
    case CellClass::TopEdge:           return {            -1, +1, +7, +8, +9};
    case CellClass::TopRightCorner:    return {            -1,     +7, +8    };
    case CellClass::LeftEdge:          return {    -8, -7,     +1,     +8, +9};
    case CellClass::Interior:          return {-9, -8, -7, -1, +1, +7, +8, +9};
    case CellClass::RightEdge:         return {-9, -8,     -1,     +7, +8    };
    case CellClass::BottomLeftCorner:  return {    -8, -7,     +1            };
    case CellClass::BottomEdge:        return {-9, -8, -7, -1, +1            };
    case CellClass::BottomRightCorner: return {-9, -8,     -1                };
  }
  // clang-format on
  return {};
}

}  // namespace

std::vector<CellIndex> Neighbours(CellIndex cell) {
  std::vector<CellIndex> neighbours = NeighbourOffsets(ClassOf(cell));
  // Turns the offsets into cells in place: for cell 7 they become 6, 14 and 15.
  for (CellIndex& offset : neighbours) offset += cell;
  return neighbours;
}

}  // namespace game
