#pragma once

#include <functional>
#include <memory>

#include "game/game.h"
#include "platform/utility_library.h"

namespace game {

using LibraryFactory = std::function<std::unique_ptr<platform::UtilityLibrary>()>;

// Shows the menu; or, if the utility library is too old, says so and shows nothing.
void Main(Game& game, const LibraryFactory& create_library);

}  // namespace game
