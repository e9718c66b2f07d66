#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace game {

// Says who has won.
class EndBox : public platform::Form {
 public:
  // `on_ok` runs just before the box closes.
  EndBox(const char* text, const platform::Handler& on_ok);

 private:
  static constexpr platform::LabelStyle kMessage{.font = {24}, .centred = true, .blue = true};

  // clang-format off
  platform::Label  message{*this, "Label1",   {120,   0, 5535, 495}, "Ты выиграл !", kMessage};
  platform::Button ok     {*this, "Command1", {120, 720, 5535, 375}, "OK"};
  // clang-format on
};

}  // namespace game
