#pragma once

#include <string>

namespace platform {

// Tells the player and stderr what failed and why, then ends the program with status 1.
void EndWithErrorReport(const std::string& failure);

}  // namespace platform
