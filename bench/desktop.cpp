/*
 * Sends fake mouse and keyboard input to the default X display and reads back its pixels and the
 * focused window's width. Spots count from the centre of screen 0, which the constructor works out
 * once. Input is flushed at once, but nothing here waits for a program to react to it.
 */
#include "bench/desktop.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>

namespace bench {

Desktop::Desktop() : display_{XOpenDisplay(nullptr)} {
  if (display_ == nullptr) throw std::runtime_error{"cannot open the display"};
  centre_ = {XDisplayWidth(display_, 0) / 2, XDisplayHeight(display_, 0) / 2};
  // A window may vanish between two questions about it.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

Desktop::~Desktop() { XCloseDisplay(display_); }

void Desktop::Click(Spot spot) {
  XTestFakeMotionEvent(display_, 0, centre_.x + spot.x, centre_.y + spot.y, CurrentTime);
  for (const int down : {True, False}) XTestFakeButtonEvent(display_, Button1, down, CurrentTime);
  XFlush(display_);
}

void Desktop::PressEnter() {
  const KeyCode enter = XKeysymToKeycode(display_, XK_Return);
  for (const int down : {True, False}) XTestFakeKeyEvent(display_, enter, down, CurrentTime);
  XFlush(display_);
}

std::vector<Colour> Desktop::Look(Spot spot, int reach) {
  // A reach of 0 gives a single pixel, a reach of 2 a square of 5 by 5.
  const int side = 2 * reach + 1;
  // The silenced error handler lets a square that runs off the screen come back as null.
  XImage* image = XGetImage(display_, XDefaultRootWindow(display_), centre_.x + spot.x - reach,
                            centre_.y + spot.y - reach, side, side, AllPlanes, ZPixmap);
  if (image == nullptr) throw std::runtime_error{"cannot read the screen"};
  std::vector<Colour> colours;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) colours.push_back(XGetPixel(image, x, y));
  }
  XDestroyImage(image);
  return colours;
}

int Desktop::FocusedWindowWidth() {
  Window window = None;
  int revert_to = 0;
  XGetInputFocus(display_, &window, &revert_to);
  // Zeroed, so that the width is 0 when the window has vanished.
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  return attributes.width;
}

}  // namespace bench
