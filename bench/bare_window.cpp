// The yardstick: a blue Qt window with nothing in it, not even text. It has the size of the menu;
// with "battle" that of the battle screen; with "flames" it also copies 18 cells every 10 ms.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <string_view>

namespace {

class BareWindow : public QWidget {
 public:
  explicit BareWindow(QSize size) {
    setFixedSize(size);
    setPalette(QPalette{Qt::blue});
    cell_.fill(Qt::red);
  }

  void StartCopying() {
    for (int i = 0; i < 18; ++i) {
      places_.emplace_back(QPoint{8 + i % 2 * 400 + i / 2 % 4 * 96, 32 + i / 8 * 160},
                           cell_.size());
    }
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] {
      for (const QRect& place : places_) update(place);
    });
    timer_.start(10);
  }

 private:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter{this};
    for (const QRect& place : places_) painter.drawPixmap(place.topLeft(), cell_);
  }

  QPixmap cell_{49, 41};
  std::vector<QRect> places_;
  QTimer timer_;
};

}  // namespace

int main(int argc, char** argv) {
  const QApplication application{argc, argv};
  const std::string_view mode = argc > 1 ? argv[1] : "menu";
  BareWindow window{mode == "menu" ? QSize{368, 242} : QSize{798, 598}};
  if (mode == "flames") window.StartCopying();
  window.show();
  return QApplication::exec();
}
