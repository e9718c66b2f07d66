/*
 * Works on the boards in GameState without touching the screen: tests a place for a ship, clears a
 * board, lists the ships and draws random cells.
 */
#include "game/fleet.h"

#include <algorithm>

namespace game {

bool NoTouchTest(const GameState& state, CellIndex cell, PlayerNo board) {
  return std::ranges::none_of(Neighbours(cell),
                              [&](CellIndex LoopCell) { return state.ShipBoard(LoopCell, board); });
}

void ClearBoard(GameState& state, PlayerNo board) {
  state.ShipBoard.Clear(board);
  state.HitBoard.Clear(board);
}

void FillShipCells(GameState& state) {
  for (const PlayerNo board : kBothBoards) {
    // Slots fill in ascending cell order; an eleventh ship would make at() throw.
    int SlotCounter = 0;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
      if (state.ShipBoard(cell, board)) state.ShipCells(SlotCounter++, board) = cell;
    }
  }
}

CellIndex RandomCell(GameState& state) {
  return state.UtilityLib->Tools().RandomBetween(0, kCellCount - 1);
}

}  // namespace game
