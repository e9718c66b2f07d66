#pragma once

#include <memory>
#include <string>

#include "platform/events.h"
#include "platform/picture.h"
#include "platform/twips.h"

class QWidget;

namespace platform {

// A window of fixed size that opens in the centre of the screen. A class derived from it declares
// its controls as members; they take the focus in the order of their declaration.
class Form : public std::enable_shared_from_this<Form> {
 public:
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  void Show();
  // Waits until the form is hidden. Meanwhile no other window takes input, but timers tick.
  void ShowModal();
  void Hide();
  bool IsShown() const;
  // Hides the form for good and stops its timers.
  void Close();

  void SetCaption(const std::string& caption);

  // For controls: the widget that they are children of, and the way to run their handlers.
  QWidget* Widget() const;
  void Dispatch(const Handler& handler);

 protected:
  enum class Kind {
    Screen,  // The window manager's closing request ends the program.
    Dialog,  // Has no taskbar entry, and closes by its own button alone.
  };

  // A form without a caption has no title bar.
  Form(const char* name, Kind kind, Size client_area, const std::string& caption = {});
  ~Form();

  void SetCursor(const Cursor& cursor);

 private:
  class Window;
  Window* window_;
};

// The window that the player is dealing with, or null while none is shown.
QWidget* FrontWindow();

// Keeps a dialog above the front window and out of the taskbar.
void AttachToFrontWindow(QWidget& dialog);

}  // namespace platform
