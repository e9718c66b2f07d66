#include "game/cell.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tests {
namespace {

TEST(Cell, NeighboursAreExactlyTheCellsThatTouchOnTheGrid) {
  for (int cell = 0; cell < 112; ++cell) {
    std::vector<int> touching;
    for (int other = 0; other < 112; ++other) {
      const int distance = std::max(std::abs(cell / 8 - other / 8), std::abs(cell % 8 - other % 8));
      if (distance == 1) touching.push_back(other);
    }
    EXPECT_EQ(game::Neighbours(cell), touching) << "cell " << cell;
  }
}

}  // namespace
}  // namespace tests
