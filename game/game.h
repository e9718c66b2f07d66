#pragma once

#include <filesystem>

#include "game/battle_screen.h"
#include "game/game_state.h"
#include "game/main_menu.h"
#include "game/pictures.h"
#include "game/placement_screen.h"
#include "platform/load_on_touch.h"
#include "platform/sound_output.h"

namespace game {

// Everything that lasts for the whole run. The three screens find each other through it.
struct Game {
  const std::filesystem::path folder;  // Holds the sounds and the records.
  platform::SoundOutput& sound;

  GameState state{};
  Pictures pictures{};

  // Each game gets a new placement screen and a new battle screen.
  platform::LoadOnTouch<MainMenu> menu{this};
  platform::LoadOnTouch<PlacementScreen> placement{this};
  platform::LoadOnTouch<BattleScreen> battle{this};

  void Play(const char* wav_file) { sound.Play(folder / wav_file); }
};

}  // namespace game
