/*
 * Draws the ship from plates, rods and windows, as two transparent layers of one cell. Upperworks
 * and Hull each pass a drawing function to Layer, which clips at the waterline, sinks and tilts
 * the painter, calls the function and then lays soot over the result. The parts are therefore
 * given in the coordinates of the new, upright ship, and only the guns and the mast look at the
 * damage themselves. Within a layer, what is drawn later covers what came before.
 */
#include "assets/generator/warship.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

// A cell shrinks to 49 x 41 pixels on the screen, so whatever must be recognised there is at least
// three pixels thick. The bow points right and the light comes from above.
namespace assets {
namespace {

// These colours have no alpha byte. QColor ignores it and makes them opaque, but written straight
// into an ARGB pixel they would be transparent.
constexpr QRgb kOutline = 0x1C2230;
constexpr QRgb kGlass = 0x14304C;
constexpr QRgb kLit = 0xDFE3E7;
constexpr QRgb kSteel = 0xA4ACB5;
constexpr QRgb kShade = 0x66707C;
constexpr QRgb kRed = 0xC8281E;

QPen Pen(QRgb colour, double width) { return {QColor{colour}, width, Qt::SolidLine, Qt::FlatCap}; }

void Plate(QPainter& painter, const QPainterPath& shape, QRgb top = kLit, QRgb bottom = kShade) {
  // The gradient spans the shape's own height, so a small plate gets the full range from light to
  // shade just as a large one does.
  QLinearGradient light{shape.boundingRect().topLeft(), shape.boundingRect().bottomLeft()};
  light.setStops({{0, QColor{top}}, {0.45, QColor{kSteel}}, {1, QColor{bottom}}});
  painter.fillPath(shape, light);
  painter.strokePath(shape, Pen(kOutline, 0.9));
}

QPainterPath Polygon(const QList<QPointF>& corners) {
  QPainterPath shape;
  shape.addPolygon(corners);
  // Without this the outline would lack the edge from the last corner back to the first.
  shape.closeSubpath();
  return shape;
}

void Rod(QPainter& painter, QLineF line, double width, QRgb colour = kLit) {
  painter.setPen(Pen(colour, width));
  painter.drawLine(line);
}

void Windows(QPainter& painter, QRectF first, int count, double step) {
  for (int i = 0; i < count; ++i) painter.fillRect(first.translated(i * step, 0), QColor{kGlass});
}

// `facing` is 1 towards the bow and -1 towards the stern. Damage lets the guns droop.
void Turret(QPainter& painter, QPointF foot, int facing, double damage) {
  painter.save();
  painter.translate(foot);
  painter.scale(facing, 1);
  // Qt counts angles anticlockwise, so 24 degrees points the gun up; at full damage -4 lets it
  // hang just below level. It begins inside the house, which is drawn afterwards and hides that
  // end.
  const QLineF gun = QLineF::fromPolar(22, 24 - 28 * damage).translated(3, -5);
  // A wider dark rod beneath the light one leaves an edge of 0.7 on each side.
  Rod(painter, gun, 4.2, kOutline);
  Rod(painter, gun, 2.8);
  Plate(painter, Polygon({{-9, 1}, {-9, -8}, {-7, -10}, {5, -10}, {10, -3}, {10, 1}}));
  painter.restore();
}

// Damage topples it towards the stern.
void Mast(QPainter& painter, double damage) {
  painter.save();
  painter.translate(91, 42);
  // A negative angle turns anticlockwise on the screen, so the top swings left, about a pivot that
  // the bridge later covers.
  painter.rotate(-32 * damage);
  Rod(painter, {0, 12, 0, -33}, 3);
  Rod(painter, {-7, 22, 0, -14}, 1.8, kSteel);
  Rod(painter, {-10, -21, 10, -21}, 2.4);
  Plate(painter, Polygon({{-5, -15}, {7, -15}, {5, -10}, {-3, -10}}));
  // The flag fades as the mast falls; restore() brings back the opacity for the parts that follow.
  painter.setOpacity(1 - damage);
  painter.fillPath(Polygon({{-1.5, -33}, {-17, -31.5}, {-12, -29}, {-17, -26}, {-1.5, -26}}),
                   QColor{0xFF4030});
  painter.restore();
}

void Funnel(QPainter& painter) {
  // Light runs across instead of down, which makes the funnel look round. The bands are wider than
  // it and are cut to its outline by the intersection.
  const QPainterPath funnel = Polygon({{61, 65}, {58, 40}, {75, 38}, {79, 65}});
  QLinearGradient round{58, 0, 79, 0};
  round.setStops({{0, QColor{kSteel}}, {0.35, QColor{kLit}}, {1, QColor{kShade}}});
  painter.fillPath(funnel, round);
  painter.fillPath(funnel & Polygon({{50, 36}, {85, 32}, {85, 41}, {50, 45}}), QColor{0x3A404A});
  painter.fillPath(funnel & Polygon({{50, 49}, {85, 45}, {85, 50}, {50, 54}}), QColor{kRed});
  painter.strokePath(funnel, Pen(kOutline, 0.9));
}

void Superstructure(QPainter& painter) {
  Rod(painter, {52, 58, 49, 36}, 1.8);
  Plate(painter, Polygon({{47, 65}, {48, 55}, {56, 55}, {57, 65}}));
  Funnel(painter);
  Plate(painter, Polygon({{96, 42}, {97, 35}, {105, 35}, {106, 42}}));
  Plate(painter, Polygon({{89, 54}, {89, 41}, {112, 41}, {109, 54}}));
  Windows(painter, {94.5, 44, 3.6, 4.5}, 3, 5);
  Plate(painter, Polygon({{84, 66}, {85, 53}, {111, 53}, {112, 66}}));
  Windows(painter, {89, 57, 3, 3}, 4, 5.4);
  Plate(painter, Polygon({{44, 79}, {46, 64}, {111, 64}, {111, 67}, {129, 67}, {130, 79}}));
  Windows(painter, {51, 68.5, 3.4, 3.4}, 8, 7.4);
}

void Side(QPainter& painter) {
  QPainterPath deck{{7, 78}};
  deck.lineTo(100, 78);
  deck.quadTo(138, 77, 165, 70);
  // The copy is taken while the path is still only the deck line, which is needed alone for the
  // bright edge below.
  QPainterPath hull = deck;
  hull.quadTo(156, 83, 152, 110);
  // The hull reaches 12 pixels below the waterline, so there is still ship above it when the bow
  // lifts.
  hull.lineTo(19, 110);
  hull.quadTo(8, 92, 7, 78);

  Plate(painter, hull, 0xB4BCC4, 0x2C3440);
  painter.fillPath(hull & Polygon({{0, 93}, {170, 93}, {170, 110}, {0, 110}}), QColor{0x962018});
  painter.strokePath(deck.translated(0, 0.8), Pen(0xFFFFFF, 1.8));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor{kGlass});
  for (int x = 24; x < 135; x += 11) painter.drawEllipse(QPointF(x, 85), 1.5, 1.5);
  Rod(painter, {149, 79, 149, 86}, 1.4, kOutline);
  Rod(painter, {146, 85.5, 152, 85.5}, 1.6, kOutline);
}

// Draws a part of the ship as it settles, stern first, black with soot and lit by its own fire.
QImage Layer(double damage, const std::function<void(QPainter&)>& draw) {
  QImage cell = ClearCell();
  QPainter painter{&cell};
  painter.setRenderHint(QPainter::Antialiasing);
  // Set before the painter moves, so that the water stays level while the ship tilts and sinks
  // through it.
  painter.setClipRect(0, 0, cell.width(), kWaterline);
  // Qt applies the last of these three first: the point at 85 on the waterline goes to the origin,
  // the ship turns about it, and it returns 8 pixels lower at full damage.
  painter.translate(85, kWaterline + 8 * damage);
  painter.rotate(-3 * damage);
  painter.translate(-85, -kWaterline);
  draw(painter);

  QLinearGradient soot{0, 20, 0, 95};
  soot.setStops({{0, QColor{16, 16, 22, 215}},
                 {0.5, QColor{30, 22, 22, 190}},
                 {0.74, QColor{120, 44, 8, 190}},
                 {0.84, QColor{26, 20, 22, 190}}});
  // This mode paints only where the ship already is, so the rest of the cell stays clear. The
  // opacity is the damage, and a new ship gets no soot.
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.setOpacity(damage);
  painter.fillRect(cell.rect(), soot);
  return cell;
}

}  // namespace

QImage Upperworks(double damage) {
  // From back to front: the superstructure hides the foot of the mast and the base of the upper
  // turret.
  return Layer(damage, [&](QPainter& painter) {
    Mast(painter, damage);
    Turret(painter, {121, 66}, 1, damage);
    Superstructure(painter);
    Turret(painter, {140, 75}, 1, damage);
    Turret(painter, {31, 77}, -1, damage);
  });
}

QImage Hull(double damage) { return Layer(damage, Side); }

QImage ClearCell() {
  // Fire writes premultiplied colours into this cell, so the format must stay. The fill is needed
  // because a new QImage holds arbitrary memory.
  QImage cell{kCellSize, QImage::Format_ARGB32_Premultiplied};
  cell.fill(Qt::transparent);
  return cell;
}

}  // namespace assets
