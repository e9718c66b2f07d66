#include "assets/generator/fire.h"

#include <QColor>
#include <array>
#include <cmath>

#include "assets/generator/curves.h"
#include "assets/generator/warship.h"

// A tongue is a hill of heat. Smooth noise that drifts upwards bends it and tears its tip, and the
// heat that remains picks the colour. The noise is a band that closes on itself after one loop.
namespace assets {
namespace {

struct Shade {
  double heat;
  QRgb colour;
};
using Shades = std::array<Shade, 5>;

constexpr Shades kOrange{
    {{0, 0x00E02000}, {0.08, 0xF0F03800}, {0.3, 0xFFFF8A00}, {0.6, 0xFFFFD830}, {1, 0xFFFFFCD8}}};
constexpr Shades kCyan{
    {{0, 0x000090FF}, {0.1, 0xD000B8FF}, {0.3, 0xFF00F4FF}, {0.6, 0xFF78FFFF}, {1, 0xFFF4FFFF}}};

QRgb ColourOf(double heat, const Shades& shades) {
  if (heat <= 0) return 0;
  size_t upper = 1;
  while (upper + 1 < shades.size() && shades[upper].heat < heat) ++upper;
  const Shade& cool = shades[upper - 1];
  const Shade& hot = shades[upper];
  const double t = std::min(1.0, (heat - cool.heat) / (hot.heat - cool.heat));
  const auto mix = [&](int (*channel)(QRgb)) {
    return qRound(std::lerp(channel(cool.colour), channel(hot.colour), t));
  };
  return qPremultiply(qRgba(mix(qRed), mix(qGreen), mix(qBlue), mix(qAlpha)));
}

// Smooth noise from -1 to 1, with features of the given size, that rises `rows` of them per loop.
double RisingNoise(QPointF point, QSizeF feature, int rows, int frame, int seed) {
  const double u = point.x() / feature.width();
  const double v = point.y() / feature.height() + 1.0 * rows * frame / kLoopLength;
  const int column = static_cast<int>(u);
  const int row = static_cast<int>(v);
  const auto along = [&](int at) {
    const int key = seed * 16 + at % rows;
    return std::lerp(Scatter(column, key), Scatter(column + 1, key), Ramp(u, column, column + 1));
  };
  return std::lerp(along(row), along(row + 1), Ramp(v, row, row + 1));
}

double Heat(const Tongue& tongue, QPointF point, double bend, double tear) {
  if (tongue.height < 1) return 0;
  const double rise = (tongue.foot - point.y()) / tongue.height;
  const double freedom = std::clamp(rise, 0.0, 1.0);  // The foot stands still, the tip dances.
  const double aside = (point.x() - tongue.x) / tongue.half_width + bend * freedom;
  const double below = std::max(0.0, point.y() - tongue.foot) / 4;
  return 1 - std::max(rise, 0.0) - std::pow(std::abs(aside), 1.5) - below * below +
         tear * (0.25 + 0.22 * freedom);
}

}  // namespace

QImage Fire(const std::vector<Tongue>& tongues, Flame flame, int frame) {
  const Shades& shades = flame == Flame::Orange ? kOrange : kCyan;
  const int seed = flame == Flame::Orange ? 0 : 3;
  QImage cell = ClearCell();
  for (int y = 0; y < cell.height(); ++y) {
    for (int x = 0; x < cell.width(); ++x) {
      const QPointF point(x, y);
      const double bend = RisingNoise(point, {22, 19}, 3, frame, seed);
      const double tear = 0.7 * RisingNoise(point, {9, 16}, 4, frame, seed + 1) +
                          0.3 * RisingNoise(point, {4, 10}, 6, frame, seed + 2);
      double heat = 0;
      for (const Tongue& tongue : tongues) heat = std::max(heat, Heat(tongue, point, bend, tear));
      // Nothing may touch the edge of the cell, or a box would show around it.
      heat -= Ramp(std::min(x, cell.width() - 1 - x), 7, 1) + Ramp(y, 28, -18);
      cell.setPixel(x, y, ColourOf(heat, shades));
    }
  }
  return cell;
}

}  // namespace assets
