#include "platform/image_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QtMath>
#include <optional>
#include <utility>

namespace platform {
namespace {

class GridWidget : public QWidget {
 public:
  GridWidget(QWidget* parent, QSize cell_size, int columns, int rows, const Picture& picture)
      : QWidget{parent},
        pitch_{cell_size - QSize{1, 1}},
        columns_{columns},
        pictures_(static_cast<size_t>(columns) * rows, picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  int CellCount() const { return static_cast<int>(pictures_.size()); }
  const Picture& PictureAt(int cell) const { return pictures_.at(cell); }

  void Show(int cell, const Picture& picture) {
    if (std::exchange(pictures_.at(cell), picture) != picture) update(CellRect(cell));
  }

  std::function<void(int)> on_click;

 private:
  // With the lines on all four sides.
  QRect CellRect(int cell) const {
    return {cell % columns_ * pitch_.width(), cell / columns_ * pitch_.height(), pitch_.width() + 1,
            pitch_.height() + 1};
  }

  std::optional<int> CellUnder(const QMouseEvent& event) const {
    const QPoint point{qFloor(event.position().x()), qFloor(event.position().y())};
    if (!rect().contains(point)) return std::nullopt;
    // The last line on the right and at the bottom belongs to the cell before it.
    const int column = std::min(point.x(), width() - 2) / pitch_.width();
    const int row = std::min(point.y(), height() - 2) / pitch_.height();
    return row * columns_ + column;
  }

  // The second press of a double click comes here too.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) pressed_ = CellUnder(*event);
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const std::optional<int> cell = std::exchange(pressed_, std::nullopt);
    if (cell && cell == CellUnder(*event) && isVisible()) on_click(*cell);
  }

  // Paints in whole device pixels, so that at any pixel ratio all lines are equally thick and a
  // picture is copied, never resampled.
  void paintEvent(QPaintEvent* event) override {
    QPainter painter{this};
    painter.fillRect(width() - 1, 0, 1, height(), Qt::black);  // May be wider than the last line.
    const QTransform to_device = painter.deviceTransform();
    painter.setWorldTransform(to_device.inverted());
    const qreal ratio = to_device.m11();
    const int line = std::max(1, qFloor(ratio));
    const QSize picture_size{qCeil(pitch_.width() * ratio) + line,
                             qCeil(pitch_.height() * ratio) + line};

    for (int cell = 0; cell < CellCount(); ++cell) {
      const QRect area = CellRect(cell);
      if (!event->region().intersects(area.adjusted(1, 1, -1, -1))) continue;
      const QPoint corner = to_device.map(area.topLeft());
      const QPoint span = to_device.map(area.bottomRight()) - corner;
      const QRect inside{line, line, span.x() - line, span.y() - line};
      painter.fillRect(corner.x(), corner.y(), span.x() + line, span.y() + line, Qt::black);
      painter.drawPixmap(corner + inside.topLeft(), pictures_[cell].Scaled(picture_size), inside);
    }
  }

  QSize pitch_;
  int columns_;
  std::vector<Picture> pictures_;
  std::optional<int> pressed_;
};

Rect WholeGrid(Rect first_cell, int columns, int rows) {
  return {first_cell.left, first_cell.top,
          columns * (first_cell.width - kTwipsPerPixel) + kTwipsPerPixel,
          rows * (first_cell.height - kTwipsPerPixel) + kTwipsPerPixel};
}

}  // namespace

ImageGrid::ImageGrid(Form& form, const char* name, Rect first_cell, int columns, int rows,
                     const Picture& picture)
    : Control{new GridWidget{form.Widget(),
                             QSize{Pixels(first_cell.width), Pixels(first_cell.height)}, columns,
                             rows, picture},
              name, WholeGrid(first_cell, columns, rows)},
      form_{form} {}

void ImageGrid::OnClick(std::function<void(int)> handler) {
  As<GridWidget>().on_click = [&form = form_, run = std::move(handler)](int cell) {
    form.Dispatch([&] { run(cell); });
  };
}

const Picture& ImageGrid::PictureAt(int cell) const { return As<GridWidget>().PictureAt(cell); }

void ImageGrid::Show(int cell, const Picture& picture) { As<GridWidget>().Show(cell, picture); }

void ImageGrid::Fill(const Picture& picture) {
  for (int cell = 0; cell < As<GridWidget>().CellCount(); ++cell) Show(cell, picture);
}

}  // namespace platform
