#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace platform {

// A QDialog even for screens: that is what knows about Enter and default buttons.
class Form::Window : public QDialog {
 public:
  Window(Kind kind, QSize size, bool titled) : kind_{kind} {
    setWindowFlags((kind == Kind::Dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                   (titled ? Qt::WindowTitleHint : Qt::FramelessWindowHint));
    setFixedSize(size);
    if (titled) return;

    // Window managers draw no border without a title bar.
    auto* border = new QFrame{this};
    border->setFrameStyle(kind == Kind::Dialog ? QFrame::Box : QFrame::StyledPanel);
    border->resize(size);
  }

  void PrepareToOpen() {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
    for (QWidget* control : findChildren<QWidget*>()) {
      if (control->focusPolicy() != Qt::NoFocus) return control->setFocus();
    }
  }

 private:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (kind_ == Kind::Screen) EndProgram();
  }

  void reject() override {}  // Esc closes nothing.

  Kind kind_;
};

Form::Form(const char* name, Kind kind, Size client_area, const std::string& caption)
    : window_{new Window{
          kind, {Pixels(client_area.width), Pixels(client_area.height)}, !caption.empty()}} {
  window_->setObjectName(name);
  SetCaption(caption.empty() ? "Вартуна" : caption);  // The taskbar needs a name in any case.
}

Form::~Form() {
  Close();
  window_->deleteLater();  // Qt may still be delivering the click that closed it.
}

void Form::Show() {
  window_->PrepareToOpen();
  window_->show();
  window_->activateWindow();
}

void Form::ShowModal() {
  window_->PrepareToOpen();
  AttachToFrontWindow(*window_);
  window_->exec();
  // What the player has confirmed is carried out, even if the program's end came right after.
  if (IsShown()) UnwindIfEnding();
}

void Form::Hide() { window_->hide(); }

bool Form::IsShown() const { return window_->isVisible(); }

void Form::Close() {
  Hide();
  for (QTimer* timer : window_->findChildren<QTimer*>()) timer->stop();
}

void Form::SetCaption(const std::string& caption) {
  window_->setWindowTitle(QString::fromStdString(caption));
}

void Form::SetCursor(const Cursor& cursor) {
  window_->setCursor(LoadCursor(cursor, window_->devicePixelRatio()));
}

QWidget* Form::Widget() const { return window_; }

void Form::Dispatch(const Handler& handler) {
  // A form can be unloaded under a handler of its own. It is freed when the last one has returned.
  const std::shared_ptr<Form> keep_alive = weak_from_this().lock();
  RunHandler(handler);
}

QWidget* FrontWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowType() == Qt::Window) return window;
  }
  return nullptr;
}

void AttachToFrontWindow(QWidget& dialog) {
  const QWidget* front = FrontWindow();
  if (front == nullptr) return;
  dialog.winId();  // Creates the native window.
  dialog.windowHandle()->setTransientParent(front->windowHandle());
}

}  // namespace platform
