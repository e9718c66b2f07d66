/*
 * Connects the battle window's controls: clicks on either grid become that side's shots, and each
 * timer tick moves the flames on.
 */
#include "game/battle_screen.h"

#include "game/flames.h"
#include "game/game.h"

namespace game {

BattleScreen::BattleScreen(Game& game)
    : Form{"Form1", Kind::Screen, {11970, 8970}}, game_{game}, pictures_{game.pictures} {
  SetCursor(AimCursor);
  leave.OnClick([this] { LeaveForMenu(); });
  left_grid.OnClick([this](CellIndex cell) { shots_.FirstPlayerShot(cell); });
  right_grid.OnClick([this](CellIndex cell) { shots_.SecondPlayerShot(cell); });
  flame_timer.OnTick([this] { AdvanceFlames(game_.state, pictures_, *this); });
}

void BattleScreen::LayOutForTwoPeople() {
  misses.SetVisible(false);
  misses_caption.SetVisible(false);
  after_misses.SetVisible(false);
  // The right end stays where it was: 1800 + 3375 and 3360 + 1815 both give 5175.
  first_turn.Move({1800, 0, 3375, 375});
}

void BattleScreen::LeaveForMenu() {
  game_.battle.Unload();
  game_.menu->Show();
}

}  // namespace game
