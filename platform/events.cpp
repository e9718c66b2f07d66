#include "platform/events.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QVariant>

#include "platform/error_report.h"

namespace platform {
namespace {

// Thrown by a wait and caught by the RunHandler around it, so it never passes through Qt.
struct ProgramEnding {};

// A property of the application, so that it lives no longer than that does.
constexpr const char* kExitStatus = "exitStatus";

}  // namespace

void RunHandler(const Handler& handler) {
  try {
    UnwindIfEnding();
    handler();
  } catch (const ProgramEnding&) {
    return;
  } catch (const std::exception& failure) {
    EndWithErrorReport(failure.what());
  }
}

void PassOverEvents() {
  QCoreApplication::processEvents();
  UnwindIfEnding();
}

void PassOverPostedEvents() { QCoreApplication::sendPostedEvents(); }

void Wait(Seconds duration) {
  QEventLoop loop;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setSingleShot(true);
  timer.callOnTimeout(&loop, &QEventLoop::quit);
  timer.start(std::chrono::round<std::chrono::milliseconds>(duration));
  loop.exec();
  UnwindIfEnding();
}

void EndProgram(int status) {
  qApp->setProperty(kExitStatus, status);
  QCoreApplication::exit(status);  // Leaves every nested loop, not just the innermost.
}

std::optional<int> ExitStatus() {
  const QVariant status = qApp->property(kExitStatus);
  return status.isValid() ? std::optional{status.toInt()} : std::nullopt;
}

void UnwindIfEnding() {
  if (ExitStatus()) throw ProgramEnding{};
}

}  // namespace platform
