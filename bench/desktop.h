#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace bench {

// In pixels from the centre of the screen, where all windows open.
struct Spot {
  int x;
  int y;
};

using Colour = unsigned long;

// The X screen, as a player sees and clicks it.
class Desktop {
 public:
  Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  ~Desktop();

  void Click(Spot spot);
  void PressEnter();
  // The square of pixels that reaches that far around the spot.
  std::vector<Colour> Look(Spot spot, int reach = 0);
  int FocusedWindowWidth();

 private:
  Display* display_;
  Spot centre_{};
};

}  // namespace bench
