#pragma once

#include "game/board_grid.h"
#include "game/game_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace game {

struct Game;

// Edits the board of PlacingPlayer. Loading it begins a new game.
class PlacementScreen : public platform::Form {
 public:
  explicit PlacementScreen(Game& game);

 private:
  enum class Move { Added, Removed, Refused };

  Move ToggleShip(CellIndex cell);
  void RandomFleet();
  void StartOver(PlayerNo board);
  void SetShipsToPlace(int ships);

  void Confirm();
  void HandOver();
  void StartBattle();

  Game& game_;
  GameState& state_;
  const Pictures& pictures_;

  static constexpr platform::LabelStyle kLarge{.font = {12}};

  // `idle` lies outside the window and does nothing. It holds the focus, so that the key that
  // closed a prompt presses no other button.
  // clang-format off
  platform::Button  idle    {*this, "Command2", {6120, 2400,  375, 255}, "Command2"};
  platform::Label   title   {*this, "Label1",   { 120,  120, 2535, 375}, "Растановка кораблей", kLarge};
  platform::Button  ok      {*this, "Command1", {2760,   30,  495, 360}, "ОК"};
  platform::Button  random  {*this, "Command3", {3360,   60,  735, 315}, "Случ..."};
  platform::Label   caption {*this, "Label2",   {4200,  120, 1095, 255}, "Осталось", kLarge};
  platform::Counter to_place{*this, "Label3",   {5400,  120,  375, 255}, kFleetSize, kLarge};
  BoardGrid         grid    {*this, "Image1",   {  15,  480}, pictures_};

  platform::Line top_edge   {*this, "Line1",  {   0,  480}, {5760,  480}, 5};
  platform::Line bottom_edge{*this, "Line8",  {  15, 8880}, {5880, 8880}, 5};
  platform::Line left_edge  {*this, "Line3",  {   0,  480}, {   0, 8880}, 3};
  platform::Line right_edge {*this, "Line18", {5775,  480}, {5775, 8880}, 3};
  // clang-format on
};

}  // namespace game
