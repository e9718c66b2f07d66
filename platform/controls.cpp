#include "platform/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <utility>

namespace platform {
namespace {

void SetFont(QWidget& widget, Font font) {
  QFont changed = widget.font();
  changed.setPixelSize(font.Pixels());
  changed.setBold(font.bold);
  widget.setFont(changed);
}

void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette changed = widget.palette();
  changed.setColor(role, colour);
  widget.setPalette(changed);
}

class OneLineLabel : public QLabel {
 public:
  using QLabel::QLabel;

 private:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter{this};
    drawFrame(&painter);

    const QRect room = contentsRect();
    const QFontMetrics metrics = fontMetrics();
    const QString line =
        metrics.elidedText(text().replace('\n', ' '), Qt::ElideRight, room.width());
    const int slack = room.width() - metrics.horizontalAdvance(line);
    const int left = alignment().testFlag(Qt::AlignHCenter) ? slack / 2 : 0;
    // A label lower than its font gives up the blank above the capitals, not the descenders.
    const int descender = metrics.tightBoundingRect(line).bottom() + 1;
    const int baseline = std::min(metrics.ascent(), room.height() - descender);
    painter.drawText(room.topLeft() + QPoint{left, baseline}, line);
  }
};

// A thick line reaches one pixel past its ends, which closes the corners of a frame.
Rect Stroke(Point from, Point to, int width_in_pixels) {
  const int side = width_in_pixels / 2 * kTwipsPerPixel;
  const int end = std::min(side, kTwipsPerPixel);
  const auto [across, down] = from.y == to.y ? std::pair{end, side} : std::pair{side, end};
  return {from.x - across, from.y - down, to.x - from.x + 2 * across + kTwipsPerPixel,
          to.y - from.y + 2 * down + kTwipsPerPixel};
}

}  // namespace

Control::Control(QWidget* widget, const std::string& name, Rect place) : widget_{widget} {
  widget_->setObjectName(QString::fromStdString(name));
  Move(place);
}

void Control::Move(Rect place) {
  widget_->setGeometry(Pixels(place.left), Pixels(place.top), Pixels(place.width),
                       Pixels(place.height));
}

void Control::SetVisible(bool visible) { widget_->setVisible(visible); }

bool Control::IsVisible() const { return !widget_->isHidden(); }

void Control::Focus() { widget_->setFocus(); }

Button::Button(Form& form, const char* name, Rect place, const char* caption, Font font)
    : Control{new QPushButton{caption, form.Widget()}, name, place}, form_{form} {
  As<QPushButton>().setAutoDefault(true);  // Enter presses it while it has the focus.
  SetFont(As(), font);
}

void Button::OnClick(Handler handler) {
  QPushButton* button = &As<QPushButton>();
  QObject::connect(button, &QPushButton::clicked,
                   [button, &form = form_, run = std::move(handler)] {
                     // A click can be on its way still when the one before it hides the form.
                     if (button->isVisible()) form.Dispatch(run);
                   });
}

void Button::SetEnabled(bool enabled) { As().setEnabled(enabled); }

void Button::SetToolTip(const char* tip) { As().setToolTip(tip); }

void Button::MakeDefault() { As<QPushButton>().setDefault(true); }

Label::Label(Form& form, const std::string& name, Rect place, const std::string& caption,
             LabelStyle style)
    : Control{new OneLineLabel{form.Widget()}, name, place} {
  auto& label = As<QLabel>();
  label.setTextFormat(Qt::PlainText);
  label.setAlignment(style.centred ? Qt::AlignHCenter : Qt::AlignLeft);
  if (style.boxed) label.setFrameStyle(QFrame::Box);
  if (style.blue) SetColour(label, QPalette::WindowText, Qt::blue);
  SetFont(label, style.font);
  SetCaption(caption);
}

std::string Label::Caption() const { return As<QLabel>().text().toStdString(); }

void Label::SetCaption(const std::string& caption) {
  As<QLabel>().setText(QString::fromStdString(caption));
}

TextBox::TextBox(Form& form, const char* name, Rect place, const char* text, int max_length)
    : Control{new QLineEdit{text, form.Widget()}, name, place} {
  As<QLineEdit>().setMaxLength(max_length);
}

std::string TextBox::Text() const { return As<QLineEdit>().text().toStdString(); }

Line::Line(Form& form, const char* name, Point from, Point to, int width_in_pixels)
    : Control{new QWidget{form.Widget()}, name, Stroke(from, to, width_in_pixels)} {
  SetColour(As(), QPalette::Window, Qt::black);
  As().setAutoFillBackground(true);
  As().setAttribute(Qt::WA_TransparentForMouseEvents);
}

Timer::Timer(Form& form, const char* name, std::chrono::milliseconds interval)
    : form_{form}, timer_{new QTimer{form.Widget()}} {
  timer_->setObjectName(name);
  timer_->setTimerType(Qt::PreciseTimer);
  timer_->start(interval);
}

void Timer::OnTick(Handler handler) {
  timer_->callOnTimeout([&form = form_, run = std::move(handler)] { form.Dispatch(run); });
}

}  // namespace platform
