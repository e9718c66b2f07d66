#pragma once

#include <QPoint>
#include <QWidget>
#include <string>
#include <vector>

// Eyes and hands. Input goes to the window, as the desktop would send it, so Qt decides which
// control gets it and whether a modal window blocks it.
namespace tests {

// The object names of the windows on the screen.
std::vector<std::string> ShownWindows();

// The window that takes input, and its controls. All throw if there is none.
QWidget& Front();
std::string FrontName();
QWidget& Control(const std::string& name, QWidget& window = Front());
std::string Text(const std::string& name, QWidget& window = Front());
std::string Focused();
QWidget& Window(const std::string& name);

void ClickAt(QPoint point, Qt::MouseButton button = Qt::LeftButton);
void Click(const std::string& control);
QPoint CentreOfCell(const std::string& grid, int cell);
void Press(Qt::Key key);
void Type(const std::string& text);
// The window manager's closing request.
void AskToClose();

// Reads the message box in front as "title: text" and closes it.
std::string DismissMessage();

// Whether a label paints every character of its text, as it stands and unclipped.
bool ShowsItsTextInFull(QWidget& label);

enum class Look { Water, Hole, Ship };

// Judged by what is painted.
std::vector<int> CellsShowing(Look look, const std::string& grid);

}  // namespace tests
