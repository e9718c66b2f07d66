#include "game/startup.h"

#include <string>

#include "platform/message_box.h"
#include "settings.h"

namespace game {

void Main(Game& game, const LibraryFactory& create_library) {
  platform::SetProgramIcon("icon.png");

  game.state.UtilityLib = create_library();
  if (game.state.UtilityLib->VersionInfo().IsOlderThan(1, 2, 0) ==
      platform::VersionService::kTrue) {
    platform::ShowMessage("Ошибка",
                          std::string{"У вас старая версия библеотеки velmox.dll\r\n"
                                      "Скачайте свежую версию по адресу "} +
                              settings::kDownloadPage,
                          platform::MessageIcon::Critical);
    return;
  }

  game.placement.Load();
  game.menu->SetCaption("Вартуна  v " + std::to_string(settings::kMajorVersion) + "." +
                        std::to_string(settings::kRevision));
  game.menu->Show();
}

}  // namespace game
