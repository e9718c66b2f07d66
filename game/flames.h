#pragma once

#include "game/battle_screen.h"
#include "game/game_state.h"
#include "game/pictures.h"

namespace game {

// One tick of the timer: every ship that has been hit shows its next frame.
void AdvanceFlames(GameState& state, const Pictures& pictures, BattleScreen& screen);

}  // namespace game
