/*
 * Shows who won and lets the caller act when OK is pressed.
 */
#include "game/end_box.h"

namespace game {

EndBox::EndBox(const char* text, const platform::Handler& on_ok)
    : Form{"Form4", Kind::Dialog, {5805, 1140}} {
  message.SetCaption(text);
  ok.OnClick([this, on_ok] {
    on_ok();
    Hide();
  });
}

}  // namespace game
