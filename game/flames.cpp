#include "game/flames.h"

namespace game {
namespace {

// The fire breaks out once; after that only the burning wreck repeats.
constexpr int NextFlameFrame(int frame) { return frame < kLastFrame ? frame + 1 : kLoopStart; }

}  // namespace

void AdvanceFlames(GameState& state, const Pictures& pictures, BattleScreen& screen) {
  for (int slot = 0; slot < kFleetSize; ++slot) {
    platform::PassOverPostedEvents();
    for (const PlayerNo board : {PlayerNo::Two, PlayerNo::One}) {
      const CellIndex cell = state.ShipCells(slot, board);
      if (!state.HitBoard(cell, board)) continue;
      int& frame = state.FlameFrame(cell, board);
      frame = NextFlameFrame(frame);
      screen.GridOf(board).Show(cell, pictures.CellPicture(frame));
    }
  }
}

}  // namespace game
