#pragma once

#include <vector>

#include "platform/picture.h"

namespace game {

// The sprite sheet shows the intact ship, then the fire breaking out and dying down, then the
// burning wreck, whose last frame flows into its first.
constexpr int kIntactShip = 0;
constexpr int kLoopStart = 21;
constexpr int kLastFrame = 49;

constexpr platform::Cursor HandCursor{"hand.png", 12, 1};
constexpr platform::Cursor AimCursor{"aim.png", 8, 8};

// What a cell of any grid can show.
struct Pictures {
  const platform::Picture WaterPicture{"water.png"};
  const platform::Picture MissPicture{"miss.png"};
  const std::vector<platform::Picture> SpriteSheet =
      platform::Picture::Sheet("ship.png", kLastFrame + 1);

  const platform::Picture& CellPicture(int frame) const { return SpriteSheet.at(frame); }
};

}  // namespace game
