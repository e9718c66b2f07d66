#include "platform/picture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtMath>
#include <algorithm>
#include <future>

namespace platform {
namespace {

QImage Decode(const char* file) { return QImage{QString{":/"} + file, "PNG"}; }

QPixmap LoadPixmap(const char* file) { return QPixmap::fromImage(Decode(file)); }

// The part of a pixel ratio that is a Wayland compositor's doing rather than Qt's.
int CompositorScale(double pixel_ratio) {
  if (!QGuiApplication::platformName().startsWith("wayland")) return 1;
  const double qt_scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
  return std::max(1, qFloor(qt_scale > 0 ? pixel_ratio / qt_scale : pixel_ratio));
}

}  // namespace

struct Picture::File {
  const char* name;
  int rows;
  std::future<QImage> decoding = {};
  std::vector<QPixmap> scaled = {};

  // All rows at once, so that the full-size image, ten times as large, need not be kept.
  void ScaleTo(const QSize& size) {
    const QImage whole = decoding.valid() ? decoding.get() : Decode(name);
    const int height = whole.height() / rows;
    scaled.clear();
    for (int row = 0; row < rows; ++row) {
      const QImage part = whole.copy(0, row * height, whole.width(), height);
      scaled.push_back(
          QPixmap::fromImage(part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
  }
};

Picture::Picture(const char* file) : Picture{Sheet(file, 1).front()} {}

Picture::Picture(std::shared_ptr<File> file, int row) : file_{std::move(file)}, row_{row} {}

std::vector<Picture> Picture::Sheet(const char* file, int rows) {
  const auto shared = std::make_shared<File>(File{file, rows});
  std::vector<Picture> pictures;
  pictures.reserve(rows);
  for (int row = 0; row < rows; ++row) pictures.push_back({shared, row});
  return pictures;
}

void Picture::DecodeInBackground() const {
  if (file_->decoding.valid() || !file_->scaled.empty()) return;
  file_->decoding = std::async(std::launch::async, Decode, file_->name);
}

const QPixmap& Picture::Scaled(const QSize& device_pixels) const {
  if (file_->scaled.empty() || file_->scaled[row_].size() != device_pixels) {
    file_->ScaleTo(device_pixels);
  }
  return file_->scaled[row_];
}

QCursor LoadCursor(const Cursor& cursor, double pixel_ratio) {
  const QPixmap drawn = LoadPixmap(cursor.file);
  const int compositor_scale = CompositorScale(pixel_ratio);
  const double scale = pixel_ratio / compositor_scale;
  // Up by whole pixels keeps the edges crisp; smoothly down from there keeps the lines even.
  QPixmap scaled = drawn.scaled(drawn.size() * qCeil(pixel_ratio))
                       .scaled(drawn.size() * scale * compositor_scale, Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(compositor_scale);  // Or the compositor would enlarge it again.
  return QCursor{scaled, qRound(cursor.hot_x * scale), qRound(cursor.hot_y * scale)};
}

void SetProgramIcon(const char* file) { QGuiApplication::setWindowIcon(LoadPixmap(file)); }

}  // namespace platform
