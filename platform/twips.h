#pragma once

// Windows are laid out in twips, from the top left corner of their client area.
namespace platform {

struct Point {
  int x;
  int y;
};

struct Size {
  int width;
  int height;
};

struct Rect {
  int left;
  int top;
  int width;
  int height;
};

constexpr int kTwipsPerPixel = 15;

// Logical pixels: the screen's pixel ratio comes on top.
constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

}  // namespace platform
