#pragma once

#include <memory>
#include <vector>

class QCursor;
class QPixmap;
class QSize;

namespace platform {

// One of the pictures built into the program. Like a handle, a copy is the very same picture and
// compares equal; two that merely look alike do not.
class Picture {
 public:
  explicit Picture(const char* file);
  // The pictures of a file that holds that many, of equal height, from top to bottom.
  static std::vector<Picture> Sheet(const char* file, int rows);

  bool operator==(const Picture&) const = default;

  // Without this, the file is decoded when the picture is first painted.
  void DecodeInBackground() const;

  // Scaled smoothly, and kept until another size is asked for.
  const QPixmap& Scaled(const QSize& device_pixels) const;

 private:
  struct File;
  Picture(std::shared_ptr<File> file, int row);

  std::shared_ptr<File> file_;
  int row_;
};

struct Cursor {
  const char* file;
  int hot_x;  // In pixels of the picture.
  int hot_y;
};

// Qt enlarges windows by their pixel ratio, but leaves their cursors to us.
QCursor LoadCursor(const Cursor& cursor, double pixel_ratio);

// Gives every window this icon.
void SetProgramIcon(const char* file);

}  // namespace platform
