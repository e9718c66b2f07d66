/*
 * Starts a child program, measures its processor time and memory through its process id, and ends
 * it together with the object.
 */
#include "bench/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace bench {

Process::Process(std::string program, std::string argument) {
  // The list must end in null: without an argument the second entry is null already, with one the
  // unset third entry is.
  std::array<char*, 3> arguments{program.data(), argument.empty() ? nullptr : argument.data()};
  if (posix_spawn(&id_, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error{"cannot start " + program};
  }
}

Process::~Process() {
  kill(id_, SIGTERM);
  // Reaps the child, and so blocks until it has exited.
  waitpid(id_, nullptr, 0);
}

double Process::ProcessorSeconds() const {
  clockid_t clock = 0;
  timespec time{};
  if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error{"the program is gone"};
  }
  return time.tv_sec + time.tv_nsec / 1e9;
}

double Process::ResidentMebibytes() const {
  double total_pages = 0;
  double resident_pages = 0;
  std::ifstream{"/proc/" + std::to_string(id_) + "/statm"} >> total_pages >> resident_pages;
  // Turns pages into mebibytes: 2560 pages of 4096 bytes give 10.
  return resident_pages * getpagesize() / (1 << 20);
}

}  // namespace bench
