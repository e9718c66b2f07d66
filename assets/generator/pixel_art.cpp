/*
 * Makes five small images in three ways: with painter calls, with a formula for each pixel, and
 * from drawings typed as text. The hole is painted on top of the water picture, so the two share
 * one size and one blue. The icon and the hand are 32 strings each, which Paint turns into pixels
 * through a table of colours. No state is kept between calls, so they may come in any order.
 */
#include "assets/generator/pixel_art.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <map>
#include <string_view>

namespace assets {
namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kClear = 0x00000000;

// An array with fewer than 32 rows still compiles, because the rest become empty views; Paint then
// throws at the first character of such a row.
constexpr int kDrawingSize = 32;
using Drawing = std::array<std::string_view, kDrawingSize>;

// All from the sixteen classic colours.
QImage Paint(const Drawing& drawing) {
  // Every character in a drawing needs an entry here, as the lookup below throws std::out_of_range
  // for an unknown one. Colours are either opaque or wholly clear, so edges stay hard.
  const std::map<char, QRgb> colours{{'.', kClear},     {'#', kBlack},     {'W', kWhite},
                                     {'s', 0xFFC0C0C0}, {'d', 0xFF808080}, {'g', 0xFF008000},
                                     {'G', 0xFF00FF00}, {'c', 0xFF008080}, {'C', 0xFF00FFFF},
                                     {'b', 0xFF000080}, {'B', 0xFF0000FF}};
  QImage image{kDrawingSize, kDrawingSize, QImage::Format_ARGB32};
  for (int y = 0; y < kDrawingSize; ++y) {
    // A row that is too short throws, but characters past the 32nd column are silently left out.
    for (int x = 0; x < kDrawingSize; ++x) image.setPixel(x, y, colours.at(drawing.at(y).at(x)));
  }
  return image;
}

}  // namespace

QImage Water() {
  QImage image{71, 46, QImage::Format_RGB32};
  image.fill(Qt::blue);
  return image;
}

QImage Hole() {
  QImage image = Water();
  QPainter painter{&image};
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  // Centred: 71 - 9 - 53 leaves 9 on the right as on the left, and 46 - 8 - 30 leaves 8 below as
  // above.
  painter.drawEllipse(QRectF{9, 8, 53, 30});
  return image;
}

// White and black rings in turn around a black centre.
QImage Target() {
  QImage image{16, 16, QImage::Format_ARGB32};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // With an even width the centre lies between pixels 7 and 8, hence 7.5.
      const double radius = std::hypot(x - 7.5, y - 7.5);
      // Along row 8 from x = 8 to 15 the radius runs 0.7, 1.6, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, which
      // gives black, two white, two black, two white and a black rim. The corners, at 10.6, stay
      // clear.
      const bool white = (radius > 1 && radius < 3.3) || (radius > 4.8 && radius < 6.9);
      const QRgb ring = white ? kWhite : kBlack;
      image.setPixel(x, y, radius < 8.1 ? ring : kClear);
    }
  }
  return image;
}

QImage Icon() {
  // Each source line holds two rows of the picture, the upper one on the left.
  return Paint({
      "................................", "................................",
      "................d...............", "............GGGGd...............",
      ".............gggd...............", "................d...............",
      ".............ddddddd............", "................d...............",
      "...............ddd..............", "................d...............",
      "...............ddddddd..........", "........dddd...dWWWWWsd.........",
      "........dGGd...dcCCcCCd.........", "........dggd...dcCCcCCd.........",
      "........dWsd...dsssssd..........", "........dWsd..ddddddddd.......d.",
      "........dWsd..dWWWWWWsd.....dd..", ".d......dWsd..dsCsCsCsd.ddddd...",
      "..dd...dddddddddddddddddGGGd....", "...ddd.dWWWWWWWWWWWWWWsdggggd...",
      "...dGGddsCcsCcsCcsCcsssdggggd.##", "..dgggddsssssssssssssssd########",
      "ddddddddddddddddddddddd########.", "###############################.",
      "####C###C###C###C###C###C#####..", ".#############################..",
      ".############################...", "..##########################....",
      "...ddddddddddddddddddddddddd....", "................................",
      "................................", "................................",
  });
}

QImage Hand() {
  return Paint({
      "...........###..................", "..........#WWW#.................",
      "..........#WWs#.................", "..........#WWs#.................",
      "..........#WWs#.................", "..........#WWs#.................",
      "..........#WWs#.................", "..........#WWs####..............",
      "..........#WWs#WWs####..........", "..........#WWs#WWs#WWs###.......",
      "..........#WWs#WWs#WWs#Ws#......", "....###...#WWs#WWs#WWs#WWs#.....",
      "...#WWW#..#WWWdWWs#WWs#WWs#.....", "...#WWWs#.#WWWWWWWdWWWdWWs#.....",
      "....#WWWs##WWWWWWWWWWWWWWs#.....", ".....#WWWs#WWWWWWWWWWWWWWs#.....",
      ".....#WWWWdWWWWWWWWWWWWWWs#.....", "......#WWWWWWWWWWWWWWWWWss#.....",
      "......#WWWWWWWWsWWsWWsWWss#.....", ".......#WWWWWWWsWWsWWsWWsd#.....",
      ".......#sWWWWWWsWWsWWsWss#......", "........#sWWWWWWWWWWWWWsd#......",
      ".........#sWWWWWWWWWWWss#.......", "..........#ssWWWWWWWsssd#.......",
      "...........#ssssssssssd#........", "..........###############.......",
      "..........#BBBBBBBBBBBBb#.......", "..........#BBBBBBBBBWWBb#.......",
      "..........#BBBBBBBBBWWBb#.......", "..........#bbbbbbbbbbbbb#.......",
      "..........###############.......", "................................",
  });
}

}  // namespace assets
