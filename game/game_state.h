#pragma once

#include <array>
#include <memory>

#include "game/cell.h"
#include "platform/utility_library.h"

namespace game {

// A side, and the board that its fleet stands on. The computer is the second side.
enum class PlayerNo { One = 1, Two = 2 };
inline constexpr std::array kBothBoards{PlayerNo::One, PlayerNo::Two};

enum class Mode { NotChosen, TwoPeople, AgainstComputer };

constexpr int kFleetSize = 10;

// `kSize` values for each of the two boards.
template <typename Value, int kSize = kCellCount>
class PerBoard {
 public:
  Value& operator()(int index, PlayerNo board) { return values_[Row(board)].at(index); }
  Value operator()(int index, PlayerNo board) const { return values_[Row(board)].at(index); }
  void Clear(PlayerNo board) { values_[Row(board)] = {}; }

 private:
  static int Row(PlayerNo board) { return board == PlayerNo::One ? 0 : 1; }

  std::array<std::array<Value, kSize>, 2> values_{};
};

// What the windows share for the whole run. The counters and the turn are not here: they live in
// the labels that show them.
struct GameState {
  PerBoard<bool> ShipBoard;
  PerBoard<bool> HitBoard;                    // Never true on water.
  PerBoard<int> FlameFrame;                   // Not even a new game resets it.
  PerBoard<CellIndex, kFleetSize> ShipCells;  // Ascending; filled when a battle starts.
  PlayerNo PlacingPlayer = PlayerNo::One;
  Mode GameMode = Mode::NotChosen;
  std::unique_ptr<platform::UtilityLibrary> UtilityLib;
};

}  // namespace game
