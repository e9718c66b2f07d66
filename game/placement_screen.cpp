/*
 * Lets the players set up their fleets by hand or at random, then starts the battle. ToggleShip
 * handles clicks and random draws alike and keeps ShipBoard, the grid and the counter in step. The
 * grid and the counter show one board at a time, so StartOver must run before the other board is
 * edited.
 */
#include "game/placement_screen.h"

#include "game/fleet.h"
#include "game/game.h"
#include "platform/message_box.h"

namespace game {

PlacementScreen::PlacementScreen(Game& game)
    : Form{"Form3", Kind::Screen, {5820, 8970}},
      game_{game},
      state_{game.state},
      pictures_{game.pictures} {
  SetCursor(HandCursor);
  ok.MakeDefault();
  // SetShipsToPlace enables it only at zero, so Confirm can count on a complete fleet.
  ok.SetEnabled(false);
  ok.OnClick([this] { Confirm(); });
  random.SetToolTip("Случайное растановление кораблей");
  random.OnClick([this] {
    StartOver(state_.PlacingPlayer);
    RandomFleet();
  });
  grid.OnClick([this](CellIndex cell) {
    if (ToggleShip(cell) == Move::Added) game_.Play("click.wav");
  });

  // The boards outlive this screen and would otherwise still hold the last game's ships and hits.
  for (const PlayerNo board : kBothBoards) ClearBoard(state_, board);
  game_.battle.Load();
}

PlacementScreen::Move PlacementScreen::ToggleShip(CellIndex cell) {
  const PlayerNo board = state_.PlacingPlayer;
  if (state_.ShipBoard(cell, board)) {
    state_.ShipBoard(cell, board) = false;
    grid.Show(cell, pictures_.WaterPicture);
    SetShipsToPlace(to_place.Value() + 1);
    return Move::Removed;
  }
  // The counter is tested too, so a click on free water with all ten ships placed does nothing.
  if (to_place.Value() == 0 || !NoTouchTest(state_, cell, board)) return Move::Refused;

  state_.ShipBoard(cell, board) = true;
  grid.Show(cell, pictures_.CellPicture(kIntactShip));
  SetShipsToPlace(to_place.Value() - 1);
  return Move::Added;
}

// A draw that falls on a ship removes it, so the fleet only counts at the end of a batch. The walk
// cannot get stuck: nine ships block at most 81 of the 112 cells.
void PlacementScreen::RandomFleet() {
  constexpr int kDrawsPerBatch = 11;
  while (to_place.Value() > 0) {
    for (int draw = 0; draw < kDrawsPerBatch; ++draw) ToggleShip(RandomCell(state_));
  }
}

void PlacementScreen::StartOver(PlayerNo board) {
  state_.PlacingPlayer = board;
  ClearBoard(state_, board);
  grid.Fill(pictures_.WaterPicture);
  SetShipsToPlace(kFleetSize);
}

void PlacementScreen::SetShipsToPlace(int ships) {
  to_place.Set(ships);
  ok.SetEnabled(ships == 0);
}

void PlacementScreen::Confirm() {
  if (state_.GameMode == Mode::AgainstComputer) {
    Hide();  // The computer places its fleet on this very screen.
    StartOver(PlayerNo::Two);
    RandomFleet();
    StartBattle();
  } else if (state_.PlacingPlayer == PlayerNo::One) {
    HandOver();
  } else {
    StartBattle();
  }
}

void PlacementScreen::HandOver() {
  idle.Focus();
  StartOver(PlayerNo::Two);
  platform::ShowMessage("Вартуна", "Второй игрок ставте корабли");
}

void PlacementScreen::StartBattle() {
  game_.placement.Unload();
  // The constructor does not set this, so the next game relies on its being put back here.
  state_.PlacingPlayer = PlayerNo::One;
  // Needs both fleets complete: a missing ship would leave an old cell number in its slot.
  FillShipCells(state_);
  game_.battle->Show();
}

}  // namespace game
