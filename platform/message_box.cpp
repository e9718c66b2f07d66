/*
 * Wraps a single QMessageBox that lives on the stack for the length of exec(), so the caller
 * resumes only once it is gone.
 */
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/form.h"

namespace platform {

void ShowMessage(const std::string& title, const std::string& text, MessageIcon icon) {
  QMessageBox box{icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromStdString(title), QString::fromStdString(text), QMessageBox::Ok};
  // Left to itself, Qt guesses the format and would render text that looks like HTML.
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);  // Codes and addresses get copied.
  box.button(QMessageBox::Ok)->setIcon({});
  AttachToFrontWindow(box);
  box.exec();
}

}  // namespace platform
