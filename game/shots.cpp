/*
 * Carries out the shots: each one is checked, marked on the board and the screen, and then passes
 * the turn, ends the battle or leaves the shooter to go on. The turn and the ships left are read
 * back from the battle screen's controls. Other clicks can run during a wait, so code that follows
 * StillOnAfter goes on only if that returned true.
 */
#include "game/shots.h"

#include "game/end_box.h"
#include "game/game.h"
#include "records/record_update.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// No ship can stand next to the one that was hit.
void MissRing(CellIndex cell, BoardGrid& grid, const Pictures& pictures) {
  for (const CellIndex neighbour : Neighbours(cell)) grid.Show(neighbour, pictures.MissPicture);
}

}  // namespace

Shots::Shots(Game& game, BattleScreen& screen, Turn turn)
    : game_{game}, state_{game.state}, screen_{screen}, turn_{turn} {}

void Shots::FirstPlayerShot(CellIndex cell) {
  if (!turn_.Is(PlayerNo::One) || state_.HitBoard(cell, PlayerNo::Two)) return;
  // The label stays up for one more pause after a miss and after the last hit.
  if (turn_is_spent_ || IsSunk(PlayerNo::Two)) return;

  if (state_.ShipBoard(cell, PlayerNo::Two)) {
    FirstPlayerHit(cell);
  } else {
    FirstPlayerMiss(cell);
  }
}

void Shots::FirstPlayerHit(CellIndex cell) {
  MarkHit(cell, PlayerNo::Two);
  if (!StillOnAfter(1s) || !IsSunk(PlayerNo::Two)) return;

  // Asked before the box: by the time that returns, the menu may have set another mode.
  const bool beat_the_computer = state_.GameMode == Mode::AgainstComputer;
  // Comes before the box here, while ComputerShot ends the game only after it.
  turn_.EndGame();
  ShowEndBox("Первый игрок выиграл !");
  if (beat_the_computer) {
    // Only a win over the computer reaches the records, along with the number of misses.
    records::RecordUpdate(screen_.Misses().Value(), game_.folder, *state_.UtilityLib);
  }
}

void Shots::FirstPlayerMiss(CellIndex cell) {
  MarkMiss(cell, PlayerNo::Two);
  screen_.Misses().Add(1);
  // Turns away clicks that arrive during the wait, or one turn could bring several misses.
  turn_is_spent_ = true;
  if (!StillOnAfter(0.5s)) return;
  turn_is_spent_ = false;

  turn_.PassTo(PlayerNo::Two);
  if (state_.GameMode == Mode::AgainstComputer && StillOnAfter(1s)) ComputerTurn();
}

void Shots::SecondPlayerShot(CellIndex cell) {
  // Against the computer, a person's clicks on the right grid must not count as its shots.
  if (state_.GameMode == Mode::AgainstComputer) return;
  if (!turn_.Is(PlayerNo::Two) || state_.HitBoard(cell, PlayerNo::One)) return;

  if (!state_.ShipBoard(cell, PlayerNo::One)) {
    MarkMiss(cell, PlayerNo::One);
    turn_.PassTo(PlayerNo::One);
    return;
  }
  MarkHit(cell, PlayerNo::One);
  if (!IsSunk(PlayerNo::One)) return;

  turn_.EndGame();
  ShowEndBox("Второй игрок выиграл !");
}

void Shots::MarkHit(CellIndex cell, PlayerNo board) {
  state_.HitBoard(cell, board) = true;
  // Now that HitBoard is set, AdvanceFlames takes the cell over and replaces this picture on its
  // next pass.
  screen_.GridOf(board).Show(cell, game_.pictures.CellPicture(kIntactShip));
  game_.Play("boom.wav");
  screen_.ShipsLeftOn(board).Add(-1);
  // The ring is only painted, not stored in any board, yet ComputerTurn reads these pictures to
  // skip the cells.
  MissRing(cell, screen_.GridOf(board), game_.pictures);
}

void Shots::MarkMiss(CellIndex cell, PlayerNo board) {
  screen_.GridOf(board).Show(cell, game_.pictures.MissPicture);
  game_.Play("strel.wav");
}

bool Shots::IsSunk(PlayerNo board) const { return screen_.ShipsLeftOn(board).Value() == 0; }

void Shots::ShowEndBox(const char* message) {
  EndBox{message, [this] { RevealShips(); }}.ShowModal();
}

void Shots::RevealShips() {
  for (const PlayerNo board : kBothBoards) {
    for (int slot = 0; slot < kFleetSize; ++slot) {
      const CellIndex cell = state_.ShipCells(slot, board);
      // Ships that were hit are already on show, and drawing them intact would interrupt their
      // flames.
      if (state_.HitBoard(cell, board)) continue;
      screen_.GridOf(board).Show(cell, game_.pictures.CellPicture(kIntactShip));
    }
  }
}

bool Shots::IsOn() const { return screen_.IsShown() && !turn_.IsNobodys(); }

bool Shots::StillOnAfter(platform::Seconds pause) {
  platform::PassOverEvents();
  // IsOn is asked before and after the pause, since the battle may end at either point.
  if (IsOn()) state_.UtilityLib->Tools().Pause(pause);
  return IsOn();
}

}  // namespace game
