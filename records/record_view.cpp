/*
 * Fills the rows once, from the table given to the constructor; a free entry shows an empty name
 * and 0.
 */
#include "records/record_view.h"

namespace records {

using platform::Rect;

RecordView::RecordView(const RecordTable& table)
    : Form{"Form6", Kind::Dialog, {3405, 4680}, "Таблица рекордов"} {
  for (int row = 0; row < kTableSize; ++row) {
    const std::string number = std::to_string(row + 1);
    // Rows are 24 pixels apart; the last starts at 480 + 360 * 9 = 3720, above the button at 4200.
    const int top = 480 + 360 * row;
    names.emplace_back(*this, "Fio_T(" + number + ")", Rect{240, top, 1815, 255}, table[row].Fio);
    counts.emplace_back(*this, "Vist_T(" + number + ")", Rect{2280, top, 975, 255},
                        std::to_string(table[row].Vist));
  }
  ok.OnClick([this] { Hide(); });
}

}  // namespace records
