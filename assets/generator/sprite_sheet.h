#pragma once

#include <QImage>

namespace assets {

// Fifty cells from top to bottom: the intact ship (0), the fire breaking out (1), blazing (10) and
// dying down, and the burning wreck (21 to 49), which loops.
QImage SpriteSheet();

}  // namespace assets
