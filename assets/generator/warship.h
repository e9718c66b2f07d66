#pragma once

#include <QImage>

namespace assets {

constexpr QSize kCellSize{170, 120};
constexpr int kWaterline = 98;

// The ship above its waterline on a clear background, from new (0) to a wreck (1). It comes in two
// layers, so that flames can rise from the deck between them.
QImage Upperworks(double damage);
QImage Hull(double damage);

// An empty, transparent cell.
QImage ClearCell();

}  // namespace assets
