#pragma once

#include <chrono>
#include <string>

#include "platform/events.h"
#include "platform/form.h"
#include "platform/twips.h"

class QTimer;
class QWidget;

namespace platform {

struct Font {
  double points = 9;
  bool bold = false;

  constexpr int Pixels() const { return static_cast<int>(points * 96 / 72); }
};

// A handle to a widget that its form owns.
class Control {
 public:
  void Move(Rect place);
  void SetVisible(bool visible);
  // Whether it shows when its form does.
  bool IsVisible() const;
  void Focus();

 protected:
  Control(QWidget* widget, const std::string& name, Rect place);

  template <typename WidgetType = QWidget>
  WidgetType& As() const {
    return static_cast<WidgetType&>(*widget_);
  }

 private:
  QWidget* widget_;
};

class Button : public Control {
 public:
  Button(Form& form, const char* name, Rect place, const char* caption, Font font = {});

  void OnClick(Handler handler);
  void SetEnabled(bool enabled);
  void SetToolTip(const char* tip);
  // Enter presses the default button unless another button has the focus.
  void MakeDefault();

 private:
  Form& form_;
};

struct LabelStyle {
  Font font = {};
  bool centred = false;
  bool blue = false;
  bool boxed = false;
};

// One line of plain text. What does not fit gives way to an ellipsis.
class Label : public Control {
 public:
  Label(Form& form, const std::string& name, Rect place, const std::string& caption,
        LabelStyle style = {});

  std::string Caption() const;
  void SetCaption(const std::string& caption);
};

// A whole number that lives in its label.
class Counter : public Label {
 public:
  Counter(Form& form, const char* name, Rect place, int value, LabelStyle style = {})
      : Label{form, name, place, std::to_string(value), style} {}

  int Value() const { return std::stoi(Caption()); }
  void Set(int value) { SetCaption(std::to_string(value)); }
  void Add(int change) { Set(Value() + change); }
};

class TextBox : public Control {
 public:
  TextBox(Form& form, const char* name, Rect place, const char* text, int max_length);

  std::string Text() const;
};

// A black line, level or upright, over the controls declared before it. Clicks go through it.
class Line : public Control {
 public:
  Line(Form& form, const char* name, Point from, Point to, int width_in_pixels = 1);
};

// Ticks for as long as its form is loaded, shown or hidden.
class Timer {
 public:
  Timer(Form& form, const char* name, std::chrono::milliseconds interval);

  void OnTick(Handler handler);

 private:
  Form& form_;
  QTimer* timer_;
};

}  // namespace platform
