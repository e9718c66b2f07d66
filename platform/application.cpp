#include "platform/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPixmapCache>
#include <QToolTip>
#include <QTranslator>
#include <array>
#include <cstdlib>
#include <iostream>

#include "platform/controls.h"
#include "platform/form.h"

namespace platform {
namespace {

// Qt answers a missing display with a page of advice and an abort; one line serves a player better.
void ExplainMissingDisplay(QtMsgType type, const QMessageLogContext& /*context*/,
                           const QString& /*message*/) {
  if (type != QtFatalMsg) return;
  std::cerr << "Вартуна: нет доступа к графическому экрану (no display), проверьте DISPLAY\n";
  std::_Exit(EXIT_FAILURE);
}

// A native Wayland client cannot centre its windows. Outside a Wayland desktop Qt takes X11 anyway,
// and a vain try at Wayland would add its own complaint to that one line.
void PreferX11() {
  const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                       qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland";
  if (wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  }
}

std::unique_ptr<QApplication> ConnectToDesktop() {
  // The program takes no options, so Qt is shown none. It keeps both references.
  static std::string name = "vartuna";
  static std::array<char*, 2> arguments{name.data(), nullptr};
  static int argument_count = 1;

  PreferX11();
  QApplication::setDesktopSettingsAware(false);
  const QtMessageHandler usual_handler = qInstallMessageHandler(ExplainMissingDisplay);
  auto qt = std::make_unique<QApplication>(argument_count, arguments.data());
  qInstallMessageHandler(usual_handler);
  return qt;
}

// Blue captions and black lines would drown in a dark desktop theme.
void UseFixedLook() {
  QPalette palette{QColor{0xF0F0F0}};
  palette.setColor(QPalette::Highlight, QColor{0x2860D8});
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor{0xA0A0A0});
  QApplication::setStyle("Fusion");
  QApplication::setPalette(palette);
  QToolTip::setPalette(palette);
  // The style caches the face of every new button, and each game brings new ones.
  QPixmapCache::setCacheLimit(256 /* KiB */);

  // The usual stand-in for the first family is too wide for the labels; the second one fits.
  QFont font{QStringList{"MS Sans Serif", "Liberation Sans"}};
  font.setPixelSize(Font{}.Pixels());
  QApplication::setFont(font);
}

// For the texts that Qt brings itself, such as the name box's context menu.
void SpeakRussian() {
  auto* translator = new QTranslator{qApp};
  if (translator->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

}  // namespace

Application::Application() : qt_{ConnectToDesktop()} {
  // There is a moment without a window between any two screens.
  QApplication::setQuitOnLastWindowClosed(false);
  UseFixedLook();
  SpeakRussian();
  // The first text makes Qt survey the machine's fonts. Let it do so while the windows are built.
  font_search_ = std::jthread{[] { QFontMetrics{QFont{}}.horizontalAdvance("Я"); }};
}

Application::~Application() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

int Application::Run(const Handler& start) {
  RunHandler(start);
  if (!ExitStatus() && FrontWindow() != nullptr) qt_->exec();
  return ExitStatus().value_or(EXIT_SUCCESS);
}

std::filesystem::path ProgramFolder() { return QApplication::applicationDirPath().toStdString(); }

}  // namespace platform
