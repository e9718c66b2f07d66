/*
 * Lays out the battle window, whose controls double as game state: the counters hold the ships
 * left and the misses, and the labels serve the turn. Clicks on the grids go to shots_, which
 * comes back through GridOf, ShipsLeftOn and Misses to update what is shown. Members are built in
 * the order written, so anything that another one uses must stand above it.
 */
#pragma once

#include <chrono>

#include "game/board_grid.h"
#include "game/game_state.h"
#include "game/shots.h"
#include "game/turn.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace game {

// Only declared here, because game.h itself includes this header.
struct Game;

// Serves one battle. The first player shoots at board two on the left, the second at board one on
// the right.
class BattleScreen : public platform::Form {
 public:
  // The game must outlive the screen, which keeps references to it and to its pictures.
  explicit BattleScreen(Game& game);

  // Misses only matter against the computer; their place goes to the first player's turn label.
  void LayOutForTwoPeople();

  // Takes the board that is shot at, not the shooter.
  BoardGrid& GridOf(PlayerNo board) { return board == PlayerNo::Two ? left_grid : right_grid; }
  platform::Counter& ShipsLeftOn(PlayerNo board) {
    return board == PlayerNo::Two ? left_ships : right_ships;
  }
  platform::Counter& Misses() { return misses; }

 private:
  void LeaveForMenu();

  Game& game_;
  // Must stay above the grids, which read the water picture from it while they are built.
  const Pictures& pictures_;

  static constexpr platform::LabelStyle kCentred{.centred = true};
  static constexpr platform::LabelStyle kTurn{.font = {18}, .centred = true, .blue = true};

  // clang-format off
  platform::Label   left_caption  {*this, "Label1",    {  240, 120,  855, 255}, "Осталось"};
  // The only count of ships left on board two: each hit takes one off, and zero means that the
  // fleet is sunk.
  platform::Counter left_ships    {*this, "Label2",    { 1080, 120,  495, 255}, kFleetSize, kCentred};
  platform::Label   misses_caption{*this, "Label7",    { 1800, 120,  855, 255}, "Стреляли"};
  // Counts the first player's misses, which go to the records after a win against the computer.
  platform::Counter misses        {*this, "Label6",    { 2760, 120,  375, 255}, 0,          kCentred};
  platform::Label   first_turn    {*this, "Label5(1)", { 3360,   0, 1815, 375}, "Ваш ход",  kTurn};
  platform::Button  leave         {*this, "Command1",  { 5400,  75, 1215, 300}, "Меню"};
  platform::Label   second_turn   {*this, "Label5(2)", { 6840,   0, 3375, 375}, "Ваш ход",  kTurn};
  platform::Label   right_caption {*this, "Label4",    {10440, 120,  855, 255}, "Осталось"};
  platform::Counter right_ships   {*this, "Label3",    {11280, 120,  495, 255}, kFleetSize, kCentred};
  BoardGrid         left_grid     {*this, "Image1",    {  120, 480}, pictures_};
  BoardGrid         right_grid    {*this, "Image2",    { 6120, 480}, pictures_};

  // Of all these lines, only after_misses is touched again, when the layout for two people hides
  // it.
  platform::Line top_edge     {*this, "Line9",  {  120,    0}, {11880,    0}};
  platform::Line bottom_edge  {*this, "Line8",  {  120, 8880}, {11880, 8880}, 5};
  platform::Line left_edge    {*this, "Line3",  {  105,    0}, {  105, 8880}, 3};
  platform::Line right_edge   {*this, "Line4",  {11880,    0}, {11880, 8880}, 3};
  platform::Line under_header {*this, "Line1",  {  120,  480}, {11865,  480}, 5};
  platform::Line between_grids{*this, "Line2",  { 6000,  480}, { 6000, 8880}, 5};
  platform::Line before_misses{*this, "Line7",  { 1680,    0}, { 1680,  480}};
  platform::Line after_misses {*this, "Line53", { 3240,    0}, { 3240,  480}};
  platform::Line before_leave {*this, "Line5",  { 5280,    0}, { 5280,  480}};
  platform::Line after_leave  {*this, "Line6",  { 6720,    0}, { 6720,  480}};
  platform::Line before_right {*this, "Line10", {10320,    0}, {10320,  480}};

  // A hit ship moves on by one frame per tick, so the loop from frame 21 to 49 takes 29 ticks.
  platform::Timer flame_timer{*this, "Timer1", std::chrono::milliseconds{10}};
  // clang-format on

  Shots shots_{game_, *this, Turn{first_turn, second_turn}};
};

}  // namespace game
