#pragma once

#include <QImage>
#include <vector>

namespace assets {

// Every movement of the fire repeats after this many frames.
constexpr int kLoopLength = 29;

struct Tongue {
  double x;
  double foot;
  double half_width;
  double height;
};

enum class Flame { Orange, Cyan };

// Tongues of one colour on a clear background. Those that meet merge.
QImage Fire(const std::vector<Tongue>& tongues, Flame flame, int frame);

}  // namespace assets
