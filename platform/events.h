#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>

// Everything runs on one thread, in handlers of clicks and ticks. A handler that waits lets other
// handlers run inside its wait, so several can be on the stack at once.
namespace platform {

using Handler = std::function<void()>;
using Seconds = std::chrono::duration<double>;

// The one way from Qt into the program. No exception gets out: a failure ends the program with
// the error report.
void RunHandler(const Handler& handler);

// Runs the clicks, ticks and repaints that are due.
void PassOverEvents();

// The pass for a timer's tick. It leaves clicks to the loop right after the tick: a timer stands
// still while its handler runs, and a click may run for seconds.
void PassOverPostedEvents();

// Handles events for that long.
void Wait(Seconds duration);

// Handlers that are waiting do not go on: their waits unwind them.
void EndProgram(int status = EXIT_SUCCESS);

// Empty until the program has been told to end.
std::optional<int> ExitStatus();

// For the end of a wait: throws what RunHandler catches, once the program has been told to end.
void UnwindIfEnding();

}  // namespace platform
