#pragma once

#include <sys/types.h>

#include <string>

namespace bench {

// A program that runs for as long as this lives.
class Process {
 public:
  explicit Process(std::string program, std::string argument = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  double ProcessorSeconds() const;  // Of all its threads.
  double ResidentMebibytes() const;

 private:
  pid_t id_ = 0;
};

}  // namespace bench
