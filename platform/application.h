#pragma once

#include <filesystem>
#include <memory>
#include <thread>

#include "platform/events.h"

class QApplication;

namespace platform {

// The connection to the desktop. It outlives every window and picture.
class Application {
 public:
  // Without a display, says so on stderr and exits with status 1.
  Application();
  ~Application();

  // Runs `start` and, if that has shown a window, handles events until the program ends.
  // Returns the exit status.
  int Run(const Handler& start);

 private:
  std::unique_ptr<QApplication> qt_;
  std::jthread font_search_;
};

// The folder that holds the executable, whatever the working directory.
std::filesystem::path ProgramFolder();

}  // namespace platform
