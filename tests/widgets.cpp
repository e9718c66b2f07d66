/*
 * Finds windows and controls by object name, sends them input through the native window, and reads
 * results back from properties or painted pixels. Input goes to whatever `Front` returns at that
 * moment, so a test must have the right window in front before it acts. A missing widget becomes
 * an exception carrying its name, through `Found`, instead of a null dereference.
 */
#include "tests/widgets.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <QWindow>
#include <stdexcept>

#include "platform/form.h"

namespace tests {
namespace {

QWidget& Found(QWidget* widget, const std::string& name) {
  if (widget == nullptr) throw std::logic_error{"there is no " + name};
  return *widget;
}

// Cells are 48 by 40 pixels, eight to a row, numbered from 0 along the rows. Cell 13 is column 5
// of row 1, so its centre is (264, 60).
QPoint CentreInGrid(int cell) { return {cell % 8 * 48 + 24, cell / 8 * 40 + 20}; }

// The part of an image that is not blank.
QImage Ink(const QImage& image, const QColor& paper) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != paper.rgb()) bounds |= QRect{x, y, 1, 1};
    }
  }
  // A blank image needs its own case, since `copy` with a null rectangle would return the whole
  // image. Two blank images compare as equal.
  return bounds.isEmpty() ? QImage{} : image.copy(bounds);
}

}  // namespace

std::vector<std::string> ShownWindows() {
  std::vector<std::string> names;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) names.push_back(window->objectName().toStdString());
  }
  return names;
}

QWidget& Front() { return Found(platform::FrontWindow(), "window"); }

std::string FrontName() { return Front().objectName().toStdString(); }

QWidget& Control(const std::string& name, QWidget& window) {
  return Found(window.findChild<QWidget*>(QString::fromStdString(name)), name);
}

std::string Text(const std::string& name, QWidget& window) {
  return Control(name, window).property("text").toString().toStdString();
}

std::string Focused() { return Found(Front().focusWidget(), "focus").objectName().toStdString(); }

QWidget& Window(const std::string& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Unlike `Front`, this also finds a window that lies behind another.
    if (window->isVisible() && window->objectName().toStdString() == name) return *window;
  }
  return Found(nullptr, name);
}

void ClickAt(QPoint point, Qt::MouseButton button) {
  QTest::mouseClick(Front().windowHandle(), button, {}, point);
}

// `geometry` is relative to the parent, so the point is right only for a control placed directly
// on the window. `CentreOfCell` has the same condition.
void Click(const std::string& control) { ClickAt(Control(control).geometry().center()); }

QPoint CentreOfCell(const std::string& grid, int cell) {
  return Control(grid).pos() + CentreInGrid(cell);
}

void Press(Qt::Key key) {
  // The key's going down may close the window; then the one behind sees it come up.
  QTest::keyPress(Front().windowHandle(), key);
  // Asks again without `Front`, which would throw if the key closed the last window.
  if (const QWidget* front = platform::FrontWindow()) QTest::keyRelease(front->windowHandle(), key);
}

void Type(const std::string& text) {
  for (const QChar character : QString::fromStdString(text)) {
    // The character travels as text with no key code, so letters outside the Latin alphabet work
    // too.
    QTest::sendKeyEvent(QTest::Click, Front().windowHandle(), Qt::Key_unknown, character, {});
  }
}

void AskToClose() { Front().windowHandle()->close(); }

std::string DismissMessage() {
  // Throws `std::bad_cast` if the window in front is not a message box.
  const auto& box = dynamic_cast<QMessageBox&>(Front());
  std::string message = (box.windowTitle() + ": " + box.text()).toStdString();
  if (box.icon() == QMessageBox::Critical) message.insert(0, "(critical) ");
  if (box.icon() != QMessageBox::Critical && box.icon() != QMessageBox::NoIcon) message = "(icon)";
  // The text must be read before this, as the box may not outlive the key press.
  Press(Qt::Key_Return);
  return message;
}

bool ShowsItsTextInFull(QWidget& label) {
  const QImage painted = label.grab(label.contentsRect()).toImage();
  const QColor paper = label.palette().window().color();
  // A second, roomier painting of the same text. For a 100 by 20 label the sheet is 300 by 60 with
  // the baseline at 40. Position does not matter, as `Ink` trims both images; a clipped label
  // leaves a smaller or different patch.
  QImage unhindered{painted.size() * 3, painted.format()};
  unhindered.fill(paper);
  QPainter painter{&unhindered};
  painter.setFont(label.font());
  painter.setPen(label.palette().windowText().color());
  painter.drawText(10, 2 * painted.height(), label.property("text").toString());
  return Ink(painted, paper) == Ink(unhindered, paper);
}

std::vector<int> CellsShowing(Look look, const std::string& grid) {
  const QImage painted = Control(grid).grab().toImage();
  std::vector<int> cells;
  for (int cell = 0; cell < 112; ++cell) {
    // Samples 8 pixels below the centre, (24, 28) for cell 0. Any colour but pure blue or black
    // counts as a ship.
    const QColor colour = painted.pixelColor(CentreInGrid(cell) + QPoint{0, 8});
    Look seen = Look::Ship;
    if (colour == Qt::blue) seen = Look::Water;
    if (colour == Qt::black) seen = Look::Hole;
    if (seen == look) cells.push_back(cell);
  }
  return cells;
}

}  // namespace tests
