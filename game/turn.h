#pragma once

#include "game/game_state.h"
#include "platform/controls.h"

namespace game {

// Whose turn it is: that of the side whose label is shown. With both hidden the game is over.
class Turn {
 public:
  Turn(platform::Label& first, platform::Label& second) : first_{first}, second_{second} {
    PassTo(PlayerNo::One);
  }

  bool Is(PlayerNo player) const {
    return (player == PlayerNo::One ? first_ : second_).IsVisible();
  }
  bool IsNobodys() const { return !Is(PlayerNo::One) && !Is(PlayerNo::Two); }

  void PassTo(PlayerNo player) {
    first_.SetVisible(player == PlayerNo::One);
    second_.SetVisible(player == PlayerNo::Two);
  }

  void EndGame() {
    first_.SetVisible(false);
    second_.SetVisible(false);
  }

 private:
  platform::Label& first_;
  platform::Label& second_;
};

}  // namespace game
