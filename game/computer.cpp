#include "game/fleet.h"
#include "game/game.h"
#include "game/shots.h"

namespace game {

using namespace std::chrono_literals;

// The computer does not aim: it fires at any cell that shows neither a hole nor a ship it has hit.
// There always is one, since no hole is ever painted on a ship.
void Shots::ComputerTurn() {
  while (IsOn() && turn_.Is(PlayerNo::Two)) {
    const CellIndex cell = RandomCell(state_);
    const bool is_hole =
        screen_.GridOf(PlayerNo::One).PictureAt(cell) == game_.pictures.MissPicture;
    if (!is_hole && !state_.HitBoard(cell, PlayerNo::One)) ComputerShot(cell);
  }
}

void Shots::ComputerShot(CellIndex cell) {
  if (!state_.ShipBoard(cell, PlayerNo::One)) {
    if (!StillOnAfter(0.5s)) return;
    MarkMiss(cell, PlayerNo::One);
    turn_.PassTo(PlayerNo::One);
    return;
  }
  MarkHit(cell, PlayerNo::One);
  if (!StillOnAfter(1.2s) || !IsSunk(PlayerNo::One)) return;

  ShowEndBox("Ты проиграл !");  // With the computer's label still up behind it.
  turn_.EndGame();
}

}  // namespace game
