#pragma once

#include <filesystem>

#include "platform/utility_library.h"

namespace records {

// Enters a win against the computer under the winner's name, if its misses earn a place.
void RecordUpdate(int misses, const std::filesystem::path& folder,
                  platform::UtilityLibrary& library);

}  // namespace records
