#pragma once

#include <functional>

#include "platform/controls.h"
#include "platform/picture.h"

namespace platform {

// Cells numbered row by row, each showing a stretched picture. Neighbours overlap by one pixel,
// and the black lines of the grid lie on those overlaps.
class ImageGrid : public Control {
 public:
  ImageGrid(Form& form, const char* name, Rect first_cell, int columns, int rows,
            const Picture& picture);

  // A click is the left button going down and up in one cell.
  void OnClick(std::function<void(int cell)> handler);

  const Picture& PictureAt(int cell) const;
  void Show(int cell, const Picture& picture);
  void Fill(const Picture& picture);

 private:
  Form& form_;
};

}  // namespace platform
