/*
 * Paints the fifty frames of the ship one below another onto an opaque blue sheet. The frame
 * number drives everything: ramps turn it into damage and flame heights, while the noise of the
 * fire and the waves repeat with the loop length. Each cell is built from back to front, with fire
 * behind, between and in front of the two layers of the ship. The painter's origin moves down by
 * one cell after each frame, so the drawing functions work in the coordinates of a single cell.
 */
#include "assets/generator/sprite_sheet.h"

#include <QPainter>
#include <cmath>

#include "assets/generator/curves.h"
#include "assets/generator/fire.h"
#include "assets/generator/warship.h"

namespace assets {
namespace {

constexpr int kCells = 50;
// The ramps meet here: the first blaze is at full size and the wreck's own flames are still at
// nothing.
constexpr int kPeak = 10;
// From here on nothing changes but what repeats, so the loop has no seam.
constexpr int kSettled = kCells - kLoopLength;

// It starts amidships and reaches both ends by the peak.
std::vector<Tongue> Blaze(int frame, double foot, double scale) {
  std::vector<Tongue> tongues{{22, foot, 15, 44}, {42, foot, 18, 62},  {63, foot, 19, 76},
                              {85, foot, 21, 84}, {107, foot, 19, 74}, {128, foot, 18, 60},
                              {148, foot, 14, 44}};
  for (Tongue& tongue : tongues) {
    // Counted from amidships: the tongue at 85 grows from frame 0, and those at 22 and 148 have a
    // delay of 4.5 and start after frame 6.3. The start has to stay below kPeak - 1, or the ramp
    // would run backwards.
    const double delay = std::abs(tongue.x - 85) / 14;
    // The power makes the fire leap up: in frame 1 the middle tongue already has 0.31 of its size,
    // where the plain ramp gives 0.03. The second ramp has its limits swapped, so it falls from 1
    // at frame 10 to 0 at frame 21.
    const double size =
        std::pow(Ramp(frame, 1.4 * delay, kPeak - 1), 0.35) * Ramp(frame, kSettled, kPeak);
    tongue.height *= size * scale;
    // A tongue of a quarter of the size keeps half its width. Size 0 makes the width 0 too, which
    // is harmless only because Heat returns before dividing when the height is below 1.
    tongue.half_width *= std::sqrt(size);
  }
  return tongues;
}

// The wreck's flames grow as the blaze dies down.
std::vector<Tongue> Grown(std::vector<Tongue> tongues, int frame) {
  for (Tongue& tongue : tongues) tongue.height *= Ramp(frame, kPeak, kSettled);
  return tongues;
}

std::vector<Tongue> TallFlames(int frame) {
  // The feet lie lower towards the stern, on the left, to match the tilt of the wreck.
  return Grown(
      {{27, 90, 13, 50}, {50, 88, 15, 72}, {82, 86, 17, 80}, {116, 84, 15, 74}, {141, 82, 12, 54}},
      frame);
}

// In uneven clusters, and one with the blaze for as long as that lasts.
std::vector<Tongue> DeckFlames(int frame, double deck) {
  std::vector<Tongue> tongues = Grown({{17, 92, 6, 15},
                                       {36, 91, 7, 19},
                                       {45, 91, 7, 29},
                                       {54, 90, 6, 16},
                                       {74, 89, 7, 24},
                                       {83, 88, 6, 15},
                                       {99, 88, 6, 18},
                                       {108, 87, 8, 31},
                                       {117, 86, 6, 17},
                                       {136, 84, 6, 21},
                                       {145, 82, 6, 13}},
                                      frame);
  std::ranges::copy(Blaze(frame, deck, 0.7), std::back_inserter(tongues));
  return tongues;
}

void DrawShadow(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor{0, 0, 96, 110});
  painter.drawEllipse(QPointF{85, kWaterline + 1.0}, 72, 8);
  painter.drawEllipse(QPointF{85, kWaterline + 1.0}, 66, 4.5);
}

// Foam along the hull and ripples before it, which rock once the ship is hit.
void DrawWaves(QPainter& painter, int frame) {
  const auto wave = [&](double from, double to, double y, const QColor& colour, double width) {
    QPolygonF crest;
    for (int step = 0; from + step <= to; ++step) {
      const double x = from + step;
      // One full turn per loop, so frame 49 leads back into frame 21 without a jump. Adding y
      // shifts the phase, so that the lines do not rock in step.
      crest << QPointF{x, y + 0.7 * std::sin(x / 3.4 + y + kFullTurn * frame / kLoopLength)};
    }
    painter.setPen({colour, width, Qt::SolidLine, Qt::RoundCap});
    painter.drawPolyline(crest);
  };
  const QColor ripple{96, 156, 255};
  wave(8, 160, kWaterline, QColor{226, 242, 255}, 2.4);
  wave(18, 48, kWaterline + 7, ripple, 1.6);
  wave(112, 152, kWaterline + 6.5, ripple, 1.6);
  wave(62, 98, kWaterline + 12, ripple, 1.4);
}

void DrawCell(QPainter& painter, int frame) {
  const double damage = Ramp(frame, 4, kSettled);
  // The deck sinks by the same 8 pixels as the ship does in Layer, which keeps the feet of the
  // blaze on it.
  const double deck = 77 + 8 * damage;
  DrawShadow(painter);
  painter.drawImage(0, 0, Fire(TallFlames(frame), Flame::Cyan, frame));
  // The orange fires share their noise; an offset in frames makes each layer flicker differently
  // and leaves the loop intact.
  painter.drawImage(0, 0, Fire(Blaze(frame, deck, 0.92), Flame::Orange, frame + 9));
  painter.drawImage(0, 0, Upperworks(damage));
  painter.drawImage(0, 0, Fire(DeckFlames(frame, deck), Flame::Orange, frame));
  painter.drawImage(0, 0, Hull(damage));
  // At its height the blaze pours over the side.
  const double spill = 0.42 * Ramp(frame, 4, kPeak) * Ramp(frame, kSettled - 3, kPeak);
  painter.drawImage(0, 0, Fire(Blaze(frame, kWaterline - 2, spill), Flame::Orange, frame + 18));
  DrawWaves(painter, frame);
}

}  // namespace

QImage SpriteSheet() {
  QImage sheet{kCellSize.width(), kCells * kCellSize.height(), QImage::Format_RGB32};
  sheet.fill(Qt::blue);
  QPainter painter{&sheet};
  painter.setRenderHint(QPainter::Antialiasing);
  for (int frame = 0; frame < kCells; ++frame) {
    DrawCell(painter, frame);
    painter.translate(0, kCellSize.height());
  }
  return sheet;
}

}  // namespace assets
