#include "platform/error_report.h"

#include <iostream>

#include "platform/events.h"
#include "platform/message_box.h"

namespace platform {

void EndWithErrorReport(const std::string& failure) {
  const std::string report = "Произошла ошибка, программа будет закрыта.\n\n" + failure;
  std::cerr << report << '\n';
  ShowMessage("Ошибка", report, MessageIcon::Critical);
  EndProgram(EXIT_FAILURE);
}

}  // namespace platform
