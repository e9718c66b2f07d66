#include "game/game.h"
#include "game/startup.h"
#include "platform/application.h"
#include "platform/speaker.h"
#include "platform/utility_library.h"

int main() {
  platform::Application application;
  platform::Speaker speaker;
  game::Game game{platform::ProgramFolder(), speaker};
  return application.Run([&] { game::Main(game, platform::CreateUtilityLibrary); });
}
