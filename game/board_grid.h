#pragma once

#include "game/cell.h"
#include "game/pictures.h"
#include "platform/image_grid.h"

namespace game {

// A board on the screen, all water at first.
class BoardGrid : public platform::ImageGrid {
 public:
  BoardGrid(platform::Form& form, const char* name, platform::Point corner,
            const Pictures& pictures)
      : ImageGrid{form,     name,  {corner.x, corner.y, 735, 615},
                  kColumns, kRows, pictures.WaterPicture} {}
};

}  // namespace game
