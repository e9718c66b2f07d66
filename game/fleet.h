#pragma once

#include "game/game_state.h"

namespace game {

// Whether an empty cell may take a ship: none may touch it, not even at a corner.
bool NoTouchTest(const GameState& state, CellIndex cell, PlayerNo board);

void ClearBoard(GameState& state, PlayerNo board);

// Lists the ships of both boards, which must be complete, in ShipCells.
void FillShipCells(GameState& state);

// For random fleets and the computer's shots.
CellIndex RandomCell(GameState& state);

}  // namespace game
