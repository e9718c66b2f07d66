#include "platform/picture.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <future>

namespace platform {
namespace {

QImage Decode(const char* file) { return QImage{QString{":/"} + file, "PNG"}; }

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

QPixmap LoadPixmap(const char* file) { return QPixmap::fromImage(Decode(file)); }

void SetProgramIcon(const char* file) { QGuiApplication::setWindowIcon(LoadPixmap(file)); }

}  // namespace platform
