#pragma once

#include <vector>

namespace game {

// Cells are numbered row by row from the top left corner.
using CellIndex = int;

constexpr int kColumns = 8;
constexpr int kRows = 14;
constexpr int kCellCount = kColumns * kRows;

// The cells that share a side or a corner with this one. They never wrap around the board.
std::vector<CellIndex> Neighbours(CellIndex cell);

}  // namespace game
