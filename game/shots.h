#pragma once

#include "game/game_state.h"
#include "game/turn.h"
#include "platform/events.h"

namespace game {

class BattleScreen;
struct Game;

// The rules of one battle: a hit shoots again, a miss passes the turn, the tenth hit wins.
//
// A shot waits in the middle, and further clicks run inside that wait. A waiting shot keeps its own
// screen alive and only ever looks at that one, so it cannot mistake a later battle for its own.
class Shots {
 public:
  Shots(Game& game, BattleScreen& screen, Turn turn);

  // Against the computer, the computer's answer to a miss runs inside it too.
  void FirstPlayerShot(CellIndex cell);
  void SecondPlayerShot(CellIndex cell);

 private:
  void FirstPlayerHit(CellIndex cell);
  void FirstPlayerMiss(CellIndex cell);

  // In computer.cpp.
  void ComputerTurn();
  void ComputerShot(CellIndex cell);

  void MarkHit(CellIndex cell, PlayerNo board);
  void MarkMiss(CellIndex cell, PlayerNo board);
  bool IsSunk(PlayerNo board) const;
  void ShowEndBox(const char* message);
  void RevealShips();

  bool IsOn() const;
  // Anything can run during a pause, "Меню" and a whole new game included.
  [[nodiscard]] bool StillOnAfter(platform::Seconds pause);

  Game& game_;
  GameState& state_;
  BattleScreen& screen_;
  Turn turn_;
  bool turn_is_spent_ = false;  // The first player has missed, but the label is still up.
};

}  // namespace game
